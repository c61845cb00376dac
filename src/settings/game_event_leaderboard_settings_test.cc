/*
 * Tests the leaderboard settings on small boards parsed from JSON, then on the settings shipped in
 * the source tree. The small boards pin down the edges of the place ranges, the visiting order and
 * its limit, and the order in which icon sources are preferred. The last test loads the real
 * settings and follows one event from a leaderboard id to its rewards, so editing that event's
 * data can make it fail without a code change. Console captures are opened ahead of the calls
 * whose error lines are checked.
 */
#include "settings/game_event_leaderboard_settings.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_sections.h"
#include "settings/medals_settings.h"
#include "settings/reward_chests_settings.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

// Matches a part of any captured message, so a test needn't repeat the whole text.
bool Logged(const Runtime::ConsoleCapture& console, const std::string& part) {
    for (const std::string& message : console.Messages()) {
        if (message.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A parse failure marks the test as failed and prints the text, but the board is still returned
// and the test goes on. Fields that the text leaves out keep their defaults, so "{}" stands for a
// board without rewards or rules.
GameEventLeaderboardSettings Board(const std::string& text) {
    GameEventLeaderboardSettings board;
    EXPECT_TRUE(Runtime::PopulateFromJsonText(text, board)) << text;
    return board;
}

// Rewards (1, A), (3, B), (10, C), the last marked on the board.
const char* const kThreeRewards = R"({"_leaderboardId": "cup", "_scoreResourceType": 349,
    "_leaderBoardPointsTrackingType": [1, 4],
    "_rewards": [{"_place": 1, "_chestId": "A"}, {"_place": 3, "_chestId": "B"},
                 {"_place": 10, "_chestId": "C", "_markOnBoard": true}]})";

TEST(GameEventLeaderboardSettingsTest, PlacesBelongToTheFirstRewardThatReachesThem) {
    const GameEventLeaderboardSettings board = Board(kThreeRewards);
    // Both edges of each range are covered: 2 and 3 belong to B, 4 and 10 to C. Place 0 still
    // finds A, because the lookup only asks for a reward place that is at least as great, and 11
    // lies beyond the last reward.
    const std::vector<std::pair<int, std::optional<std::string>>> cases = {
        {0, "A"}, {1, "A"}, {2, "B"}, {3, "B"}, {4, "C"}, {10, "C"}, {11, std::nullopt}};
    for (const auto& [place, chest] : cases) {
        EXPECT_EQ(board.GetRewardChestIdByPlace(place), chest) << place;
    }
    EXPECT_EQ(board.GetMaxRewardPlace(), 10);
    EXPECT_EQ(Board("{}").GetMaxRewardPlace(), 0);
    EXPECT_EQ(Board("{}").GetRewardChestIdByPlace(1), std::nullopt);
    // The board lists rules 1 and 4, which are TrackResourceIncome and GameEventPassLevel.
    EXPECT_TRUE(board.IsPointsRuleSupported(LeaderboardPointsTrackType::GameEventPassLevel));
    EXPECT_FALSE(board.IsPointsRuleSupported(LeaderboardPointsTrackType::MinePassLevel));
    EXPECT_FALSE(
        Board("{}").IsPointsRuleSupported(LeaderboardPointsTrackType::TrackResourceIncome));
    EXPECT_EQ(board.ScoreResourceType(), ResourceType::OlympicMedal);
    EXPECT_TRUE(board.Rewards()[2].MarkOnBoard());
}

TEST(GameEventLeaderboardSettingsTest, IterateRewardsVisitsEveryPlaceOnceAndStopsFarPlaces) {
    std::vector<std::pair<int, std::string>> calls;
    Board(kThreeRewards).IterateRewards([&](int index, const std::string& chest) {
        calls.emplace_back(index, chest);
    });
    // An assertion that stops the test, since the lines below index up to calls[9]. The indices
    // are one less than the places: A has 0, B has 1 and 2, C has 3 to 9.
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[0], std::pair(0, std::string("A")));
    EXPECT_EQ(calls[1], std::pair(1, std::string("B")));
    EXPECT_EQ(calls[2], std::pair(2, std::string("B")));
    EXPECT_EQ(calls[3], std::pair(3, std::string("C")));
    EXPECT_EQ(calls[9], std::pair(9, std::string("C")));

    // A reward whose place is not above the counter still gets one call.
    calls.clear();
    // A takes indices 0 and 1 and leaves the counter at 2. B's place 1 is already passed, yet it
    // is called with index 2 before its range is tested.
    Board(R"({"_rewards": [{"_place": 2, "_chestId": "A"}, {"_place": 1, "_chestId": "B"}]})")
        .IterateRewards(
            [&](int index, const std::string& chest) { calls.emplace_back(index, chest); });
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{0, "A"}, {1, "A"}, {2, "B"}}));

    Runtime::ConsoleCapture console;
    int count = 0;
    // A place of 1000000000 must end after kMaxIteratedPlaces calls and one logged line, rather
    // than run through the whole range.
    Board(R"({"_rewards": [{"_place": 1000000000, "_chestId": "A"}]})")
        .IterateRewards([&](int, const std::string&) { ++count; });
    EXPECT_EQ(count, GameEventLeaderboardSettings::kMaxIteratedPlaces);
    EXPECT_TRUE(Logged(console, "places, the rest is skipped"));

    // The braces make an empty std::function, which is refused before any reward is visited.
    EXPECT_THROW(Board(kThreeRewards).IterateRewards({}), Runtime::ArgumentException);
}

TEST(GameEventLeaderboardSettingsTest, PreviewIconsPreferMedalsThenTheOverride) {
    RewardChestsSettings chests;
    // One tier chest carries a medal of level 1 and the other has none, so both ways out of the
    // tier chest branch are reached.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_iconsAtlas": "Chests", "_tierDropChests": [
        {"_id": "medal_chest", "_bonusRewards": {"_medals": [{"_id": "cup", "_level": 1}]}},
        {"_id": "plain_tier"}]})",
                                              chests));
    MedalsSettings medals;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_medalArtDescriptors": [{"Id": "cup",
        "MedalTemplates": [{"Icon": "cup_bronze"}, {"Icon": "cup_silver"}]}]})",
                                              medals));
    // Each reward stands for one icon source: a medal that wins over an override, "None", a real
    // override, and no override at all. The chest "plain" is not among the tier chests above.
    const GameEventLeaderboardSettings board = Board(R"({"_rewards": [
        {"_place": 1, "_chestId": "medal_chest", "_overrideChestIdForIcon": "other"},
        {"_place": 3, "_chestId": "plain_tier", "_overrideChestIdForIcon": "None"},
        {"_place": 5, "_chestId": "plain", "_overrideChestIdForIcon": "gold_chest"},
        {"_place": 7, "_chestId": "plain"}]})");
    // Level 1 picks the second template, hence cup_silver. Place 2 falls to the reward of 3, 4 to
    // that of 5, and 6 to that of 7, while 8 has no reward. Chest icons carry the atlas name as a
    // prefix; the medal's icon doesn't.
    const std::vector<std::pair<int, std::optional<std::string>>> cases = {{1, "cup_silver"},
                                                                           {2, "Chests/plain_tier"},
                                                                           {4, "Chests/gold_chest"},
                                                                           {6, "Chests/plain"},
                                                                           {8, std::nullopt}};
    for (const auto& [place, icon] : cases) {
        const auto found = board.GetRewardPreviewIcon(place, chests, medals);
        EXPECT_EQ(found ? std::optional(found->Name()) : std::nullopt, icon) << place;
    }
    Runtime::ConsoleCapture console;
    // Place 0 is logged and then handled as 1, so it shows the icon of the first reward.
    EXPECT_EQ(board.GetRewardPreviewIcon(0, chests, medals)->Name(), "cup_silver");
    EXPECT_TRUE(Logged(console, "Place should be greater than 0"));
}

TEST(GameEventLeaderboardSettingsTest, TheShippedCupNamesItsBoardsRulesAndChests) {
    // Declared first, so it is destroyed last, after the console capture and the local settings
    // pointer.
    Runtime::ScopedProcessReset reset;
    Runtime::ConsoleCapture console;
    const std::shared_ptr<GameSettings> settings =
        GameSettingsLoader::Load(SourceTree::Assets() / "settings");
    ASSERT_NE(settings, nullptr);
    // The lambda holds its own shared pointer, so the registration shares ownership of the
    // settings.
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                [settings] { return settings; });
    // The event is looked up by summer_cup_lb_old, while its board's current id, checked below, is
    // summer_cup_lb. This shows that an older id still leads to the event.
    const GameEventSettings* cup =
        settings->GameEventsSettings().TryGetSettingsByLeaderboardId("summer_cup_lb_old");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->Id(), "summer_cup");
    EXPECT_EQ(cup->ScreenType(), GameEventScreenType::LeaderChallenge);
    // The reference leads into the loaded settings, which the local shared pointer keeps alive to
    // the end of the test.
    const GameEventLeaderboardSettings& board =
        *cup->LeaderboardChallengeSettings()->_leaderBoardSettings;
    EXPECT_EQ(board.LeaderboardId(), "summer_cup_lb");
    EXPECT_EQ(board.ScoreResourceType(), ResourceType::OlympicMedal);
    EXPECT_EQ(board.PointsRules(), (std::vector{LeaderboardPointsTrackType::TrackResourceIncome,
                                                LeaderboardPointsTrackType::GameEventPassLevel}));
    EXPECT_EQ(board.MailData().NoRewardMessageKey(), "summer_cup_mail_no_reward_message");
    // Guards against a reward that names a chest missing from the shipped tier chests.
    for (const LeaderboardReward& reward : board.Rewards()) {
        EXPECT_NE(settings->RewardChests().GetTierChest(reward.RewardChestId()), nullptr)
            << reward.RewardChestId();
    }
    const auto icon = [&](int place) {
        return board.GetRewardPreviewIcon(place, settings->RewardChests(),
                                          settings->MedalSettings());
    };
    // Asserted before the icons below are dereferenced. Place 10 must still have an icon and 11
    // none, which fixes where the shipped rewards end.
    ASSERT_TRUE(icon(1));
    EXPECT_EQ(icon(3)->Name(), "Chests/summer_cup_silver_chest");
    EXPECT_EQ(icon(10)->Name(), "Chests/island_chest");
    EXPECT_FALSE(icon(11));
}

}  // namespace
}  // namespace Game
