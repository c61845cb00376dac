/*
 * Checks preset lookup and data checks by filling a GameSettings from JSON text and reading it
 * back through its accessors. One test covers the fall-back to the first preset and the values
 * left at their defaults, the other the exact problem texts and their order.
 */
#include "settings/lottery_settings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

TEST(LotterySettingsTest, AnUnknownIdPlaysWithTheFirstPreset) {
    GameSettings settings;
    // The capture has to exist before the lookup: on empty settings the lookup is expected to
    // write one console entry as well as return null.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(settings.GetLotterySettings().GetLotteryRewardPreset("any"), nullptr);
    EXPECT_EQ(console.Entries().size(), 1u);

    Runtime::PopulateFromJsonText(
        R"({"_lotterySettings": {"_lotteryRewardPresets": [{"_id": "first"}, {"_id": "xmas",
            "_commonRewards": [{"_rarity": "Epic", "_settings": {"_rewardType": "Pet", "_id": "p"}}]}]}})",
        settings.AsRecord());
    const GameSettings::LotterySettings& lottery = settings.GetLotterySettings();
    // Ids compare with case, so "Xmas" misses "xmas" and lands on "first" as "unknown" does.
    for (const auto& [id, expected] :
         {std::pair{"xmas", "xmas"}, {"first", "first"}, {"unknown", "first"}, {"Xmas", "first"}}) {
        EXPECT_EQ(lottery.GetLotteryRewardPreset(id)->Id(), expected) << id;
    }
    const GameSettings::LotteryRewardPreset& preset = *lottery.GetLotteryRewardPreset("xmas");
    // The JSON leaves these keys out, so apart from the Epic rarity the checks below pin the
    // members' defaults.
    EXPECT_EQ(preset.TimeIntervalSteps(), 100);
    EXPECT_EQ(preset.TimeIntervalHours(), 24);
    EXPECT_FALSE(preset.UseFreeSpinsRenewLogic());
    EXPECT_EQ(preset.CommonRewards()[0].Order(), -1);
    EXPECT_EQ(preset.CommonRewards()[0].Rarity(), LotteryRewardRarity::Epic);
    EXPECT_TRUE(lottery.RemoveOwnedItemsFromPool());
}

TEST(LotterySettingsTest, PresetsThatCannotFillAFieldAreDataProblems) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(
        R"({"_lotterySettings": {"_lotteryRewardPresets": [
          {"_id": "none", "_commonRewards": [{"_settings": {"_rewardType": "Gold"}}]},
          {"_id": "short", "_timeIntervalHours": 0,
           "_commonRewards": [{"_settings": {"_rewardType": "Gold"}}],
           "_commonRewardRaritySets": [{"_rarity": "Common", "_count": 25}],
           "_mainRewards": [{"_order": 0, "_settings": {"_rewardType": "Gold"}}],
           "_mainRewardRaritySets": [{"_rarity": "Common", "_count": 12}]}]}})",
        settings.AsRecord());
    std::vector<std::string> problems;
    settings.GetLotterySettings().CollectDataProblems(problems);
    // The "none" preset lists a common reward but no rarity set, and that counts as no rewards.
    // The "short" one asks for 25 and 12 but can draw 1 and 0.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "LotterySettings: preset \"none\" has no common or main rewards",
                  "LotterySettings: preset \"short\" has _timeIntervalHours below 1",
                  "LotterySettings: preset \"short\" draws 1 common rewards for 25 cells",
                  "LotterySettings: preset \"short\" draws 0 main rewards for 12 lines"}));
}

}  // namespace
}  // namespace Game
