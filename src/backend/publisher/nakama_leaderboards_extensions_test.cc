/*
 * Runs the leaderboard calls against a scripted server and checks both sides of each exchange: the
 * request that the server recorded and the model that came back. The fixture loads two boards, one
 * with nearly every block filled in and one with just an id and a name, so the same data covers
 * reading and absence. Later tests replace the boards or script a single answer where they need an
 * escaped name or a certain time. Tags are taken from a first answer and sent back in a second
 * call, so the order of calls within those tests matters.
 */
#include "backend/publisher/nakama_leaderboards_extensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_test_support.h"
#include "platform/net/testing/await_task.h"

namespace Quillbay::Services {
namespace {

using Net::Testing::Await;
using Testing::FailedArgument;
using Json = nlohmann::json;
using Calls = NakamaLeaderboardsExtensions;
using Item = Leaderboards::LeaderboardRequestItem;

// The first board leaves out "end_time", "Promotions" and "Shuffle", and the second has no
// settings at all. Several expectations rest on these gaps, so filling them in would weaken the
// tests.
constexpr const char* kBoards = R"([
  {"id": "b1", "name": "race", "rewards": {"gold": 5}, "start_time": "2026-02-01T10:00:00Z",
   "reset": {"Schedule": "0 0 * * 1", "ResetScore": true, "PauseBeforeNewRun": 60},
   "settings": [{"PromoteNumber": 3, "DemoteNumber": 2, "RewardTopN": 10,
                 "Divisions": {"Number": 4, "PlayersNumber": 50},
                 "ScoreRewards": [{"Score": 100, "Rewards": [1, 2]}],
                 "PlaceRewards": [{"Place": 1, "Rewards": {"gems": 3}}]}]},
  {"id": "b2", "name": "event"}])";

class NakamaLeaderboardsExtensionsTest : public Testing::PublisherCallsTest {
protected:
    // The boards are set in the constructor, which runs anew for each test, so a test that
    // replaces them does not affect the others.
    NakamaLeaderboardsExtensionsTest() { server.SetPublisherLeaderboards(kBoards); }
};

TEST_F(NakamaLeaderboardsExtensionsTest, TheListReadsLeaguesRewardsAndResets) {
    const std::vector<Leaderboards::LeaderboardModel> boards =
        Await(Calls::ListLeaderboardsAsync(client, session));
    EXPECT_EQ(Last().path, Path("/v1/leaderboards/list"));
    ASSERT_EQ(boards.size(), 2u);
    const auto& race = boards[0];
    EXPECT_EQ(race.Id, "b1");
    // Compared as parsed JSON, so spacing in the text does not matter. The score reward below is
    // compared as plain text and so also pins the compact form "[1,2]".
    EXPECT_EQ(Json::parse(race.Rewards), Json({{"gold", 5}}));
    // An assertion and not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(race.StartTime);
    EXPECT_EQ(race.StartTime->Hour(), 10);
    EXPECT_FALSE(race.EndTime);
    EXPECT_EQ(race.ResetSettings.Schedule, "0 0 * * 1");
    EXPECT_TRUE(race.ResetSettings.ResetScore);
    EXPECT_EQ(race.ResetSettings.PauseBeforeNewRun, 60);
    ASSERT_EQ(race.Leagues.size(), 1u);
    EXPECT_EQ(race.Leagues[0].RewardTop, 10);
    EXPECT_EQ(race.Leagues[0].Divisions.PlayersNumber, 50);
    EXPECT_EQ(race.Leagues[0].ScoreRewards[0].Reward, "[1,2]");
    EXPECT_EQ(race.Leagues[0].PlaceRewards[0].Place, 1);
    // The second board has no "settings", which has to read as an empty list and not as a failure.
    EXPECT_TRUE(boards[1].Leagues.empty());
}

TEST_F(NakamaLeaderboardsExtensionsTest, TheStaticListSendsItsTagAndReadsANotModifiedAnswer) {
    const Leaderboards::LeaderboardsResult first =
        Await(Calls::ListLeaderboardsAsync(client, session, std::optional<std::string>()));
    // The header must be missing altogether when no tag is given, not sent with an empty value.
    EXPECT_FALSE(Last().headers.contains("if-none-match"));
    EXPECT_TRUE(first.Modified);
    EXPECT_EQ(first.ETag, server.PublisherLeaderboardsTag());
    ASSERT_TRUE(first.Value);
    EXPECT_EQ(first.Value->size(), 2u);

    // The tag of the first answer is sent back while the boards are unchanged, so the server
    // answers not modified and Value stays empty.
    const Leaderboards::LeaderboardsResult second =
        Await(Calls::ListLeaderboardsAsync(client, session, std::optional(first.ETag)));
    EXPECT_EQ(Last().headers.at("if-none-match"), first.ETag);
    EXPECT_FALSE(second.Modified);
    EXPECT_FALSE(second.Value);
}

TEST_F(NakamaLeaderboardsExtensionsTest, ByNamesSendsATagOnlyWhenGivenAndMarksModifiedItems) {
    const auto first = Await(Calls::ListLeaderboardsAsync(
        client, session, std::optional(std::vector{Item("race", std::nullopt)})));
    // Comparing the whole body proves that no "eTag" key is sent, not even a null one.
    EXPECT_EQ(Json::parse(Last().body), Json::parse(R"([{"name":"race"}])"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].Modified());
    EXPECT_EQ(first[0].Id, "race");
    // The item's Id is the board's name, "race", while the board inside it carries its own id,
    // "b1".
    EXPECT_EQ(first[0].Leaderboard->Id, "b1");

    // Goes through the overload taking a name and a tag, and so also covers the single-item path
    // down to the list request.
    const auto again = Await(Calls::ListLeaderboardsAsync(client, session, "race", first[0].ETag));
    // The extra pair of braces makes this an array holding one object; with one pair fewer it
    // would be the object itself.
    EXPECT_EQ(Json::parse(Last().body), Json({{{"name", "race"}, {"eTag", first[0].ETag}}}));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Modified());

    // An empty answer gives no item.
    EXPECT_FALSE(Await(Calls::ListLeaderboardsAsync(client, session, "unknown", std::nullopt)));
}

TEST_F(NakamaLeaderboardsExtensionsTest, JoinAndOwnerStateOnAnEscapedName) {
    // The id and the name differ, and both contain a slash, so the check of the path shows that
    // the name is used and that it is escaped.
    server.SetPublisherLeaderboards(R"([{"id": "b/1", "name": "a b/c"}])");
    Await(Calls::JoinLeaderboardAsync(client, session, "a b/c"));
    // Checks the target, where the escapes are still visible: the space is "%20" and the slash
    // "%2F".
    EXPECT_EQ(Last().target, Path("/v1/leaderboards/a%20b%2Fc/join"));
    const auto state = Await(Calls::GetLeaderboardAndOwnerStateAsync(client, session, "a b/c"));
    EXPECT_EQ(state.RunningState, Leaderboards::LeaderboardRunningState::Running);
    EXPECT_TRUE(state.CanUserCompete);
    EXPECT_FALSE(state.StateEndTime);
}

TEST_F(NakamaLeaderboardsExtensionsTest, TheStateEndTimeIsAbsentForTheDefaultDate) {
    const std::string path = Path("/v1/leaderboards/race/owner_state");
    // Each tick is raw JSON spliced into the answer, which is why the dates carry their own quotes
    // and null does not. The three rows cover the default date, a real date and no date.
    for (const auto& [tick, present] :
         std::vector<std::pair<std::string, bool>>{{R"("0001-01-01T00:00:00")", false},
                                                   {R"("2026-03-01T12:00:00Z")", true},
                                                   {"null", false}}) {
        // The answer is scripted inside the loop, before the call that uses it, so that each row
        // gets its own.
        server.ScriptNext("GET", path, {200, R"({"running_state": 5, "next_tick": )" + tick + "}"});
        const auto state = Await(Calls::GetLeaderboardAndOwnerStateAsync(client, session, "race"));
        EXPECT_EQ(state.StateEndTime.has_value(), present) << tick;
        EXPECT_EQ(state.RunningState, Leaderboards::LeaderboardRunningState::Pause);
    }
}

TEST_F(NakamaLeaderboardsExtensionsTest, TheDebugWriteSendsScoresAsText) {
    // Without a subscore the text "0" is sent; the second call passes 3 and expects "3".
    Await(Calls::DBG_WriteLeaderboardAsync(client, session, "race", userId, 42, std::nullopt));
    EXPECT_EQ(Json::parse(Last().body), Json({{"id", userId}, {"score", "42"}, {"subscore", "0"}}));
    Await(Calls::DBG_WriteLeaderboardAsync(client, session, "race", userId, 7, 3));
    EXPECT_EQ(Json::parse(Last().body)["subscore"], "3");
}

TEST_F(NakamaLeaderboardsExtensionsTest, ArgumentsAreCheckedBeforeAnyRequest) {
    EXPECT_EQ(FailedArgument(Calls::ListLeaderboardsAsync(client, session,
                                                          std::optional<std::vector<Item>>())),
              "items");
    EXPECT_EQ(FailedArgument(Calls::ListLeaderboardsAsync(client, session, std::optional<Item>())),
              "item");
    // Checked with EXPECT_THROW because this overload throws at the call, before there is a task
    // to hand to FailedArgument.
    EXPECT_THROW(static_cast<void>(Calls::ListLeaderboardsAsync(client, session, "", "tag")),
                 Runtime::ArgumentNullException);
    EXPECT_EQ(FailedArgument(Calls::JoinLeaderboardAsync(client, session, "")), "name");
    EXPECT_EQ(FailedArgument(Calls::GetLeaderboardAndOwnerStateAsync(client, session, "")), "name");
    // Both texts are empty here, so the reported name also pins the order of the checks: the board
    // first, then the owner.
    EXPECT_EQ(FailedArgument(Calls::DBG_WriteLeaderboardAsync(client, session, "", "", 1, 0)),
              "leaderboardId");
    EXPECT_EQ(FailedArgument(Calls::DBG_WriteLeaderboardAsync(client, session, "race", "", 1, 0)),
              "ownerId");
    // Has to come last: it shows that none of the calls above reached the server.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace Quillbay::Services
