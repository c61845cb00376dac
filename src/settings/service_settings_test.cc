/*
 * Checks that settings filled from JSON text read back as expected: combined trigger bits, nested
 * tier lists that survive a write back to text, and the defaults of fields the JSON leaves out.
 */
#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/cloud_save_settings.h"
#include "settings/nakama_settings.h"
#include "settings/user_segregation_settings.h"

namespace Game {
namespace {

TEST(ServiceSettingsTest, CloudSaveTriggersAreBits) {
    CloudSaveSettings settings;
    EXPECT_FALSE(settings.IsTriggerEnabled(CloudSaveTriggers::Timer));
    // 20 is 16 + 4, so exactly two trigger bits are set and a trigger on another bit stays off.
    Runtime::PopulateFromJsonText(R"({"_triggers": 20})", settings);
    EXPECT_TRUE(settings.IsTriggerEnabled(CloudSaveTriggers::Timer));
    EXPECT_TRUE(settings.IsTriggerEnabled(CloudSaveTriggers::IncreaseIslandLevel));
    EXPECT_FALSE(settings.IsTriggerEnabled(CloudSaveTriggers::PurchaseIap));
    EXPECT_EQ(settings.IslandLevelStep(), 3);
    EXPECT_EQ(settings.AutoLoginAfterLevel(), 10);
}

TEST(ServiceSettingsTest, AuthoredRecordsRoundTrip) {
    UserSegregationSettings segregation;
    const char* json =
        R"({"_enabled":true,"_minMission":"m","_userTierCalculator":1,"_ravikTiers":[{"_maxPurchaseOperator":4,"_maxPurchaseValue":5,"_lastPurchaseTimeOperator":2,"_lastPurchaseTimeValue":7}],"_tolmerTiers":[{"_minMoneySpent":1,"_maxMoneySpent":9}]})";
    Runtime::PopulateFromJsonText(json, segregation);
    // The comparison is of raw text, so field order, spacing and numeric enums must match the
    // literal exactly.
    EXPECT_EQ(Runtime::ToJsonText(segregation), json);
    EXPECT_EQ(segregation.RavikTiers()[0].MaxPurchaseOperator(),
              Loomwork::ComparisonOperator::Greater);
    EXPECT_EQ(NakamaSettings().StartupConnectionMode(), StartupConnectionMode::Open);
}

}  // namespace
}  // namespace Game
