#include "backend/publisher/nakama_quests_extensions.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/publisher/nakama_room_designs_extensions.h"
#include "backend/publisher/publisher_test_support.h"
#include "platform/gameserver/api_response_exception.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"

namespace Quillbay::Services {
namespace {

using Net::Testing::Await;
using Testing::FailedArgument;
using Json = nlohmann::json;
using QuestCalls = NakamaQuestsExtensions;
using Designs = NakamaRoomDesignsExtensions;

// Adds one quest profile, p1, holding one quest, q1, to the signed-in fixture. Tests that need
// slots or competing members seed further profiles of their own, so p1 stays the same for all of
// them.
class NakamaQuestsExtensionsTest : public Testing::PublisherCallsTest {
protected:
    NakamaQuestsExtensionsTest() {
        // Each setting here has a counterpart checked in ProfilesReadTheirSettings. The
        // restriction keys are JSON strings because object keys have to be, yet they are read into
        // a map keyed by int.
        server.SetQuestProfiles(R"([{"id": "p1", "name": "clan", "type": 1,
            "settings": {"main_leaderboard": "race", "secondary_leaderboards": ["a", "b"],
                         "quest_cooldown": 30, "quest_league_restrictions": {"1": 2, "3": 4}}}])");
        // The task mixes two members that the typed model knows (target, parameter) with two that
        // it does not (zone, bonus), and the reward of 15 is what the leaderboard test adds up.
        server.SetProfileQuests("p1", R"([{"id": "q1", "name": "Chop", "duration": 60,
            "start_time": "2026-01-02T00:00:00Z",
            "task": {"target": 20, "parameter": "wood", "zone": "north", "bonus": [1, 2]},
            "reward": {"scores": 15, "resources": {"gold": 3}}, "custom_data": {"icon": 7}}])");
    }
};

// Checks that the nested settings object is flattened into typed fields and that the numeric type
// 1 becomes the Group subject.
TEST_F(NakamaQuestsExtensionsTest, ProfilesReadTheirSettings) {
    const auto profiles = Await(QuestCalls::ListQuestsProfilesAsync(client, session));
    EXPECT_EQ(Last().path, Path("/v1/quests/profiles"));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].Subject, Quests::QuestSubjectType::Group);
    EXPECT_EQ(profiles[0].Settings.MainLeaderboardId, "race");
    EXPECT_EQ(profiles[0].Settings.SecondaryLeaderboardIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(profiles[0].Settings.QuestsCooldown, 30);
    // Text keys turn into numbers: "1": 2 is read as {1, 2} and "3": 4 as {3, 4}.
    EXPECT_EQ(profiles[0].Settings.QuestsRestrictions, (std::map<int, int>{{1, 2}, {3, 4}}));
}

// Walks q1 through list, take, timer reset and completion, for a subject id containing an
// ampersand. The id must be escaped in a query, where a bare ampersand would start a new
// parameter, but must stay as written in a JSON body.
TEST_F(NakamaQuestsExtensionsTest, ASubjectTakesAndCompletesAQuestWithEscapedIds) {
    const auto listed = Await(QuestCalls::ListQuestsAsync(client, session, "clan&1", "p1"));
    // The target includes the query string, unlike path, so this is where the escaping shows:
    // clan&1 becomes clan%261.
    EXPECT_EQ(Last().target, Path("/v1/quests") + "?subject_id=clan%261&profile_id=p1");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Status, 0);
    EXPECT_EQ(listed[0].Duration, 60);
    // CustomData arrives as JSON text. Parsing it before comparing keeps the check independent of
    // spacing.
    EXPECT_EQ(Json::parse(listed[0].CustomData), Json({{"icon", 7}}));

    const auto taken =
        Await(QuestCalls::TakeQuestAsync(client, session, "q1", "clan&1", "p1", false));
    // Compared as raw text on purpose: this fixes the member order of the body, which a comparison
    // of parsed objects would not notice.
    EXPECT_EQ(Last().body,
              R"({"quest_id":"q1","subject_id":"clan&1","profile_id":"p1","force":false})");
    EXPECT_EQ(taken[0].Status, 1);
    // The profile has a single quest, so nothing is left once it is taken; after the completion
    // below the count is back at 1.
    EXPECT_EQ(Await(QuestCalls::GetQuestsInfoAsync(client, session, "clan&1", "p1")).QuestsLeft, 0);
    EXPECT_TRUE(
        Await(QuestCalls::ResetQuestTimerAsync(client, session, "q1", "clan&1", "p1")).Success);
    Await(QuestCalls::CompleteQuestAsync(client, session, "q1", "clan&1", "p1"));
    // The same members as the take, in the same order, but without force.
    EXPECT_EQ(Last().body, R"({"quest_id":"q1","subject_id":"clan&1","profile_id":"p1"})");
    EXPECT_EQ(Await(QuestCalls::GetQuestsInfoAsync(client, session, "clan&1", "p1")).QuestsLeft, 1);
    // The two Dev_ calls are checked only by what they send: the first carries nothing but the
    // period, the second goes out as a DELETE.
    Await(QuestCalls::Dev_MoveAllQuestsToPast(client, session, 24));
    EXPECT_EQ(Json::parse(Last().body), Json({{"period", 24}}));
    Await(QuestCalls::Dev_RemoveAllQuestsSinceLastReset(client, session, "clan&1", "p1"));
    EXPECT_EQ(Last().method, "DELETE");
}

// Shows that the score goes to the board named by the profile's main_leaderboard, "race", under
// the subject's id and not the signed-in user's.
TEST_F(NakamaQuestsExtensionsTest, OnlyACompletedQuestScoresItsRewardOnTheProfilesMainBoard) {
    using Leader = std::pair<std::string, std::int64_t>;
    // Asks the server afresh each time it is called, so one lambda can be used before and after a
    // completion. An empty board gives a default pair instead of reading records[0] out of range.
    auto leader = [&] {
        const auto board =
            Await(client->ListLeaderboardRecordsAsync(session, "race", {}, {}, 10, "", {}));
        return board.records.empty() ? Leader{}
                                     : Leader{board.records[0].ownerId, board.records[0].score};
    };
    // A rival with 1 point makes the declined case visible: had the decline scored 15, clan-1
    // would lead. It is also low enough for the first completion to overtake it.
    server.AddLeaderboardRecord("race", "clan-2", 1);
    Await(QuestCalls::TakeQuestAsync(client, session, "q1", "clan-1", "p1", false));
    Await(QuestCalls::DeclineQuestAsync(client, session, "q1", "clan-1", "p1"));
    EXPECT_EQ(leader(), Leader("clan-2", 1));  // a declined quest scores nothing
    // Scores add up: the first round brings clan-1 to 15 and the second to 15 + 15 = 30. The
    // second round also shows that a completed quest can be taken again.
    for (const std::int64_t expected : {15, 30}) {
        Await(QuestCalls::TakeQuestAsync(client, session, "q1", "clan-1", "p1", false));
        Await(QuestCalls::CompleteQuestAsync(client, session, "q1", "clan-1", "p1"));
        EXPECT_EQ(leader(), Leader("clan-1", expected));
    }
}

// A slot offers its first quest not taken yet; a take answers the quest taken, then the quest
// dealt into the slot it freed when the slot holds one more; a give-up frees the quest again.
TEST_F(NakamaQuestsExtensionsTest, ATakeAnswersTheTakenQuestThenTheOneDealtIntoItsSlot) {
    // Slot 1 holds only a, slot 2 holds b and then c, and the quest without a slot_id is offered
    // by itself. That covers a slot with a successor, one without, and no slot at all.
    server.SetProfileQuests("p2", R"([{"id": "a", "slot_id": "1"}, {"id": "b", "slot_id": "2"},
        {"id": "c", "slot_id": "2"}, {"id": "free"}])");
    // Shortens a quest list to its ids, with a star for status 1 (taken), so that order and state
    // are compared in one go.
    const auto ids = [](const auto& quests) {
        std::vector<std::string> shown;
        for (const auto& quest : quests) {
            shown.push_back(quest.Id + (quest.Status == 1 ? "*" : ""));
        }
        return shown;
    };
    const auto listed = [&] {
        return ids(Await(QuestCalls::ListQuestsAsync(client, session, "clan-1", "p2")));
    };
    using Ids = std::vector<std::string>;
    // c is missing because b stands ahead of it in slot 2 and has not been taken yet.
    EXPECT_EQ(listed(), (Ids{"a", "b", "free"}));
    const auto take = [&](const std::string& quest) {
        return ids(
            Await(QuestCalls::TakeQuestAsync(client, session, quest, "clan-1", "p2", false)));
    };
    // Taking b frees slot 2 for c, so the answer has two entries, with the taken quest first.
    EXPECT_EQ(take("b"), (Ids{"b*", "c"}));
    // The taken quest stays in the list next to its successor, so slot 2 now shows two entries.
    EXPECT_EQ(listed(), (Ids{"a", "b*", "c", "free"}));
    EXPECT_EQ(take("a"), (Ids{"a*"})) << "its slot has no further quest";
    EXPECT_EQ(take("free"), (Ids{"free*"}));
    Await(QuestCalls::DeclineQuestAsync(client, session, "b", "clan-1", "p2"));
    // With b given up, it is again the first quest of slot 2 not taken, so it is offered in place
    // of c, which disappears from the list.
    EXPECT_EQ(listed(), (Ids{"a*", "b", "free*"}));
}

// A quest that a member takes just ahead of the caller: the caller's take is refused (409), and
// the quest is listed taken, as that member's (a name the server does not know stays as written);
// a second try is refused as an ordinary taken quest.
TEST_F(NakamaQuestsExtensionsTest, AQuestTakenFirstByAMemberRefusesTheTakeAndIsListedAsTheirs) {
    ::Nakama::Testing::GameServerStandin::User member;
    member.username = "Marlow";
    // The id that AddUser returns is what the list later shows as the owner, in place of the
    // username written in the profile.
    const std::string marlow = server.AddUser(member);
    server.SetProfileQuests("p3", R"([{"id": "a", "slot_id": "1", "taken_first_by": "Marlow"},
        {"id": "b", "slot_id": "2", "taken_first_by": "Nobody"}, {"id": "c", "slot_id": "3"}])");
    // Turns the outcome of a take into a status code. Both returns must have the same type for the
    // lambda's return type to be deduced, hence the long literal.
    const auto take = [&](const std::string& quest) {
        try {
            static_cast<void>(
                Await(QuestCalls::TakeQuestAsync(client, session, quest, "clan-1", "p3", false)));
            return 200L;
        } catch (const ::Nakama::ApiResponseException& refused) {
            return refused.StatusCode();
        }
    };
    // The second a comes after the first refusal has already marked the quest as taken, so it
    // covers the ordinary refusal; both kinds answer 409.
    for (const std::string quest : {"a", "b", "a"}) {
        EXPECT_EQ(take(quest), 409L) << quest;
    }
    EXPECT_EQ(take("c"), 200L);
    std::vector<std::string> shown;
    for (const auto& quest : Await(QuestCalls::ListQuestsAsync(client, session, "clan-1", "p3"))) {
        shown.push_back(quest.Id + (quest.Status == 1 ? "* " : " ") + quest.OwnerId);
    }
    // a shows the known member's id, b the unknown name as written, and c, taken by the caller, an
    // empty owner.
    EXPECT_EQ(shown, (std::vector<std::string>{"a* " + marlow, "b* Nobody", "c* "}));
}

// Uses the overload that parses task, reward and custom data into given types instead of leaving
// them as JSON text.
TEST_F(NakamaQuestsExtensionsTest, ATypedTaskKeepsItsFurtherMembersInExtra) {
    using Typed = Quests::TypedQuestModel<Quests::CommonQuestTask,
                                          Quests::CommonQuestReward<std::string>, std::string>;
    const std::vector<Typed> quests = Await(
        QuestCalls::ListQuestsAsync<Quests::CommonQuestTask, Quests::CommonQuestReward<std::string>,
                                    std::string>(client, session, "u1", "p1"));
    ASSERT_EQ(quests.size(), 1u);
    const Quests::CommonQuestTask& task = quests[0].Task;
    EXPECT_EQ(task.Target, 20);
    EXPECT_EQ(task.Parameter, "wood");
    // Extra holds each leftover member as compact JSON text, so the string north keeps its quotes
    // and the array loses its space.
    EXPECT_EQ(task.Extra,
              (std::map<std::string, std::string>{{"bonus", "[1,2]"}, {"zone", "\"north\""}}));
    EXPECT_EQ(quests[0].Reward.Scores, 15);
    // With std::string as the resource type, the resources stay JSON text and are parsed here for
    // the comparison.
    EXPECT_EQ(Json::parse(quests[0].Reward.Resources), Json({{"gold", 3}}));
    EXPECT_EQ(quests[0].StartTime.Day(), 2);
}

// Several arguments are left empty in some calls, so the name that comes back tells which check
// runs first. The error is read from the task's result, not caught at the call.
TEST_F(NakamaQuestsExtensionsTest, ArgumentsAreCheckedInTheirOrderBeforeAnyRequest) {
    EXPECT_EQ(FailedArgument(QuestCalls::ListQuestsAsync(client, session, "", "")), "subjectId");
    EXPECT_EQ(FailedArgument(QuestCalls::GetQuestsInfoAsync(client, session, "s", "")),
              "profileId");
    EXPECT_EQ(
        FailedArgument(QuestCalls::Dev_RemoveAllQuestsSinceLastReset(client, session, "", "p")),
        "subjectId");
    // All three ids are empty and questId is named, so it is checked first; the decline below
    // shows that subjectId comes ahead of profileId.
    EXPECT_EQ(FailedArgument(QuestCalls::TakeQuestAsync(client, session, "", "", "", false)),
              "questId");
    EXPECT_EQ(FailedArgument(QuestCalls::TakeQuestAsync(client, session, "q", "s", "", false)),
              "profileId");
    EXPECT_EQ(FailedArgument(QuestCalls::DeclineQuestAsync(client, session, "q", "", "")),
              "subjectId");
    EXPECT_EQ(FailedArgument(QuestCalls::ResetQuestTimerAsync(client, session, "q", "s", "")),
              "profileId");
    // Room and data are both empty here and roomId wins; the next call fills in the room, so data
    // is named.
    EXPECT_EQ(FailedArgument(Designs::CreateRoomDesignAsync(client, session, "", "n", 1, "")),
              "roomId");
    EXPECT_EQ(FailedArgument(Designs::CreateRoomDesignAsync(client, session, "r", "n", 1, "")),
              "data");
    EXPECT_EQ(FailedArgument(Designs::GetRoomDesignsLeaderboardAsync(client, session, "", 1, {})),
              "roomId");
    // The fixture empties the log after signing in, so an empty log proves that none of the ten
    // refused calls above reached the server.
    EXPECT_TRUE(server.Requests().empty());
    // The typed take checks the quest and the subject only.
    EXPECT_EQ(FailedArgument(
                  QuestCalls::TakeQuestAsync<Quests::CommonQuestTask, std::string, std::string>(
                      client, session, "q1", "s", "", false)),
              "Quest not found.");
}

// Follows two designs from publishing through one vote to the ranking, then reads them back
// through the other queries. The steps share the server's state and cannot be reordered.
TEST_F(NakamaQuestsExtensionsTest, RoomDesignsArePublishedVotedOnAndRanked) {
    const auto first =
        Await(Designs::CreateRoomDesignAsync(client, session, "hall", "Ann", 3, "{}"));
    ASSERT_TRUE(first);
    EXPECT_EQ(Json::parse(Last().body),
              Json({{"room_id", "hall"}, {"username", "Ann"}, {"avatar_id", 3}, {"data", "{}"}}));
    EXPECT_TRUE(first->CreateTime);
    const auto second =
        Await(Designs::CreateRoomDesignAsync(client, session, "hall", "Bo", 1, "[]"));
    // One submission carries both sides of a comparison: the second design wins and the first
    // loses.
    Await(Designs::VoteForRoomDesignAsync(client, session,
                                          {{second->DesignId, true}, {first->DesignId, false}}));
    EXPECT_EQ(Json::parse(Last().body), Json::parse(R"([{"design_id":")" + second->DesignId
                                                    + R"(","win":true},{"design_id":")"
                                                    + first->DesignId + R"(","win":false}])"));

    const auto ranked =
        Await(Designs::GetRoomDesignsLeaderboardAsync(client, session, "hall", 5, {}));
    // The empty exclusion list leaves no trace in the query, not even an empty parameter.
    EXPECT_EQ(Last().target, Path("/v1/room_design/leaderboard") + "?room_id=hall&count=5");
    ASSERT_EQ(ranked.size(), 2u);
    // Bo's design has 1 win out of 1 vote and Ann's 0 out of 1, so Bo ranks first although Ann
    // published earlier.
    EXPECT_EQ(ranked[0].Username, "Bo");
    EXPECT_EQ(ranked[0].WinVotes, 1);
    EXPECT_EQ(ranked[1].TotalVotes, 1);

    const auto voting =
        Await(Designs::GetRoomDesignsForVotingAsync(client, session, 2, {first->DesignId, "x y"}));
    // Each excluded id becomes a parameter of its own under the same key, and the space in "x y"
    // is sent as %20.
    EXPECT_EQ(Last().target, Path("/v1/room_design/voting") + "?count=2&exclude=" + first->DesignId
                                 + "&exclude=x%20y");
    // Two designs exist and the first is excluded, so one remains even though two were asked for.
    ASSERT_EQ(voting.size(), 1u);
    EXPECT_EQ(Await(Designs::GetRoomDesignsAsync(client, session, {first->DesignId}))[0].Data,
              "{}");

    // The scripted answer succeeds with status 200 but carries no id, which must come out as no
    // result and not as a failure.
    server.ScriptNext("POST", Path("/v1/room_design"), {200, R"({"create_time": null})"});
    EXPECT_FALSE(Await(Designs::CreateRoomDesignAsync(client, session, "hall", "C", 0, "d")));
}

}  // namespace
}  // namespace Quillbay::Services
