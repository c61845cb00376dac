/*
 * Checks how service models become race records: running states, a status, a board with its
 * leagues and rewards, and the ids of locally made boards. Each test builds its own input by hand
 * and shares nothing with the others, so they can run in any order.
 */
#include "regatta/regatta_records.h"

#include <gtest/gtest.h>

#include "backend/publisher/nakama_leaderboards_extensions.h"
#include "platform/runtime/json_codec.h"

namespace Game::Regatta {
namespace {

using Services::LeaderboardRunningState;

TEST(RegattaRecordsTest, OnlyARunningBoardIsAnActiveSeason) {
    const struct {
        int server;
        RegattaRunningState state;
    } cases[] = {
        {1, RegattaRunningState::MidSeasonPause}, {2, RegattaRunningState::ActiveSeason},
        {3, RegattaRunningState::MidSeasonPause}, {4, RegattaRunningState::MidSeasonPause},
        {5, RegattaRunningState::MidSeasonPause}, {99, RegattaRunningState::MidSeasonPause}};

    // 99 lies outside the services' states 1 to 5, so the last case pins the fallback to a pause.
    // The number is printed on failure because all cases share one check.
    for (const auto& c : cases) {
        EXPECT_EQ(ToRegattaRunningState(static_cast<LeaderboardRunningState>(c.server)), c.state)
            << c.server;
    }
}

TEST(RegattaRecordsTest, AStatusTakesTheServersStateMemberByMember) {
    Services::LeaderboardAndOwnerState state;
    state.RunningState = LeaderboardRunningState::Running;
    state.OwnerLeague = 2;
    state.OwnerBucket = 7;
    state.CanUserCompete = true;
    state.IsReceivingReward = true;
    const RegattaStatus status(state);
    EXPECT_EQ(status.RunningState, 2);
    EXPECT_EQ(status.RegattaState(), RegattaRunningState::ActiveSeason);
    EXPECT_EQ(status.OwnerLeague, 2);
    EXPECT_EQ(status.OwnerBucket, 7);
    EXPECT_FALSE(status.IsGroupCompeting);
    EXPECT_TRUE(status.CanUserCompete);
    EXPECT_TRUE(status.IsReceivingReward);
    EXPECT_FALSE(status.StateEndTime);  // the services give none for a zero "next_tick"

    // The bucket of 7 differs from a new record's 0, so it can only have come through the JSON
    // text.
    RegattaStatus read;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(Runtime::ToJsonText(Runtime::ConstRecordRef(status)),
                                              Runtime::RecordRef(read)));
    EXPECT_EQ(read.OwnerBucket, 7);
    EXPECT_FALSE(read.StateEndTime);
}

TEST(RegattaRecordsTest, ABoardsLeaguesAndRewardsConvertWithNoneForWhatIsMissing) {
    Services::LeaderboardModel board;
    board.Id = "lb-id";
    board.Name = "regatta_lb";
    EXPECT_FALSE(LeaderboardMetadata(board).Leagues);

    Services::LeagueModel league;
    league.Divisions = {3, 10};
    league.RewardTop = 4;
    // The second reward has empty text: it must stay in the list with its target of 900 and lose
    // only its bundle. No place rewards are set, so FinalRewards must be none.
    league.ScoreRewards = {{200, R"({"Resources": [{"Type": "Wood", "Value": 5}]})"}, {900, ""}};
    // The second league is left at its defaults and must still take its place at index 1.
    board.Leagues = {league, Services::LeagueModel{}};
    const LeaderboardMetadata metadata(board);
    EXPECT_EQ(metadata.Id, "lb-id");
    ASSERT_TRUE(metadata.Leagues);
    ASSERT_EQ(metadata.Leagues->size(), 2u);
    const RegattaLeagueConfig& first = metadata.Leagues->front();
    EXPECT_EQ(first.Divisions.PlayersNumber, 10);
    EXPECT_EQ(first.RewardTop, 4);
    ASSERT_TRUE(first.OngoingRewards);
    EXPECT_EQ((*first.OngoingRewards)[0].Target, 200);
    ASSERT_TRUE((*first.OngoingRewards)[0].Bundle);
    EXPECT_EQ((*first.OngoingRewards)[0].Bundle->Resources().at(0).Value(), 5);
    EXPECT_EQ((*first.OngoingRewards)[1].Target, 900);
    EXPECT_FALSE((*first.OngoingRewards)[1].Bundle);
    EXPECT_FALSE(first.FinalRewards);
    EXPECT_FALSE(metadata.Leagues->back().OngoingRewards);

    EXPECT_EQ(RegattaReward(Services::PlaceRewardModel{3, ""}).Target, 3);
    // Comparing addresses shows that League hands out the stored element and not a copy. With two
    // leagues, -1 and 2 are the nearest indexes outside the list on either side.
    EXPECT_EQ(metadata.League(1), &metadata.Leagues->back());
    EXPECT_EQ(metadata.League(-1), nullptr);
    EXPECT_EQ(metadata.League(2), nullptr);
}

TEST(RegattaRecordsTest, EachLocalBoardGetsAnIdOfItsOwn) {
    const LeaderboardMetadata first("local", std::nullopt, std::nullopt, std::nullopt);
    const LeaderboardMetadata second("local", std::nullopt, std::nullopt, std::nullopt);
    // A guid's text is 36 characters: 32 hex digits and four hyphens. Both boards get equal
    // arguments, so the difference in ids cannot come from them.
    EXPECT_EQ(first.Id.size(), 36u);
    EXPECT_EQ(second.Id.size(), 36u);
    EXPECT_NE(first.Id, second.Id);
}

}  // namespace
}  // namespace Game::Regatta
