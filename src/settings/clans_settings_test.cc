/*
 * Checks the defaults of a fresh GameSettings, then which clan values a remote configuration can
 * change and which it leaves alone.
 */
#include "settings/clans_settings.h"

#include <gtest/gtest.h>

#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"

namespace Game {
namespace {

TEST(ClansSettingsTest, LevelStepsSwitchesAndTheFieldsRemoteCannotWrite) {
    GameSettings settings;
    // This reference is taken before Apply, so the later checks see new values because Apply
    // writes into the same section object.
    const ClansSettings& clans = settings.ClansSettings();
    // The default levels are 10, 50, 100 and 150, so step 7 clamps to 3 and step -2 clamps to 0.
    EXPECT_EQ(clans.GetClanLevel(7), 150);
    EXPECT_EQ(clans.GetClanLevel(-2), 10);
    EXPECT_EQ(clans.GetClanLevelStep(60), -1);
    EXPECT_EQ(clans.GetClanLevelStep(100), 2);
    EXPECT_EQ(clans.UnlockMissionId(), "PurchaseHeroTavern_Z3");
    EXPECT_EQ(clans.ClansEntryActions(), ClansEntryActions::Everything);
    EXPECT_EQ(settings.LeaderboardsSettings().PageSize(), 100);
    EXPECT_EQ(settings.LeaderboardsSettings().RewardsAnalyticsPlacement(), "leaderboard_reward");

    QuillKitInternal::QuillKitGameConfig config;
    config.ClansEnabled = 1;
    config.ClanSettings = R"({"_maxPeopleInClan": 40, "_resourceRequestCooldown": 5,
        "_requestResourcesData": [{"_resourceType": "Wood", "_maxAmount": 3}]})";
    GameSettingsRemoteConfig::Apply(settings, config);
    EXPECT_EQ(clans.MaxPeopleInClan(), 40);
    // The field is marked kAuthoredNotRemote, so the 5 in the JSON is ignored.
    EXPECT_EQ(clans.ResourceRequestCooldown(), 72000);
    EXPECT_TRUE(clans.RequestResourcesData().empty());
    EXPECT_TRUE(clans.IsEnabled());
    EXPECT_FALSE(clans.IsChatEnabled());  // the record's switch was 0
}

}  // namespace
}  // namespace Game
