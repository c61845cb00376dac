#include "settings/lottery_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

TEST(LotterySettingsTest, AnUnknownIdPlaysWithTheFirstPreset) {
    GameSettings settings;
    Runtime::ConsoleCapture console;
    EXPECT_EQ(settings.GetLotterySettings().GetLotteryRewardPreset("any"), nullptr);
    EXPECT_EQ(console.Entries().size(), 1u);

    Runtime::PopulateFromJsonText(
        R"({"_lotterySettings": {"_lotteryRewardPresets": [{"_id": "first"}, {"_id": "xmas",
            "_commonRewards": [{"_rarity": "Epic", "_settings": {"_rewardType": "Pet", "_id": "p"}}]}]}})",
        settings.AsRecord());
    const GameSettings::LotterySettings& lottery = settings.GetLotterySettings();
    for (const auto& [id, expected] :
         {std::pair{"xmas", "xmas"}, {"first", "first"}, {"unknown", "first"}, {"Xmas", "first"}}) {
        EXPECT_EQ(lottery.GetLotteryRewardPreset(id)->Id(), expected) << id;
    }
    const GameSettings::LotteryRewardPreset& preset = *lottery.GetLotteryRewardPreset("xmas");
    EXPECT_EQ(preset.TimeIntervalSteps(), 100);
    EXPECT_EQ(preset.TimeIntervalHours(), 24);
    EXPECT_FALSE(preset.UseFreeSpinsRenewLogic());
    EXPECT_EQ(preset.CommonRewards()[0].Order(), -1);
    EXPECT_EQ(preset.CommonRewards()[0].Rarity(), LotteryRewardRarity::Epic);
    EXPECT_TRUE(lottery.RemoveOwnedItemsFromPool());
}

}  // namespace
}  // namespace Game
