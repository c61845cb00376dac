/*
 * Runs an action at a due time kept in _nextTimestamp, which a coroutine compares with the
 * real-time clock at each check. Start only launches that loop; from kStopped, the action stays
 * idle until Trigger sets a due time. Callers and the loop move the due time through
 * SetNextTimestamp, whose counter tells the loop whether the action moved it.
 */
#include "publisher/offerwall/periodic_task_dispatcher.h"

#include <exception>
#include <utility>

#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/logger_extensions.h"
#include "platform/engine/time.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Tapjoy {

namespace {

constexpr int kCheckMilliseconds = 1000;

}  // namespace

PeriodicTaskDispatcher::PeriodicTaskDispatcher(Runtime::TimeSpan interval,
                                               std::shared_ptr<Loggers::ILogger> logger,
                                               std::function<void()> action)
    : _logger(std::move(logger))
    , _defaultInterval(interval)
    , _action(std::move(action)) {}

PeriodicTaskDispatcher::~PeriodicTaskDispatcher() {
    Stop();
}

void PeriodicTaskDispatcher::Start() {
    // A loop still running is kept, with its due time; Stop empties the task, so a later Start
    // makes a new one.
    if (_cycleTask && !_cycleTask.IsCompleted()) {
        return;
    }
    // Linked to the global token, so that the end of the process ends the loop too.
    _cts = std::make_unique<Runtime::CancellationTokenSource>(
        Runtime::CancellationTokenSource::CreateLinkedTokenSource(
            Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
    _cycleTask = Cycle(_cts->Token());
}

void PeriodicTaskDispatcher::Stop() {
    _nextTimestamp = kStopped;
    if (_cts) {
        _cts->Cancel();
        _cts->Dispose();
        _cts.reset();
    }
    _cycleTask = {};
}

void PeriodicTaskDispatcher::TriggerAfterDelay(std::optional<Runtime::TimeSpan> delay) {
    const float next = GetNextTimestamp(delay);
    // With 300 due and the clock at 100, a delay of 30 gives 130 and replaces it, while 500 gives
    // 600 and is ignored. Nor is 130 below kStopped, -1, so it can't arm a stopped timer.
    if (next < _nextTimestamp) {
        SetNextTimestamp(next);
    }
}

void PeriodicTaskDispatcher::SetNextTimestamp(float timestamp) {
    _nextTimestamp = timestamp;
    ++_changes;
}

float PeriodicTaskDispatcher::GetNextTimestamp(std::optional<Runtime::TimeSpan> delay) const {
    return Engine::Time::RealtimeSinceStartup()
           + static_cast<float>(delay.value_or(_defaultInterval).TotalSeconds());
}

Runtime::Task<> PeriodicTaskDispatcher::Cycle(Runtime::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const float due = _nextTimestamp;
        // The kStopped test is needed because the clock is past -1 from the start; Trigger's 0 is
        // past due in the same way.
        if (due != kStopped && Engine::Time::RealtimeSinceStartup() >= due) {
            // If the action calls Trigger, the count goes from, say, 5 to 6 and its due time of 0
            // is kept; without the count the interval would overwrite it.
            const std::uint64_t changes = _changes;
            try {
                _action();
            } catch (...) {
                if (_logger) {
                    Loggers::LogError(*_logger, Runtime::ExceptionText(std::current_exception()));
                }
            }
            // A due time the action set itself waits for the next check.
            if (_changes == changes) {
                SetNextTimestamp(GetNextTimestamp());
            }
        }
        bool waited = true;
        try {
            co_await Runtime::Delay(kCheckMilliseconds, token);
        } catch (const Runtime::OperationCanceledException&) {
            waited = false;
        }
        if (!waited) {
            co_return;
        }
    }
}

}  // namespace Loomwork::Tapjoy
