/*
 * Drives the game clock with a manual device time, stored preferences and a scripted time server,
 * so exact times can be compared. The cases cover launch, advancing by frames, synchronising with
 * and without a server, storing on pause and destruction, the development offsets and the limits
 * of the stored form. Many tests call the static methods alone; a component is added where frame
 * updates or application messages matter. Without one, stepping frames does not advance the clock.
 */
#include "game/clock/time_manager.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/clock_test_support.h"
#include "game/clock/time_utils.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

using Runtime::DateTime;

// The three quarters of a second make truncation visible: a stored device time has to equal
// `kDeviceSeconds` exactly.
constexpr std::int64_t kDeviceNanoseconds = 1'767'225'600'750'000'000;  // 2026-01-01T00:00:00.75Z
constexpr std::int32_t kDeviceSeconds = 1'767'225'600;

DateTime FromSeconds(std::int64_t seconds) {
    return Runtime::FromUnixTimeSeconds(seconds);
}

class TimeManagerTest : public Testing::ClockTest {
protected:
    // The base constructor has already restarted the process, so the manual time set here holds
    // for the test body. Tests that restart again set it again.
    TimeManagerTest() { Runtime::Clock::UseManualTime(kDeviceNanoseconds); }

    Engine::Ref<TimeManager> AddClock() {
        return Engine::SceneObject::Create("Clock")->AddComponent<TimeManager>();
    }
};

TEST_F(TimeManagerTest, LaunchStartsFromTheStoredValueOrTheDeviceTimeWhenThereIsNone) {
    struct Case {
        std::optional<int> stored;
        std::int32_t expected;
    };

    // A missing preference, 0 and -5 are all below 1 and are replaced by the device time;
    // 1'700'000'000 is kept.
    for (const Case& item : {Case{std::nullopt, kDeviceSeconds}, Case{0, kDeviceSeconds},
                             Case{-5, kDeviceSeconds}, Case{1'700'000'000, 1'700'000'000}}) {
        SCOPED_TRACE(item.stored.value_or(-999));
        // Has to come before the restart, which would cut off a synchronisation still waiting for
        // the network.
        FinishSynchronisation();  // the last case's
        Restart();
        Runtime::Clock::UseManualTime(kDeviceNanoseconds);
        Engine::PlayerPrefs::DeleteAll();
        if (item.stored) {
            Engine::PlayerPrefs::SetInt(TimeManager::UTS, *item.stored);
        }
        SetReachable(false);  // offline: the clock resumes from the stored value

        TimeManager::Initialize();
        EXPECT_EQ(TimeManager::UnixTimestamp(), item.expected);
        EXPECT_EQ(TimeManager::UTCNow(), FromSeconds(item.expected));  // whole seconds
        EXPECT_FALSE(TimeManager::IsSynchronized());                   // waiting for a network
    }
    EXPECT_EQ(_server.RequestCount("/runtime"), 0);
}

TEST_F(TimeManagerTest, AdvancesByTheRealFrameTimeInWholeMillisecondsOnceAFrame) {
    // Nothing has been loaded yet, so the clock stands at the calendar's start.
    EXPECT_EQ(TimeManager::UTCNow(), DateTime::MinValue());
    SetReachable(false);
    TimeManager::Initialize();
    AddClock();
    AddClock();  // a second component does not make the clock run faster
    const DateTime start = TimeManager::UTCNow();

    Engine::Time::SetTimeScale(0);  // real time: a stopped game still moves the clock
    // 16.6667 ms rounds to 17. Two components advancing separately would give 34, and a scaled
    // frame time would give 0.
    StepFrame(0.0166667f);
    EXPECT_EQ(TimeManager::UTCNow(), start.AddMilliseconds(17));
}

TEST_F(TimeManagerTest, ASynchronisationMovesTheClockToTheServerTimeEvenBackward) {
    Engine::PlayerPrefs::SetInt(TimeManager::UTS, 1'800'000'000);
    AnswerTimestamp(1'700'000'000);
    TimeManager::Initialize();
    // The stored time is in force until the answer has been handled, although it is 100'000'000 s
    // ahead of the server.
    EXPECT_EQ(TimeManager::UTCNow(), FromSeconds(1'800'000'000));
    EXPECT_FALSE(TimeManager::IsSynchronized());

    PumpUntil([] { return TimeManager::IsSynchronized(); });
    EXPECT_EQ(TimeManager::UTCNow(), FromSeconds(1'700'000'000));
    EXPECT_EQ(TimeManager::UnixTimestamp(), 1'700'000'000);
}

TEST_F(TimeManagerTest, FiveFailedQueriesWithDoublingPausesEndInOneWarning) {
    _server.Answer("/runtime", {503, ""});
    TimeManager::Initialize();
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        // The request's arrival shows only that the server was asked. The logged error awaited
        // next shows that the failure was handled, so the pause can be measured from there.
        ASSERT_TRUE(_server.WaitForRequests("/runtime", attempt));
        PumpUntil([&] { return Errors() == attempt; });  // each failure is logged
        if (attempt == 5) {
            break;
        }
        const float pause = float(1 << (attempt - 1));  // 1, 2, 4, 8 s
        // Stops 0.01 s short of the pause, and the empty frame lets anything already due run. The
        // later 0.02 s crosses the limit: for attempt 3 the frames add up to 3.99 s and then 4.01
        // s.
        StepFrame(pause - 0.01f);
        StepFrame(0);
        EXPECT_EQ(_server.RequestCount("/runtime"), attempt);
        StepFrame(0.02f);
    }
    PumpUntil([] { return TimeManager::IsSynchronized(); });
    EXPECT_EQ(_console.Messages().back(), "Failed to synchronize date/time with server.");
    EXPECT_EQ(TimeManager::UnixTimestamp(), kDeviceSeconds);  // the clock keeps its value
    // Eighty seconds go by, far more than another doubled pause of 16 s, to show that no sixth
    // query follows.
    StepFrames(4, 20);
    EXPECT_EQ(_server.RequestCount("/runtime"), 5);
}

TEST_F(TimeManagerTest, WithoutATimeServerTheSynchronisationEndsAtOnceWithoutAWarning) {
    TimeUtils::SetUrl("");
    TimeManager::Initialize();
    PumpUntil([] { return TimeManager::IsSynchronized(); });
    EXPECT_EQ(Errors(), 0);
    // Comparing the whole list also rules out the warning that follows five failed queries.
    EXPECT_EQ(
        _console.Messages(),
        std::vector<std::string>{"No time server is set: the game clock keeps the device's time."});
    // The device is 0.75 s ahead of the stored second, so its time is taken again and truncates to
    // the same value.
    EXPECT_EQ(TimeManager::UnixTimestamp(), kDeviceSeconds);
}

TEST_F(TimeManagerTest, WithoutATimeServerALaunchTakesTheDeviceTimeButNeverGoesBack) {
    struct Case {
        std::int32_t stored;
        std::int32_t expected;
    };

    TimeUtils::SetUrl("");
    // A launch an hour after the stored clock (the time away counts), and one before it.
    for (const Case& item : {Case{kDeviceSeconds - 3600, kDeviceSeconds},
                             Case{kDeviceSeconds + 3600, kDeviceSeconds + 3600}}) {
        SCOPED_TRACE(item.stored);
        Restart();
        Runtime::Clock::UseManualTime(kDeviceNanoseconds);
        Engine::PlayerPrefs::SetInt(TimeManager::UTS, item.stored);

        TimeManager::Initialize();
        PumpUntil([] { return TimeManager::IsSynchronized(); });
        EXPECT_EQ(TimeManager::UnixTimestamp(), item.expected);
        EXPECT_EQ(TimeManager::UTCNow(), FromSeconds(item.expected));
    }
}

TEST_F(TimeManagerTest, PausingAndDestroyingStoreTheClockAndResumingSynchronises) {
    SetReachable(false);
    TimeManager::Initialize();
    auto clock = AddClock();
    StepFrame(2.5f);
    Engine::ApplicationMessages::SendPause(true);
    // The launch stored and reloaded a whole second, so 2.5 s of play gives +2. Had the device's
    // 0.75 s been kept, 3.25 s would give +3.
    EXPECT_EQ(TimeManager::UnixTimestamp(), kDeviceSeconds + 2);  // truncated

    // The launch's synchronisation is still waiting, so a resume starts none.
    AnswerTimestamp(1'700'000'000);
    SetReachable(true);
    StepFrame(0.25f);  // the wait for the network polls every 200 ms
    PumpUntil([] { return TimeManager::IsSynchronized(); });
    // The component is still advancing the clock, but the pump's frames have no length, so the
    // server's second is met exactly.
    EXPECT_EQ(TimeManager::UTCNow(), FromSeconds(1'700'000'000));
    StepFrames(8, 0.5f);  // past the answer cache
    AnswerTimestamp(1'700'000'100);
    // The earlier synchronisation has ended by now, so this resume does start a new one.
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_FALSE(TimeManager::IsSynchronized());
    PumpUntil([] { return TimeManager::IsSynchronized(); });
    EXPECT_EQ(TimeManager::UTCNow(), FromSeconds(1'700'000'100));

    StepFrame(3);
    Engine::Object::Destroy(clock.Get());
    // Gives the destruction a frame to take effect without adding time: 1'700'000'100 plus the 3 s
    // before it makes 1'700'000'103.
    StepFrame(0);
    EXPECT_EQ(TimeManager::UnixTimestamp(), 1'700'000'103);
}

TEST_F(TimeManagerTest, TheDevelopmentLocalTimeIsTheDeviceTimeWithOffsetsAndIgnoredInRelease) {
    SetReachable(false);
    Engine::PlayerPrefs::SetInt(TimeManager::UTS, 1'700'000'000);
    TimeManager::Initialize();
    Engine::PlayerPrefs::SetInt("bw_dev_localTimeDay", 1);
    Engine::PlayerPrefs::SetInt("bw_dev_localTimeHour", 2);
    Engine::PlayerPrefs::SetInt("bw_dev_localTimeMinute", 3);
    TimeManager::SetShouldUseLocalTime(true);

    // The switch is stored as on, yet it has no effect until the build configuration changes
    // below.
    EXPECT_FALSE(TimeManager::ShouldUseLocalTime());  // a release build
    EXPECT_EQ(TimeManager::UTCNow(), FromSeconds(1'700'000'000));

    Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(
        Loomwork::BuildConfiguration::Development);
    EXPECT_TRUE(TimeManager::ShouldUseLocalTime());
    const DateTime device = DateTime::UtcNow();
    // Manual time stands still between the two readings, so the shifted times can be compared
    // exactly.
    EXPECT_EQ(TimeManager::UTCNow(), device.AddDays(1).AddHours(2).AddMinutes(3));
}

TEST_F(TimeManagerTest, AShiftThatLeavesTheCalendarReadsTheDeviceTimeWithOneWarning) {
    Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(
        Loomwork::BuildConfiguration::Development);
    TimeManager::SetShouldUseLocalTime(true);

    struct Case {
        const char* name;
        TimeManager::LocalTimeShift shift;
        bool fits;
    };

    const Case cases[] = {
        {"a day back, half an hour on", {-1, 0, 30}, true},
        {"the largest day count", {std::numeric_limits<std::int32_t>::max(), 0, 0}, false},
        {"the smallest minute count", {0, 0, std::numeric_limits<std::int32_t>::min()}, false},
        {"hours that overflow the days", {0, std::numeric_limits<std::int32_t>::max(), 0}, false},
    };
    // The shifts that do not fit all differ, so the remembered shift of one case does not silence
    // the warning of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::SetInt("bw_dev_localTimeDay", c.shift.days);
        Engine::PlayerPrefs::SetInt("bw_dev_localTimeHour", c.shift.hours);
        Engine::PlayerPrefs::SetInt("bw_dev_localTimeMinute", c.shift.minutes);
        // A fresh capture for each case keeps the warning count from adding up over the loop.
        Runtime::ConsoleCapture capture;
        const DateTime device = DateTime::UtcNow();
        const DateTime first = TimeManager::UTCNow();
        EXPECT_EQ(TimeManager::UTCNow(), first);  // read again: no second warning
        // The hours are left out of the expected time because the one shift that fits has none.
        EXPECT_EQ(first,
                  c.fits ? device.AddDays(c.shift.days).AddMinutes(c.shift.minutes) : device);
        EXPECT_EQ(capture.Entries().size(), c.fits ? 0u : 1u);
        if (!c.fits && !capture.Entries().empty()) {
            EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Warning);
        }
    }
}

TEST_F(TimeManagerTest, StoringADateOutsideTheStoredRangeClampsWithAWarning) {
    struct Case {
        DateTime time;
        std::int32_t stored;
    };

    // Three thousand million seconds lie beyond 32 bits in either direction and end at the nearest
    // limit. -10.5 s is in range and becomes -10, not -11, because the division truncates toward
    // zero.
    for (const Case& item : {Case{FromSeconds(3'000'000'000), 2'147'483'647},
                             Case{FromSeconds(-3'000'000'000), -2'147'483'648},
                             Case{FromSeconds(-10).AddMilliseconds(-500), -10}}) {
        SCOPED_TRACE(item.stored);
        _console.Clear();
        TimeManager::SaveTime(item.time);
        EXPECT_EQ(TimeManager::UnixTimestamp(), item.stored);
        // The stored value -10 marks the one case in range, which must not warn.
        EXPECT_EQ(_console.Entries().size(), item.stored == -10 ? 0u : 1u);
    }
}

}  // namespace
}  // namespace Game
