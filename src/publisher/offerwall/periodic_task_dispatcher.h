#pragma once

// The timer behind the offer wall's balance refresh: once started it checks every second of real
// time whether its action is due and runs it; after a run the next is due one interval later.
// Callers bring the next run forward (never back) with TriggerAfterDelay, or make it due at the
// next check with Trigger. An action that makes itself due again runs at the next check, not in
// the same one, so nothing spins within a frame. An error escaping the action is logged and the
// timer goes on. The check loop ends with Stop, or with the global token at the end of the
// process. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"

namespace Loomwork::Loggers {
class ILogger;
}

namespace Loomwork::Tapjoy {

class PeriodicTaskDispatcher {
public:
    PeriodicTaskDispatcher(Runtime::TimeSpan interval, std::shared_ptr<Loggers::ILogger> logger,
                           std::function<void()> action);
    PeriodicTaskDispatcher(const PeriodicTaskDispatcher&) = delete;
    PeriodicTaskDispatcher& operator=(const PeriodicTaskDispatcher&) = delete;
    ~PeriodicTaskDispatcher();

    static constexpr float kStopped = -1;

    void Start();
    void Stop();

    void Trigger() { SetNextTimestamp(0); }

    // Brings the next run forward to `delay` (the interval when none) from now; a stopped
    // timer stays stopped.
    void TriggerAfterDelay(std::optional<Runtime::TimeSpan> delay = std::nullopt);
    // Seconds of real time since start-up at which a run `delay` from now would be due.
    float GetNextTimestamp(std::optional<Runtime::TimeSpan> delay = std::nullopt) const;

    // Seconds of real time since start-up at which the action is due; kStopped when stopped.
    float NextTimestamp() const { return _nextTimestamp; }

private:
    Runtime::Task<> Cycle(Runtime::CancellationToken token);
    void SetNextTimestamp(float timestamp);

    std::shared_ptr<Loggers::ILogger> _logger;
    Runtime::TimeSpan _defaultInterval;
    float _nextTimestamp = kStopped;
    // Counts the changes of the due time, so that a run can tell whether its action made one
    // (even to the same value).
    std::uint64_t _changes = 0;
    std::function<void()> _action;
    std::unique_ptr<Runtime::CancellationTokenSource> _cts;
    Runtime::Task<> _cycleTask;
};

}  // namespace Loomwork::Tapjoy
