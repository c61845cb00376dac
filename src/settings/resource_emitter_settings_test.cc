/*
 * Loads a short JSON text into a GameSettings record and reads it back through the lookups, so
 * parsing, forwarding and field defaults are checked together. Entries are then added in code for
 * a resource that the JSON does not have.
 */
#include "settings/resource_emitter_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

TEST(ResourceEmitterSettingsTest, LookupsAndTheirDefaults) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(R"({"_resourceEmitterParameters": {
        "_fishSettings": [{"_type": "Tuna", "_level": 3, "_catchTime": 2.5}],
        "_fishCountSettings": [{"_type": "Tuna", "_count": 4, "_toolBonus": "FishingRod"}],
        "_liquidEmitterSettings": [{"_resourceType": "Water"}],
        "_toolHintSettings": [{"_upgradeType": "Axe", "_mission": "Level_Upgrade_Axe"}]}})",
                                  settings.AsRecord());
    EXPECT_EQ(settings.GetFishLevel(FishResourceType::Tuna), 3);
    EXPECT_EQ(settings.GetFishCatchTime(FishResourceType::Tuna), 2.5f);
    // Squid has no entry, so the fish lookups answer with fixed fallbacks, level 0 and catch time
    // 1.
    EXPECT_EQ(settings.GetFishLevel(FishResourceType::Squid), 0);
    EXPECT_EQ(settings.GetFishCatchTime(FishResourceType::Squid), 1);
    EXPECT_EQ(settings.GetFishCountSettings(FishResourceType::Tuna)->ToolBonus(),
              FishingToolBonus::FishingRod);
    // The Water entry names just its type, so the 10 is the field's own default.
    EXPECT_EQ(settings.GetLiquidEmitterSettings(ResourceType::Water)->RegenerateTime(), 10);
    EXPECT_EQ(*settings.GetToolHintMissionLock(UpgradeType::Axe), "Level_Upgrade_Axe");
    // A tool without a hint entry gives null, unlike the numeric fish fallbacks.
    EXPECT_EQ(settings.GetToolHintMissionLock(UpgradeType::Pickaxe), nullptr);
    EXPECT_EQ(settings.GetCommonResourceEmitterSettings().MaxCollectorDistance(), 2);

    EXPECT_FALSE(settings.HasResourceEmitter(ResourceType::Stone));
    // Adding by type alone gives an entry whose values are the defaults checked below.
    settings.AddResourceEmitterSettings(ResourceType::Stone);
    ASSERT_TRUE(settings.HasResourceEmitter(ResourceType::Stone));
    const auto* stone = settings.GetResourceEmitterSettings(ResourceType::Stone);
    EXPECT_EQ(stone->ReviveTime(), 10);
    EXPECT_EQ(stone->MaxCollectorAngle(), 100);
    EXPECT_FALSE(stone->CollectOnSite());
}

}  // namespace
}  // namespace Game
