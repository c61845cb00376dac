/*
 * Checks the sections through GameSettings, first with no data and then after populating the same
 * object from JSON. The second half therefore also shows which defaults survive a partial update.
 */
#include "settings/travel_and_social_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

TEST(TravelAndSocialSettingsTest, LookupsWithTheirDefaults) {
    GameSettings settings;
    EXPECT_TRUE(settings.GameSessionSchedulerEnabled());
    // An empty table gives the fallback answers, 0 and false, rather than an error.
    EXPECT_EQ(settings.GetGameSessionActionPriority(GameSessionActionType::TryShowVipScreen), 0);
    EXPECT_FALSE(
        settings.IsGameSessionActionBeforeGameplayStarts(GameSessionActionType::TryShowVipScreen));
    EXPECT_TRUE(
        settings.FastTravelMapSettings().TutorialSettingsConfig().GetDialogMessages().empty());
    // The social links are the game's data: nothing by default.
    EXPECT_EQ(settings.Social().FacebookLink(), "");
    EXPECT_EQ(settings.Social().DiscordLink(), "");
    EXPECT_EQ(settings.Social().WidgetMission(), "CompleteCave_1");
    EXPECT_EQ(settings.Social().RewardPlacement(), "social_reward");
    EXPECT_FALSE(settings.GetIntroSettings().EnableStartReverie());

    // The same kind appears twice on purpose, with priorities 4 and 9, and the unlock level
    // carries white space on both sides. The price and the effect count are left out.
    Runtime::PopulateFromJsonText(R"({
        "_gameSessionSettings": {"_gameSessionActionSettings": [
            {"_type": "TryShowVipScreen", "_priority": 4, "_beforeGameplayStarts": true},
            {"_type": "TryShowVipScreen", "_priority": 9}]},
        "_fastTravelSettings": {"_unlockLevel": " Level \t", "_tutorialSettings": {
            "_npcType": "Settler_01", "_messages": ["ft_1", "ft_2"]}},
        "_contentDownloadSettings": {"_contentDownloadTriggers": [{"_key": "Island2", "_mission": "m"}]}})",
                                  settings.AsRecord());
    // The first entry wins; 9 here would mean that the last or the highest one was taken.
    EXPECT_EQ(settings.GetGameSessionActionPriority(GameSessionActionType::TryShowVipScreen), 4);
    EXPECT_TRUE(
        settings.IsGameSessionActionBeforeGameplayStarts(GameSessionActionType::TryShowVipScreen));
    EXPECT_EQ(settings.FastTravelUnlockLevel(), "Level");
    // The section was populated without these two keys, so the defaults 1 and 5 must still stand.
    EXPECT_EQ(settings.FastTravelPrice(), 1);
    EXPECT_EQ(settings.FastTravelResourcesVfxNum(), 5);
    // Compares whole messages, so key order, speaker and side are all checked.
    EXPECT_EQ(settings.FastTravelMapSettings().TutorialSettingsConfig().GetDialogMessages(),
              (std::vector<StartReverieMessage>{
                  {"ft_1", AINPCType::Settler_01, ChatMessageOrientation::Right},
                  {"ft_2", AINPCType::Settler_01, ChatMessageOrientation::Right}}));
    EXPECT_EQ(settings.GetContentDownloadSettings().GetContentDownloadTriggers()[0].Key(),
              "Island2");
}

}  // namespace
}  // namespace Game
