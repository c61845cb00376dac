/*
 * Treats a countdown as a function that is asked for the time left on each tick, so nothing is
 * decremented here. The deadline, duration and container forms of Start all end in the function
 * form. UpdateTimerState takes a sample and hands a spent one to Stop, which raises Updated before
 * Ended.
 */
#include "ui/widgets/timer_controller.h"

#include <algorithm>

namespace Loomwork::Timer {

void TimerController::Start(RemainingTimeFunc remainingTimeFunc,
                            std::optional<Runtime::TimeSpan> startingSpan, bool silent) {
    _remainingTimeFunc = std::move(remainingTimeFunc);
    // The new function must be stored first, because without a given span its first reading
    // becomes the full length.
    _startingSpan = startingSpan ? *startingSpan : GetCurrentTimeSpan();
    if (!silent) {
        _started.Raise();
    }
}

void TimerController::Start(Runtime::DateTime endTime,
                            std::optional<Runtime::TimeSpan> startingSpan, bool silent) {
    Start([endTime] { return endTime - Runtime::DateTime::UtcNow(); }, startingSpan, silent);
}

void TimerController::Start(double seconds, std::optional<Runtime::TimeSpan> startingSpan,
                            bool silent) {
    // The deadline is fixed once, so late ticks do not lengthen the countdown.
    Start(Runtime::DateTime::UtcNow() + Runtime::TimeSpan::FromSeconds(seconds), startingSpan,
          silent);
}

void TimerController::Start(std::shared_ptr<const ITimeContainer> container, bool silent) {
    // Read before the lambda takes the pointer over; the stored function then keeps the container
    // alive.
    Runtime::TimeSpan startingSpan = container->GetStartingTimeSpan();
    Start([container = std::move(container)] { return container->GetCurrentTimeSpan(); },
          startingSpan, silent);
}

void TimerController::Stop(bool silent) {
    RaiseUpdated();
    if (!silent) {
        _ended.Raise();
    }
}

void TimerController::UpdateTimerState() {
    // Stored before Stop runs, since its Updated reports this field.
    _timeSpan = GetCurrentTimeSpan();
    if (_timeSpan.TotalMilliseconds() <= 0) {
        Stop(false);
        return;
    }
    RaiseUpdated();
}

void TimerController::Dispose() {
    _remainingTimeFunc = nullptr;
    _updated.Clear();
    _started.Clear();
    _ended.Clear();
}

Runtime::TimeSpan TimerController::GetCurrentTimeSpan() const {
    return _remainingTimeFunc ? _remainingTimeFunc() : Runtime::TimeSpan::Zero();
}

float TimerController::GetNormalizedTime(Runtime::TimeSpan span) const {
    double starting = _startingSpan.TotalMilliseconds();
    if (starting <= 0) {
        return 0;
    }
    // With a 120 s start, 30 s gives 0.25 and 150 s gives 1.
    return static_cast<float>(std::clamp(span.TotalMilliseconds() / starting, 0.0, 1.0));
}

void TimerController::Simulate(Runtime::TimeSpan span) {
    if (!IsRunning()) {
        _updated.Raise(span, GetNormalizedTime(span));
    }
}

}  // namespace Loomwork::Timer
