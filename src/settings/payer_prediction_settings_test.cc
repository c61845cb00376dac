/*
 * Checks the payer prediction lookups on settings parsed from JSON, with tables that concentrate
 * on range edges, out-of-range indexes and missing ids. The tier table and the ten-mission list
 * are shared by the tests and never modified.
 */
#include "settings/payer_prediction_settings.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

// A parse failure is recorded together with the JSON, but the test carries on with whatever was
// read.
PayerPredictionSettings Read(const std::string& json) {
    PayerPredictionSettings settings;
    EXPECT_TRUE(Runtime::PopulateFromJsonText(json, Runtime::RecordRef(settings))) << json;
    return settings;
}

// The default tier is the middle one, so a result that came from the default cannot be mistaken
// for an index clamped to either end.
const char* const kTiers = R"({"_defaultUserTier": 1, "_tiers": [
    {"_offerId": "low", "_minValue": 0, "_maxValue": 0.2},
    {"_offerId": "mid", "_minValue": 0.2, "_maxValue": 0.5},
    {"_offerId": "high", "_minValue": 0.5, "_maxValue": 1.0}]})";

// Ten missions, the triggers at positions 4 and 9.
const PayerPredictionSettings::Missions kMissions = {"m1", "m2", "m3", "m4", "t1",
                                                     "m6", "m7", "m8", "m9", "t2"};

TEST(PayerPredictionSettingsTest, ProbabilitiesBecomeTiersAndTiersOffers) {
    const PayerPredictionSettings settings = Read(kTiers);

    // A shared bound belongs to the upper tier, so 0.2 is tier 1. The last range excludes 1.0,
    // which reaches tier 2 only through the fall-back to the last tier, just as 7 does.
    const struct {
        float probability;
        int tier;
    } tiers[] = {{0.0f, 0},
                 {0.2f, 1},
                 {0.49f, 1},
                 {1.0f, 2},
                 {7.0f, 2},
                 {-0.1f, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 1}};

    for (const auto& c : tiers) {
        EXPECT_EQ(settings.GetUserTier(c.probability), c.tier) << c.probability;
    }

    // Indexes 3 and 1000 are clamped to 2, while -1 is replaced by the default tier 1.
    const struct {
        int tier;
        const char* offer;
    } offers[] = {{0, "low"}, {2, "high"}, {3, "high"}, {1000, "high"}, {-1, "mid"}};

    for (const auto& c : offers) {
        EXPECT_EQ(settings.GetNoAdsOfferId(c.tier), c.offer) << c.tier;
    }
    // A default tier outside the table is kept inside it.
    EXPECT_EQ(Read(R"({"_defaultUserTier": -4, "_tiers": [{"_offerId": "a"}, {"_offerId": "b"}]})")
                  .GetNoAdsOfferId(-1),
              "a");
    EXPECT_EQ(Read(R"({"_defaultUserTier": 9, "_tiers": [{"_offerId": "a"}, {"_offerId": "b"}]})")
                  .GetNoAdsOfferId(-1),
              "b");
    const PayerPredictionSettings empty = Read("{}");
    EXPECT_EQ(empty.GetUserTier(0.7f), 0);
    EXPECT_EQ(empty.GetNoAdsOfferId(1), std::nullopt);
    // An absent lifetime keeps the code default of 3600 seconds; a negative one, checked below,
    // becomes zero.
    EXPECT_EQ(empty.NoAdsOfferLifetime(), Runtime::TimeSpan::FromSeconds(3600));
    EXPECT_TRUE(empty.IsEnabled());  // Player holds the build's platform
    EXPECT_EQ(Read(R"({"_offerLifetime": -5})").NoAdsOfferLifetime(), Runtime::TimeSpan());
}

TEST(PayerPredictionSettingsTest, TriggerMissionsGiveTheStepsOfLevelNumbers) {
    // The triggers are listed backwards and t1 twice, yet the positions come out ascending and
    // single.
    const PayerPredictionSettings settings = Read(R"({"_levelTriggers": ["t2", "t1", "t1"]})");
    EXPECT_EQ(settings.LevelTriggers(kMissions), (std::vector<int>{4, 9}));

    // Position 4 is level 5 and position 9 is level 10, so the step rises exactly at those levels
    // and stays at 2 beyond the end of the list.
    const struct {
        int level;
        int step;
    } steps[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}, {40, 2}, {-3, 0}};

    for (const auto& c : steps) {
        EXPECT_EQ(settings.GetPredictionStep(c.level, kMissions), c.step) << c.level;
    }
    // Caught by hand because the message matters too: it names only the missing ids, in trigger
    // order, and leaves out t1, which was found.
    try {
        (void)Read(R"({"_levelTriggers": ["t1", "gone", "lost"]})").LevelTriggers(kMissions);
        FAIL() << "missing triggers found";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Failed to find missions: gone, lost");
    }
    EXPECT_TRUE(Read("{}").LevelTriggers(kMissions).empty());
}

TEST(PayerPredictionSettingsTest, OfferMissionsAreNumbersIntoTheMainList) {
    // Only 6 is a valid number for ten missions. The others are ignored, not clamped: 0 does not
    // select m1 and 11 does not select t2.
    const PayerPredictionSettings settings =
        Read(R"({"_showOfferOnMissions": true, "_offerMissions": [6, 0, 11, -2]})");
    EXPECT_TRUE(settings.ShouldShowNoAdsOfferOnMission("m6", kMissions));
    EXPECT_FALSE(settings.ShouldShowNoAdsOfferOnMission("m1", kMissions));
    EXPECT_FALSE(settings.ShouldShowNoAdsOfferOnMission("t2", kMissions));
    // The same mission is refused while _showOfferOnMissions keeps its default of false.
    EXPECT_FALSE(Read(R"({"_offerMissions": [6]})").ShouldShowNoAdsOfferOnMission("m6", kMissions));
}

}  // namespace
}  // namespace Game
