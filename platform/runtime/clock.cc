/*
 * Answers time queries from the standard clocks or from two hand-set counters, with one flag
 * choosing between them on each read. The functions share a single state object, built the first
 * time one of them is called.
 */
#include "platform/runtime/clock.h"

#include <chrono>

namespace Runtime {

namespace {

struct ClockState {
    bool manual = false;
    std::int64_t manualMonotonic = 0;
    std::int64_t manualWall = 0;
    // Taken once, when the state is built. System-mode monotonic readings count from here, and
    // switching modes leaves it alone.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& ClockHeld() {
    static ClockState state;
    return state;
}

}  // namespace

std::int64_t Clock::MonotonicNanoseconds() {
    ClockState& state = ClockHeld();
    if (state.manual) {
        return state.manualMonotonic;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now()
                                                                - state.start)
        .count();
}

std::int64_t Clock::UnixWallNanoseconds() {
    ClockState& state = ClockHeld();
    if (state.manual) {
        return state.manualWall;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Clock::UseManualTime(std::int64_t unixWallNanoseconds) {
    ClockState& state = ClockHeld();
    state.manual = true;
    state.manualMonotonic = 0;
    state.manualWall = unixWallNanoseconds;
}

void Clock::Advance(std::int64_t nanoseconds) {
    ClockState& state = ClockHeld();
    // Both counters move by the same amount: after UseManualTime(1000), Advance(50) gives
    // monotonic 50 and wall 1050.
    if (state.manual) {
        state.manualMonotonic += nanoseconds;
        state.manualWall += nanoseconds;
    }
}

void Clock::SetManualWallTime(std::int64_t unixWallNanoseconds) {
    // In system mode the value is stored but not read, and a later UseManualTime overwrites it.
    ClockHeld().manualWall = unixWallNanoseconds;
}

void Clock::UseSystemTime() {
    ClockHeld().manual = false;
}

bool Clock::IsManual() {
    return ClockHeld().manual;
}

}  // namespace Runtime
