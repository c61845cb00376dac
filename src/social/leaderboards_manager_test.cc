/*
 * Drives one LeaderboardsManager from its first frame to its shutdown, between a test game server
 * and a fake source of events. A typical test prepares the save and a running event, calls Init,
 * lets a second of frame time pass and pumps until the manager is ready. From there the score
 * travels from medals and pass levels through the manager to the server, and comes back as a
 * stored score, callbacks, errors and tracked events. The server's request log shows what was
 * really sent, which is how a cached answer is told from a fetched one.
 */
#include "social/leaderboards_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/services/quillbay_services_client.h"
#include "backend/services/services_client_test_support.h"
#include "game/play/game_manager_services.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/mine_pass_container.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_events_settings.h"
#include "settings/medals_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/sprite_reference.h"
#include "social/leaderboard_events_source.h"

namespace Game {
namespace {

using Loomwork::Nakama::QuillbayServicesClient;
using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;
using QuillKitInternal::Testing::TrackedEvents;
using Status = LeaderboardsManager::Status;

// Its two answers are plain fields that a test may write directly. Setting them before Init gives
// the manager an event that already runs, with no EventStarted raised; FakeEvents::Start takes the
// other way in, through the event.
class FakeController final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventActive() const override { return active; }

    std::string ActiveEventId() const override { return eventId; }

    bool active = false;
    std::string eventId;
};

// The fixture shares this object with the manager, so a field changed by a test is what the next
// question returns. Changing a level field notifies nobody: the test raises the matching event
// itself where the manager has to hear of it.
class FakeEvents final : public LeaderboardEventsSource {
public:
    IGameEventsController* Controller() override { return present ? &controller : nullptr; }

    bool HasCurrentEvent() override { return controller.active; }

    std::optional<int> ActivePassLevel() override { return passLevel; }

    std::optional<int> ActiveMinePassLevel() override { return mineLevel; }

    // Null while mineLevel is empty. The first test sets the level before it starts the event, so
    // there is something to subscribe to when the manager connects.
    Runtime::Event<const MinePassLevelChangedArgs&>* MinePassLevelChanged() override {
        return mineLevel ? &mineLevelChanged : nullptr;
    }

    Runtime::Event<IGameEventsController&, int>* PassLevelChanged() override {
        return &passLevelChanged;
    }

    // Gives the record only for the id of the running event. Once eventId becomes "next", asking
    // for "cup" yields null while "next" yields this same object; the last test rests on that.
    GameEventLeaderboardChallengeData* LeaderboardSaves(const std::string& id) override {
        return controller.active && id == controller.eventId ? &saves : nullptr;
    }

    // The fields are set before the event is raised, so a handler that asks for the running event
    // from inside the call already finds it.
    void Start(const std::string& id) {
        controller.active = true;
        controller.eventId = id;
        controller.EventStarted.Raise(controller, id);
    }

    void Complete() {
        const std::string id = controller.eventId;
        controller.active = false;
        controller.EventCompleted.Raise(controller, id);
    }

    FakeController controller;
    bool present = true;
    // Empty means no active pass, which adds nothing to the score.
    std::optional<int> passLevel;
    std::optional<int> mineLevel;
    Runtime::Event<IGameEventsController&, int> passLevelChanged;
    Runtime::Event<const MinePassLevelChangedArgs&> mineLevelChanged;
    // A fresh record reads -1 as its last submitted score, so even a score of 0 differs from it
    // and is sent at connection.
    GameEventLeaderboardChallengeData saves;
};

// The cup adds medals, pass level and mine-pass level into one score, and its reward places are
// upper ends: gold for 1, silver for 2 to 3, wood for 4 to 10. The event "gone" names a board that
// the fixture does not publish, and "plain" has no leaderboard settings.
constexpr const char* kEvents = R"({"_events": [
    {"_id": "cup", "_leaderboardChallengeSettings": {"_leaderBoardSettings": {
        "_leaderboardId": "cup_lb", "_scoreResourceType": "OlympicMedal",
        "_leaderBoardPointsTrackingType": [1, 5, 4],
        "_rewards": [{"_place": 1, "_chestId": "gold"}, {"_place": 3, "_chestId": "silver"},
                     {"_place": 10, "_chestId": "wood", "_markOnBoard": true}]}}},
    {"_id": "gone", "_leaderboardChallengeSettings": {"_leaderBoardSettings": {
        "_leaderboardId": "gone_lb", "_leaderBoardPointsTrackingType": [2]}}},
    {"_id": "plain"}]})";

// The manager over a services client signed in to the project's own game server.
class LeaderboardsManagerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The ASSERT macros return from the function and so cannot stand in a constructor; the
    // settings are checked with EXPECT instead. Init is left to the tests, since what they put in
    // the save or the event fields must often be there before it.
    LeaderboardsManagerTest() {
        // The test folders reset the process: the scene loop goes in again after them.
        Runtime::Clock::UseManualTime();
        Engine::SceneLoop::Install();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        GameServerStandin::User user;
        // SystemInfo and this user get the same identifier, so the player who signs in is the one
        // whose id is kept in userId.
        user.devices = {"device-of-the-test"};
        user.username = "ada";
        userId = server.AddUser(user);
        // Only cup_lb exists on the server, which is what makes a write to gone_lb fail.
        server.SetPublisherLeaderboards(R"([{"id": "cup_lb", "name": "cup_lb"}])");
        // At 90 the rival stays ahead of the small scores that the later tests send, so the player
        // comes second there.
        server.AddLeaderboardRecord("cup_lb", "rival", 90);
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kEvents, eventsSettings));
        // The chests are no tier chests: each reward's icon is its chest's own.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(R"({"_iconsAtlas": "Chests"})", chests));
        // The fixture holds a bare pointer to the component and ends its work with Deinit; it does
        // not delete it.
        manager = Engine::SceneObject::Create("LeaderboardsManager")
                      ->AddComponent<LeaderboardsManager>()
                      .Get();
        manager->ErrorHandled.Add([this](const Status& status) { errors.push_back(status); });
    }

    ~LeaderboardsManagerTest() override {
        // Deinit comes first, while the client and the members that the manager's callbacks reach
        // are still alive. One test has called it already by now, so it has to bear a second call.
        manager->Deinit();
        Loomwork::Nakama::Testing::CloseServicesClient(client);
    }

    void SignIn() { client = Loomwork::Nakama::Testing::SignedInServicesClient(server, log); }

    // The client goes in as a function that reads the member when called, and the settings point
    // at members of the fixture, so both stay valid for as long as the fixture lives.
    void Init() {
        LeaderboardsManagerSettings settings;
        settings.events = &eventsSettings;
        settings.chests = &chests;
        settings.medals = &medals;
        manager->Init(
            events, SaveArea<ResourceStorageArea>(save), settings, [this] { return client; },
            [this] { ++validations; });
    }

    void Frame(float seconds) { StepFrame(seconds); }

    // Matches a piece of the path, so "/join" finds the joins of every board.
    std::vector<GameServerStandin::LoggedRequest> Requests(const std::string& part) const {
        std::vector<GameServerStandin::LoggedRequest> found;
        for (const auto& request : server.Requests()) {
            if (request.path.find(part) != std::string::npos) {
                found.push_back(request);
            }
        }
        return found;
    }

    // Takes only posts whose path is exactly that of cup_lb, so joins and writes to another board
    // are left out. The bodies keep the order of the log, which makes Writes()[0] the first score
    // sent since the log was last cleared.
    std::vector<std::string> Writes() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) {
            if (request.method == "POST" && request.path == "/v2/leaderboard/cup_lb") {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    }

    // Goes through the save area, whose change the manager hears: while it is connected, a new
    // amount leads to a write with no event raised by hand.
    void SetMedals(int count) {
        AreaOf<ResourceStorageArea>(*save).SetResourceAmountForPlayer(ResourceType::OlympicMedal,
                                                                      count, "test");
    }

    // Declared first, so its reset of the process comes before the other members are built and
    // before the constructor's body runs.
    Engine::ScopedTestFolders folders;
    GameServerStandin server;
    std::shared_ptr<Loomwork::Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loomwork::Loggers::Testing::RecordingLogger>();
    std::shared_ptr<QuillbayServicesClient> client;
    std::string userId;
    GameEventsSettings eventsSettings;
    RewardChestsSettings chests;
    MedalsSettings medals;
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>();
    std::shared_ptr<GameSaveData> save = Testing::NewSave();
    LeaderboardsManager* manager = nullptr;
    std::vector<Status> errors;
    int validations = 0;
    Runtime::ConsoleCapture console;
};

TEST_F(LeaderboardsManagerTest, StartsAtTheFirstSecondTestAndConnectsToTheNextEventOnce) {
    SignIn();
    Init();
    Frame(0.5f);
    EXPECT_FALSE(manager->IsInited());
    // Two halves add up to exactly 1 in binary floating point, so no rounding keeps the second
    // frame short of the mark.
    Frame(0.5f);
    EXPECT_TRUE(manager->IsInited());
    EXPECT_FALSE(manager->IsConnected());

    // Not connected: every operation reports the missing board.
    std::optional<bool> answered;
    manager->GetLeaderboard(
        [&](bool ok, LeaderboardsManager::Page page) { answered = ok && page != nullptr; });
    // Checked without pumping: with no board connected the callback has to answer inside the call
    // itself.
    EXPECT_EQ(answered, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, Sunmeadow::Nakama::NakamaResultCode::ClientAbortedError);
    EXPECT_EQ(errors[0].message, "no_leaderboard_id_key");
    EXPECT_EQ(errors[0].source, "[LeaderboardsManager.GetLeaderboard]");

    // Medals and levels are set before the event starts, because the connection computes its first
    // score from them: 120 medals, 5 for the pass and 2 for mine-pass level 3, which counts one
    // less than its level, make 127.
    SetMedals(120);
    events->passLevel = 5;
    events->mineLevel = 3;
    events->Start("cup");
    EXPECT_EQ(validations, 1);
    ASSERT_TRUE(PumpUntil([&] { return manager->IsJoined() && !Writes().empty(); }));
    EXPECT_EQ(manager->GetScoreByRules(), 127);
    EXPECT_EQ(Requests("/join").size(), 1u);
    EXPECT_NE(Writes()[0].find("\"score\":\"127\""), std::string::npos) << Writes()[0];
    EXPECT_NE(Writes()[0].find("\"operator\":1"), std::string::npos) << Writes()[0];
    // The server logs a request before the manager has the answer, so the stored score is awaited
    // separately from the write.
    ASSERT_TRUE(PumpUntil([&] { return events->saves.LastSubmittedScores() == 127; }));

    // A new mine-pass level writes the score again.
    events->mineLevel = 4;
    events->mineLevelChanged.Raise(MinePassLevelChangedArgs(4, "cup_mine"));
    ASSERT_TRUE(PumpUntil([&] { return Writes().size() == 2; }));
    // The mine-pass level now counts 3: 120 + 5 + 3 = 128.
    EXPECT_NE(Writes()[1].find("\"score\":\"128\""), std::string::npos) << Writes()[1];

    // Mine-pass levels 0 and 1 add nothing.
    for (int level : {0, 1}) {
        events->mineLevel = level;
        // The levels are read afresh at each call, so no event is raised here. Level 0 counts 0
        // like level 1; a plain "level minus one" would give 124.
        EXPECT_EQ(manager->GetScoreByRules(), 125) << level;
    }
    events->mineLevel.reset();
    EXPECT_EQ(manager->GetScoreByRules(), 125);

    // A second start finds no subscription left.
    events->Start("cup");
    EXPECT_EQ(validations, 1);
    // Only the reward for place 10 has _markOnBoard set, so places 1 and 3 are not milestones.
    EXPECT_EQ(manager->RewardMilestones(), std::vector<int>{10});
    EXPECT_EQ(manager->ScoreResourceType(), ResourceType::OlympicMedal);
}

TEST_F(LeaderboardsManagerTest, ScoresFollowTheRulesAndTheCacheSparesTheServer) {
    SignIn();
    SetMedals(40);
    events->controller.active = true;
    events->controller.eventId = "cup";
    events->saves.SetLastSubmittedScores(40);
    Init();
    Frame(1);
    ASSERT_TRUE(PumpUntil([&] { return manager->IsInited(); }));
    // The stored score equals the local one: nothing is sent at connection.
    EXPECT_TRUE(Writes().empty());

    // An amount of 0 sends nothing; a decrease sends the lower score once.
    SetMedals(0);
    SetMedals(30);
    ASSERT_TRUE(PumpUntil([&] { return Writes().size() == 1; }));
    // The first body already holds 30, which shows that the amount of 0 before it left no write
    // behind.
    EXPECT_NE(Writes()[0].find("\"score\":\"30\""), std::string::npos);
    events->passLevel = 2;
    // Setting passLevel alone tells the manager nothing; raising the event makes it send the new
    // total, 30 + 2 = 32.
    events->passLevelChanged.Raise(events->controller, 2);
    ASSERT_TRUE(PumpUntil([&] { return Writes().size() == 2; }));

    bool forcedDone = false;
    // With true as the last argument, 7 goes out although it lies below the 32 just sent, and with
    // operator 2 where the connection's write in the first test has 1.
    manager->SubmitScore(
        7, 0, [&](bool ok) { forcedDone = ok; }, true);
    ASSERT_TRUE(PumpUntil([&] { return forcedDone; }));
    EXPECT_NE(Writes()[2].find("\"operator\":2"), std::string::npos) << Writes()[2];

    // Returns how many page requests the server has logged so far, not how many this call made. A
    // count that stays the same from one call to the next means the cache answered.
    const auto fetch = [&](bool force = false) {
        std::optional<bool> ok;
        manager->GetLeaderboard([&](bool success, LeaderboardsManager::Page) { ok = success; },
                                force);
        EXPECT_TRUE(PumpUntil([&] { return ok.has_value(); }));
        return Requests("/owner/" + userId).size();
    };
    // This empties the log behind Writes() as well, so the single write awaited further down is
    // the one caused by SetMedals(31).
    server.ClearRequests();
    EXPECT_EQ(fetch(), 1u);
    EXPECT_EQ(fetch(), 1u);
    EXPECT_EQ(fetch(true), 2u);
    // Enough time passes for the cached page to grow stale, so a fetch that is not forced goes to
    // the server again.
    Runtime::Clock::Advance(360'000'000'000);
    EXPECT_EQ(fetch(), 3u);
    // A clock set back never serves the cache for ever.
    Runtime::Clock::SetManualWallTime(1'767'225'600'000'000'000 - 3600'000'000'000);
    EXPECT_EQ(fetch(), 4u);
    SetMedals(31);
    ASSERT_TRUE(PumpUntil([&] { return Writes().size() == 1; }));
    // The clock has not moved since the last fetch; the write of 31 + 2 = 33 is what made the
    // cached page useless.
    EXPECT_EQ(fetch(), 5u);

    // The player's place, twice the same: one history entry.
    EXPECT_EQ(events->saves.LeaderboardHistory().size(), 1u);
    // The rival's 90 stays above each score sent here, so every page puts the player second.
    EXPECT_EQ(events->saves.LeaderboardHistory()[0].Place(), 2);

    // Places start at 1 and the last reward ends at 10, so 0 and 11 lie just outside on either
    // side.
    EXPECT_EQ(manager->TryGetRewardIconFor(0), std::nullopt);
    EXPECT_EQ(manager->TryGetRewardIconFor(11), std::nullopt);
}

TEST_F(LeaderboardsManagerTest, DeinitEndsAFetchInFlightAsAFailure) {
    SignIn();
    events->controller.active = true;
    events->controller.eventId = "cup";
    Init();
    Frame(1);
    ASSERT_TRUE(PumpUntil([&] { return manager->IsInited(); }));

    std::optional<bool> ok;
    // Starts as a real page, so the null checked at the end can only come from the callback.
    LeaderboardsManager::Page page = std::make_shared<::Nakama::ApiLeaderboardRecordList>();
    manager->GetLeaderboard([&](bool success, LeaderboardsManager::Page got) {
        ok = success;
        page = got;
    });
    // Nothing is pumped between the request and Deinit, so the answer cannot have been handled
    // yet. The callback must still be called, or the caller would wait for ever.
    manager->Deinit();
    ASSERT_TRUE(PumpUntil([&] { return ok.has_value(); }));
    EXPECT_FALSE(*ok);
    EXPECT_EQ(page, nullptr);
    EXPECT_FALSE(manager->IsJoined());
}

TEST_F(LeaderboardsManagerTest, AWriteTheServerRefusedIsNotCountedAsSent) {
    SignIn();
    events->controller.active = true;
    events->controller.eventId = "gone";
    Init();
    Frame(1);
    ASSERT_TRUE(PumpUntil([&] { return manager->IsInited(); }));
    // A failed join does not hold up the start: the manager counts as inited without being joined.
    EXPECT_FALSE(manager->IsJoined());

    std::optional<bool> written;
    manager->SubmitScore(5, 0, [&](bool ok) { written = ok; });
    ASSERT_TRUE(PumpUntil([&] { return written.has_value(); }));
    EXPECT_FALSE(*written);
    // Still the value of a fresh record. Storing 5 here would make a later attempt at the same
    // score look already sent.
    EXPECT_EQ(events->saves.LastSubmittedScores(), -1);
    ASSERT_FALSE(errors.empty());
    // The last error is read, because the connection to the unknown board can report its own
    // before this one.
    EXPECT_EQ(errors.back().code, Sunmeadow::Nakama::NakamaResultCode::NotFound);
    EXPECT_EQ(errors.back().source, "SubmitTotalScore");
}

// A page asked for the moment the player is joined, while the connection's write of her score
// is on its way, is read once that write is in: it holds her record beside the rival's.
TEST_F(LeaderboardsManagerTest, APageAskedForDuringTheJoinsWriteIsReadAfterIt) {
    SignIn();
    events->controller.active = true;
    events->controller.eventId = "cup";
    Init();
    Frame(1);
    // Waits for IsJoined, not IsInited, to ask while the connection's write is still under way.
    ASSERT_TRUE(PumpUntil([&] { return manager->IsJoined(); }));
    // A counter instead of a flag, so that a callback called twice would show in the final check.
    int answers = 0;
    LeaderboardsManager::Page page;
    manager->GetLeaderboard([&](bool ok, LeaderboardsManager::Page got) {
        ++answers;
        page = ok ? got : nullptr;
    });
    ASSERT_TRUE(PumpUntil([&] { return answers > 0; }));
    ASSERT_TRUE(page);
    std::vector<std::string> owners;
    for (const auto& record : page->records) {
        owners.push_back(record.ownerId);
    }
    EXPECT_EQ(owners, (std::vector<std::string>{"rival", userId}));
    // The fetch waited for the connection's own write and did not send a second one.
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(answers, 1);
}

TEST_F(LeaderboardsManagerTest, EachRewardsIconStandsForThePlacesUpToItsOwn) {
    SignIn();
    events->controller.active = true;
    events->controller.eventId = "cup";
    Init();
    Frame(1);
    ASSERT_TRUE(PumpUntil([&] { return manager->IsInited(); }));
    // The first reward whose place is not below the asked one wins: place 2 passes over gold at 1
    // and stops at silver at 3. Places 0 and -1 would also stop at gold by that rule, so they have
    // to be turned away before the search.
    const std::vector<std::pair<int, std::optional<std::string>>> cases = {
        {1, "Chests/gold"},  {2, "Chests/silver"}, {3, "Chests/silver"}, {4, "Chests/wood"},
        {10, "Chests/wood"}, {11, std::nullopt},   {0, std::nullopt},    {-1, std::nullopt}};
    for (const auto& [place, icon] : cases) {
        const std::optional<SpriteReference> found = manager->TryGetRewardIconFor(place);
        EXPECT_EQ(found ? std::optional(found->Name()) : std::nullopt, icon) << place;
    }
}

// A join asked for and each write are reported; the place of a record scored 0 is no place; a
// write that ends once the next event runs leaves that event's record alone.
TEST_F(LeaderboardsManagerTest, ReportsPlacesAndWritesBelongToTheirEvent) {
    // Started before Init, so the reports made during the connection are caught too.
    QuillKitInternal::Testing::StartQuillKit();
    SignIn();
    // The player is on the board before the manager starts, so it finds itself joined without a
    // join being reported.
    server.AddLeaderboardRecord("cup_lb", userId, 0);
    events->controller.active = true;
    events->controller.eventId = "cup";
    Init();
    Frame(1);
    ASSERT_TRUE(PumpUntil([&] { return manager->IsInited() && manager->IsJoined(); }));
    // The fresh record has sent nothing: the connection writes the score of 0.
    ASSERT_TRUE(PumpUntil([&] { return TrackedEvents("leaderboard_progress").size() == 1; }));
    // Already on the board, the player joined without asking; asking now is reported.
    EXPECT_TRUE(TrackedEvents("leaderboard_start").empty());
    std::optional<bool> joined;
    manager->JoinLeaderboard([&](bool ok) { joined = ok; });
    ASSERT_TRUE(PumpUntil([&] { return joined.has_value(); }));
    const auto starts = TrackedEvents("leaderboard_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].extra1, R"({"game_event_id":"cup","leaderboard_id":"cup_lb"})");

    std::optional<bool> fetched;
    manager->GetLeaderboard([&](bool ok, LeaderboardsManager::Page) { fetched = ok; });
    ASSERT_TRUE(PumpUntil([&] { return fetched.has_value(); }));
    EXPECT_TRUE(*fetched);
    // The connection wrote a score of 0, so the player's record on this page still holds 0 and
    // gives no place to keep.
    EXPECT_TRUE(events->saves.LeaderboardHistory().empty());

    // The cached page holds the rival and the player: two players on the report.
    std::optional<bool> written;
    manager->SubmitScore(12, 0, [&](bool ok) { written = ok; });
    ASSERT_TRUE(PumpUntil([&] { return written.has_value(); }));
    EXPECT_EQ(events->saves.LastSubmittedScores(), 12);
    auto progress = TrackedEvents("leaderboard_progress");
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress.back().extra1, R"({"game_event_id":"cup","leaderboard_id":"cup_lb",)"
                                      R"("event_points":12,"leaderboard_place":2,)"
                                      R"("bucket_users":2})");

    // Cleared first; otherwise the wait below would end at once on the answer to the previous
    // write.
    written.reset();
    manager->SubmitScore(20, 0, [&](bool ok) { written = ok; });
    events->controller.eventId = "next";  // the cup ended; the next event holds the record
    ASSERT_TRUE(PumpUntil([&] { return written.has_value(); }));
    EXPECT_TRUE(*written);
    // The fake hands out the same record for "next", so a manager that looked up the running event
    // when the write ended would have stored 20 here.
    EXPECT_EQ(events->saves.LastSubmittedScores(), 12);
    progress = TrackedEvents("leaderboard_progress");
    ASSERT_EQ(progress.size(), 3u);
    // The report keeps the event the write was made for, although another one runs by the time it
    // is sent.
    EXPECT_NE(progress.back().extra1.find(R"("game_event_id":"cup")"), std::string::npos);
}

}  // namespace
}  // namespace Game
