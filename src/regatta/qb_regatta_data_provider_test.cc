#include "regatta/qb_regatta_data_provider.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/services/quillbay_services_client.h"
#include "backend/services/services_client_test_support.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_mission.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game::Regatta {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;
using Request = GameServerStandin::LoggedRequest;
using Sunmeadow::Nakama::NakamaResultCode;

// Prefix of the publisher's routes. The request test also uses it to tell those routes from the
// game server's own, which start with "/v2/".
const std::string kApi = std::string("/api/") + GameServerStandin::DefaultAppKey;

// A quest of the stand-in's profile "p".
std::string Quest(const std::string& id, const std::string& slot, const std::string& owner) {
    // The owner decides whether the quest counts as taken. Quest("q1", "1", "") is free in slot 1
    // with the year 1 taken time, while a quest with an owner was taken at 01:00, an hour after
    // its start.
    return nlohmann::json{
        {"id", id},
        {"slot_id", slot},
        {"owner_id", owner},
        {"name", "Bosses"},
        {"start_time", "2026-01-01T00:00:00Z"},
        {"taken_time", owner.empty() ? "0001-01-01T00:00:00Z" : "2026-01-01T01:00:00Z"},
        {"duration", 600},
        {"task", {{"target", 3}, {"parameter", ""}}},
        {"reward", {{"scores", 25}}}}
        .dump();
}

// The current player as the race code sees it. The fixture fills in the id the server gave the
// account before making this the current context.
class Me final : public RegattaContext {
public:
    std::optional<std::string> AccountId() override { return id; }

    std::string id;
};

// The provider over a services client signed in to the project's own game server.
class QBRegattaDataProviderTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    QBRegattaDataProviderTest() {
        Runtime::Clock::UseManualTime();
        // The engine and the server's user share this device id, which ties the sign-in to the
        // account whose id goes into me.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        user.username = "ada";
        // Must come before the quests are seeded: q-mine takes this id as its owner.
        me->id = server.AddUser(user);
        RegattaContext::SetCurrent(me);
        // With 40 points against 25, clan-1 stands second, the rank the records check expects.
        server.AddLeaderboardRecord("regatta_lb", "clan-2", 40);
        server.AddLeaderboardRecord("regatta_lb", "clan-1", 25);
        server.SetPublisherLeaderboards(R"([{"id": "lb-1", "name": "regatta_lb",
            "settings": [{"Divisions": {"Number": 1, "PlayersNumber": 10}, "RewardTopN": 3}]}])");
        // The profile names regatta_lb as its main board, which is what links a hand-in to that
        // board's season. The restrictions' text keys come back as numbers: "1": 6 is read as
        // QuestsRestrictions.at(1) == 6.
        server.SetQuestProfiles(R"([{"id": "p", "name": "Race", "type": 1,
            "settings": {"main_leaderboard": "regatta_lb", "quest_cooldown": 300,
                         "quest_league_restrictions": {"0": 4, "1": 6}}}])");
        // Seeded out of order: a mate's quest, slot 3, the player's own, then slots 1 and 2. The
        // order GetMissions answers with therefore comes from sorting, not from this list.
        server.SetProfileQuests("p", "[" + Quest("q-mate", "", "mate") + "," + Quest("q3", "3", "")
                                         + "," + Quest("q-mine", "", me->id) + ","
                                         + Quest("q1", "1", "") + "," + Quest("q2", "2", "") + "]");
        // Keeps just the source of each failure, so a test can compare the operations' names and
        // their order.
        provider->ErrorHandled().Add(
            [this](const NakamaOperationStatus& status) { errors.push_back(status.source); });
    }

    ~QBRegattaDataProviderTest() override {
        // The provider goes first, because its look-ups and the error listener refer to this
        // fixture, and errors, declared after it, would otherwise be destroyed before it. The
        // client is closed last, once the provider no longer holds the look-up to it.
        provider.reset();
        RegattaContext::SetCurrent(nullptr);
        Loomwork::Nakama::Testing::CloseServicesClient(client);
    }

    // Called by the tests themselves. Until then client is null and the provider's look-up finds
    // no services client.
    void SignIn() { client = Loomwork::Nakama::Testing::SignedInServicesClient(server, log); }

    // Returns the result by value, since the task is usually a temporary of the caller's
    // expression. Callers likewise copy Value() into an auto variable and do not keep a reference
    // into the result.
    template <class T>
    static T Await(const Runtime::Task<T>& task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Declared first, so the folders exist before the server and the client are made and are
    // removed after both are gone.
    Engine::ScopedTestFolders folders;
    GameServerStandin server;
    std::shared_ptr<Me> me = std::make_shared<Me>();
    std::shared_ptr<Loomwork::Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loomwork::Loggers::Testing::RecordingLogger>();
    std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> client;
    std::optional<std::string> clan = "clan-1";
    // The look-ups read the members at the time they are called, so a change to client or clan
    // holds from the next operation on, with the same provider.
    std::unique_ptr<QBRegattaDataProvider> provider =
        std::make_unique<QBRegattaDataProvider>([this] { return client; }, [this] { return clan; });
    std::vector<std::string> errors;
    Runtime::ConsoleCapture console;
};

// Every operation once, with the status it ended with.
std::vector<NakamaOperationStatus> RunEach(IRegattaDataProvider& p) {
    std::vector<NakamaOperationStatus> statuses;
    // Generic because the operations return tasks of different result types. It waits for each
    // task before the next one starts, so statuses, reported errors and requests all come in the
    // order of the calls below.
    auto keep = [&](const auto& task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        statuses.push_back(task.Result().Status());
    };
    keep(p.GetRegattaStatus("regatta_lb"));
    keep(p.GetLeaderboardData("regatta_lb", std::nullopt));
    keep(p.GetLeaderboardRecords("regatta_lb", 0));
    keep(p.GetMissionsStatus("p"));
    keep(p.GetMissions("p", 0));
    // The order counts for the server: q1 has to be reserved before it can be completed. The
    // cancel concerns q2, which this function does not reserve, so a caller that wants the cancel
    // to succeed must take q2 first.
    keep(p.ReserveMission("p", "q1"));
    keep(p.SkipTimer("p", "q1"));
    keep(p.CompleteMission("p", "q1"));
    keep(p.CancelMission("p", "q2"));
    keep(p.GetMissionsProfiles());
    return statuses;
}

TEST_F(QBRegattaDataProviderTest, WithoutAClanOrAClientNothingIsSentAndEachFailureIsReported) {
    SignIn();
    // Drops what the sign-in sent, so the log shows only what the operations send.
    server.ClearRequests();

    // Each case takes away one thing and keeps the other, so the code and message it expects can
    // come from one check alone.
    const struct {
        const char* name;
        bool hasClan;
        bool hasClient;
        NakamaResultCode code;
        const char* message;
    } cases[] = {
        {"no clan", false, true, NakamaResultCode::ClientAbortedError, "No clan found."},
        {"no client", true, false, NakamaResultCode::Unknown, "Service not ready."},
    };

    // The operations in the order of RunEach. The list serves twice: as the source each status
    // carries and as the exact log of the listener, so a failure reported twice or not at all
    // breaks the comparison.
    const std::vector<std::string> sources = {
        "GetRegattaStatus",   "GetLeaderboardData", "GetLeaderboardRecords",
        "GetMissionsStatus",  "GetMissions",        "ReserveMission",
        "SkipTimer",          "CompleteMission",    "CancelMission",
        "GetMissionsProfiles"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        clan = c.hasClan ? std::optional<std::string>("clan-1") : std::nullopt;
        // Holds the client while the member is empty. The reset drops the fixture's reference
        // without closing the client, and the destructor needs the member restored to close it.
        const auto signedIn = client;
        if (!c.hasClient) {
            client.reset();
        }
        const std::vector<NakamaOperationStatus> statuses = RunEach(*provider);
        client = signedIn;
        // An assertion, as the loop uses the same index for both lists.
        ASSERT_EQ(statuses.size(), sources.size());
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            EXPECT_EQ(statuses[i].code, c.code) << sources[i];
            EXPECT_EQ(statuses[i].message, c.message) << sources[i];
            EXPECT_EQ(statuses[i].source, sources[i]);
        }
        EXPECT_EQ(errors, sources);
        // The log is not cleared between the cases, so the check in the second case covers the
        // first one too.
        EXPECT_TRUE(server.RequestsButAccountReads().empty());
    }
}

TEST_F(QBRegattaDataProviderTest, EachOperationSendsItsCallToTheClansRaceAndConvertsTheAnswer) {
    SignIn();
    ASSERT_TRUE(Await(provider->ReserveMission("p", "q2")).IsSuccess());  // to cancel below
    // Cleared after the reservation as well as the sign-in, which leaves exactly the ten calls of
    // RunEach in the log.
    server.ClearRequests();
    EXPECT_EQ(RunEach(*provider).size(), 10u);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    const std::vector<Request> requests = server.RequestsButAccountReads();

    // One row per call, in RunEach's order. The last text is compared with the query of a GET and
    // with the body of a POST. The caller passes only profile and mission, so subject_id shows the
    // clan id coming from the look-up; limit=50 and "force":false are likewise added on the way.
    const struct {
        const char* method;
        std::string path;
        std::string queryOrBody;
    } expected[] = {
        {"GET", kApi + "/v1/leaderboards/regatta_lb/owner_state", ""},
        {"POST", kApi + "/v1/static/leaderboards/by_names", R"([{"name":"regatta_lb"}])"},
        {"GET", "/v2/leaderboard/regatta_lb/owner/clan-1", "limit=50&expiry=0"},
        {"GET", kApi + "/v1/quests/info", "subject_id=clan-1&profile_id=p"},
        {"GET", kApi + "/v1/quests", "subject_id=clan-1&profile_id=p"},
        {"POST", kApi + "/v1/quests/take",
         R"({"quest_id":"q1","subject_id":"clan-1","profile_id":"p","force":false})"},
        {"POST", kApi + "/v1/quests/reset",
         R"({"quest_id":"q1","subject_id":"clan-1","profile_id":"p"})"},
        {"POST", kApi + "/v1/quests/complete",
         R"({"quest_id":"q1","subject_id":"clan-1","profile_id":"p"})"},
        {"POST", kApi + "/v1/quests/decline",
         R"({"quest_id":"q2","subject_id":"clan-1","profile_id":"p"})"},
        {"GET", kApi + "/v1/quests/profiles", ""},
    };

    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(requests.size(), std::size(expected));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(requests[i].method, expected[i].method);
        EXPECT_EQ(requests[i].path, expected[i].path);
        // The target is the path with its query. From
        // "/v2/leaderboard/regatta_lb/owner/clan-1?limit=50&expiry=0" the part after the mark is
        // "limit=50&expiry=0"; a target without a mark gives an empty query.
        const std::size_t mark = requests[i].target.find('?');
        const std::string query =
            mark == std::string::npos ? "" : requests[i].target.substr(mark + 1);
        // Query values and body members go out in the order shown.
        EXPECT_EQ(requests[i].method == std::string("GET") ? query : requests[i].body,
                  expected[i].queryOrBody);
        const auto& headers = requests[i].headers;
        // Only the scheme's seven characters are compared, as the token itself is not known here.
        // A missing header becomes an empty text, so the check fails instead of at() throwing.
        EXPECT_EQ(headers.count("authorization") ? headers.at("authorization").substr(0, 7) : "",
                  "Bearer ");
        // The publisher's routes carry its keys; the game server's own record read does not.
        const bool publisherRoute = expected[i].path.starts_with(kApi);
        EXPECT_EQ(headers.count("x-appkey") ? headers.at("x-appkey") : "",
                  publisherRoute ? GameServerStandin::DefaultAppKey : "");
        // Counts the header instead of reading it, so on the game server's own route it must be
        // absent, not just empty.
        EXPECT_EQ(headers.count("x-sdk-version"), publisherRoute ? 1u : 0u);
    }
}

TEST_F(QBRegattaDataProviderTest, TheRacesStateMetadataMissionsAndProfilesAsTheGameKeepsThem) {
    SignIn();
    // The fixture's board has no stages and no tick: it reads as a running season whose end is not
    // known.
    const auto status = Await(provider->GetRegattaStatus("regatta_lb")).Value();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->RegattaState(), RegattaRunningState::ActiveSeason);
    EXPECT_FALSE(status->StateEndTime);

    // Without a tag the answer has to carry both the metadata and the tag to send next time.
    const auto fresh = Await(provider->GetLeaderboardData("regatta_lb", std::nullopt)).Value();
    EXPECT_TRUE(fresh.Modified);
    ASSERT_TRUE(fresh.Value && fresh.ETag);
    EXPECT_EQ(fresh.Value->Id, "lb-1");
    ASSERT_NE(fresh.Value->League(0), nullptr);
    EXPECT_EQ(fresh.Value->League(0)->Divisions.PlayersNumber, 10);
    // Sending that tag back gives Modified false, no value and the same tag, which tells the
    // caller to keep the metadata it has. The last two of these are checked further down.
    const auto current = Await(provider->GetLeaderboardData("regatta_lb", fresh.ETag)).Value();
    EXPECT_FALSE(current.Modified);

    // The clans around ours, as clan records without filler.
    const auto board = Await(provider->GetLeaderboardRecords("regatta_lb", 0)).Value();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->RecordsOwnerType(), Leaderboards::OwnerType::Clan);
    ASSERT_EQ(board->RecordsTyped().size(), 2u);
    EXPECT_EQ(board->GetOwnerRecord("clan-1")->RankNum(), 2);
    EXPECT_EQ(board->GetOwnerRecord("clan-1")->ScoreNum(), 25);
    EXPECT_FALSE(current.Value);
    EXPECT_EQ(current.ETag, fresh.ETag);
    // A board the server does not know is a success with nothing in it. The tag that was sent is
    // not handed back, so a caller cannot go on using it for this board.
    const auto unknown = Await(provider->GetLeaderboardData("other_lb", fresh.ETag));
    EXPECT_TRUE(unknown.IsSuccess());
    EXPECT_FALSE(unknown.Value().ETag);
    EXPECT_FALSE(unknown.Value().Value);

    const auto missions = Await(provider->GetMissions("p", 0)).Value();
    ASSERT_TRUE(missions);
    std::vector<std::string> order;
    for (const auto& mission : *missions) {
        order.push_back(mission->Record()->Id.value_or(""));
    }
    // Free quests come first by slot, 1 to 3, then the player's own, then the clan mate's.
    EXPECT_EQ(order, (std::vector<std::string>{"q1", "q2", "q3", "q-mine", "q-mate"}));
    EXPECT_EQ(missions->front()->Record()->Reward->Scores, 25);

    // Success and the flag are separate answers: the call went through, but q3 was never dealt
    // into a freed slot, so there was no timer to skip.
    const auto skip = Await(provider->SkipTimer("p", "q3"));
    EXPECT_TRUE(skip.IsSuccess());
    EXPECT_FALSE(skip.Value().TimerWasSkipped);

    const auto profiles = Await(provider->GetMissionsProfiles()).Value();
    ASSERT_TRUE(profiles && profiles->size() == 1 && profiles->front().Settings);
    EXPECT_EQ(profiles->front().Settings->QuestsCooldown, 300);
    EXPECT_EQ(profiles->front().Settings->QuestsRestrictions.at(1), 6);
}

TEST_F(QBRegattaDataProviderTest, AReservationTakesTheFirstQuestsTimeAndDealsTheSecond) {
    SignIn();
    // The server stamps the quest it answers as taken; q3 waits to be dealt into q1's slot.
    nlohmann::json stamped = nlohmann::json::parse(Quest("q1", "1", ""));
    // Quest() gives a taken time only to a quest with an owner, so the free q1 is patched to carry
    // one.
    stamped["taken_time"] = "2026-01-01T01:00:00Z";
    // Both quests share slot 1, so taking q1 frees the slot for q3.
    server.SetProfileQuests("p", "[" + stamped.dump() + "," + Quest("q3", "1", "") + "]");
    const auto reserved = Await(provider->ReserveMission("p", "q1"));
    EXPECT_TRUE(reserved.IsSuccess());
    ASSERT_NE(reserved.Value().NewMission, nullptr);
    EXPECT_EQ(reserved.Value().NewMission->Record()->Id, "q3");
    // The time is the one stamped on q1, not anything of q3, whose taken time is still that of
    // year 1.
    EXPECT_EQ(reserved.Value().TakenTime,
              Runtime::DateTime(2026, 1, 1, 1, 0, 0, Runtime::DateTimeKind::Utc));

    // Seeding the quests anew does not release q1: the next reservation is refused until the
    // cancel gives it up.
    server.SetProfileQuests("p", "[" + Quest("q1", "1", "") + "]");
    const auto alone = Await(provider->ReserveMission("p", "q1"));
    EXPECT_FALSE(alone.IsSuccess());  // taken already
    const auto single = Await(provider->CancelMission("p", "q1"));
    EXPECT_TRUE(single.IsSuccess());
    const auto lone = Await(provider->ReserveMission("p", "q1"));
    EXPECT_TRUE(lone.IsSuccess());
    // With no second quest in the slot there is no new mission, and q1's taken time of 0001-01-01
    // reads as DateTime::MinValue. Callers must expect both from a reservation that succeeded.
    EXPECT_EQ(lone.Value().NewMission, nullptr);
    EXPECT_EQ(lone.Value().TakenTime, Runtime::DateTime::MinValue());
}

// The server resets the cooldown of a quest a take dealt into the freed slot, once: from then on
// the quest starts when its slot's first one did. A quest not dealt yet has none.
TEST_F(QBRegattaDataProviderTest, AResetEndsTheCooldownOfAQuestDealtIntoAFreedSlotOnce) {
    SignIn();
    nlohmann::json cooling = nlohmann::json::parse(Quest("q3", "1", ""));
    // Two hours after the 00:00 start of q1 in the same slot; this later start is the cooldown the
    // reset takes away.
    cooling["start_time"] = "2026-01-01T02:00:00Z";
    server.SetProfileQuests("p", "[" + Quest("q1", "1", "") + "," + cooling.dump() + "]");
    // Expects the call to succeed each time and returns only the flag, so the steps below differ
    // in nothing but whether a timer was reset.
    const auto skipped = [&](const char* id) {
        const auto answer = Await(provider->SkipTimer("p", id));
        EXPECT_TRUE(answer.IsSuccess()) << id;
        return answer.Value().TimerWasSkipped;
    };
    EXPECT_FALSE(skipped("q3")) << "not dealt yet";
    // Taking q1 deals q3 into slot 1, and only from here on does q3 have a cooldown to reset.
    ASSERT_TRUE(Await(provider->ReserveMission("p", "q1")).IsSuccess());
    EXPECT_TRUE(skipped("q3"));
    EXPECT_FALSE(skipped("q3")) << "reset already";

    const auto missions = Await(provider->GetMissions("p", 0)).Value();
    ASSERT_TRUE(missions);
    // Looked up by id, since the reservation has changed the list and q3's place in it is not the
    // point here.
    const auto dealt = std::ranges::find_if(
        *missions, [](const auto& mission) { return mission->Record()->Id == "q3"; });
    ASSERT_NE(dealt, missions->end());
    // Back from 02:00 to 00:00, the start of q1, which was the slot's first quest.
    EXPECT_EQ((*dealt)->Record()->StartTime,
              Runtime::DateTime(2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc));
}

// A board scripted in stages answers each stage's reads with its state, tick and whether the
// clans receive their rewards, then the last stage's every read after: the season's tick, a
// stretch of it in which the rewards are handed out (a flag that is not a boolean is no flag),
// then the pause that follows it.
TEST_F(QBRegattaDataProviderTest, TheRacesStateFollowsTheBoardsStagesReadByRead) {
    SignIn();
    // Reads 1 and 2 fall in the first stage, read 3 in the second, read 4 in the third, and read 5
    // and later in the last, which sets no count. A stage without a running_state is an active
    // season.
    server.SetPublisherLeaderboards(R"([{"id": "lb-1", "name": "regatta_lb", "stages": [
        {"next_tick": "2026-01-02T00:00:00Z", "reads": 2},
        {"next_tick": "2026-01-02T00:00:00Z", "is_receiving_reward": true, "reads": 1},
        {"next_tick": "2026-01-02T00:00:00Z", "is_receiving_reward": "yes", "reads": 1},
        {"running_state": 1, "next_tick": "2026-01-03T00:00:00Z"}]}])");

    struct Read {
        RegattaRunningState state;
        Runtime::DateTime end;
        bool receiving;
    };

    const Runtime::DateTime seasonEnd(2026, 1, 2, 0, 0, 0, Runtime::DateTimeKind::Utc);
    const Runtime::DateTime pauseEnd(2026, 1, 3, 0, 0, 0, Runtime::DateTimeKind::Utc);
    int read = 0;
    // Every entry costs one status read, so another read of the board before or inside this loop
    // would shift all the later rows.
    for (const Read& expected : {Read{RegattaRunningState::ActiveSeason, seasonEnd, false},
                                 Read{RegattaRunningState::ActiveSeason, seasonEnd, false},
                                 Read{RegattaRunningState::ActiveSeason, seasonEnd, true},
                                 Read{RegattaRunningState::ActiveSeason, seasonEnd, false},
                                 Read{RegattaRunningState::MidSeasonPause, pauseEnd, false},
                                 Read{RegattaRunningState::MidSeasonPause, pauseEnd, false}}) {
        // Names the read, counted from 1, in a failure's output.
        SCOPED_TRACE(++read);
        const auto status = Await(provider->GetRegattaStatus("regatta_lb")).Value();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->RegattaState(), expected.state);
        // The end is the next_tick of the stage that answered, so it moves from the 2nd to the 3rd
        // of January with the pause.
        EXPECT_EQ(status->StateEndTime, expected.end);
        EXPECT_EQ(status->IsReceivingReward, expected.receiving);
    }
}

// The server takes a held quest's hand-in only while the profile's main board runs: once its
// season has moved on past the player's last look at the board, the hand-in is refused and the
// quest stays held, to give up.
TEST_F(QBRegattaDataProviderTest, AHandInIsRefusedOnceTheSeasonMovedOnSinceThePlayersLastLook) {
    SignIn();
    // The first stage lasts for a single read; the status read further down uses it up and moves
    // the board on.
    server.SetPublisherLeaderboards(R"([{"id": "lb-1", "name": "regatta_lb", "stages": [
        {"reads": 1}, {"running_state": 4}]}])");
    // Both quests are taken before the board moves, so the later refusal concerns the hand-in and
    // not the reservation.
    ASSERT_TRUE(Await(provider->ReserveMission("p", "q1")).IsSuccess());
    ASSERT_TRUE(Await(provider->ReserveMission("p", "q2")).IsSuccess());
    // Before any look at the board its first stage runs: the hand-in scores.
    EXPECT_TRUE(Await(provider->CompleteMission("p", "q1")).IsSuccess());
    // Answered from the first stage, so the player still sees an active season while the server
    // has already moved to the next stage.
    const auto running = Await(provider->GetRegattaStatus("regatta_lb")).Value();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->RegattaState(), RegattaRunningState::ActiveSeason);

    const auto refused = Await(provider->CompleteMission("p", "q2"));
    EXPECT_FALSE(refused.IsSuccess());
    // The cancel can succeed only because the refused hand-in left q2 with the player.
    EXPECT_TRUE(Await(provider->CancelMission("p", "q2")).IsSuccess());
}

TEST_F(QBRegattaDataProviderTest, ACancelledReadEndsWith499AndIsReported) {
    SignIn();
    Runtime::CancellationTokenSource cancel;
    // Cancelled before the read starts, so the outcome does not depend on how far a request got.
    cancel.Cancel();
    const auto result = Await(provider->GetMissions("p", 1000, cancel.Token()));
    EXPECT_EQ(result.Status().code, NakamaResultCode::ClientAbortedError);
    // Value() can be read on a failed result too; it then holds no missions.
    EXPECT_FALSE(result.Value());
    // A cancelled read reaches the listeners once, like other failures.
    EXPECT_EQ(errors, (std::vector<std::string>{"GetMissions"}));
}

}  // namespace
}  // namespace Game::Regatta
