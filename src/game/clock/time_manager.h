#pragma once

// The game clock: the one UTC time that gameplay timers, offers and events read. It advances by
// the real frame time (rounded to whole milliseconds) once a frame, is stored in whole seconds in
// the preference "UTS" when the application leaves the foreground or the clock goes, and jumps to
// the server's time whenever a synchronisation succeeds. After an offline launch it resumes from
// the stored value, so time spent away counts only once a synchronisation succeeds. A game with no
// time server set takes the device's time at each synchronisation instead (never going back), the
// device being its only source of time.
//
// The state is process-wide; the component placed in the persistent scene drives it. The clock
// advances at most once a frame however many components exist.
//
// Development builds can switch the clock to the device's with offsets (the preferences
// "bw_dev_useLocalTime", "bw_dev_localTimeDay", "bw_dev_localTimeHour",
// "bw_dev_localTimeMinute"); release builds ignore them. A shift that would leave the calendar
// reads as the device's time, with one warning for that shift.

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Game {

class TimeManager : public Engine::Behaviour {
public:
    static constexpr const char* UTS = "UTS";

    static Runtime::DateTime UTCNow();

    // The development clock's offsets, in the preferences' whole units.
    struct LocalTimeShift {
        std::int32_t days = 0;
        std::int32_t hours = 0;
        std::int32_t minutes = 0;
    };

    // `device` moved by the days, then the hours, then the minutes; `device` itself when the
    // result would leave the calendar.
    [[nodiscard]] static Runtime::DateTime ShiftedDeviceTime(Runtime::DateTime device,
                                                             const LocalTimeShift& shift);

    // The stored clock in whole seconds since the epoch; a missing preference reads as 0.
    static std::int32_t UnixTimestamp();
    static void SetUnixTimestamp(std::int32_t value);

    static bool ShouldUseLocalTime();
    // Writes the switch and flushes the preferences at once.
    static void SetShouldUseLocalTime(bool value);

    // True when no synchronisation was started or the last one has ended, however it ended.
    static bool IsSynchronized();

    // Starts a synchronisation unless one is running.
    static void SynchronizeTime();
    // At most five queries, 1, 2, 4 and 8 s apart after failures; each waits for the network
    // first. Ends with the warning "Failed to synchronize date/time with server." after the last.
    static Runtime::Task<> SynchronizeTimeAsync();

    static void LoadSavedTime();
    // Stores `time` truncated to whole seconds (clamped to the stored form's 32-bit range, with
    // a warning) and flushes the preferences.
    static void SaveTime(Runtime::DateTime time);

    // Launch: a first launch (or a stored value below 1) stores the device time; then a
    // synchronisation starts and the clock starts from the stored value.
    static void Initialize();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

RUNTIME_TYPE_NAME(TimeManager, "TimeManager")

}  // namespace Game
