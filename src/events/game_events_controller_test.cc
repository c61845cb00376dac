#include "events/game_events_controller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/date_time.h"
#include "save/game_events_data.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Runtime::DateTime;
using ::testing::ElementsAre;

DateTime Utc(int month, int day, int hour = 0, int minute = 0) {
    return DateTime(2027, month, day, hour, minute, 0, Runtime::DateTimeKind::Utc);
}

// Server time as the test sets it; none while `time` is empty.
class ScriptedServerTime final : public GameSaveServices {
public:
    void TryGetServerTime(std::function<void(std::optional<DateTime>)> answer) override {
        ++asked;
        answer(time);
    }

    std::optional<DateTime> time;
    int asked = 0;
};

// One event, "fair": anchored on 1 March at `hour`, lasting `days` (with `minutes` more), its
// content downloaded `downloadHours` before its start.
struct FairEvent {
    int hour = 0;
    int days = 14;
    int minutes = 0;
    int downloadHours = 0;
    double refresh = 86'400;
    std::string lockMission = {};
    bool enabled = true;
    bool contentNotRequired = true;
};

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
           + (fair.contentNotRequired ? "true" : "false") + "}]}}";
}

class GameEventsControllerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameEventsControllerTest() { Install(); }

    // A fresh process with a new save, for the next case of a table.
    void NewRun() {
        Restart();
        log.clear();
        Install();
    }

    void Install() {
        GameSaveServices::SetCurrent(_time);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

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

    static GameEventsData& Data() { return GameSaveData::Instance()->GetGameEventsData(); }

    // A running record of "fair" (its daily refresh at `refresh`).
    static GameEvent& Running(DateTime refresh = DateTime::MaxValue()) {
        Data().DataVersion = GameEventsController::kDataVersion;
        GameEvent& record = *Data().AddGameEvent("fair");
        record.Start();
        record.RefreshDateTime = refresh;
        return record;
    }

    // The controller made at `now`, its events written to `log`.
    void Create(const FairEvent& fair, DateTime now) {
        Testing::InstallSettings(SettingsJson(fair));
        _time->time = now;
        _controller = GameEventsController::Create(*_manager, nullptr);
        Record();
    }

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

TEST_F(GameEventsControllerTest, EachStepSchedulesTheNearestDateWithinADay) {
    struct Case {
        const char* name;
        FairEvent fair;
        DateTime now;
        bool running;
        std::optional<double> next;
    };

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
        if (c.running) {
            Running();
        }
        Create(c.fair, c.now);
        EXPECT_EQ(_controller->NextUpdateDelaySeconds(), c.next);
        // Nothing runs before the scheduled time.
        log.clear();
        StepFrame(1);
        EXPECT_THAT(log, ::testing::IsEmpty());
        Dispose();
    }
}

TEST_F(GameEventsControllerTest, TheScheduledUpdateRunsOnceItsTimeHasPassed) {
    Running();
    Create({.minutes = 10, .refresh = 60}, Utc(3, 15));
    _time->time = Utc(3, 15, 0, 1);
    log.clear();
    StepFrame(59);
    EXPECT_THAT(log, ::testing::IsEmpty());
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
    EXPECT_EQ(_controller->NextUpdateDelaySeconds(), 3'600);
    EXPECT_EQ(_controller->GetEventRemainingTime(),
              Runtime::TimeSpan::FromSeconds(3'600.0 * (24 * 12 + 1)));

    _controller->UpdateEvents();
    _time->time = Utc(3, 3, 10);
    _controller->UpdateEvents();
    EXPECT_THAT(log, ElementsAre("before fair", "started fair", "updated", "day reset", "badges",
                                 "before fair", "started fair", "updated"));
    EXPECT_EQ(record.RefreshDateTime, Utc(3, 4, 10));
}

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
    _time->time = Utc(3, 15, 0, 11);
    StepFrame(601);
    EXPECT_TRUE(_controller->IsEventCompleted());
    EXPECT_EQ(_controller->GetEventRemainingTime(), Runtime::TimeSpan());
    EXPECT_EQ(_controller->ActiveEventIdWithoutConditions(), "");
}

TEST_F(GameEventsControllerTest, TheCurrentEventIsActiveOnlyWithItsContent) {
    Running();
    Create({.contentNotRequired = false}, Utc(3, 2));
    EXPECT_EQ(_controller->ActiveEventId(), "fair");
    EXPECT_FALSE(_controller->IsEventActive());
    EXPECT_EQ(_controller->GetActiveGameEvent(), nullptr);
    EXPECT_EQ(_controller->GetCurrenGameEvent(), Data().GetGameEvent("fair"));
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
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    StepFrame(0.1f);  // the loss is seen
    EXPECT_THAT(log, ElementsAre("offline fair"));
    const int asked = _time->asked;
    _controller->UpdateEvents();
    StepFrame(0.1f);
    EXPECT_EQ(_time->asked, asked);
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StepFrame(0.1f);
    EXPECT_EQ(_time->asked, asked + 1);
    EXPECT_THAT(log, ElementsAre("offline fair", "before fair", "started fair", "updated"));
}

TEST_F(GameEventsControllerTest, AnUpdateAskedInsideAStepRunsOnceAfterIt) {
    Running();
    Create({}, Utc(3, 2));
    log.clear();
    bool again = true;
    _controller->BeforeEventStarted.Add([&](IGameEventsController& c, const std::string&) {
        if (std::exchange(again, false)) {
            c.UpdateEvents();
        }
    });
    _controller->UpdateEvents();
    EXPECT_THAT(log, ElementsAre("before fair", "started fair", "updated", "before fair",
                                 "started fair", "updated"));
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
        GameEventsController::SyncDataVersion(Data(), c.saved);
        Create({}, Utc(3, 2, 12));
        EXPECT_EQ(Data().DataVersion, GameEventsController::kDataVersion);
        EXPECT_EQ(record.RefreshDateTime, c.refresh);
        Dispose();
    }
}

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
    _manager->OnLevelLoaded.Raise();
    StepFrame(61);
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    _controller.reset();
    StepFrames(2);
    EXPECT_EQ(_time->asked, 2);
    EXPECT_THAT(log, ::testing::IsEmpty());
}

}  // namespace
}  // namespace Game
