/*
 * Keeps the game time as one process-wide value that Update advances, SaveTime writes to the
 * preferences and LoadSavedTime reads back. A synchronisation does not set the value directly: it
 * stores the new time and then loads it, so memory and preference agree afterwards. Until a load
 * has taken place the value is the calendar's start. With the development switch on, UTCNow
 * bypasses the value and shifts the device's time, while Update goes on advancing it underneath.
 */
#include "game/clock/time_manager.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "extensions/scene/network_utils.h"
#include "game/clock/time_utils.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

constexpr const char* kUseLocalTime = "bw_dev_useLocalTime";
constexpr const char* kLocalTimeDay = "bw_dev_localTimeDay";
constexpr const char* kLocalTimeHour = "bw_dev_localTimeHour";
constexpr const char* kLocalTimeMinute = "bw_dev_localTimeMinute";

struct ClockState {
    Runtime::DateTime utcNow;
    // Empty until a synchronisation is started, which IsSynchronized counts as nothing to wait
    // for.
    Runtime::Task<> syncTaks;
    // Starts at -1 so that even a frame numbered 0 counts as new.
    int lastAdvancedFrame = -1;
    // Holds just the last shift warned about, so going back to an earlier bad shift warns again.
    std::optional<TimeManager::LocalTimeShift> warnedShift;
};

ClockState& SharedClockState() {
    static ClockState state;
    return state;
}

RUNTIME_PROCESS_RESET(Game, [] { SharedClockState() = {}; });

bool IsDevelopmentBuild() {
    return Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild();
}

}  // namespace

Runtime::DateTime TimeManager::UTCNow() {
    if (ShouldUseLocalTime()) {
        return ShiftedDeviceTime(Runtime::DateTime::UtcNow(),
                                 {Engine::PlayerPrefs::GetInt(kLocalTimeDay),
                                  Engine::PlayerPrefs::GetInt(kLocalTimeHour),
                                  Engine::PlayerPrefs::GetInt(kLocalTimeMinute)});
    }
    return SharedClockState().utcNow;
}

Runtime::DateTime TimeManager::ShiftedDeviceTime(Runtime::DateTime device,
                                                 const LocalTimeShift& shift) {
    // The offsets are added one after the other, and each step has to stay within the calendar by
    // itself. A day count of 2'147'483'647 throws at once, whatever the hours and minutes are.
    try {
        return device.AddDays(shift.days).AddHours(shift.hours).AddMinutes(shift.minutes);
    } catch (const Runtime::ArgumentOutOfRangeException&) {
        // The clock is read every frame: one warning for each shift that does not fit.
        std::optional<LocalTimeShift>& warned = SharedClockState().warnedShift;
        if (!warned || warned->days != shift.days || warned->hours != shift.hours
            || warned->minutes != shift.minutes) {
            warned = shift;
            Runtime::Console::LogWarning("The local time shift of " + std::to_string(shift.days)
                                         + " d, " + std::to_string(shift.hours) + " h, "
                                         + std::to_string(shift.minutes)
                                         + " min leaves the calendar; the device time is used.");
        }
        return device;
    }
}

std::int32_t TimeManager::UnixTimestamp() {
    return Engine::PlayerPrefs::GetInt(UTS);
}

void TimeManager::SetUnixTimestamp(std::int32_t value) {
    Engine::PlayerPrefs::SetInt(UTS, value);
}

bool TimeManager::ShouldUseLocalTime() {
    return IsDevelopmentBuild() && Engine::PlayerPrefs::GetInt(kUseLocalTime) != 0;
}

void TimeManager::SetShouldUseLocalTime(bool value) {
    Engine::PlayerPrefs::SetInt(kUseLocalTime, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

bool TimeManager::IsSynchronized() {
    const Runtime::Task<>& sync = SharedClockState().syncTaks;
    return !sync || sync.IsCompleted();
}

void TimeManager::SynchronizeTime() {
    // A second task would query beside the first, and both would write the clock.
    if (!IsSynchronized()) {
        return;
    }
    SharedClockState().syncTaks = SynchronizeTimeAsync();
}

Runtime::Task<> TimeManager::SynchronizeTimeAsync() {
    const Runtime::CancellationToken cancellation =
        Halden::Threading::EngineCancellationTokenSource::GlobalToken();
    int attempts = 5;
    int delay = 1000;
    while (attempts > 0) {
        // Inside the loop because the network may go away during a pause. Waiting here uses up no
        // attempt.
        co_await Loomwork::NetworkUtils::WaitForInternetReachableAsync(cancellation);
        Runtime::Task<std::optional<Runtime::DateTime>> query =
            TimeUtils::TryGetServerTimeAsync(cancellation);
        const std::optional<Runtime::DateTime> time = co_await query;
        if (time) {
            // Saving before loading cuts the running clock to whole seconds too: an answer ending
            // in .75 s loses that part. A server's time is taken even when it lies behind the
            // clock.
            SaveTime(*time);
            LoadSavedTime();
            co_return;
        }
        if (!TimeUtils::HasServer()) {
            // The device is the only time source: the clock takes its time, as a server's answer
            // would be taken, but never goes back from where it stood.
            // (At launch the clock is not loaded yet: the stored value is where it stands.)
            const Runtime::DateTime device = Runtime::DateTime::UtcNow();
            // At launch the running value is still the calendar's start, so the first comparison
            // passes and the stored value decides. With 1'767'229'200 stored and the device at
            // 1'767'225'600, the second comparison fails and the clock stays.
            if (device > UTCNow()
                && device > Runtime::DateTime::UnixEpoch().AddSeconds(UnixTimestamp())) {
                SaveTime(device);
                LoadSavedTime();
            }
            co_return;
        }
        // Counted down before the pause, so the fifth failure ends the task at once instead of
        // after a further 16 s.
        if (--attempts <= 0) {
            Runtime::Console::LogWarning("Failed to synchronize date/time with server.");
            co_return;
        }
        co_await Runtime::Delay(delay, cancellation);
        delay *= 2;
    }
}

void TimeManager::LoadSavedTime() {
    SharedClockState().utcNow = Runtime::DateTime::UnixEpoch().AddSeconds(UnixTimestamp());
}

void TimeManager::SaveTime(Runtime::DateTime time) {
    // Ticks are 100 ns; whole seconds truncate toward zero.
    const std::int64_t seconds =
        (time.Ticks() - Runtime::DateTime::UnixEpochTicks) / Runtime::TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Checked in 64 bits, since a direct cast of a larger count would yield an unrelated time. The
    // upper limit is reached in January 2038.
    if (seconds < kMin || seconds > kMax) {
        Runtime::Console::LogWarning("The game clock " + time.ToString("o")
                                     + " is outside the stored range; it is stored clamped.");
    }
    SetUnixTimestamp(static_cast<std::int32_t>(std::clamp(seconds, kMin, kMax)));
    Engine::PlayerPrefs::Save();
}

void TimeManager::Initialize() {
    if (UnixTimestamp() < 1) {
        SaveTime(Runtime::DateTime::UtcNow());
    }
    // Loading comes last: if the synchronisation finishes within this call, the load picks up the
    // time it has just stored.
    SynchronizeTime();
    LoadSavedTime();
}

void TimeManager::Update() {
    ClockState& state = SharedClockState();
    if (state.lastAdvancedFrame == Engine::Time::FrameCount()) {
        return;
    }
    state.lastAdvancedFrame = Engine::Time::FrameCount();
    // The unscaled frame time ignores the game's time scale. 0.0166667 s counts as 17 ms and
    // 0.0004 s as 0; the remainder is not carried to the next frame.
    const double milliseconds = std::round(double(Engine::Time::UnscaledDeltaTime()) * 1000.0);
    state.utcNow = state.utcNow.AddMilliseconds(milliseconds);
}

void TimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveTime(UTCNow());
    } else {
        SynchronizeTime();
    }
}

void TimeManager::OnDestroy() {
    SaveTime(UTCNow());
}

}  // namespace Game
