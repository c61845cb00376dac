#pragma once

// The one seam through which the system reads real time. Production reads the operating
// system's clocks; tests switch to manual mode and move time by hand, so nothing ever sleeps.
//
// Monotonic time drives stopwatches, the engine's real time since start-up and timed waits.
// Wall time is the UTC clock behind DateTime::UtcNow.

#include <cstdint>

namespace Runtime {

class Clock {
public:
    // Nanoseconds of monotonic time since the process started (or since manual mode began).
    static std::int64_t MonotonicNanoseconds();

    // Nanoseconds since 1970-01-01T00:00:00Z.
    static std::int64_t UnixWallNanoseconds();

    // Freezes both clocks; from now on only Advance moves them. The wall clock starts at
    // `unixWallNanoseconds`. Monotonic time restarts from zero.
    static void UseManualTime(std::int64_t unixWallNanoseconds = 1'767'225'600'000'000'000);

    // Moves both manual clocks forward; ignored in system mode.
    static void Advance(std::int64_t nanoseconds);

    // Sets the manual wall clock alone (monotonic time is unaffected), as a device clock change.
    static void SetManualWallTime(std::int64_t unixWallNanoseconds);

    // Back to the operating system's clocks.
    static void UseSystemTime();

    static bool IsManual();
};

}  // namespace Runtime
