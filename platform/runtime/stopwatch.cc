/*
 * Adds up nanoseconds from pairs of monotonic clock readings, one at the start of a running period
 * and one at its end.
 */
#include "platform/runtime/stopwatch.h"

#include "platform/runtime/clock.h"

namespace Runtime {

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    if (!_isRunning) {
        _startedAt = Clock::MonotonicNanoseconds();
        _isRunning = true;
    }
}

void Stopwatch::Stop() {
    if (_isRunning) {
        _elapsed += Clock::MonotonicNanoseconds() - _startedAt;
        _isRunning = false;
    }
}

void Stopwatch::Reset() {
    _elapsed = 0;
    _isRunning = false;
}

void Stopwatch::Restart() {
    _elapsed = 0;
    _startedAt = Clock::MonotonicNanoseconds();
    _isRunning = true;
}

std::int64_t Stopwatch::ElapsedTicks() const {
    // A running period is added to the result without being stored, so reading the time changes
    // nothing.
    return _isRunning ? _elapsed + Clock::MonotonicNanoseconds() - _startedAt : _elapsed;
}

}  // namespace Runtime
