/*
 * Checks when the daily reward falls due and how the VIP handler carries it from the due check
 * through the reward screen to the tickets and the saved stamp. The table test calls the due rule
 * directly, while the fixture tests drive a handler with a settable clock and a recording reward
 * service. The clock reaches the handler through the app host, so a test must call
 * RunHostWithDateTime before it expects a reward. Screens stay open until CloseScreen runs the
 * stored callback, which lets a test look at the state between showing and granting.
 */
#include "game/play/daily_reward_handlers.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/play_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/timing/date_time_service.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

Runtime::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return Runtime::DateTime(year, month, day, hour, minute, 0, Runtime::DateTimeKind::Utc);
}

// The rule goes by calendar date, not by 24 hours passed: one minute across midnight makes a
// reward due, while almost a full day within one date does not. A stamp a year ahead holds the
// reward back on 1 January 2026 but not on 2 January, so it does not block rewards until its own
// date comes round.
TEST(DailyRewardDueTest, ARewardIsDueOnEveryNewUtcDay) {
    struct Case {
        const char* name;
        Runtime::DateTime last;
        Runtime::DateTime now;
        bool due;
    };

    const Case cases[] = {
        {"23:59 yesterday at 00:00", Utc(2026, 5, 3, 23, 59), Utc(2026, 5, 4), true},
        {"earlier the same day", Utc(2026, 5, 4, 0, 1), Utc(2026, 5, 4, 23, 59), false},
        {"31 December after 1 January", Utc(2026, 1, 1), Utc(2026, 12, 31), true},
        {"1 January after 31 December", Utc(2025, 12, 31), Utc(2026, 1, 1), true},
        {"a stamp of a later 1 January, on 1 January", Utc(2027, 1, 1), Utc(2026, 1, 1), false},
        {"a stamp of a later 1 January, on 2 January", Utc(2027, 1, 1), Utc(2026, 1, 2), true},
        {"a new save's stamp", Runtime::FromUnixTimeSeconds(0), Utc(2026, 5, 4), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDailyRewardDue(c.last, c.now), c.due) << c.name;
    }
}

// A synchronized service whose time the test sets; it never synchronizes again.
class SettableDateTime final : public Loomwork::IDateTimeService {
public:
    bool IsEnabled() const override { return true; }

    bool IsReady() const override { return true; }

    bool IsSynchronized() const override { return true; }

    Runtime::Event<>& SyncStarted() override { return _syncStarted; }

    Runtime::Event<bool>& SyncCompleted() override { return _syncCompleted; }

    Loomwork::DateTimeEvent& DateTimeChanged() override { return _dateTimeChanged; }

    Loomwork::DateTimeEvent& SyncStateChanged() override { return _syncStateChanged; }

    // Completes at once and raises no event, so a test moves the time by assigning now and nothing
    // else.
    Runtime::Task<> SynchronizeAsync(Runtime::CancellationToken) override {
        return Runtime::Task<>::CompletedTask();
    }

    Runtime::Task<std::optional<Runtime::DateTime>>
    GetVerifiedDateTimeAsync(bool, Runtime::CancellationToken) override {
        // Gives the same value as UtcNow, so the handler sees one time whichever of the two it
        // asks.
        return Runtime::Task<std::optional<Runtime::DateTime>>::FromResult(now);
    }

    Runtime::DateTime UtcNow() const override { return now; }

    Runtime::DateTime now = Utc(2026, 5, 4, 12);

private:
    Runtime::Event<> _syncStarted;
    Runtime::Event<bool> _syncCompleted;
    Loomwork::DateTimeEvent _dateTimeChanged;
    Loomwork::DateTimeEvent _syncStateChanged;
};

RUNTIME_TYPE_NAME(SettableDateTime, "Tests.SettableDateTime")

// The reward screens stay open until the test closes them.
class RecordingRewards final : public DailyRewardServices {
public:
    // Keeps the callback instead of running it, so the handler goes on waiting until CloseScreen.
    void ShowVipDailyRewardScreen(Closed closed) override {
        log.emplace_back("vip screen");
        open.push_back(std::move(closed));
    }

    void GiveTickets(int count, const std::string& placement) override {
        // Throws before the log entry and the base call, so a failed grant leaves no log line and
        // adds no tickets.
        if (failGrant) {
            throw std::runtime_error("The store is closed.");
        }
        log.push_back("tickets " + std::to_string(count) + " " + placement);
        // The base class does the real grant, which is why the tests can read the 30 tickets back
        // from the save.
        DailyRewardServices::GiveTickets(count, placement);
    }

    // Closes the oldest open screen. One must be open, since front() on an empty vector is
    // undefined.
    void CloseScreen() {
        // The callback leaves the vector before it runs, so one that opens another screen can
        // append to open without disturbing the call in progress.
        auto closed = std::move(open.front());
        open.erase(open.begin());
        closed();
    }

    std::vector<std::string> log;
    std::vector<Closed> open;
    bool failGrant = false;
};

class DailyRewardHandlerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    DailyRewardHandlerTest() {
        Restart();
        _settings.Install();
        Testing::InstallFileSaveProvider();
        DailyRewardServices::SetCurrent(_rewards);
        Engine::Time::SetTimeScale(0);  // the checks run on real time
    }

    // Undoes the two static settings of the constructor, so neither the recording service nor the
    // stopped time scale carries over to the next test.
    ~DailyRewardHandlerTest() override {
        DailyRewardServices::SetCurrent(nullptr);
        Engine::Time::SetTimeScale(1);
    }

    // Starts a host whose container resolves the date-time interface to _dateTime. RunAsync has to
    // finish synchronously, because nothing here waits for it. A failed ASSERT returns from this
    // helper but does not stop the calling test.
    void RunHostWithDateTime() {
        auto builder = Halden::AppHost::CreateDefault();
        Halden::AppHostActionExtensions::AddConfigureAction(
            *builder, Halden::AppHostLayer::CommonServices,
            Halden::AppHostAction::Callback("Tests.DateTime", [this](Halden::IAppHost& host) {
                Halden::Ioc::CreateService(host.ServiceContainer(), _dateTime)
                    .ExclusivelyBindTo<Loomwork::IDateTimeService>()
                    .AsSingleton();
            }));
        _host = builder->Build();
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    // Adds the handler to a new scene object without starting its loop; a test calls Init for
    // that, or GiveDailyRewards to grant directly.
    static Engine::Ref<VipDailyRewardHandler> CreateHandler() {
        return Engine::SceneObject::Create("Rewards")->AddComponent<VipDailyRewardHandler>();
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    Testing::TestGameSettings _settings;
    std::shared_ptr<SettableDateTime> _dateTime = std::make_shared<SettableDateTime>();
    std::shared_ptr<RecordingRewards> _rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<Halden::IAppHost> _host;
};

// The host is not started here, so the handler has no clock and must stay idle instead of getting
// stuck in progress.
TEST_F(DailyRewardHandlerTest, NothingIsDueWithoutADateTimeService) {
    const auto handler = CreateHandler();
    handler->Init();
    StepFrames(20);
    EXPECT_TRUE(_rewards->log.empty());
    EXPECT_FALSE(handler->IsDailyRewardInProgress());
}

TEST_F(DailyRewardHandlerTest, AnOpenScreenHoldsTheGrantAndTheStampFollowsTheReward) {
    RunHostWithDateTime();
    const std::int32_t never =
        SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp();  // a new save's, long ago
    const auto handler = CreateHandler();
    handler->Init();
    handler->Init();  // one loop only
    // The first check runs inside Init, before a frame is stepped, and the second Init opens no
    // second screen.
    EXPECT_EQ(_rewards->log, (std::vector<std::string>{"vip screen"}));
    StepFrames(13);  // four checks 3 s apart while the screen is open
    // The open screen holds off a direct check just as it does the loop's own checks.
    handler->CheckDailyReward();
    EXPECT_EQ(_rewards->log.size(), 1U);
    EXPECT_EQ(SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp(), never);

    _rewards->CloseScreen();
    EXPECT_EQ(_rewards->log.back(), "tickets 30 VipDailyReward");
    EXPECT_EQ(SaveArea<ResourceStorageArea>(Save())->GetTickets(), 30);
    EXPECT_EQ(SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp(),
              Runtime::ToUnixTimeSeconds(_dateTime->now));
    StepFrames(13);
    EXPECT_EQ(_rewards->log.size(), 2U);  // not due again today

    // Twelve hours after the first grant, but a new UTC date, so the reward is due again.
    _dateTime->now = Utc(2026, 5, 5, 0, 0);
    StepFrames(12);  // the next check, within 3 s
    EXPECT_EQ(_rewards->log.back(), "vip screen");

    // Deinit comes while the second screen is open. Closing that screen still grants the tickets,
    // and with the date moved on to 6 May a running loop would log another screen after them, so
    // the last log entry checks both.
    handler->Deinit();
    _rewards->CloseScreen();
    _dateTime->now = Utc(2026, 5, 6);
    StepFrames(20);
    EXPECT_EQ(_rewards->log.back(), "tickets 30 VipDailyReward");  // no loop after Deinit
}

// Without the screen the whole grant runs within the call. The callback comes before the stamp, so
// code in it still reads the previous one.
TEST_F(DailyRewardHandlerTest, AGrantWithoutScreenCallsBackBeforeTheStamp) {
    RunHostWithDateTime();
    const std::int32_t never = SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp();
    const auto handler = CreateHandler();
    // Differs from a new save's stamp, so the comparison also fails if the callback did not run.
    std::int32_t stampInCallback = -1;
    handler->GiveDailyRewards(false, [&stampInCallback] {
        stampInCallback = SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp();
    });
    EXPECT_EQ(stampInCallback, never);
    EXPECT_EQ(SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp(),
              Runtime::ToUnixTimeSeconds(_dateTime->now));
    EXPECT_FALSE(handler->IsDailyRewardInProgress());
}

// An exception from the grant stays inside GiveDailyRewards: it is logged, the progress flag is
// cleared and the stamp keeps its old value. The unchanged stamp makes the retry possible, since
// Init then finds the reward still due and opens the screen.
TEST_F(DailyRewardHandlerTest, AFailedGrantIsLoggedAndTriedAgainLater) {
    RunHostWithDateTime();
    Runtime::ConsoleCapture console;
    _rewards->failGrant = true;
    const std::int32_t never = SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp();
    const auto handler = CreateHandler();
    handler->GiveDailyRewards(false, {});
    EXPECT_FALSE(handler->IsDailyRewardInProgress());
    EXPECT_EQ(SaveArea<CoreSaveArea>(Save())->LastDailyTicketsTimestamp(), never);
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_NE(console.Entries().back().message.find("The store is closed."), std::string::npos);

    _rewards->failGrant = false;
    handler->Init();
    _rewards->CloseScreen();
    EXPECT_EQ(SaveArea<ResourceStorageArea>(Save())->GetTickets(), 30);
}

}  // namespace
}  // namespace Game
