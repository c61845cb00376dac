#pragma once

// Measures elapsed real time on the monotonic clock (Runtime::Clock), so a test in manual-time
// mode decides what it reads. Elapsed time accumulates over every running period until Reset.

#include <cstdint>

#include "platform/runtime/time_span.h"

namespace Runtime {

class Stopwatch {
public:
    // Timer ticks per second: ElapsedTicks counts nanoseconds.
    static constexpr std::int64_t Frequency = 1'000'000'000;

    static Stopwatch StartNew();

    // Start on a running stopwatch and Stop on a stopped one do nothing.
    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts.
    void Restart();

    bool IsRunning() const { return _isRunning; }

    TimeSpan Elapsed() const {
        return TimeSpan(ElapsedTicks() / (Frequency / TimeSpan::TicksPerSecond));
    }

    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / (Frequency / 1000); }

    std::int64_t ElapsedTicks() const;

private:
    std::int64_t _elapsed = 0;    // of the finished running periods
    std::int64_t _startedAt = 0;  // clock reading when the current period began
    bool _isRunning = false;
};

}  // namespace Runtime
