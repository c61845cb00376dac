/*
 * Loads small JSON texts into the battle pass and farm pass settings and checks the lookups
 * against them, so each expected value can be read off the literal above it. The battle pass tests
 * fill a whole GameSettings, while the farm pass fixture fills a bare FarmPassSettings beside a
 * fake season store. What that store says has started decides which definition FarmPasses hands
 * out, and the answer sticks until ResetFarmPassCache, so the farm tests change the seasons first
 * and reset afterwards. The last test covers how a premium cell settles on one reward when several
 * of its slots are filled.
 */
#include "settings/pass_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

TEST(BattlePassSettingsTest, PassNumbersThemesAndClampedDayPrices) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(R"({"_battlePassSettings": {
        "_battlePasses": [{"_passID": "s1"}, {"_passID": "s2"}, {"_passID": "s3", "_passColorType": "Blue"}],
        "_dayUnlockPrices": [{"_count": 10}, {"_count": 20}, {"_count": 30}],
        "_passScreenData": [{"_passColorType": "Jade"}, {"_passColorType": "Blue"}]}})",
                                  settings.AsRecord());
    // Pass numbers are 1-based positions in _battlePasses, so the third entry gives 3 and 0 is
    // free to mean an unknown id.
    EXPECT_EQ(settings.GetBattlePassNumber("s3"), 3);
    EXPECT_EQ(settings.GetBattlePassNumber("s4"), 0);
    const GameSettings::BattlePassSettings& passes = settings.GetBattlePassSettings();
    // The screen is found through the pass's colour: s3 is Blue, and Blue is the second screen
    // entry, index 1. Comparing addresses also proves that the lookup points into the section's
    // own list instead of at a copy.
    EXPECT_EQ(passes.GetPassScreenData("s3"), &passes.PassScreens()[1]);
    EXPECT_EQ(passes.GetPassScreenData("s4"), nullptr);
    // A colour without a screen entry gives null; there is no fall-back to another screen.
    EXPECT_EQ(passes.GetPassScreenData(PassColor::Purple), nullptr);
    // The index is clamped to the three prices: -1 reads the first (10), 1 is in range (20), and 5
    // reads the last (30).
    for (const auto& [index, count] : {std::pair{-1, 10}, {1, 20}, {5, 30}}) {
        EXPECT_EQ(passes.GetDayUnlockPrice(index)->Count(), count) << index;
    }
    // The capture must exist before the lookup runs. An empty price table leaves nothing to clamp
    // to, so the lookup answers null and writes one console entry.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(GameSettings().GetBattlePassSettings().GetDayUnlockPrice(0), nullptr);
    EXPECT_EQ(console.Entries().size(), 1u);
}

// Every forwarder answers its section's field, each set away from its default.
TEST(PassSettingsForwardersTest, AnswerTheSectionsFields) {
    GameSettings settings;
    // The two sections get different values for the same kind of field (m1 and m2, 5 and 7, battle
    // and farm), so a forwarder that read the wrong section would fail here.
    Runtime::PopulateFromJsonText(R"({
        "_battlePassSettings": {"_isEnabled": false, "_battlePasses": [{"_passID": "s1"}],
            "_defaultReward": {"_id": "battle"}, "_missionToUnlock": "m1",
            "_battlePassScreenShowTimeoutMinutes": 5},
        "_farmPassSettings": {"_isEnabled": false, "_defaultReward": {"_id": "farm"},
            "_missionToUnlock": "m2", "_usePremiumScreen": true,
            "_farmPassScreenShowTimeoutMinutes": 7,
            "_missionWeights": [{"_missionGroup": "Misc", "_baseWeight": 3}]}})",
                                  settings.AsRecord());
    EXPECT_FALSE(settings.IsBattlePassEnabled());
    ASSERT_EQ(settings.BattlePasses().size(), 1u);
    EXPECT_EQ(settings.BattlePassDefaultReward().Id(), "battle");
    EXPECT_EQ(settings.BattlePassMissionToUnlock(), "m1");
    EXPECT_EQ(settings.BattlePassScreenShowTimeoutMinutes(), 5);
    EXPECT_TRUE(settings.ContainsBattlePass("s1"));
    EXPECT_FALSE(settings.ContainsBattlePass("s2"));
    EXPECT_FALSE(settings.IsFarmPassEnabled());
    EXPECT_EQ(settings.FarmPassDefaultReward().Id(), "farm");
    EXPECT_EQ(settings.FarmPassMissionToUnlock(), "m2");
    EXPECT_TRUE(settings.UseFarmPassPremiumScreen());
    EXPECT_EQ(settings.FarmPassScreenShowTimeoutMinutes(), 7);
    // ASSERT ends the test on a wrong size, because the next lines index element 0, which is
    // undefined on an empty list.
    ASSERT_EQ(settings.PassMissionWeights().size(), 1u);
    EXPECT_EQ(settings.PassMissionWeights()[0].MissionGroup(), DailyMission::MissionGroup::Misc);
    EXPECT_EQ(settings.PassMissionWeights()[0].BaseWeight(), 3);

    // The code defaults: both passes on, the plain screen.
    const GameSettings defaults;
    EXPECT_TRUE(defaults.IsBattlePassEnabled());
    EXPECT_TRUE(defaults.IsFarmPassEnabled());
    EXPECT_FALSE(defaults.UseFarmPassPremiumScreen());
}

// Pass p has a current version 2 and a fall-back version 1, told apart by their name keys; q has
// only a current definition.
class FarmPassSettingsTest : public ::testing::Test {
protected:
    FarmPassSettingsTest() {
        Runtime::PopulateFromJsonText(R"({
            "_farmPasses": [{"_passID": "p", "_version": 2, "_passNameKey": "new"},
                            {"_passID": "q", "_version": 1}],
            "_farmPassFallback": [{"_passID": "p", "_version": 1, "_passNameKey": "old"}],
            "_bannedMissions": ["DigHole"]})",
                                      farm);
    }

    // Declared before farm, so it is built first and destroyed last.
    Testing::FakeFarmPassSeasons seasons;
    FarmPassSettings farm;
};

TEST_F(FarmPassSettingsTest, AStartedSeasonKeepsTheVersionItStartedWith) {
    // Version 1 differs from the current 2 but matches the fall-back entry, so FarmPasses swaps
    // that definition in. Pass q has no started season and keeps its own entry and place.
    seasons.started["p"] = 1;
    EXPECT_EQ(farm.FarmPasses()[0].PassNameKey(), "old");
    EXPECT_EQ(farm.FarmPasses()[1].PassID(), "q");
    // This list ignores started seasons and shows the configured definition even while FarmPasses
    // shows the fall-back.
    EXPECT_EQ(farm.GetActualFarmPasses()[0].PassNameKey(), "new");

    // The list is kept until the cache is reset, whatever the save says meanwhile.
    seasons.started.clear();
    EXPECT_EQ(farm.FarmPasses()[0].PassNameKey(), "old");
    // The rebuilt list sees no started season, so p returns to version 2.
    farm.ResetFarmPassCache();
    EXPECT_EQ(farm.FarmPasses()[0].PassNameKey(), "new");

    // A started season of a version without a fall-back keeps the current definition.
    seasons.started["p"] = 7;
    // Without this reset the next check would pass on the list cached above, which already reads
    // new, and would prove nothing about version 7.
    farm.ResetFarmPassCache();
    EXPECT_EQ(farm.FarmPasses()[0].PassNameKey(), "new");
}

TEST_F(FarmPassSettingsTest, RelevantSetsByVersion) {
    // Version 3 is in neither list, so there is no set. With no version given, the current
    // definition wins: 2, not the fall-back's 1.
    EXPECT_EQ(farm.FindRelevantFarmPassSet("p", 3), nullptr);
    EXPECT_EQ(farm.FindRelevantFarmPassSet("p", 2)->PassNameKey(), "new");
    EXPECT_EQ(farm.FindRelevantFarmPassSet("p", std::nullopt)->Version(), 2);
    EXPECT_EQ(farm.FindRelevantFarmPassSet("r", std::nullopt), nullptr);
    EXPECT_FALSE(farm.IsFarmPassMissionAllowed(DailyMission::MissionType::DigHole));
    EXPECT_TRUE(farm.IsFarmPassMissionAllowed(DailyMission::MissionType::KillEnemy));
    // The fixture's JSON sets none of the next three values, so these are the code defaults.
    EXPECT_EQ(farm.UpgradePriceMultiplier(), 2);
    EXPECT_EQ(farm.FarmPasses()[1].TotalBaseMissions(), 3);
    EXPECT_EQ(farm.FarmPasses()[1].PassPoints(), 25);
}

TEST(PremiumPassEntryCellTest, TheResourceFirstThenTheFirstIdInOrder) {
    using Cell = GameSettings::PremiumPassEntryCell;
    // A resource with a positive amount wins over the item id that is also filled.
    const RewardSettings resource =
        Cell::Create(ResourceSet::Create(ResourceType::Diamond, 5), "item").GetRewardSettings();
    EXPECT_EQ(resource.RewardType(), RewardType::Resource);
    EXPECT_EQ(resource.Amount(), 5);
    // An amount of 0 makes the resource count as absent, so the choice moves on to the ids, where
    // only the last slot is filled.
    const RewardSettings pet =
        Cell::Create(ResourceSet::Create(ResourceType::Diamond, 0), "", "", "", "", "", "", "cat")
            .GetRewardSettings();
    EXPECT_EQ(pet.RewardType(), RewardType::Pet);
    EXPECT_EQ(pet.Id(), "cat");
    EXPECT_EQ(pet.Amount(), 0);
    // Both bag and chest are filled; the bag slot comes earlier in the order and wins.
    EXPECT_EQ(Cell::Create(ResourceSet(), "", "", "bag", "chest", "", "", "")
                  .GetRewardSettings()
                  .RewardType(),
              RewardType::Bag);
    // With no resource and no id there is nothing to build a reward from, and the cell throws
    // instead of returning an empty reward.
    EXPECT_THROW((void)Cell::Create(ResourceSet(), "").GetRewardSettings(),
                 Runtime::NotImplementedException);
}

}  // namespace
}  // namespace Game
