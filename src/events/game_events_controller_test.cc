/*
 * Drives the live events controller through its public calls and checks what it leaves in the
 * save, the signals it raises, the screens it asks for and the analytics it sends. A test usually
 * puts a running record into a new save, creates the controller from settings written as JSON at a
 * fixed server time, then acts on it. The record, settings and time must be in place first,
 * because the controller takes its first step while it is created. Tables of cases call NewRun
 * between cases for a new save and scene. Recording screens keep the closing callbacks, so a test
 * decides when a screen ends; the tests that install them globally set them back to null.
 */
#include "events/game_events_controller.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "events/game_event_full_screen_vfx.h"
#include "events/game_event_full_screen_vfx_test_support.h"
#include "events/game_event_mini_games.h"
#include "events/game_event_reward_screens.h"
#include "events/game_event_screens.h"
#include "events/game_event_store_preview_parameters.h"
#include "events/game_events_view_library.h"
#include "events/show_game_event_screen_action.h"
#include "events/show_game_event_super_premium_screen.h"
#include "game/play/game_manager.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/islands_area.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/mine_pass_container.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/purchases_journal.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/wardrobe_data.h"
#include "settings/ai_enemy_type.h"
#include "settings/game_event_settings.h"
#include "store/rewards/products.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

using Runtime::DateTime;
using ::testing::ElementsAre;
using ::testing::Optional;

// Fixes the year, since the event's settings name just a month, a day and an hour. Dates in the
// tests are then distances from the 1 March anchor.
DateTime Utc(int month, int day, int hour = 0, int minute = 0) {
    return DateTime(2027, month, day, hour, minute, 0, Runtime::DateTimeKind::Utc);
}

// Server time as the test sets it; none while `time` is empty.
class ScriptedServerTime final : public GameSaveServices {
public:
    // Answers inside the call, so a controller step that asks for the time finishes before the
    // call returns. The count goes up even when there is no time to give, which lets a test tell
    // "asked in vain" from "not asked".
    void TryGetServerTime(std::function<void(std::optional<DateTime>)> answer) override {
        ++asked;
        answer(time);
    }

    bool HasServicesAccount() const override { return account; }

    // The seconds are written with six decimals by std::to_string, so 0.8 appears as "0.800000" in
    // the expected alerts.
    void ShowAlert(const std::string& key, float seconds) override {
        alerts.push_back(key + " " + std::to_string(seconds));
    }

    std::optional<DateTime> time;
    int asked = 0;
    bool account = false;
    std::vector<std::string> alerts;
};

// One event, "fair": anchored on 1 March at `hour`, lasting `days` (with `minutes` more), its
// content downloaded `downloadHours` before its start.
struct FairEvent {
    int hour = 0;
    // The length adds to minutes: with the default 14 days and minutes = 10 the event ends on 15
    // March at 00:10. At midnight of that day it has 600 seconds left, which several tests rely
    // on.
    int days = 14;
    int minutes = 0;
    // Written into the settings as a negative offset, so 1 puts the download an hour before the
    // start.
    int downloadHours = 0;
    // Seconds between two refreshes of a running event, counted from its start; a day by default.
    double refresh = 86'400;
    std::string lockMission = {};
    bool enabled = true;
    // True lets the event be active without any download. A test that sets it to false leaves the
    // event current but not active.
    bool contentNotRequired = true;
    // More members of the event, each after a comma.
    std::string more = {};
};

// Writes a whole settings document around the event. The text of `more` goes in just before the
// event object closes, which is why it has to start with a comma. The document starts with its
// opening brace and no space, so tests add settings by inserting at position 1 or join documents
// by cutting off that first character.
std::string SettingsJson(const FairEvent& fair) {
    return R"({"_gameEventsSettings": {"_isEventsEnabled": )"
           + std::string(fair.enabled ? "true" : "false")
           + R"(, "_events": [{"_id": "fair", "_lockMissionId": ")" + fair.lockMission
           + R"(", "_eventDateTime": {"_month": 3, "_day": 1, "_hour": )"
           + std::to_string(fair.hour)
           + R"(}, "_startEventOffsetDateTime": {}, "_endEventOffsetDateTime": {"_day": )"
           + std::to_string(fair.days) + R"(, "_minute": )" + std::to_string(fair.minutes)
           + R"(}, "_startDownloadEventContentOffsetDateTime": {"_hour": )"
           + std::to_string(-fair.downloadHours) + R"(}, "_refreshInterval": )"
           + std::to_string(fair.refresh) + R"(, "_isContentNotRequired": )"
           + (fair.contentNotRequired ? "true" : "false") + fair.more + "}]}}";
}

// Holds the server time, the game manager, the controller and the log of its signals. Create or
// CreateFrom makes the controller; the destructor disposes it if a test has not replaced or
// dropped it.
class GameEventsControllerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // Installs the services and a save for the first case, so a test without a table does not need
    // NewRun.
    GameEventsControllerTest() { Install(); }

    // A fresh process with a new save, for the next case of a table; a controller of the last run
    // is disposed first, so that its wait does not outlive the run.
    void NewRun() {
        if (_controller) {
            Dispose();
        }
        Restart();
        // Cleared after the old controller is gone, so nothing it raised while being disposed is
        // left for the next case.
        log.clear();
        Install();
    }

    // Puts a new save and a new game manager in place. It runs for the constructor and again for
    // each NewRun, because the old manager belonged to the scene that was dropped.
    void Install() {
        GameSaveServices::SetCurrent(_time);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // The controller is disposed while the services are still set; they are cleared last.
    ~GameEventsControllerTest() override {
        if (_controller) {
            Dispose();
        }
        GameSaveServices::SetCurrent(nullptr);
    }

    // Disposes the controller and lets its cancelled wait end on the next frame, before a new run
    // drops the frame's pending work.
    void Dispose() {
        _controller->Dispose();
        StepFrame(0);
    }

    // Looks the area up in the current save on each call. A reference kept from before NewRun or a
    // replaced save would lead into the old one.
    static GameEventsData& Data() {
        return CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
    }

    // A running record of "fair" (its daily refresh at `refresh`).
    static GameEvent& Running(DateTime refresh = DateTime::MaxValue()) {
        // Stamped with the current version so that the controller finds nothing to migrate; a
        // migration may rewrite the refresh times that the tests set.
        Data().DataVersion = GameEventsController::kDataVersion;
        GameEvent& record = *Data().AddGameEvent("fair");
        record.Start();
        // The default lies at the end of time, so the daily refresh does not come due and clear
        // counts that a test has just set. Tests of the refresh pass DateTime::MinValue, which
        // makes it due in the first step.
        record.RefreshDateTime = refresh;
        return record;
    }

    // The controller made at `now`, its events written to `log`.
    void Create(const FairEvent& fair, DateTime now) { CreateFrom(SettingsJson(fair), now); }

    // The order matters: settings and time are read by the first step, which runs inside
    // GameEventsController::Create. Record comes after it, so the signals of that first step are
    // not in the log.
    void CreateFrom(const std::string& settingsJson, DateTime now) {
        Testing::InstallSettings(settingsJson);
        _time->time = now;
        _controller = GameEventsController::Create(*_manager, nullptr);
        Record();
    }

    // Turns the signals into lines in the order they are raised, so one ElementsAre checks both
    // which signals came and their order.
    void Record() {
        GameEventsController& c = *_controller;
        c.EventsUpdated.Add([this] { log.push_back("updated"); });
        c.BeforeEventStarted.Add([this](IGameEventsController&, const std::string& id) {
            log.push_back("before " + id);
        });
        c.EventStarted.Add([this](IGameEventsController&, const std::string& id) {
            log.push_back("started " + id);
        });
        c.EventPerDayDataReset.Add([this](IGameEventsController&) { log.push_back("day reset"); });
        c.EventNotificationsStateChanged.Add(
            [this](IGameEventsController&) { log.push_back("badges"); });
        c.InternetDisabled.Add([this](IGameEventsController&, const std::string& id) {
            log.push_back("offline " + id);
        });
        c.EventUIContentLoaded.Add(
            [this](IGameEventsController&, const std::string& id) { log.push_back("ui " + id); });
        c.EventPropsContentLoaded.Add([this](IGameEventsController&, const std::string& id) {
            log.push_back("props " + id);
        });
    }

    std::shared_ptr<ScriptedServerTime> _time = std::make_shared<ScriptedServerTime>();
    Engine::Ref<GameManager> _manager;
    std::shared_ptr<GameEventsController> _controller;
    std::vector<std::string> log;
};

// Checks the delay chosen after a step. The expected value is in seconds, and no value means that
// nothing is scheduled.
TEST_F(GameEventsControllerTest, EachStepSchedulesTheNearestDateWithinADay) {
    struct Case {
        const char* name;
        FairEvent fair;
        DateTime now;
        bool running;
        std::optional<double> next;
    };

    // The first two end at 00:10 on the day of `now`, 600 s away: a 60 s refresh comes first, a
    // 3,600 s refresh does not. A start at 02:00 seen from midnight is 7,200 s away, and a
    // download one hour earlier 3,600 s. From 27 February to 1 March is two days, too far to
    // schedule. The last interval is 2,592,000,000 in milliseconds, more than a signed 32-bit int
    // holds.
    const Case cases[] = {
        // 10 minutes left: the refresh interval, or the end when that is nearer.
        {"end near, short refresh", {.minutes = 10, .refresh = 60}, Utc(3, 15), true, 60},
        {"end near, long refresh", {.minutes = 10, .refresh = 3'600}, Utc(3, 15), true, 600},
        {"start in 2 h", {.hour = 2}, Utc(3, 1), false, 7'200},
        {"download before the start", {.hour = 2, .downloadHours = 1}, Utc(3, 1), false, 3'600},
        {"start in 2 days", {}, Utc(2, 27), false, std::nullopt},
        // A 30-day interval waits without overflowing the delay.
        {"30-day refresh", {.days = 40, .refresh = 2'592'000}, Utc(3, 2), true, 2'592'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        // The cases before the start have no record yet; the others need a running one for the
        // refresh interval or the end to count.
        if (c.running) {
            Running();
        }
        Create(c.fair, c.now);
        EXPECT_EQ(_controller->NextUpdateDelaySeconds(), c.next);
        // Nothing runs before the scheduled time.
        log.clear();
        // One second is well below the shortest delay in the table, 60 s, so an update seen here
        // would have come too early.
        StepFrame(1);
        EXPECT_THAT(log, ::testing::IsEmpty());
        Dispose();
    }
}

// Two clocks are involved: StepFrame moves the engine's time, on which the wait runs, while the
// server time stays where the test puts it.
TEST_F(GameEventsControllerTest, TheScheduledUpdateRunsOnceItsTimeHasPassed) {
    Running();
    Create({.minutes = 10, .refresh = 60}, Utc(3, 15));
    // Moved on by hand to match the 60 s that the frames are about to pass, so the update finds a
    // later time when it asks.
    _time->time = Utc(3, 15, 0, 1);
    log.clear();
    StepFrame(59);
    EXPECT_THAT(log, ::testing::IsEmpty());
    // 59 + 2 = 61 seconds, just past the scheduled 60. One set of signals shows that the update
    // ran once and not in both frames.
    StepFrame(2);
    EXPECT_THAT(log, ElementsAre("before fair", "started fair", "updated"));
}

TEST_F(GameEventsControllerTest, ARunningEventIsCurrentOnEveryStepAndRefreshedOnceADay) {
    // Started 1 March 10:00, refreshed every 86,400 s: at 3 March 09:00 the next refresh is at
    // 10:00 the same day.
    GameEvent& record = Running(DateTime::MinValue());
    record.OnEventCurrencyGet(5);
    Create({.hour = 10}, Utc(3, 3, 9));
    EXPECT_THAT(log, ::testing::IsEmpty());  // the first step ran inside Create
    EXPECT_EQ(record.RefreshDateTime, Utc(3, 3, 10));
    EXPECT_EQ(_controller->ActiveEventId(), "fair");
    EXPECT_EQ(_controller->ActiveEventIdWithoutConditions(), "fair");
    EXPECT_TRUE(_controller->IsEventActive());
    // From 09:00 to the refresh at 10:00 is one hour, nearer than the end of the event.
    EXPECT_EQ(_controller->NextUpdateDelaySeconds(), 3'600);
    // The event ends on 15 March at 10:00. From 3 March 09:00 that is 12 days and 1 hour, or 24 *
    // 12 + 1 = 289 hours.
    EXPECT_EQ(_controller->GetEventRemainingTime(),
              Runtime::TimeSpan::FromSeconds(3'600.0 * (24 * 12 + 1)));

    // The first update comes before 10:00 and has nothing to reset. The second comes at exactly
    // 10:00, which already counts as due, so "day reset" and "badges" stand between the two sets
    // of signals.
    _controller->UpdateEvents();
    _time->time = Utc(3, 3, 10);
    _controller->UpdateEvents();
    EXPECT_THAT(log, ElementsAre("before fair", "started fair", "updated", "day reset", "badges",
                                 "before fair", "started fair", "updated"));
    // The new date is one interval after the boundary at 10:00 on 3 March.
    EXPECT_EQ(record.RefreshDateTime, Utc(3, 4, 10));
}

// Separates the two ids. The one without conditions needs the dates alone and is kept for a locked
// event, while the active id also needs the lock mission. Ended and completed events lose both.
TEST_F(GameEventsControllerTest, WaitingEndedAndLockedEventsAreNotCurrent) {
    // Dates on, lock mission not done: props content only, nothing current.
    Create({.lockMission = "m_boat"}, Utc(3, 2));
    EXPECT_THAT(log, ::testing::IsEmpty());
    EXPECT_EQ(_controller->ActiveEventIdWithoutConditions(), "fair");
    EXPECT_EQ(_controller->ActiveEventId(), "");
    EXPECT_FALSE(_controller->IsEventActive());
    EXPECT_EQ(_controller->NextUpdateDelaySeconds(), std::nullopt);

    // An ended record is skipped for good and clears the props event.
    Data().AddGameEvent("fair")->Stop();
    _controller->UpdateEvents();
    EXPECT_EQ(_controller->ActiveEventIdWithoutConditions(), "");
    EXPECT_THAT(log, ElementsAre("updated"));

    // A running record past its dates waits for completion; its time left is zero.
    _controller->Dispose();
    NewRun();
    Running();
    Create({.minutes = 10, .refresh = 3'600}, Utc(3, 15));
    // One minute past the end at 00:10. The long refresh interval makes the end the scheduled
    // time, 600 s after creation, so 601 s of frames bring the update that completes the event.
    _time->time = Utc(3, 15, 0, 11);
    StepFrame(601);
    EXPECT_TRUE(_controller->IsEventCompleted());
    EXPECT_EQ(_controller->GetEventRemainingTime(), Runtime::TimeSpan());
    EXPECT_EQ(_controller->ActiveEventIdWithoutConditions(), "");
}

// An event waiting for its download is current but not active. GetCurrenGameEvent still finds its
// record, while the calls meant for play answer null, so code that needs the event to be playable
// must use the active ones.
TEST_F(GameEventsControllerTest, TheCurrentEventIsActiveOnlyWithItsContent) {
    Running();
    Create({.contentNotRequired = false}, Utc(3, 2));
    EXPECT_EQ(_controller->ActiveEventId(), "fair");
    EXPECT_FALSE(_controller->IsEventActive());
    EXPECT_EQ(_controller->GetActiveGameEvent(), nullptr);
    EXPECT_EQ(_controller->ActiveEvent(), nullptr);
    EXPECT_EQ(_controller->GetCurrenGameEvent(), Data().GetGameEvent("fair"));
    // An empty id is what the controller reports without a current event, so looking it up must
    // answer null and not find a record.
    EXPECT_EQ(_controller->GetEventData(""), nullptr);
}

TEST_F(GameEventsControllerTest, WithoutTimeOrNetworkNothingChanges) {
    Running();
    Create({.minutes = 10, .refresh = 60}, Utc(3, 15));
    log.clear();
    // No time: the waiting update stays.
    _time->time.reset();
    _controller->UpdateEvents();
    EXPECT_THAT(log, ::testing::IsEmpty());
    EXPECT_EQ(_controller->NextUpdateDelaySeconds(), 60);

    // Offline: no time is asked for until the network returns.
    _time->time = Utc(3, 15, 0, 0);
    // Setting the reachability raises nothing by itself; the controller notices it on the next
    // frame, which is why a short frame follows each change.
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    StepFrame(0.1f);  // the loss is seen
    EXPECT_THAT(log, ElementsAre("offline fair"));
    // The count before the offline update. If it is unchanged afterwards, the controller did not
    // even ask, which an empty log alone could not show.
    const int asked = _time->asked;
    _controller->UpdateEvents();
    StepFrame(0.1f);
    EXPECT_EQ(_time->asked, asked);
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StepFrame(0.1f);
    // The return of the network asks once, by itself: the UpdateEvents call made while offline is
    // not repeated on top of it.
    EXPECT_EQ(_time->asked, asked + 1);
    EXPECT_THAT(log, ElementsAre("offline fair", "before fair", "started fair", "updated"));
}

// Both conditions are needed, and the table goes through the four combinations. One case offline
// but signed in shows that the account does not stand in for the network.
TEST_F(GameEventsControllerTest, TheConnectionCheckNeedsTheNetworkAndASignedInAccount) {
    struct Case {
        const char* name;
        bool reachable;
        bool account;
        bool passes;
    };

    const Case cases[] = {
        {"online and signed in", true, true, true},
        {"online without an account", true, false, false},
        {"offline though signed in", false, true, false},
        {"offline without an account", false, false, false},
    };
    Create({}, Utc(3, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _time->alerts.clear();
        _time->account = c.account;
        Engine::InternetReachability::Set(
            c.reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                        : Engine::NetworkReachability::NotReachable);
        EXPECT_EQ(_controller->CheckInternetConnection(), c.passes);
        // The challenge's server actions ask the same check.
        EXPECT_EQ(_controller->Challenge().CheckConnection(), c.passes);
        if (c.passes) {
            EXPECT_THAT(_time->alerts, ::testing::IsEmpty());
        } else {
            // Two lines because the check was made twice above, once through the controller and
            // once through its challenge. Each failed check shows its own alert.
            EXPECT_THAT(_time->alerts, ElementsAre("not_internet_connection_key 0.800000",
                                                   "not_internet_connection_key 0.800000"));
        }
    }
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// A handler that asks for an update in the middle of a step must not start a second step inside
// the first. The first has to reach "updated" before "before fair" comes again.
TEST_F(GameEventsControllerTest, AnUpdateAskedInsideAStepRunsOnceAfterIt) {
    Running();
    Create({}, Utc(3, 2));
    log.clear();
    bool again = true;
    _controller->BeforeEventStarted.Add([&](IGameEventsController& c, const std::string&) {
        // The exchange lets just the first pass ask. Without it each step would ask for another
        // one and the updates would not end.
        if (std::exchange(again, false)) {
            c.UpdateEvents();
        }
    });
    _controller->UpdateEvents();
    EXPECT_THAT(log, ElementsAre("before fair", "started fair", "updated", "before fair",
                                 "started fair", "updated"));
}

// An event on an island of its own starts that island afresh once it has been played: progress,
// map and visit marks, the hero's place, its missions, emitters and the event's eggs; with the
// island's built-in records also its products (never the ship), storages and farms. The home
// island and an island never played are left alone.
TEST_F(GameEventsControllerTest, AnEventOnItsOwnIslandStartsThatIslandAfresh) {
    // The process id in the name keeps test processes that run side by side from sharing, and
    // later deleting, one folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("event-island-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data / "Resources" / "LevelStorages");
    // The island's built-in records: two products, a chest storage and a farm. They name what a
    // reset has to clear beyond the keys that begin with the island's name. The ship is listed so
    // that the test can see it being spared.
    std::ofstream(data / "Resources" / "LevelStorages" / "FairIsland.json") << R"({
        "UnlockablesData": [
            {"productId": "FairTent", "id": "FairIsland_tent", "storageId": "FairIsland_tent_storage",
             "storageEntityId": "FairIsland_tent_entity"},
            {"productId": "Ship", "id": "FairIsland_ship", "storageId": "", "storageEntityId": ""}],
        "StorageData": [{"Id": "FairIsland_chest"}],
        "FarmsTimeData": [{"Id": "FairIsland_farm"}]})";

    // The same save is built for the three cases, and `reset` tells whether it must be wiped. The
    // home island is left out by its id, the unplayed one by its progress of 0.
    const struct {
        const char* what;
        const char* island;
        int progress;
        bool reset;
    } cases[] = {
        {"a played event island", "FairIsland", 2, true},
        {"the home island", "Level", 2, false},
        {"an event island never played", "FairIsland", 0, false},
    };

    for (const auto& c : cases) {
        NewRun();
        Engine::ApplicationPaths::SetDataPath(data.string());
        // Joins two documents into one: the mission settings open the object, and substr(1) cuts
        // the opening brace of the event's document so that its members follow on.
        const std::string settings =
            R"({"_missionSettings": {"_missions": [
                {"_levelName": "FairIsland", "_missions": ["fair_island_1"]}]}, )"
            + SettingsJson(
                  {.more = std::string(R"(, "_isEventStoreNotRequired": true, "_islandId": ")")
                           + c.island
                           + R"(", "_eventResources": [{"_resourceType": "EasterEgg"}])"})
                  .substr(1);
        Testing::InstallSettings(settings);
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        const auto islands = SaveArea<IslandsArea>(save);
        islands->SetIslandProgressValue(c.island, c.progress);
        SaveArea<LocationArea>(save)->SetIslandWasVisitedValue(c.island, true);
        SaveArea<MissionsArea>(save)->SetMissionStateValue("fair_island_1", 3);
        const auto storages = SaveArea<ResourceStorageArea>(save);
        // The health is stored under a key that begins with the island's id, which is how the
        // reset finds the emitters of one island.
        storages->SetEmitterHealth(std::string(c.island) + "_tree_1", 0.5f);
        // Eggs lie in the player's own storage, not on the island. They are cleared because the
        // event names them among its resources.
        storages->AddResourceForPlayer(ResourceType::EasterEgg, 4, "test");
        storages->AddResource("FairIsland_chest", ResourceType::Wood, 6, "test");
        storages->AddResource("FairIsland_tent_storage", ResourceType::Stone, 2, "test");
        const auto purchases = SaveArea<PurchasesArea>(save);
        purchases->PurchaseProduct("FairIsland_tent", false);
        purchases->PurchaseProduct("FairIsland_ship", false);
        // Asking for the container creates it; the check at the end looks it up without creating
        // one, so it can see whether it was removed.
        static_cast<void>(
            SaveArea<ProductionArea>(save)->GetResourceMineContainer("FairIsland_farm"));

        CreateFrom(settings, Utc(3, 2));
        // Called directly, so the test does not depend on whether the first update has cleared the
        // island already.
        _controller->TryClearEventByIsland("fair");
        EXPECT_EQ(islands->GetIslandProgressValue(c.island), c.reset ? 0 : c.progress) << c.what;
        EXPECT_EQ(SaveArea<LocationArea>(save)->GetIslandWasVisitedValue(c.island), !c.reset)
            << c.what;
        EXPECT_EQ(SaveArea<MissionsArea>(save)->GetMissionStateValue("fair_island_1"),
                  c.reset ? 0 : 3)
            << c.what;
        // With the reset no emitter key of the island is left; otherwise the one set above is
        // still there.
        EXPECT_EQ(storages->GetEmitterHealthKeysForIsland(c.island).empty(), c.reset) << c.what;
        EXPECT_EQ(storages->GetResourceForPlayer(ResourceType::EasterEgg), c.reset ? 0 : 4)
            << c.what;
        EXPECT_EQ(purchases->IsProductPurchased("FairIsland_tent"), !c.reset) << c.what;
        EXPECT_EQ(storages->GetResource("FairIsland_tent_storage", ResourceType::Stone),
                  c.reset ? 0 : 2)
            << c.what;
        // Expected in each case, the reset one included: a ship bought is kept even though the
        // island's records list it.
        EXPECT_TRUE(purchases->IsProductPurchased("FairIsland_ship")) << c.what;
        EXPECT_EQ(storages->GetResource("FairIsland_chest", ResourceType::Wood), c.reset ? 0 : 6)
            << c.what;
        EXPECT_EQ(
            SaveArea<ProductionArea>(save)->ResourceMineContainers().contains("FairIsland_farm"),
            !c.reset)
            << c.what;
    }
    // The data path is shared by the process, so it is put back before the folder it names is
    // deleted.
    Engine::ApplicationPaths::Reset();
    std::filesystem::remove_all(data);
}

TEST_F(GameEventsControllerTest, TheDataVersionIsBroughtToTheCurrentOne) {
    struct Case {
        int saved;
        DateTime refresh;
    };

    // 18: fresh refresh times for the active records; 27: set back, the record untouched.
    const Case cases[] = {{18, Utc(3, 3)}, {27, Utc(6, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        NewRun();
        GameEvent& record = Running(Utc(6, 1));
        // Running has stamped the current version, so the saved one is written over it here,
        // before the controller is created and compares them.
        GameEventsController::SyncDataVersion(Data(), c.saved);
        Create({}, Utc(3, 2, 12));
        EXPECT_EQ(Data().DataVersion, GameEventsController::kDataVersion);
        EXPECT_EQ(record.RefreshDateTime, c.refresh);
        Dispose();
    }
}

// Counts the requests for server time to show that nothing runs. The level load is used as a
// trigger because it asks for an update of its own.
TEST_F(GameEventsControllerTest, SwitchedOffOrDisposedItNeverUpdates) {
    Running();
    Create({.enabled = false}, Utc(3, 2));
    _manager->OnLevelLoaded.Raise();
    EXPECT_EQ(_time->asked, 0);
    EXPECT_FALSE(_controller->IsEventActive());
    // Construction still marks the configured records' badges.
    EXPECT_TRUE(Data().GetGameEvent("fair")->IsProductNotificationAvailable);
    _controller->Dispose();

    NewRun();
    Running();
    Create({.minutes = 10, .refresh = 60}, Utc(3, 15));
    _manager->OnLevelLoaded.Raise();
    EXPECT_EQ(_time->asked, 2);  // its first step and the level load
    _controller->Dispose();
    log.clear();
    // The three ways an update can start are tried after Dispose: a level load, the scheduled wait
    // of 60 s and a change of the network.
    _manager->OnLevelLoaded.Raise();
    StepFrame(61);
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    // The controller is released before the last frames. Anything still subscribed to the engine
    // would then reach a destroyed object, and the frames give it the chance to run.
    _controller.reset();
    StepFrames(2);
    EXPECT_EQ(_time->asked, 2);
    EXPECT_THAT(log, ::testing::IsEmpty());
}

// The egg of the drop tests: `conditions` are its drop conditions, `more` further event members.
FairEvent EggFair(const std::string& conditions, const std::string& more = {}) {
    // The conditions go inside the egg's own list and `more` after the resource list, so each must
    // be valid at its place in the JSON. The cooldown is 3 seconds and the daily cap 100, which
    // the cases of the drop test are written against.
    return {.more = R"(, "_dropCooldown": 3, "_dropCap": 100, "_eventResources": [
                 {"_resourceType": "EasterEgg", "_resourceTier": 1, "_conditions": [)"
                    + conditions + "]}]" + more};
}

// Goes through the drop rule one condition at a time. Chances are 0 or 1 throughout, so the
// outcome does not depend on the random rolls.
TEST_F(GameEventsControllerTest, TheDropRuleAnswersEachOccasionOfTheRunningEvent) {
    using Source = GameEventResourceSource;
    using Drops = std::optional<std::vector<ResourceType>>;
    constexpr ResourceType kEgg = ResourceType::EasterEgg;
    constexpr auto kNoClass = AIEnemyClass::None;
    // Sure chances: a roll passes below chance x multiplier, and every roll is below 1.
    const std::string hunt = R"({"_resourceSource": "Hunt", "_possibility": 1})";
    // Today's rate: 1 below half the cap, 0 from half, 1 again from the cap.
    const std::string rates = R"(, "_dropRateMultipliers": [
        {"normalizedDropCap": 0, "dropRateMultiplier": 1},
        {"normalizedDropCap": 0.5, "dropRateMultiplier": 0},
        {"normalizedDropCap": 1, "dropRateMultiplier": 1}])";

    // `linked` is the type of the emitter or pickup that gave the occasion, for overrides and
    // replaced types. `collectedToday` and `secondsSinceLastDrop` are written into the record
    // before the controller is made.
    struct Case {
        const char* name;
        FairEvent fair;
        Source source;
        ResourceType linked;
        int collectedToday;
        double secondsSinceLastDrop;
        Drops drops;
    };

    // With the cap at 100, 49 collected is 0.49 and keeps the rate of 1; 50 is 0.5 and falls to 0;
    // 120 is 1.2, past the cap, and is back at 1. A drop 2 s ago is inside the 3 s cooldown. Two
    // equal conditions give 2 listings times 2 conditions, four eggs.
    const Case cases[] = {
        {"a hunt", EggFair(hunt), Source::Hunt, ResourceType::None, 0, 60, Drops{{kEgg}}},
        {"another source", EggFair(hunt), Source::Enemy, ResourceType::None, 0, 60, std::nullopt},
        // Inside the event's drop cooldown nothing of any source drops.
        {"drop cooldown", EggFair(hunt), Source::Hunt, ResourceType::None, 0, 2, std::nullopt},
        {"49 today", EggFair(hunt, rates), Source::Hunt, ResourceType::None, 49, 60, Drops{{kEgg}}},
        {"50 today", EggFair(hunt, rates), Source::Hunt, ResourceType::None, 50, 60, std::nullopt},
        {"120 today", EggFair(hunt, rates), Source::Hunt, ResourceType::None, 120, 60,
         Drops{{kEgg}}},
        // The first override listing the emitter's type gives the chance.
        {"first override", EggFair(R"({"_resourceSource": "ResourceEmitter", "_possibility": 1,
                     "_overriddenResourceTypes": [{"_resourceTypes": ["Wood"], "_possibility": 0},
                                                  {"_resourceTypes": ["Wood"], "_possibility": 1}]})"),
         Source::ResourceEmitter, ResourceType::Wood, 0, 60, std::nullopt},
        {"another type's override",
         EggFair(R"({"_resourceSource": "ResourceEmitter", "_possibility": 1,
                     "_overriddenResourceTypes": [{"_resourceTypes": ["Stone"], "_possibility": 0}]})"),
         Source::ResourceEmitter, ResourceType::Wood, 0, 60, Drops{{kEgg}}},
        {"a pickup it does not replace",
         EggFair(R"({"_resourceSource": "Resource", "_possibility": 1,
                     "_replacedResourceTypes": ["Stone"]})"),
         Source::Resource, ResourceType::Wood, 0, 60, std::nullopt},
        // A passing condition that rolls no unit: an empty list.
        {"no units", EggFair(R"({"_resourceSource": "Hunt", "_possibility": 1,
                                 "_count": {"x": 0, "y": 0}})"),
         Source::Hunt, ResourceType::None, 0, 60, Drops{std::vector<ResourceType>{}}},
        // Listed once per condition of the source, each listing tests both conditions.
        {"two conditions of one source", EggFair(hunt + ", " + hunt), Source::Hunt,
         ResourceType::None, 0, 60, Drops{{kEgg, kEgg, kEgg, kEgg}}},
        {"three units", EggFair(R"({"_resourceSource": "PortTrade", "_possibility": 1,
                                    "_count": {"x": 3, "y": 3}})"),
         Source::PortTrade, ResourceType::None, 0, 60, Drops{{kEgg, kEgg, kEgg}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        GameEvent& record = Running();
        const DateTime now = Utc(3, 2, 12);
        // Kept in a variable so that the end of the case can tell whether the record's date was
        // moved.
        const DateTime lastDrop = now.AddSeconds(-c.secondsSinceLastDrop);
        record.LastSpawnResourceDateTime = lastDrop;
        record.GetEventResourceData(kEgg).CollectedResourceCountPerDay = c.collectedToday;
        Create(c.fair, now);
        // The tier -1 asks without a tier: the egg is of tier 1 and still drops. Spawn points are
        // the ones that pass a real tier.
        EXPECT_EQ(_controller->GetEventResources(c.source, -1, c.linked, kNoClass), c.drops);
        // Only units dropped move the event's last drop.
        const bool dropped = c.drops && !c.drops->empty();
        EXPECT_EQ(record.LastSpawnResourceDateTime != lastDrop, dropped);
        Dispose();
    }

    // A hostile count range gives no more than the cap of units.
    NewRun();
    Running();
    // Both ends of the range are the largest int. Without a limit one hunt would try to build a
    // list of more than two thousand million entries; the rule stops at 10,000.
    Create(EggFair(R"({"_resourceSource": "Hunt", "_possibility": 1,
                       "_count": {"x": 2147483647, "y": 2147483647}})"),
           Utc(3, 2, 12));
    const Drops many =
        _controller->GetEventResources(Source::Hunt, -1, ResourceType::None, kNoClass);
    ASSERT_TRUE(many.has_value());
    EXPECT_EQ(many->size(), 10'000u);
    Dispose();

    // Without a running event nothing drops.
    NewRun();
    Create(EggFair(hunt), Utc(3, 2, 12));
    EXPECT_EQ(_controller->GetEventResources(Source::Hunt, -1, ResourceType::None, kNoClass),
              std::nullopt);
}

// The egg is of tier 1, so questions about tier 1 find it and questions about tier 2 find nothing,
// each in its own way: None for the type, null for the condition's data, no value for the drop.
TEST_F(GameEventsControllerTest, SpawnPointsAskByTheirTierAndKeepTheirCooldown) {
    using Source = GameEventResourceSource;
    Running();
    Create(EggFair(R"({"_resourceSource": "SpawnPoint", "_cooldown": 600})"), Utc(3, 2, 12));
    EXPECT_EQ(_controller->GetEventResourceType(1), ResourceType::EasterEgg);
    EXPECT_EQ(_controller->GetEventResourceType(2), ResourceType::None);
    ASSERT_NE(_controller->GetEventResourceCondition(1, Source::SpawnPoint), nullptr);
    // Read from the settings in seconds. The matching data in the save, checked below, exists for
    // the tier that has the condition and is null for the other.
    EXPECT_EQ(_controller->GetEventResourceCondition(1, Source::SpawnPoint)->Cooldown(), 600);
    EXPECT_EQ(_controller->GetEventResourceConditionData(2, Source::SpawnPoint), nullptr);
    EXPECT_NE(_controller->GetEventResourceConditionData(1, Source::SpawnPoint), nullptr);
    EXPECT_EQ(_controller->GetEventResources(Source::SpawnPoint, 2, ResourceType::None,
                                             AIEnemyClass::None),
              std::nullopt);
    EXPECT_THAT(_controller->GetEventResources(Source::SpawnPoint, 1, ResourceType::None,
                                               AIEnemyClass::None),
                Optional(ElementsAre(ResourceType::EasterEgg)));
}

// Changes the storage directly and lets the controller hear of it, to show that amounts are
// counted wherever they come from.
TEST_F(GameEventsControllerTest, ThePlayersEventResourcesAreCountedAsTheyChange) {
    GameEvent& record = Running();
    Create(EggFair(R"({"_resourceSource": "Hunt"})"), Utc(3, 2, 12));
    std::vector<std::string> changes;
    _controller->EventResourceUpdated.Add(
        [&](IGameEventsController&, ResourceType type, int count, int previous) {
            changes.push_back(Runtime::EnumName(type) + " " + std::to_string(previous) + " to "
                              + std::to_string(count));
        });
    log.clear();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // The answer is the amount added. This way in raises the same change signal as a plain change
    // of the storage.
    EXPECT_EQ(_controller->AddGameEventResource(ResourceType::EasterEgg, 5, "hunt"), 5);
    // The store's spending is not today's count; any other spending is.
    SaveArea<ResourceStorageArea>(save)->RemoveResource("PlayerStorage", ResourceType::EasterEgg, 2,
                                                        "event_store_screen");
    SaveArea<ResourceStorageArea>(save)->RemoveResource("PlayerStorage", ResourceType::EasterEgg, 1,
                                                        "exchange");
    // Wood is not among the event's resources, so this must leave no entry in `changes` and raise
    // no badge signal.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Wood, 4,
                                                     "harvest");
    EXPECT_THAT(changes, ElementsAre("EasterEgg 0 to 5", "EasterEgg 5 to 3", "EasterEgg 3 to 2"));
    EXPECT_THAT(log, ElementsAre("badges", "badges", "badges"));
    // 5 came in and the exchange took 1, which leaves 4. The 2 spent in the store are not taken
    // off, so that buying does not raise the player's drop chances for the day again.
    EXPECT_EQ(record.GetEventResourceData(ResourceType::EasterEgg).CollectedResourceCountPerDay, 4);
    EXPECT_EQ(record.EventCurrencyGet(), 5);
    // The spending total does count the store: 2 + 1 = 3. With the 5 received this leaves the 2
    // that the player holds.
    EXPECT_EQ(record.EventCurrencySpend(), 3);
    EXPECT_EQ(_controller->GetActiveEventPrimaryResourcesAmount(), 2);

    // After Dispose the storage no longer reaches the controller.
    _controller->Dispose();
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::EasterEgg, 1,
                                                     "hunt");
    // Still three entries, although the storage has changed a fourth time.
    EXPECT_EQ(changes.size(), 3u);
}

// The where-to-get hint's event query asks the game's controller: none, then the running
// event's primary resources only.
TEST_F(GameEventsControllerTest, TheWhereToGetQueryKnowsTheRunningEventsOwnResources) {
    Running();
    Create(
        EggFair(R"({"_resourceSource": "Hunt"})", R"(, "_primaryEventResources": ["EasterEgg"])"),
        Utc(3, 2, 12));
    ASSERT_TRUE(_controller->IsEventActive());
    EXPECT_TRUE(_controller->HasShipTutorialForActiveEvent());
    // The query is static and finds the controller through the game manager. Until the manager is
    // given one it answers false, even though the event is running.
    EXPECT_FALSE(GameEventsController::IsCurrentActiveEventResource(ResourceType::EasterEgg));
    _manager->SetGameEventsController(_controller);
    EXPECT_TRUE(GameEventsController::IsCurrentActiveEventResource(ResourceType::EasterEgg));
    EXPECT_FALSE(GameEventsController::IsCurrentActiveEventResource(ResourceType::Wood));
    // Taken off the manager again, so the static query does not find this controller while the
    // fixture disposes it.
    _manager->SetGameEventsController(nullptr);
}

// The visit-island tutorial runs for the current event unless its settings skip it (the fair
// above has one).
TEST_F(GameEventsControllerTest, AnEventCanSkipItsShipTutorial) {
    Running();
    Create(EggFair(R"({"_resourceSource": "Hunt"})", R"(, "_skipShipTutorial": true)"),
           Utc(3, 2, 12));
    EXPECT_FALSE(_controller->HasShipTutorialForActiveEvent());
}

TEST_F(GameEventsControllerTest, TheRunningEventsMissionsAreChosenOnceADayAndLeaveWithTheSave) {
    // The past refresh date makes the first step a daily refresh, and the missions are chosen as
    // part of it.
    GameEvent& record = Running(DateTime::MinValue());
    // The event refers to the mission by its id; what "holes" means is in this library, a separate
    // part of the settings. The closing comma lets it be inserted in front of the event's own
    // settings.
    const std::string library = R"("_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": "Misc", "_missions": [{"_id": "holes", "_type": "DigHole"}]}]}, )";
    std::string json =
        SettingsJson({.hour = 10, .more = R"(, "_missionsSettings": {"_missionsSequences": [
                                         {"_loopedMissionsPacks": [{"_missions": [
                                             {"_id": "holes", "_target": 2, "_quality": 0}],
                                           "_premiumMissions": 0}]}]})"});
    json.insert(1, library);
    Testing::InstallSettings(json);
    _time->time = Utc(3, 3, 9);
    _controller = GameEventsController::Create(*_manager, nullptr);
    // Held here: the replaced save below takes the record with it.
    const std::shared_ptr<GameEventMissionsData> held = record.MissionsData;
    GameEventMissionsData& missions = *held;
    ASSERT_EQ(missions.ActiveMissions.size(), 1U);
    EXPECT_EQ(_controller->GetActiveEventMissionsData().get(), &missions);
    // The index moves on as a pack is handed out, so 1 after the first choice means one pack so
    // far. It serves below as a counter of the choices made.
    EXPECT_EQ(missions.MissionsPackIndex, 1);

    // Another step of the same day chooses nothing; the next day's refresh does.
    _controller->UpdateEvents();
    EXPECT_EQ(missions.MissionsPackIndex, 1);
    // The event starts at 10:00, so this is exactly a refresh time. One choice is made, although
    // the boundary of 3 March at 10:00 was also passed since the last update.
    _time->time = Utc(3, 4, 10);
    _controller->UpdateEvents();
    EXPECT_EQ(missions.MissionsPackIndex, 2);

    // A replaced save leaves the old record's mission unbound.
    const std::shared_ptr<GameEventActiveMission> old = missions.ActiveMissions.front()->Mission;
    auto provider = std::make_shared<Testing::RecordingProvider>();
    provider->LoadOrCreate();
    Game::Testing::InstallSaveProvider(provider);
    _controller->ReinitGameSave();
    // Progress at the target would complete a bound mission and raise the count. The count stays
    // at 0, which shows that ReinitGameSave has let go of the old record's missions.
    old->SetProgressChecked(old->Target());
    EXPECT_EQ(missions.CompletedMissionsNumber, 0);
    EXPECT_TRUE(_controller->Missions().ActiveMissions().empty());
}

// A running "fair" whose pass of [10, 20, 30] points is fed by eggs, its three levels each with
// a free and a premium reward of wood, stone or a chest; `more` further event members.
FairEvent PassFair(const std::string& more = {}) {
    // The levels need 10, then 20, then 30 points more, so they are reached at 10, 30 and 60. The
    // second level's premium reward is the chest "pass_chest", which needs WithRubyChest to have
    // any content. The third level has three products, to test what counts as a track.
    return {.more = R"(, "_passSettings": {"_passPointsResource": "EasterEgg",
                 "_isGetPassPointOnResourceReceived": true, "_passLevelPoints": [10, 20, 30],
                 "_productsSets": [
                   {"_products": [{"_rewards": [{"_resourceType": "Wood", "_amount": 5}]},
                                  {"_rewards": [{"_resourceType": "Stone", "_amount": 7}]}]},
                   {"_products": [{"_rewards": [{"_resourceType": "Wood", "_amount": 6}]},
                                  {"_rewards": [{"_rewardType": "Chest", "_id": "pass_chest"}]}]},
                   {"_products": [{"_rewards": [{"_resourceType": "Wood", "_amount": 7}]},
                                  {"_rewards": [{"_resourceType": "Stone", "_amount": 8}]},
                                  {"_rewards": [{"_resourceType": "Gold", "_amount": 9}]}]}]})"
                    + more};
}

// The settings of `fair` with a reward chest `id` of `rubies` rubies.
std::string WithRubyChest(const FairEvent& fair, const std::string& id, int rubies) {
    // The chest has one slot with one element, and its smallest and largest amounts are equal, so
    // opening it gives the same number of rubies each time.
    std::string json = SettingsJson(fair);
    json.insert(1, R"("_rewardChestsSettings": {"_chests": [{"_id": ")" + id + R"(", "_slots": [
        {"_elements": [{"_weight": 1, "_resource": "Ruby", "_amount": {"Min": )"
                       + std::to_string(rubies) + R"(, "Max": )" + std::to_string(rubies)
                       + R"(}, "_round": 0}]}]}]}, )");
    return json;
}

// Points are given directly to the level functions, so no pass data is needed in the record.
TEST_F(GameEventsControllerTest, PassLevelsAreReachedByTheirPointsOnTopOfEachOther) {
    Running();
    Create(PassFair(), Utc(3, 2));
    GameEventsController& c = *_controller;

    struct Case {
        int points;
        int level;
        std::pair<int, int> inLevel;
    };

    // The steps of 10, 20 and 30 add up to 10, 30 and 60. 35 points are level 2 with 35 - 30 = 5
    // of the next 30. From 60 on the level stays at 3 and the progress is shown as full, 30 of 30,
    // also for 70.
    const Case cases[] = {{0, 0, {0, 10}},   {9, 0, {9, 10}},   {10, 1, {0, 20}},
                          {29, 1, {19, 20}}, {30, 2, {0, 30}},  {35, 2, {5, 30}},
                          {59, 2, {29, 30}}, {60, 3, {30, 30}}, {70, 3, {30, 30}}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.points);
        EXPECT_EQ(c.GetActiveEventPassLevel(one.points), one.level);
        EXPECT_EQ(c.GetActiveEventPassLevelPoints(one.points), one.inLevel);
    }
    EXPECT_EQ(c.GetActiveEventMaxPassLevel(), 3);
    // The points before a slot's level; nothing outside the list.
    EXPECT_EQ(c.GetCurrenPassLevelStartPoints(1), 0);
    EXPECT_EQ(c.GetCurrenPassLevelStartPoints(2), 20);
    EXPECT_EQ(c.GetCurrenPassLevelStartPoints(3), 30);
    EXPECT_EQ(c.GetCurrenPassLevelStartPoints(4), 0);
    EXPECT_EQ(c.GetEventPassLevel("unknown", 100), 0);

    // A fourth points entry without its reward set adds no level.
    GameEventPassSettings longer = *c.GetActiveEventPassSettings();
    longer._passLevelPoints.push_back(40);
    EXPECT_EQ(GameEventsController::GetEventMaxPassLevel(&longer), 3);
    EXPECT_EQ(GameEventsController::GetEventPassLevel(longer, 1'000), 3);
    EXPECT_EQ(GameEventsController::GetEventMaxPassLevel(nullptr), 0);
}

TEST_F(GameEventsControllerTest, PassPointsComeFromThePassResourceAndReportEachNewLevel) {
    // Starts the recording of analytics events that TrackedEvents reads below. Tests that check a
    // report call it before they act.
    QuillKitInternal::Testing::StartQuillKit();
    GameEvent& record = Running();
    // The pass points live in this object, and the controller needs it in the record to have a
    // place to count.
    record.PassData = std::make_shared<GameEventPassData>();
    Create(PassFair(), Utc(3, 2));
    std::vector<std::string> pass;
    _controller->PassPointsChanged.Add(
        [&](IGameEventsController&, int points) { pass.push_back(std::to_string(points)); });
    _controller->PassLevelChanged.Add([&](IGameEventsController&, int level) {
        pass.push_back("level " + std::to_string(level));
    });
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::EasterEgg, 4,
                                                     "hunt");
    // Spending the resource takes no points; crossing two levels at once reports the last.
    SaveArea<ResourceStorageArea>(save)->RemoveResource("PlayerStorage", ResourceType::EasterEgg, 4,
                                                        "exchange");
    // 4 + 30 = 34 points, past both 10 and 30. One level signal with 2 is raised, and before the
    // new points are told, which the order of the expected list fixes.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::EasterEgg, 30,
                                                     "hunt");
    // Zero points raise nothing, so no second "34" may appear.
    _controller->AddActiveEventPassPoints(0);
    EXPECT_THAT(pass, ElementsAre("4", "level 2", "34"));
    EXPECT_EQ(record.PassData->PassPoints, 34);
    const auto ranks = QuillKitInternal::Testing::TrackedEvents("event_pass_rank_new");
    ASSERT_EQ(ranks.size(), 1U);
    EXPECT_EQ(ranks[0].param1, 2);
    EXPECT_EQ(ranks[0].extra1, "fair");

    // Hostile amounts saturate.
    _controller->AddActiveEventPassPoints(std::numeric_limits<int>::max());
    // The sum of 34 and the largest int stays at the largest int instead of wrapping to a negative
    // count, which would take the levels away.
    EXPECT_EQ(record.PassData->PassPoints, std::numeric_limits<int>::max());
}

// Here the points are not earned one by one but worked out from a product of the world: the price
// of its bought stages plus what already lies in its storage.
TEST_F(GameEventsControllerTest, ThePassFollowsWhatTheWorldsPassProductAbsorbed) {
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    // Set higher than the product can explain, to show that the controller replaces the points and
    // does not just raise them.
    record.PassData->PassPoints = 50;
    std::string json = SettingsJson(PassFair());
    json.insert(1, R"("_productsSettings": {"_multyStagePriceDescriptors": [{"_id": "Totem",
        "_prices": [{"_price": [{"_type": "EasterEgg", "_count": 10}, {"_type": "Wood", "_count": 3}]},
                    {"_price": [{"_type": "EasterEgg", "_count": 15}]}]}]}, )");
    const std::string sync =
        R"("_ingamePassProductId": "Totem", "_ingamePassEntityId": "totem_1", )";
    // Puts the product's ids into the pass settings by inserting them in front of a member that
    // PassFair writes there. The search text has to match PassFair's JSON.
    json.insert(json.find("\"_passPointsResource\""), sync);
    // The first stage costs 10 eggs and 3 wood. The wood does not become points, as the pass
    // counts eggs alone; the 4 eggs stored next belong to the second stage of 15.
    CurrentSaveArea<PurchasesArea>()->PurchaseMultyStageProduct("totem_1");
    CurrentSaveArea<ResourceStorageArea>()->AddResource("totem_1", ResourceType::EasterEgg, 4,
                                                        "receiver");
    CreateFrom(json, Utc(3, 2));
    // One stage of 10 eggs bought and 4 more stored: 14 points, fewer than before, no level event.
    EXPECT_EQ(record.PassData->PassPoints, 14);
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("event_pass_rank_new").empty());
}

// Claims go through with no reward screens installed, so each one is given within the call and can
// be checked on the next line.
TEST_F(GameEventsControllerTest, PassRewardsAreClaimedOncePerReachedLevelAndOwnedTrack) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    CreateFrom(WithRubyChest(PassFair(), "pass_chest", 2), Utc(3, 2));
    GameEventsController& c = *_controller;
    std::vector<std::string> taken;
    c.EventRewardTaken.Add([&](int level, int slot) {
        taken.push_back(std::to_string(level) + "/" + std::to_string(slot));
    });
    const auto& sets = c.GetActiveEventPassSettings()->_productsSets;
    // Levels are counted from 1 and the list of reward sets from 0. Slot 0 is the free track and
    // slot 1 the premium one.
    const auto product = [&](int level, int slot) {
        return *sets[static_cast<std::size_t>(level - 1)].GetProduct(slot);
    };
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    const auto amount = [&](ResourceType type) {
        return SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", type);
    };

    EXPECT_FALSE(c.IsAnyUnclaimedEventPassRewards());
    // 30 points reach level 2 in one go, so the free rewards of levels 1 and 2 are both open.
    c.AddActiveEventPassPoints(30);
    EXPECT_TRUE(c.IsAnyUnclaimedEventPassRewards());
    EXPECT_TRUE(c.TryGetActiveEventPassReward(product(1, 0), 1, 0));
    EXPECT_EQ(amount(ResourceType::Wood), 5);
    // A taken slot, a level not reached and a track not bought are refused.
    EXPECT_FALSE(c.TryGetActiveEventPassReward(product(1, 0), 1, 0));
    EXPECT_FALSE(c.TryGetActiveEventPassReward(product(3, 0), 3, 0));
    EXPECT_FALSE(c.TryGetActiveEventPassReward(product(1, 1), 1, 1));
    EXPECT_EQ(amount(ResourceType::Wood), 5);
    EXPECT_TRUE(c.TryGetActiveEventPassReward(product(2, 0), 2, 0));
    // Both free rewards are taken and the premium is not bought, so the premium rewards of the
    // same levels must not light the pass.
    EXPECT_FALSE(c.IsAnyUnclaimedEventPassRewards());

    // With the premium the second track opens; its chest is given once.
    record.IsPremiumPurchased = true;
    EXPECT_TRUE(c.TryGetActiveEventPassReward(product(2, 1), 2, 1));
    // The two rubies come from opening the chest "pass_chest"; the reward itself is not a
    // resource.
    EXPECT_EQ(amount(ResourceType::Ruby), 2);
    EXPECT_THAT(taken, ElementsAre("1/0", "2/0", "2/1"));
    const auto given = QuillKitInternal::Testing::TrackedEvents("event_pass_get_rewards");
    ASSERT_EQ(given.size(), 3U);
    // The last of the three reports is level 2, slot 1, the same pair as in the signal "2/1".
    EXPECT_EQ(given[2].param1, 2);
    EXPECT_EQ(given[2].param2, 1);
    EXPECT_EQ(given[2].extra1, "fair");

    // A single-track level of three products counts slots 0 and 1 under the premium, never 2.
    c.AddActiveEventPassPoints(30);
    EXPECT_TRUE(c.IsAnyUnclaimedEventPassRewards());
    c.AutoClaimEventPassReward(product(3, 0), 3, 0);
    EXPECT_TRUE(c.IsAnyUnclaimedEventPassRewards());
    c.AutoClaimEventPassReward(product(3, 1), 3, 1);
    EXPECT_FALSE(c.IsAnyUnclaimedEventPassRewards());
    EXPECT_EQ(amount(ResourceType::Stone), 8);
    // A single-track level's last product is not counted: level 1's premium reward may still be
    // taken, and is not waited for.
    EXPECT_TRUE(c.IsAllPassRewardsTaken());
    EXPECT_TRUE(c.TryGetActiveEventPassReward(product(1, 1), 1, 1));
    // The 8 stone from level 3 plus the 7 of level 1's premium reward.
    EXPECT_EQ(amount(ResourceType::Stone), 15);
}

// The reward screens as a player meets them: each opening recorded, each left open until the
// test closes it.
class RecordedRewardScreens final : public GameEventRewardScreens {
public:
    bool ShowStorePreview(const GameEventStorePreviewParameters& parameters,
                          std::function<void()> closed) override {
        // The parameters are copied, so a test can read them after the controller has gone on to
        // the next screen.
        previews.push_back(parameters);
        close = std::move(closed);
        return true;
    }

    bool ShowChestLoot(const GameEventChestLoot& loot, std::function<void()> continued) override {
        chests.push_back(loot.chestId);
        close = std::move(continued);
        return true;
    }

    // Recorded as the resource wanted and the amount missing, for example "EasterEgg 3". This
    // screen has no callback, and nothing in the purchase waits for it.
    bool ShowExchangeScreen(int missing,
                            const GameEventResourceExchangeSettings& exchangeSettings) override {
        exchanges.push_back(Runtime::EnumName(exchangeSettings._to) + " "
                            + std::to_string(missing));
        return true;
    }

    // False means that there is no full screen to play the show over, and the caller then puts the
    // backpack on itself. True hands over the equip step, which the test runs as the moment the
    // show reaches the hero.
    bool PlayBackpackEquipShow(std::function<void()> equip) override {
        if (!fullScreenOpen) {
            return false;
        }
        reachHero = std::move(equip);
        return true;
    }

    // Closes the open screen, which may open the next.
    void Close() { std::exchange(close, {})(); }

    std::vector<GameEventStorePreviewParameters> previews;
    std::vector<std::string> chests;
    std::vector<std::string> exchanges;
    std::function<void()> close;
    bool fullScreenOpen = false;
    std::function<void()> reachHero;
};

RewardSettings Reward(RewardType type, const std::string& id,
                      ResourceType resource = ResourceType::None, int amount = 0) {
    // The reward is filled from JSON by the same member names that the settings use. The amount
    // matters for resources, the id for the other types.
    RewardSettings reward;
    Runtime::PopulateFromJsonText(R"({"_rewardType": ")" + Runtime::EnumName(type)
                                      + R"(", "_id": ")" + id + R"(", "_resourceType": ")"
                                      + Runtime::EnumName(resource) + R"(", "_amount": )"
                                      + std::to_string(amount) + "}",
                                  Runtime::RecordRef(reward));
    return reward;
}

// No event runs here: showing a list of rewards needs the controller and the chest settings alone.
TEST_F(GameEventsControllerTest, ARewardListIsShownScreenByScreenBeforeItIsHandedOver) {
    RegisterCurrentSaveQueries();
    CreateFrom(WithRubyChest({}, "box", 3), Utc(3, 2));
    auto screens = std::make_shared<RecordedRewardScreens>();
    GameEventRewardScreens::SetCurrent(screens);
    const GameEventPassProduct product;
    int completed = 0;
    // Starts each list from empty records and a zero counter. The counter rises only when the
    // sequence ends with true, so 0 while a screen is open shows that the completion is still
    // waiting.
    const auto show = [&](std::vector<RewardSettings> rewards) {
        screens->previews.clear();
        screens->chests.clear();
        completed = 0;
        _controller->ShowProductLoot(
            product, std::move(rewards), [&](bool shown) { completed += shown ? 1 : 0; }, false);
    };
    using Type = RewardType;

    // Two outfits: one preview with both on the princess.
    show({Reward(Type::Outfit, "dress"), Reward(Type::Outfit, "hat")});
    // One preview for two rewards: outfits are worn together. The completion comes after this one
    // screen closes.
    ASSERT_EQ(screens->previews.size(), 1U);
    EXPECT_EQ(screens->previews[0].CharacterType, WardrobeCharacterType::Princess);
    EXPECT_THAT(screens->previews[0].OutfitItems, ElementsAre("dress", "hat"));
    EXPECT_EQ(completed, 0);
    screens->Close();
    EXPECT_EQ(completed, 1);

    // An outfit and an item: one preview each, the second after the first closes.
    show({Reward(Type::Outfit, "dress"), Reward(Type::Item, "sword")});
    ASSERT_EQ(screens->previews.size(), 1U);
    // Closing the first screen is what opens the second, so the number of previews grows from 1 to
    // 2 here without another call.
    screens->Close();
    ASSERT_EQ(screens->previews.size(), 2U);
    EXPECT_EQ(screens->previews[1].CharacterType, WardrobeCharacterType::Hero);
    EXPECT_THAT(screens->previews[1].EquipmentItems, ElementsAre("sword"));
    screens->Close();
    EXPECT_EQ(completed, 1);

    // Resources alone: one grid without a model.
    show({Reward(Type::Resource, "", ResourceType::Wood, 5),
          Reward(Type::Resource, "", ResourceType::Stone, 2)});
    ASSERT_EQ(screens->previews.size(), 1U);
    EXPECT_FALSE(screens->previews[0].IsPreviewEnabled);
    EXPECT_TRUE(screens->previews[0].IsRewardsEnabled);
    // Both resources are listed on the one screen, and since the preview is off there is no model
    // beside them.
    EXPECT_EQ(screens->previews[0].ProductRewards.size(), 2U);
    screens->Close();

    // A chest in a mixed list is given as its loot screen opens; the next waits for the player.
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    show({Reward(Type::Chest, "box"), Reward(Type::Item, "sword")});
    EXPECT_THAT(screens->chests, ElementsAre("box"));
    // The rubies are in the storage while the chest screen is still open; the item's preview,
    // however, has not been asked for yet.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Ruby),
              3);
    EXPECT_TRUE(screens->previews.empty());
    screens->Close();
    EXPECT_EQ(screens->previews.size(), 1U);
    screens->Close();
    EXPECT_EQ(completed, 1);

    // A building skin alone waits for the player's tap.
    show({Reward(Type::BuildingSkin, "gold_mill")});
    ASSERT_EQ(screens->previews.size(), 1U);
    EXPECT_TRUE(screens->previews[0].IsPreviewEnabled);
    EXPECT_FALSE(screens->previews[0].IsRewardsEnabled);
    EXPECT_EQ(screens->previews[0].BuildingSkinId, "gold_mill");
    screens->Close();

    // Without the screens the sequence goes on at once.
    GameEventRewardScreens::SetCurrent(nullptr);
    // With no screens to wait for, both steps run within the call and the completion comes once,
    // not once for each reward.
    show({Reward(Type::Outfit, "dress"), Reward(Type::Item, "sword")});
    EXPECT_EQ(completed, 1);
}

TEST_F(GameEventsControllerTest, ABackpackRewardIsPutOnTheHeroOnce) {
    QuillKitInternal::Testing::StartQuillKit();
    // The settings alone are installed and no controller is made: TryEquipProduct is static and
    // works on the current save.
    Testing::InstallSettings(SettingsJson({}));
    auto screens = std::make_shared<RecordedRewardScreens>();
    GameEventRewardScreens::SetCurrent(screens);
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    // Kept to check the first report, which names the backpack taken off.
    const std::string first = backpacks->GetActivePlayerBackpack();
    const auto sack = std::make_shared<BackpackProduct>("sack", 4, nullptr);
    const auto satchel = std::make_shared<BackpackProduct>("satchel", 6, nullptr);

    // The princess never wears one.
    GameEventsController::TryEquipProduct(WardrobeCharacterType::Princess, sack);
    EXPECT_EQ(backpacks->GetActivePlayerBackpack(), first);
    // With the full event screen closed, at once.
    GameEventsController::TryEquipProduct(WardrobeCharacterType::Hero, sack);
    EXPECT_EQ(backpacks->GetActivePlayerBackpack(), "sack");
    // Over the full screen, when the show reaches the hero (or is cut short).
    screens->fullScreenOpen = true;
    // No character named is treated like the hero, unlike the princess above. With the full screen
    // open the change waits, so the old backpack is still on after the call.
    GameEventsController::TryEquipProduct(WardrobeCharacterType::None, satchel);
    EXPECT_EQ(backpacks->GetActivePlayerBackpack(), "sack");
    screens->reachHero();
    EXPECT_EQ(backpacks->GetActivePlayerBackpack(), "satchel");
    const auto changes = QuillKitInternal::Testing::TrackedEvents("backpack_was_changed");
    // Two changes for three calls: the refused princess call reports nothing. Each report holds
    // the old backpack first and the new one second.
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes[0].param1, 1);
    EXPECT_EQ(changes[0].extra1, first);
    EXPECT_EQ(changes[1].extra1, "sack");
    EXPECT_EQ(changes[1].extra2, "satchel");
    GameEventRewardScreens::SetCurrent(nullptr);
}

// Covers the time between the claim and the closing of its screen, when the reward is not yet
// marked as taken. A second tap in that time would otherwise give it twice.
TEST_F(GameEventsControllerTest, APassRewardBeingShownCannotBeClaimedAgain) {
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    Create(PassFair(), Utc(3, 2));
    auto screens = std::make_shared<RecordedRewardScreens>();
    GameEventRewardScreens::SetCurrent(screens);
    GameEventsController& c = *_controller;
    // 10 points are exactly level 1, so its free reward can be claimed.
    c.AddActiveEventPassPoints(10);
    const GameEventPassProduct& free =
        *c.GetActiveEventPassSettings()->_productsSets[0].GetProduct(0);
    // True tells that the claim was accepted and its screen opened. The wood is still missing
    // below, as it is given when the screen closes.
    EXPECT_TRUE(c.TryGetActiveEventPassReward(free, 1, 0));
    EXPECT_FALSE(c.TryGetActiveEventPassReward(free, 1, 0));
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Wood),
        0);
    screens->Close();
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Wood),
        5);
    EXPECT_TRUE(record.PassData->IsRewardTaken(1, 0));
    // Refused for another reason than before: the slot is now marked as taken in the pass data,
    // while the earlier refusal came from the open screen.
    EXPECT_FALSE(c.TryGetActiveEventPassReward(free, 1, 0));
    GameEventRewardScreens::SetCurrent(nullptr);
}

// "fair" with a single premium tier whose immediate reward is 100 coins and whose emblem opens
// at upgrade level 2; `more` further event members.
FairEvent PremiumFair(const std::string& more = {}) {
    // Extends PassFair, so the event has the same three levels. The three product ids belong to
    // one tier, and the 100 coins are the amount by which the premium tests count how often the
    // immediate rewards were given.
    return PassFair(R"(, "_premiumSettings": {"_tiers": [{"_premiumIapID": "fair_premium",
        "_megaPremiumIapID": "fair_mega", "_superPremiumIapID": "fair_super"}],
        "_immidiateRewards": [{"_resourceType": "Money", "_amount": 100}],
        "_emblemType": "Emblem_2", "_emblemPremiumLevel": 2})"
                    + more);
}

TEST_F(GameEventsControllerTest, TheRunningEventsPassTellsTheGameplayValuesOfItsUpgrades) {
    GameEvent& record = Running();
    Create(PremiumFair(), Utc(3, 2));
    IPremiumGameEvent* pass = _controller->ActiveEvent();
    ASSERT_NE(pass, nullptr);
    std::vector<int> levels;
    // Listens through the interface that the gameplay values use, not through the record. The
    // subscription ends with the scope, before the fixture disposes the controller.
    const Runtime::ScopedSubscription upgrades =
        pass->PremiumUpgraded().Subscribe([&](int level) { levels.push_back(level); });
    record.SetUpgradePremiumLevel(2, true);
    record.SetUpgradePremiumLevel(3, false);
    record.ReapplyUpgradePremiumLevel();
    // Three calls give two signals: level 2 once, and level 3 once across the last two calls.
    EXPECT_THAT(levels, ElementsAre(2, 3));
}

TEST_F(GameEventsControllerTest, EachNewlyRecordedTierGivesTheImmediateRewards) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    Create(PremiumFair(), Utc(3, 2));
    GameEventsController& c = *_controller;
    int purchased = 0;
    c.PremiumPurchased.Add([&] { ++purchased; });
    const auto money = [] {
        return CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage",
                                                                   ResourceType::Money);
    };
    // Amounts are compared with this one, so the test does not depend on what coins a new save
    // starts with.
    const int before = money();
    EXPECT_EQ(c.GetActiveEventPremiumLevel(), -1);
    c.AddActiveEventPassPoints(10);
    c.SetActiveEventPremiumTypePurchased(IAPPremiumPassType::SinglePass);
    // The same tier a second time: the signal and the report come again, the 100 coins do not. The
    // reward depends on the tier being new to the record.
    c.SetActiveEventPremiumTypePurchased(IAPPremiumPassType::SinglePass);
    EXPECT_EQ(money() - before, 100);
    EXPECT_EQ(purchased, 2);
    // The level goes from -1, no premium, to 0 for the event's first and single tier.
    EXPECT_EQ(c.GetActiveEventPremiumLevel(), 0);
    c.SetActiveEventPremiumTypePurchased(IAPPremiumPassType::MegaPass);
    // The mega pass is new to the record, so it gives the rewards once more: 100 + 100 = 200.
    EXPECT_EQ(money() - before, 200);
    const auto paid = QuillKitInternal::Testing::TrackedEvents("event_pass_premium_paid");
    ASSERT_EQ(paid.size(), 3U);
    EXPECT_EQ(paid[0], (QuillKitInternal::Testing::NativeEvent{.name = "event_pass_premium_paid",
                                                               .param1 = 1,
                                                               .param2 = 1,
                                                               .extra1 = "fair",
                                                               .extra2 = "fair_premium"}));
    EXPECT_EQ(paid[2].extra2, "fair_mega");

    // A single-tier event's record with mega premium and no premium gets premium on opening.
    record.IsPremiumPurchased = false;
    c.ValidatePremiums(record, *c.GetActiveGameEventSettings());
    EXPECT_TRUE(record.IsPremiumPurchased);
    EXPECT_EQ(purchased, 3);
    EXPECT_EQ(money() - before, 200);
}

// Uses the static entry that a paid purchase comes in through. It has to find the right record by
// the event's id, with or without a controller running that event.
TEST_F(GameEventsControllerTest, APaidPremiumIsRecordedOnItsOwnEventsRecordOnce) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    Create(PremiumFair(), Utc(3, 2));
    using Type = GameEventPremiumType;
    const auto money = [] {
        return CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage",
                                                                   ResourceType::Money);
    };
    const auto islands = CurrentSaveArea<IslandsArea>();
    // The emblem is tied to upgrade level 2 in the settings, so it shows whether a purchase's
    // upgrade level reached the islands' data.
    const auto emblem = [&] {
        return islands->IsConditionalEmblemUnlocked(HavenloftEmblemType::Emblem_2,
                                                    HavenloftSettingsDataType::Island);
    };
    std::vector<int> upgraded;
    record.PremiumUpgraded.Add([&](int level) { upgraded.push_back(level); });

    // Refused without tiers or settings (and, below, without a record).
    EXPECT_FALSE(GameEventsController::CompletePurchasePremium("fair", "fair_premium", Type::None,
                                                               1, "store", false));
    EXPECT_FALSE(GameEventsController::CompletePurchasePremium("unknown", "p", Type::Premium, 1,
                                                               "store", false));
    // Neither refusal may leave a mark, although the first one names the running event and its
    // real product.
    EXPECT_FALSE(record.IsPremiumPurchased);

    // Through the controller for its running event; without a level the upgrade stays.
    const int before = money();
    EXPECT_TRUE(GameEventsController::CompletePurchasePremium("fair", "fair_premium", Type::Premium,
                                                              std::nullopt, "store", false));
    EXPECT_TRUE(record.IsPremiumPurchased);
    EXPECT_EQ(money() - before, 100);
    // With no level given the upgrade is told again at its present value, 0, which is below the 2
    // that the emblem needs.
    EXPECT_THAT(upgraded, ElementsAre(0));
    EXPECT_FALSE(emblem());
    // The premium is already recorded, so this purchase raises the upgrade level to 2 and unlocks
    // the emblem but gives no coins again.
    EXPECT_TRUE(GameEventsController::CompletePurchasePremium("fair", "fair_premium", Type::Premium,
                                                              2, "store", false));
    EXPECT_THAT(upgraded, ElementsAre(0, 2));
    EXPECT_TRUE(emblem());
    EXPECT_EQ(money() - before, 100);

    // A repeated silent delivery of a recorded tier gives nothing again; a new tier gives once.
    EXPECT_TRUE(GameEventsController::CompletePurchasePremium(
        "fair", "fair_premium", Type::Premium | Type::SuperPremium, std::nullopt, "store", true));
    EXPECT_TRUE(record.IsSuperPremiumPurchased);
    EXPECT_EQ(money() - before, 200);

    // An event that is not running (here: waiting for its content) records on its own record.
    NewRun();
    QuillKitInternal::Testing::StartQuillKit();
    Testing::InstallSettings(SettingsJson(PremiumFair()));
    // The settings know the event but the save has no record of it yet, so there is nowhere to
    // record the purchase and the call refuses.
    EXPECT_FALSE(GameEventsController::CompletePurchasePremium(
        "fair", "fair_mega", Type::MegaPremium, std::nullopt, "store", false));
    GameEvent& waiting = Running();
    Create(PremiumFair(), Utc(3, 2));
    // With an empty id the controller has no current event, although the record in the save is
    // running. The purchase must then go to the record directly.
    _controller->SetActiveEventId("");
    EXPECT_TRUE(GameEventsController::CompletePurchasePremium(
        "fair", "fair_mega", Type::MegaPremium, std::nullopt, "store", false));
    EXPECT_TRUE(waiting.IsMegaPremiumPurchased);
    const auto paid = QuillKitInternal::Testing::TrackedEvents("event_pass_premium_paid");
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.back().extra2, "fair_mega");
    // The mega premium is reported as tier 2, the plain one in the test before as 1.
    EXPECT_EQ(paid.back().param2, 2);
}

// In an event with a mine pass, the pass level comes from the mine's level and the points are
// ignored.
TEST_F(GameEventsControllerTest, AMineEventsPassFollowsItsMinePass) {
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    record.IsPremiumPurchased = true;
    std::string json = SettingsJson(PassFair(R"(, "_minePassSettings": {"_minePassId": "dig"})"));
    // Two parts carry the same member name: the event names the mine pass by its id, and this one
    // defines what that pass contains.
    json.insert(1, R"("_minePassSettings": {"_minePasses": [{"_minePassId": "dig",
        "_loadAmountTargets": [5, 8], "_predefinedRewards": [{"_rewards": [
            {"_resourceType": "Wood", "_amount": 1}], "_premiumRewards": [
            {"_resourceType": "Ruby", "_amount": 4}]}]}]}, )");
    CreateFrom(json, Utc(3, 2));
    GameEventsController& c = *_controller;
    EXPECT_EQ(c.ActiveEventMinePassId(), "dig");
    // Made at level 1 with its target on the first update.
    const auto container = CurrentSaveArea<LiveFeaturesArea>()->GetMinePassContainer("dig");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Level(), 1);
    // Levels 1 and 2 of the mine pass are the pass's level 1, whatever the points.
    EXPECT_EQ(c.GetActiveEventPassLevel(0), 1);
    EXPECT_EQ(c.GetActiveEventPassLevel(1'000), 1);
    // Two steps up bring the mine from level 1 to 3, which is pass level 2. One step alone, to
    // level 2, would leave the pass at level 1.
    container->LevelUp();
    container->LevelUp();
    EXPECT_EQ(c.GetActiveEventPassLevel(0), 2);

    // The premium rewards of the levels reached wait for a running level.
    container->AddRewardsToHistory(
        *c.GetActiveGameEventSettings()->GetMinePassConfig()->GetReward(1));
    c.TryGiveMinePremiumRewards();
    EXPECT_FALSE(container->IsPremiumRewardsReceived());
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Ruby),
        0);
}

// "fair" with a store paid in eggs (its primary resource): `products` and `bundles` as JSON
// lists, wood exchanged into eggs.
FairEvent StoreFair(const std::string& products, const std::string& bundles = "[]") {
    // Eggs can be got for wood and wood for money, but nothing is exchanged into stone. The
    // purchase tests use stone as the resource without an exchange.
    return {.more = R"(, "_eventResources": [{"_resourceType": "EasterEgg",
                        "_isPrimaryResource": true, "_resourceTier": 1}], "_eventProducts": )"
                    + products + R"(, "_bundles": )" + bundles
                    + R"(, "_eventExchangeSettings": {"_exchangeSettings": [
                        {"_to": "EasterEgg", "_from": "Wood", "_rate": 0.5},
                        {"_to": "Wood", "_from": "Money", "_rate": 1}]})"};
}

// A chest-behaving product of `count` purchases at one egg each; the weighted draw always
// gives `draw`.
std::string ChestProductJson(int count, float chanceOffset, bool draw) {
    // The weighted table has one entry, so the draw is fixed and the test can predict each
    // outcome. The main reward is 3 gold.
    return R"([{"_id": "crate", "_count": )" + std::to_string(count) + R"(, "_chestId": "box",
        "_chanceOffset": )"
           + std::to_string(chanceOffset) + R"(, "_dropChestChance": [
        {"_weight": 1, "_value": )"
           + (draw ? "true" : "false") + R"(}],
        "_rewards": [{"_resourceType": "Gold", "_amount": 3}],
        "_prices": [{"_type": "EasterEgg", "_amount": 1}]}])";
}

// Buys each product until it is sold out and writes the outcomes as a string. What was given is
// then compared with that string, so the report and the rewards check each other.
TEST_F(GameEventsControllerTest, AChestProductGivesItsMainRewardOnceByItsShareOfPurchases) {
    struct Case {
        int count;
        float chanceOffset;
        bool draw;
        const char* outcomes;  // c: a chest, m: the main reward, one per purchase
    };

    // With offset 0.4, purchases 0/5 and 1/5 give chests and 2/5 is no longer below. A true draw
    // then gives chests until the last purchase, which must be the main one; a false draw gives
    // the main reward at once and chests after it. For a single unit, 0/1 is not below 0 but is
    // below 0.1, which gives a chest even on the last purchase.
    const Case cases[] = {
        // 0/5 and 1/5 are below 0.4; then the draw decides while two remain; the last is main.
        {5, 0.4F, true, "ccccm"},
        {5, 0.4F, false, "ccmcc"},
        {1, 0, false, "m"},
        {1, 0.1F, false, "c"},
        // 4/5 is still below 0.9.
        {5, 0.9F, false, "ccccc"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::to_string(one.count) + " " + std::to_string(one.chanceOffset));
        NewRun();
        QuillKitInternal::Testing::StartQuillKit();
        RegisterCurrentSaveQueries();
        Running();
        CreateFrom(WithRubyChest(StoreFair(ChestProductJson(one.count, one.chanceOffset, one.draw)),
                                 "box", 2),
                   Utc(3, 2));
        GameEventsController& c = *_controller;
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::EasterEgg,
                                                         10, "hunt");
        const GameEventProduct& crate = *c.GetActiveEventProducts().at(0);
        // The main reward and the chest's content are passed in separately and in different
        // resources, so the amounts show which of the two was given.
        const auto gold = std::make_shared<ResourceProduct>(ResourceType::Gold, 3, nullptr);
        const auto rubies = std::make_shared<ResourceProduct>(ResourceType::Ruby, 2, nullptr);
        std::string outcomes;
        for (int i = 0; i < one.count; ++i) {
            // Without reward screens a purchase completes inside the call, so the loop can go
            // straight on to the next one.
            ASSERT_TRUE(c.TryPurchaseProduct(crate, {gold}, rubies));
        }
        for (const auto& opened :
             QuillKitInternal::Testing::TrackedEvents("event_shop_chest_open")) {
            // The outcome is read from the report, where the main reward is marked with 1.
            outcomes += opened.extra1.find(R"("main_reward":1)") != std::string::npos ? 'm' : 'c';
        }
        EXPECT_EQ(outcomes, one.outcomes);
        const auto mains = std::ranges::count(outcomes, 'm');
        // 3 gold for each main reward and none for a chest; the rubies below go the other way, 2
        // for each chest.
        EXPECT_EQ(
            SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Gold),
            3 * mains);
        EXPECT_EQ(
            SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Ruby),
            2 * (one.count - mains));
        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage",
                                                                   ResourceType::EasterEgg),
                  10 - one.count);
        // Sold out.
        EXPECT_FALSE(c.HasMoreProducts(crate));
        // Refused because the count is used up and not for lack of eggs: at most 5 of the 10 were
        // spent.
        EXPECT_FALSE(c.TryPurchaseProduct(crate, {gold}, rubies));
        EXPECT_TRUE(c.IsAllPurchasedInEventStore());
    }
    // The first report of a product of five: "limit" is what was left before the purchase and
    // "buy_num" what had been bought, so 5 and 0. The chest's content stands under "reward".
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("event_shop_chest_open")[0].extra1,
              R"({"launch":"fair","limit":5,"product_id":"crate","chest_id":"box",)"
              R"("price":["EasterEgg:1"],"buy_num":0,"reward":["Ruby:2"],)"
              R"("main_reward":0})");
}

// Follows one purchase across its open screen, then the refusals and what each of them asks for
// and reports.
TEST_F(GameEventsControllerTest, AStorePurchaseIsPaidOnceItsScreensAreDone) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    Running();
    // "pack" is priced in the event's eggs, "tools" in two other resources and "gems" in stone,
    // which has no exchange. "off" is disabled and must not be listed, which leaves three
    // products.
    Create(StoreFair(R"([{"_id": "pack", "_count": 3,
        "_rewards": [{"_resourceType": "Gold", "_amount": 4}],
        "_prices": [{"_type": "EasterEgg", "_amount": 5}]},
      {"_id": "tools", "_prices": [{"_type": "Wood", "_amount": 5}, {"_type": "Stone", "_amount": 5}],
        "_rewards": [{"_resourceType": "Gold", "_amount": 1}]},
      {"_id": "gems", "_prices": [{"_type": "Stone", "_amount": 2}],
        "_rewards": [{"_resourceType": "Gold", "_amount": 1}]},
      {"_id": "off", "_isEnabled": false}])"),
           Utc(3, 2));
    auto screens = std::make_shared<RecordedRewardScreens>();
    GameEventRewardScreens::SetCurrent(screens);
    GameEventsController& c = *_controller;
    std::vector<std::string> signals;
    c.EventProductPurchased.Add(
        [&](IGameEventsController&, const std::string& id) { signals.push_back("bought " + id); });
    c.NotEnoughResource.Add([&](IGameEventsController&, ResourceType type) {
        signals.push_back("not enough " + Runtime::EnumName(type));
    });
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    const auto held = [&](ResourceType type) {
        return SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", type);
    };
    ASSERT_EQ(c.GetActiveEventProducts().size(), 3U);
    const GameEventProduct& pack = *c.GetActiveEventProducts()[0];
    const GameEventProduct& tools = *c.GetActiveEventProducts()[1];
    const GameEventProduct& gems = *c.GetActiveEventProducts()[2];
    const auto gold = std::make_shared<ResourceProduct>(ResourceType::Gold, 4, nullptr);
    // 7 eggs pay for one pack of 5 and leave 2, too few for a second.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::EasterEgg, 7,
                                                     "hunt");

    // Nothing is paid or given while the reward screen shows; a second purchase waits.
    EXPECT_TRUE(c.TryPurchaseProduct(pack, {gold}, nullptr));
    // The 7 eggs are still there, so this refusal comes from the purchase already open, not from
    // the price. It sends no report either.
    EXPECT_FALSE(c.TryPurchaseProduct(pack, {gold}, nullptr));
    EXPECT_EQ(held(ResourceType::EasterEgg), 7);
    ASSERT_EQ(screens->previews.size(), 1U);
    screens->Close();
    EXPECT_EQ(held(ResourceType::EasterEgg), 2);
    EXPECT_EQ(held(ResourceType::Gold), 4);
    // Raised when the screen closed, together with the payment.
    EXPECT_EQ(c.GetActiveEventProductData("pack")->PurchasesCount, 1);
    EXPECT_THAT(signals, ElementsAre("bought pack"));

    // Not enough: the first uncovered price alone goes to the exchange; nothing is paid.
    signals.clear();
    EXPECT_FALSE(c.TryPurchaseProduct(pack, {gold}, nullptr));
    EXPECT_FALSE(c.TryPurchaseProduct(tools, {}, nullptr));
    // 5 - 2 = 3 eggs are missing. For the tools both prices are uncovered, but the wood is listed
    // first and the stone is not asked for.
    EXPECT_THAT(screens->exchanges, ElementsAre("EasterEgg 3", "Wood 5"));
    // A resource without an exchange is the offers' to answer.
    EXPECT_FALSE(c.TryPurchaseProduct(gems, {}, nullptr));
    EXPECT_THAT(signals, ElementsAre("not enough Stone"));
    EXPECT_EQ(held(ResourceType::EasterEgg), 2);

    const auto buys = QuillKitInternal::Testing::TrackedEvents("event_shop_buy");
    // One report for the purchase and one for each of the three refusals over a price. The attempt
    // made while the screen was open is not among them.
    ASSERT_EQ(buys.size(), 4U);
    // The currency is the amount after payment, 7 - 5 = 2, and "limit" is the product's full count
    // of 3. The part before it holds times, so just its beginning and its event id are checked.
    EXPECT_EQ(buys[0].extra1.substr(buys[0].extra1.find("\"event_currency_amount\"")),
              R"("event_currency_amount":2,)"
              R"("auto_open":0,"limit":3,"id":"pack","price":5,"success":1})");
    EXPECT_EQ(buys[0].extra1.rfind(R"({"time":")", 0), 0U);
    EXPECT_NE(buys[0].extra1.find(R"(","launch":"fair","time_to_end":)"), std::string::npos);
    EXPECT_NE(buys[1].extra1.find(R"("price":5,"success":0})"), std::string::npos);
    // No primary price: 0.
    EXPECT_NE(buys[2].extra1.find(R"("price":0,"success":0})"), std::string::npos);
    EXPECT_EQ(c.GetGameEventIdLinkedWithOffer(""), "");
    // Two packs are still to be had, and the tools and gems have not been bought at all.
    EXPECT_FALSE(c.IsAllPurchasedInEventStore());
    GameEventRewardScreens::SetCurrent(nullptr);
}

TEST_F(GameEventsControllerTest, BundlesAreCountedForTheEventOrForTheDay) {
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    // "once" is a one-time bundle with a count of 5, to show that the count does not matter for
    // it. "daily" is limited to 3, and "free" has the negative count that means no limit.
    Create(StoreFair("[]", R"([{"_id": "once", "_oneTime": true, "_purchasesCount": 5,
        "_iap": "fair_once"},
        {"_id": "daily", "_purchasesCount": 3, "_availableForVideo": true},
        {"_id": "free", "_purchasesCount": -1}])"),
           Utc(3, 2));
    GameEventsController& c = *_controller;
    std::vector<std::string> bought;
    c.EventBundlePurchased.Add(
        [&](IGameEventsController&, const std::string& id) { bought.push_back(id); });
    const auto gold = std::make_shared<ResourceProduct>(ResourceType::Gold, 2, nullptr);
    const auto& bundles = c.GetActiveEventBundles();
    ASSERT_EQ(bundles.size(), 3U);

    EXPECT_TRUE(c.IsActiveEventBundleAvailable("once"));
    // No screens are installed, so the grant is done when the call returns.
    c.TryPurchaseBundle(bundles[0], {gold});
    // One grant was enough, in spite of the configured count of 5.
    EXPECT_FALSE(c.IsActiveEventBundleAvailable("once"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(c.IsActiveEventBundleAvailable("daily"));
        c.TryPurchaseBundle(bundles[1], {gold});
    }
    EXPECT_FALSE(c.IsActiveEventBundleAvailable("daily"));
    EXPECT_TRUE(c.IsActiveEventBundleAvailable("free"));
    EXPECT_FALSE(c.IsActiveEventBundleAvailable("unknown"));
    // Four grants of 2 gold each.
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Gold),
        8);
    EXPECT_THAT(bought, ElementsAre("once", "daily", "daily", "daily"));
    // Only the bundle sold as a store product goes into the purchases journal; its sync waits
    // under the global token, cancelled as the program does at its end.
    EXPECT_EQ(CurrentPurchasesJournal()->GetProductData("fair_once").Count(), 1);
    EXPECT_EQ(
        CurrentPurchasesJournal()->GetProductData("fair_once").Resources()->at(ResourceType::Gold),
        2);
    EXPECT_EQ(CurrentPurchasesJournal()->GetProductData("daily").Count(), 0);
    Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
    // The daily reset clears the count of "daily", so it can be had again; the grant of "once" is
    // counted for the whole event and stays.
    record.ResetPerDayData();
    EXPECT_TRUE(c.IsActiveEventBundleAvailable("daily"));
    EXPECT_FALSE(c.IsActiveEventBundleAvailable("once"));
}

// Follows the badges of the store, the offers and the mine. A badge needs its section configured,
// something to show and a flag that a visit clears; what sets the flag again differs between
// sections.
TEST_F(GameEventsControllerTest, BadgesFollowTheEventsDataUntilTheirSectionIsVisited) {
    using Section = GameEventScreenSectionType;
    RegisterCurrentSaveQueries();
    const std::string sections = R"(, "_sectionConfigs": [{"sectionType": "Products"},
        {"sectionType": "Offers"}, {"sectionType": "Mine"}])";
    const std::string products = R"([{"_id": "pack", "_count": 3,
        "_rewards": [{"_resourceType": "Gold", "_amount": 4}],
        "_prices": [{"_type": "EasterEgg", "_amount": 5}]}])";
    // Can be called again on the same save to start a second controller, which is how the test
    // plays a new launch of the game.
    const auto launch = [&](const std::string& bundles, const std::string& more = {}) {
        FairEvent fair = StoreFair(products, bundles);
        fair.more += sections + more;
        Create(fair, Utc(3, 2));
    };
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    GameEvent& record = Running();
    // The missions' flag can light the button without a section, so it is switched off to leave
    // the store as the one cause.
    record.IsMissionsNotificationAvailable = false;
    launch("[]");
    GameEventsController& c = *_controller;
    const auto store = [&] {
        return c.IsActiveEventNotificationActiveForSection(Section::Products);
    };

    // A visit while the store's badge is off keeps its flag for a later rise of resources.
    EXPECT_FALSE(store());
    c.TryDisableActiveEventOfferNotification(Section::Products);
    EXPECT_TRUE(record.IsProductNotificationAvailable);
    // 5 eggs are exactly the price, which is enough to light the badge with no further update.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::EasterEgg, 5,
                                                     "hunt");
    EXPECT_TRUE(store());
    EXPECT_TRUE(c.IsActiveEventNotificationActive());
    // Visited: off, also after a daily refresh, until the next launch.
    log.clear();
    // This time the badge is on, so the visit clears the flag and raises one signal.
    c.TryDisableActiveEventOfferNotification(Section::Products);
    EXPECT_THAT(log, ElementsAre("badges"));
    EXPECT_FALSE(store());
    record.ResetPerDayData();
    EXPECT_FALSE(store());
    Dispose();
    launch("[]");
    // The save and the 5 eggs are the same as before; the new controller has set the flag again
    // while being made.
    EXPECT_TRUE(_controller->IsActiveEventNotificationActiveForSection(Section::Products));

    struct Case {
        const char* name;
        std::string bundles;
        bool offers;
    };

    // The offers badge is lit by a bundle that can be had for a video, whether it is limited for
    // the day or not.
    const Case cases[] = {
        {"no video", R"([{"_id": "b", "_purchasesCount": 3}])", false},
        {"video, daily", R"([{"_id": "b", "_purchasesCount": 3, "_availableForVideo": true}])",
         true},
        {"video, no limit", R"([{"_id": "b", "_purchasesCount": -1, "_availableForVideo": true}])",
         true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        NewRun();
        RegisterCurrentSaveQueries();
        GameEvent& fresh = Running();
        launch(one.bundles);
        GameEventsController& events = *_controller;
        EXPECT_EQ(events.IsActiveEventNotificationActiveForSection(Section::Offers), one.offers);
        // The day's grants are counted in the daily map; the badge reads the event-long one.
        for (int i = 0; i < 3; ++i) {
            // Three grants use up a daily limit of 3, yet the badge keeps its state in each of the
            // cases.
            events.TryPurchaseBundle(events.GetActiveEventBundles()[0], {});
        }
        EXPECT_EQ(events.IsActiveEventNotificationActiveForSection(Section::Offers), one.offers);
        events.TryDisableActiveEventOfferNotification(Section::Offers);
        EXPECT_FALSE(events.IsActiveEventNotificationActiveForSection(Section::Offers));
        // Unlike the store's badge, the offers' one comes back with the daily reset.
        fresh.ResetPerDayData();
        EXPECT_EQ(events.IsActiveEventNotificationActiveForSection(Section::Offers), one.offers);
        // A pickaxe lights the mine's tab, not the button.
        fresh.IsProductNotificationAvailable = false;
        fresh.IsOfferNotificationAvailable = false;
        fresh.IsMissionsNotificationAvailable = false;
        CurrentSaveArea<ResourceStorageArea>()->AddResource(
            "PlayerStorage", ResourceType::MineMiniGameToolPickaxe, 1, "mine");
        EXPECT_TRUE(events.IsActiveEventNotificationActiveForSection(Section::Mine));
        EXPECT_FALSE(events.IsActiveEventNotificationActive());
    }
}

// The lottery's steps as the test sets them.
class ScriptedLottery final : public GameEventMiniGames {
public:
    // Steps exist for one id only, so the badge can light up only if the controller asks with the
    // id from the event's settings.
    int AvailableLotterySteps(const std::string& lotteryId) override {
        return lotteryId == "spring_board" ? steps : 0;
    }

    int steps = 0;
};

TEST_F(GameEventsControllerTest, TheLotteryBadgeNeedsItsSectionAKeyAndAStep) {
    using Section = GameEventScreenSectionType;

    struct Case {
        bool section;
        int keys;
        int steps;
        bool badge;
    };

    // The first case has all three conditions, and each of the others takes away one: the ticket,
    // the step, the section.
    const Case cases[] = {
        {true, 1, 1, true},
        {true, 0, 1, false},
        {true, 1, 0, false},
        {false, 1, 1, false},
    };
    auto lottery = std::make_shared<ScriptedLottery>();
    GameEventMiniGames::SetCurrent(lottery);
    for (const Case& one : cases) {
        SCOPED_TRACE(std::to_string(one.section) + " " + std::to_string(one.keys) + " "
                     + std::to_string(one.steps));
        NewRun();
        RegisterCurrentSaveQueries();
        GameEvent& record = Running();
        record.IsMissionsNotificationAvailable = false;
        Create({.more = std::string(R"(, "_lotteryId": "spring_board", "_lotterSettings":
                    {"_lotteryResource": "EasterLotteryTicket"}, "_sectionConfigs": [)")
                        + (one.section ? R"({"sectionType": "Lottery"})" : "") + "]"},
               Utc(3, 2));
        // Changed after the controller was made; the badge is worked out when it is asked for, so
        // no update is needed.
        lottery->steps = one.steps;
        if (one.keys > 0) {
            CurrentSaveArea<ResourceStorageArea>()->AddResource(
                "PlayerStorage", ResourceType::EasterLotteryTicket, one.keys, "hunt");
        }
        EXPECT_EQ(_controller->IsActiveEventNotificationActiveForSection(Section::Lottery),
                  one.badge);
        // Unlike the mine's badge, the lottery's also lights the main button.
        EXPECT_EQ(_controller->IsActiveEventNotificationActive(), one.badge);
    }
    GameEventMiniGames::SetCurrent(nullptr);
}

TEST_F(GameEventsControllerTest, MissionAndChallengeBadgesNeedNoSection) {
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    // With the store's and the offers' flags off, the button follows the missions and the
    // challenge alone.
    record.IsProductNotificationAvailable = false;
    record.IsOfferNotificationAvailable = false;
    Create({.more = R"(, "_missionsSettings": {"_missionsSequences": [{"_loopedMissionsPacks": [
        {"_missions": [{"_id": "collect_wood_event", "_target": 10}]}]}]})"},
           Utc(3, 2));
    GameEventsController& c = *_controller;
    const auto quests = [&] {
        return c.IsActiveEventNotificationActiveForSection(GameEventScreenSectionType::Quests);
    };
    // On after each refresh until the section is opened.
    EXPECT_TRUE(quests());
    c.TryDisableActiveEventOfferNotification(GameEventScreenSectionType::Quests);
    EXPECT_FALSE(quests());
    EXPECT_FALSE(c.IsActiveEventNotificationActive());
    // Goes through the controller and not the record, and sets the missions' flag again as a daily
    // refresh would.
    c.ResetPerDayEventData();
    EXPECT_TRUE(quests());
    c.TryDisableActiveEventOfferNotification(GameEventScreenSectionType::Quests);

    // A challenge slot that can be started lights the button; a running active mission does not.
    GameEventLeaderboardChallengeData& challenge = *record.LeaderboardChallengeData;
    // -1 stands for no active slot. Two slots are then added so that a mission can be started,
    // which is what the badge announces.
    challenge.SetActiveMissionSlot(-1);
    challenge.AddSlot(std::make_shared<GameEventLeaderboardChallengeMissionSlotData>(0, 10));
    challenge.AddSlot(std::make_shared<GameEventLeaderboardChallengeMissionSlotData>(1, 10));
    EXPECT_TRUE(c.IsActiveEventNotificationActive());
    const auto running = std::make_shared<GameEventActiveChallengeMission>();
    running->SetTarget(5);
    // The second slot gets an unfinished mission and is made the active one. While it runs there
    // is nothing to start, so the button goes dark.
    challenge.CurrentActiveMissions()[1]->SetActiveSlotMission(running);
    challenge.SetActiveMissionSlot(1);
    EXPECT_FALSE(c.IsActiveEventNotificationActive());
    EXPECT_FALSE(c.IsActiveEventNotificationActiveForSection(GameEventScreenSectionType::None));
}

// The main and ended event screens as a player meets them: each opening recorded, each left open
// until the test closes it.
class RecordedEventScreens final : public GameEventScreens {
public:
    bool ShowMainScreen(const std::string& screenKey, const GameEventScreenParameters& parameters,
                        std::function<void()> shown, std::function<void()> closed) override {
        opened.push_back(screenKey + " "
                         + (parameters.targetPage ? Runtime::EnumName(*parameters.targetPage)
                                                  : std::string("none")));
        // Told at once, so the controller's loading state ends within the call that opens the
        // screen.
        shown();
        closeMain = std::move(closed);
        return true;
    }

    bool IsMainScreenOpen() const override { return closeMain != nullptr; }

    bool ShowEndedScreen(std::function<void()> closed) override {
        opened.push_back("ended");
        closeEnded = std::move(closed);
        return true;
    }

    bool IsEndedScreenOpen() const override { return closeEnded != nullptr; }

    bool ShowSuperPremiumPopup(const std::string& productId,
                               IAPPremiumPassType premiumType) override {
        opened.push_back("premium " + productId + " " + Runtime::EnumName(premiumType));
        return true;
    }

    std::vector<std::string> opened;
    std::function<void()> closeMain;
    std::function<void()> closeEnded;
};

// "fair" with a store, a bundle and a pass whose rewards name items, and `sections`.
FairEvent ScreenFair(const std::string& sections, const std::string& screenType = "Full") {
    // Builds on PassFair and spreads item rewards over the places that a section is looked up
    // from: "hat" in a product and a bundle, "scarf" in the bundle alone, "cape" in the pass.
    FairEvent fair = PassFair(R"(, "_screenType": ")" + screenType + R"(", "_sectionConfigs": )"
                              + sections + R"(, "_defaultSection": "Quests",
        "_eventProducts": [{"_id": "hat_box", "_rewards": [{"_rewardType": "Item", "_id": "hat"}],
            "_prices": [{"_type": "EasterEgg", "_amount": 1}]}],
        "_bundles": [{"_id": "hats", "_rewards": [{"_rewardType": "Item", "_id": "hat"},
            {"_rewardType": "Item", "_id": "scarf"}]}])");
    const std::string cape = R"({"_rewardType": "Item", "_id": "cape"}, )";
    // Puts the cape in front of the first level's free wood reward. The place is found by
    // PassFair's exact text for 5 wood.
    fair.more.insert(fair.more.find(R"({"_resourceType": "Wood", "_amount": 5})"), cape);
    return fair;
}

// Walks one controller through openings, refusals and the ended screen. The press reports are
// counted along the way to tell the player's openings from the game's.
TEST_F(GameEventsControllerTest, TheMainScreenOpensOneAtATimeOnTheSectionOfItsItem) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    Create(ScreenFair(R"([{"sectionType": "Quests"}, {"sectionType": "Products"},
        {"sectionType": "Pass"}])"),
           Utc(3, 2));
    auto screens = std::make_shared<RecordedEventScreens>();
    GameEventScreens::SetCurrent(screens);
    GameEventsController& c = *_controller;
    int closed = 0;
    // The first argument tells who opens the screen and the second marks an automatic opening; no
    // section is asked for, so the item alone decides.
    const auto open = [&](bool byGame, bool autoOpen, const std::string& item) {
        return c.OpenEventScreen(byGame, autoOpen, false, std::nullopt, item, {},
                                 [&] { ++closed; });
    };

    struct Case {
        const char* item;
        const char* opened;
    };

    // A product's and a bundle's item: the store; a pass reward: the pass; else the first.
    const Case cases[] = {{"hat", "GameEventScreenFull Products"},
                          {"scarf", "GameEventScreenFull Offers"},
                          {"cape", "GameEventScreenFull Pass"},
                          {"unknown", "GameEventScreenFull Quests"},
                          {"", "GameEventScreenFull none"}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.item);
        screens->opened.clear();
        EXPECT_TRUE(open(false, false, one.item));
        EXPECT_TRUE(c.IsStoreScreenActive());
        EXPECT_FALSE(c.IsEventScreenLoading());
        EXPECT_THAT(screens->opened, ElementsAre(one.opened));
        std::exchange(screens->closeMain, {})();
        EXPECT_FALSE(c.IsStoreScreenActive());
    }
    // The caller's callback ran once for each of the five screens.
    EXPECT_EQ(closed, 5);
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("event_shop_press_button").size(), 5U);

    // While one is open another is refused, but an automatic one still stamps its time.
    EXPECT_TRUE(open(true, false, ""));
    record.LastAutoOpenEventScreen = Utc(1, 1);
    // Refused because a screen is open. The date is set to an old one beforehand, since otherwise
    // a fresh stamp could not be told from the one already there.
    EXPECT_FALSE(open(true, true, ""));
    EXPECT_NE(record.LastAutoOpenEventScreen, Utc(1, 1));
    // The ended screen asked meanwhile opens once the main screen closes.
    int ended = 0;
    c.RunOpenEventEndedScreen([&] { ++ended; });
    // A frame passes with the main screen still open, and the last screen recorded is still the
    // main one: the request waits.
    StepFrame(0.01F);
    EXPECT_EQ(screens->opened.back(), "GameEventScreenFull none");
    std::exchange(screens->closeMain, {})();
    StepFrame(0.01F);
    EXPECT_EQ(screens->opened.back(), "ended");
    // Asked for while the ended screen is already open, so this is refused and its callback does
    // not run. Closing the screen raises the count to 1 and not 2.
    c.OpenEventEndedScreen([&] { ++ended; });
    std::exchange(screens->closeEnded, {})();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("event_shop_press_button").size(), 5U);

    // The start screen opens on the default section.
    EXPECT_TRUE(c.OpenEventStartScreen({}, true));
    EXPECT_EQ(screens->opened.back(), "GameEventScreenFull Quests");
    std::exchange(screens->closeMain, {})();

    // Without the screens nothing is left set.
    GameEventScreens::SetCurrent(nullptr);
    // With nobody to show a screen the call refuses. The two flags must be off afterwards, or
    // later openings would be refused as if one were still open.
    EXPECT_FALSE(open(false, false, ""));
    EXPECT_FALSE(c.IsStoreScreenActive());
    EXPECT_FALSE(c.IsEventScreenLoading());
}

// The action a locked emblem of the flag editor runs offers the running event's premium pass:
// over the main screen, opened first when it is not; without a running event it does nothing.
TEST_F(GameEventsControllerTest, ThePremiumActionOpensThePassPopupOverTheMainScreen) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    ShowGameEventSuperPremiumScreen action;
    auto screens = std::make_shared<RecordedEventScreens>();
    GameEventScreens::SetCurrent(screens);
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    Create(PremiumFair(R"(, "_screenType": "Full", "_sectionConfigs": [{"sectionType": "Pass"}],
        "_defaultSection": "Pass")"),
           Utc(3, 2));
    // The event is running, but the action looks for the controller at the game manager, which has
    // none yet.
    action.Execute();
    EXPECT_TRUE(screens->opened.empty()) << "offered without the game's controller";

    _manager->SetGameEventsController(_controller);
    action.Execute();
    // Two screens from one call: the main screen has to be up before the popup can lie over it.
    EXPECT_THAT(screens->opened,
                ElementsAre("GameEventScreenFull none", "premium fair_premium SinglePass"));
    // Over the open main screen only the popup opens.
    screens->opened.clear();
    action.Execute();
    EXPECT_THAT(screens->opened, ElementsAre("premium fair_premium SinglePass"));
    // Closed while the controller is still set at the manager, so its closing steps run in the
    // usual surroundings.
    std::exchange(screens->closeMain, {})();
    _manager->SetGameEventsController(nullptr);
    GameEventScreens::SetCurrent(nullptr);
}

// The HUD button's queued opening: the player's, on no section; it completes whether the screen
// opens or not, and it releases its button once, also when it is dropped without running.
TEST_F(GameEventsControllerTest, ThePlayersQueuedOpeningAlwaysReleasesItsButtonOnce) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    Create(ScreenFair(R"([{"sectionType": "Quests"}, {"sectionType": "Products"}])"), Utc(3, 2));
    auto screens = std::make_shared<RecordedEventScreens>();
    GameEventScreens::SetCurrent(screens);
    int released = 0;
    const auto action = [&] {
        return std::make_shared<ShowGameEventScreenAction>(_controller, [&] { ++released; });
    };

    auto first = action();
    EXPECT_EQ(first->Type(), GameSessionActionType::ShowGameEventScreenAction);
    first->Execute();
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_EQ(released, 1);
    EXPECT_THAT(screens->opened, ElementsAre("GameEventScreenFull none"));
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("event_shop_press_button").size(), 1U);
    // While the screen is open a second one is refused, and completes all the same.
    auto second = action();
    // The controller refuses a second main screen, but the action still has to complete, or the
    // queue behind it would wait for good.
    second->Execute();
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_EQ(released, 2);
    EXPECT_EQ(screens->opened.size(), 1U);
    std::exchange(screens->closeMain, {})();
    // Run once, it releases nothing more when it goes; dropped unrun, it releases as it goes.
    first.reset();
    second.reset();
    EXPECT_EQ(released, 2);
    (void)action();
    // The action was made and dropped in one statement without being run, and its end released the
    // button.
    EXPECT_EQ(released, 3);
    GameEventScreens::SetCurrent(nullptr);
}

TEST_F(GameEventsControllerTest, ATripleOrUnknownScreenChangesTheItemsSectionOrRefuses) {
    RegisterCurrentSaveQueries();
    Running().PassData = std::make_shared<GameEventPassData>();
    // MegaPass is the only section, so an item of the pass cannot be sent to the plain pass
    // section and is sent to this one.
    Create(ScreenFair(R"([{"sectionType": "MegaPass"}])"), Utc(3, 2));
    EXPECT_EQ(_controller->GetScreenSectionTypeForItem("cape"),
              GameEventScreenSectionType::MegaPass);
    EXPECT_EQ(_controller->GetEventScreenKey("fair"), "GameEventScreenFull");
    EXPECT_EQ(_controller->GetEventScreenKey("unknown"), std::nullopt);

    // A screen type outside the four: refused with no flag left set.
    Dispose();
    NewRun();
    RegisterCurrentSaveQueries();
    Running();
    std::string json = SettingsJson(ScreenFair("[]"));
    // Replaces the quoted name, six characters with its quotes, by a bare number, which gives the
    // screen type a value that the settings' names do not cover.
    json.replace(json.find(R"("Full")"), 6, "7");
    CreateFrom(json, Utc(3, 2));
    auto screens = std::make_shared<RecordedEventScreens>();
    GameEventScreens::SetCurrent(screens);
    // No screen key can be made for such a type, so the refusal comes before any screen is asked
    // for, and the list of opened ones stays empty.
    EXPECT_FALSE(_controller->OpenEventScreen(false, false, false, std::nullopt, "", {}, {}));
    EXPECT_FALSE(_controller->IsStoreScreenActive());
    EXPECT_FALSE(_controller->IsEventScreenLoading());
    EXPECT_TRUE(screens->opened.empty());
    GameEventScreens::SetCurrent(nullptr);
}

TEST_F(GameEventsControllerTest, ASelectedSectionIsReportedAndSeen) {
    QuillKitInternal::Testing::StartQuillKit();
    RegisterCurrentSaveQueries();
    GameEvent& record = Running();
    record.PassData = std::make_shared<GameEventPassData>();
    Create(ScreenFair(R"([{"sectionType": "Products"}])"), Utc(3, 2));
    GameEventsController& c = *_controller;
    using Section = GameEventScreenSectionType;
    // The parameters of an opening by the game at the start of the event. The later selections use
    // the defaults, the player's own opening.
    GameEventScreenParameters byGame;
    byGame.isEventStart = true;
    byGame.isOpenedByGame = true;
    c.HandleEventScreenSectionSelection(Section::Products, byGame);
    c.HandleEventScreenSectionSelection(Section::Offers, {});
    // Exactly level 1, the value that the pass report is expected to carry.
    c.AddActiveEventPassPoints(10);
    c.HandleEventScreenSectionSelection(Section::Pass, {});
    record.IsMissionsNotificationAvailable = true;
    c.HandleEventScreenSectionSelection(Section::Quests, {});

    const auto shop = QuillKitInternal::Testing::TrackedEvents("event_shop_open");
    // The store and the offers send the same report, so two are expected; the flags at their ends
    // tell the two openings apart.
    ASSERT_EQ(shop.size(), 2U);
    EXPECT_EQ(shop[0].extra1.substr(shop[0].extra1.find("\"event_currency_amount\"")),
              R"("event_currency_amount":0,"auto_open":1,"event_start":1})");
    EXPECT_NE(shop[0].extra1.find(R"(","launch":"fair","time_to_end":)"), std::string::npos);
    EXPECT_NE(shop[1].extra1.find(R"("auto_open":0,"event_start":0})"), std::string::npos);
    const auto pass = QuillKitInternal::Testing::TrackedEvents("event_pass_open");
    ASSERT_EQ(pass.size(), 1U);
    EXPECT_EQ(pass[0].param1, 1);
    EXPECT_EQ(pass[0].extra1, R"({"eventId":"fair"})");
    const auto missions = QuillKitInternal::Testing::TrackedEvents("event_pass_mission_open");
    ASSERT_EQ(missions.size(), 1U);
    // No missions settings: the badge is off whatever the flag, which the visit clears.
    EXPECT_EQ(missions[0].param1, 0);
    EXPECT_FALSE(record.IsMissionsNotificationAvailable);
}

// The forced-completion screen and the main screen it closes first, each recorded.
class ForcedCompletionScreens final : public GameEventScreens {
public:
    bool IsMainScreenOpen() const override { return mainOpen; }

    // Closes at once, so the forced-completion screen is asked for within the same call and the
    // order of the list shows which came first.
    bool CloseMainScreen(std::function<void()> closed) override {
        opened.push_back("main closed");
        mainOpen = false;
        closed();
        return true;
    }

    bool ShowForcedCompletionScreen(bool useAsEndScreen, std::function<void()> closed) override {
        opened.push_back(useAsEndScreen ? "forced, end" : "forced");
        close = std::move(closed);
        return true;
    }

    bool IsForcedCompletionScreenOpen() const override { return close != nullptr; }

    bool mainOpen = false;
    std::vector<std::string> opened;
    std::function<void()> close;
};

// An event that allows it is completed early once its store is sold out: after the purchase the
// main screen closes, the forced-completion screen shows once, and the event goes on running.
TEST_F(GameEventsControllerTest, ASoldOutEventIsCompletedEarlyWhenItAllowsIt) {
    // The same purchases are made with and without the permission, so the second pass shows that
    // selling out alone does not complete an event.
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        NewRun();
        RegisterCurrentSaveQueries();
        Running();
        FairEvent fair = StoreFair(R"([{"_id": "pack", "_count": 2,
            "_rewards": [{"_resourceType": "Gold", "_amount": 4}],
            "_prices": [{"_type": "EasterEgg", "_amount": 1}]}])");
        fair.more += allowed ? R"(, "_useForcedCompete": true)" : "";
        Create(fair, Utc(3, 2));
        auto screens = std::make_shared<ForcedCompletionScreens>();
        GameEventScreens::SetCurrent(screens);
        GameEventsController& c = *_controller;
        int forced = 0;
        c.EventForceComplete.Add([&](IGameEventsController&, const std::string& id) {
            EXPECT_EQ(id, "fair");
            ++forced;
        });
        CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage",
                                                            ResourceType::EasterEgg, 5, "hunt");
        const GameEventProduct& pack = *c.GetActiveEventProducts().at(0);
        // The first of two units: the store is not sold out, so no screen may appear. Without
        // reward screens the purchase completes in the call.
        ASSERT_TRUE(c.TryPurchaseProduct(pack, {}, nullptr));
        EXPECT_TRUE(screens->opened.empty());
        // Marks the main screen as open just before the last purchase, so that there is one to
        // close.
        screens->mainOpen = true;
        ASSERT_TRUE(c.TryPurchaseProduct(pack, {}, nullptr));
        if (allowed) {
            EXPECT_THAT(screens->opened, ElementsAre("main closed", "forced"));
        } else {
            EXPECT_TRUE(screens->opened.empty());
        }
        EXPECT_EQ(forced, allowed ? 1 : 0);
        // Open already: a second try shows nothing more.
        c.TryForceCompleteEvent();
        EXPECT_EQ(screens->opened.size(), allowed ? 2U : 0U);
        if (allowed) {
            std::exchange(screens->close, {})();
        }
        // Not used as end screen: the event keeps running, and so do its eggs.
        EXPECT_EQ(c.ActiveEventId(), "fair");
        // 5 eggs less two purchases at 1 each. They would be gone if the early completion had
        // ended the event.
        EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage",
                                                                      ResourceType::EasterEgg),
                  3);
        GameEventScreens::SetCurrent(nullptr);
    }
}

// An event that names a weather gets it from the factory at its first update, the same one on
// every later update, and gives it back when it is removed; without a factory to take it back it
// is destroyed.
TEST_F(GameEventsControllerTest, TheRunningEventsWeatherIsMadeOnceAndGivenBackWithIt) {
    // The weather component has to be registered before the factory can make one; NewRun starts
    // afresh, so the second part registers it again.
    RegisterEventsComponentTypes();
    (void)Testing::MakeWeatherFactory(GameEventFullScreenVFXType::Snow);
    // Counts active objects only, so weather that the factory has taken back and switched off is
    // not counted.
    auto shown = [] {
        return Engine::FindObjectsByType<GameEventFullScreenVFX>(
                   Engine::FindObjectsInactive::Exclude)
            .size();
    };

    Running();
    Create({.more = R"(, "_gameEventFullScreenFxType": "Snow")"}, Utc(3, 2));
    ASSERT_TRUE(_controller->IsEventActive());
    EXPECT_EQ(shown(), 1U);
    // A second update finds the weather already there; 2 here would mean that each update makes
    // its own.
    _controller->UpdateEvents();
    EXPECT_EQ(shown(), 1U);
    // The factory is still there and takes the weather back within the call, so no frame has to
    // pass before the count.
    _controller->RemoveEvent("fair");
    EXPECT_EQ(shown(), 0U);

    // Under the camera it outlives its factory's level, and still goes with the event.
    NewRun();
    RegisterEventsComponentTypes();
    // The factory is kept so that it can be destroyed below. The camera rig lies in the scene of
    // kept objects, and the weather placed under it does not go when the factory does.
    const auto gone = Testing::MakeWeatherFactory(GameEventFullScreenVFXType::Snow);
    (void)GameplayCamera::CreateRig(Engine::SceneManager::KeptObjectsScene());
    Running();
    Create({.more = R"(, "_gameEventFullScreenFxType": "Snow")"}, Utc(3, 2));
    ASSERT_EQ(shown(), 1U);
    Engine::Object::Destroy(gone->SceneObject().Get());
    // Destruction takes effect at the end of a frame, so one passes before the weather is counted
    // again.
    StepFrame(0);
    ASSERT_EQ(shown(), 1U);
    _controller->RemoveEvent("fair");
    // With no factory to take it back the weather is destroyed, and this too needs a frame to take
    // effect, unlike the first part.
    StepFrame(0);
    EXPECT_EQ(shown(), 0U);
}

}  // namespace
}  // namespace Game
