#pragma once

// A countdown: a function that tells the time left, the full span that progress is measured
// against, a wanted interval between ticks, and the events its views follow. The base holds the
// rules; a concrete controller (TweenTimerController) does the ticking.
//
// Controllers are shared objects (std::shared_ptr); views keep weak references. Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "ui/widgets/i_time_container.h"

namespace Loomwork::Timer {

class TimerController {
public:
    using RemainingTimeFunc = std::function<Runtime::TimeSpan()>;

    // 1/60 s.
    static constexpr float kDefaultUpdatePeriod = 1.0f / 60.0f;

    virtual ~TimerController() = default;

    // (time left, normalized value): on every tick and when stopped.
    Runtime::Event<Runtime::TimeSpan, float>& Updated() { return _updated; }

    // When started, unless silent.
    Runtime::Event<>& Started() { return _started; }

    // When the countdown reaches zero or is stopped, unless silent.
    Runtime::Event<>& Ended() { return _ended; }

    // The time left at the last tick.
    Runtime::TimeSpan TimeSpan() const { return _timeSpan; }

    float UpdatePeriod() const { return _updatePeriod; }

    virtual bool IsRunning() const { return false; }

    // Stores the wanted interval between ticks.
    virtual void ChangeUpdatePeriod(float period) { _updatePeriod = period; }

    // Follows `remainingTimeFunc`; the starting span is the given one, else the time left now.
    virtual void Start(RemainingTimeFunc remainingTimeFunc,
                       std::optional<Runtime::TimeSpan> startingSpan = std::nullopt,
                       bool silent = false);
    // Raises Updated with the last time, then Ended unless silent.
    virtual void Stop(bool silent = false);

    virtual void SetPaused(bool isPaused) { (void)isPaused; }

    // One tick: no time left stops (raising Ended), otherwise raises Updated.
    virtual void UpdateTimerState();
    // Forgets the function and every listener.
    virtual void Dispose();

    // Until `endTime` on the device's UTC clock.
    void Start(Runtime::DateTime endTime,
               std::optional<Runtime::TimeSpan> startingSpan = std::nullopt, bool silent = false);
    // For `seconds` from now on the device's UTC clock.
    void Start(double seconds, std::optional<Runtime::TimeSpan> startingSpan = std::nullopt,
               bool silent = false);
    // Follows the container: its time left, measured against its starting span.
    void Start(std::shared_ptr<const ITimeContainer> container, bool silent = false);

    // The function's time left, or zero without one.
    Runtime::TimeSpan GetCurrentTimeSpan() const;

    float GetNormalizedTime() const { return GetNormalizedTime(_timeSpan); }

    // `span` over the starting span, clamped to 0..1; 0 when the starting span is not positive.
    float GetNormalizedTime(Runtime::TimeSpan span) const;

    // While not running, raises Updated with `span` so that views can show a time without a
    // countdown.
    void Simulate(Runtime::TimeSpan span);

protected:
    void RaiseUpdated() { _updated.Raise(_timeSpan, GetNormalizedTime(_timeSpan)); }

    Runtime::TimeSpan _timeSpan;
    float _updatePeriod = kDefaultUpdatePeriod;
    RemainingTimeFunc _remainingTimeFunc;
    Runtime::TimeSpan _startingSpan;

private:
    Runtime::Event<Runtime::TimeSpan, float> _updated;
    Runtime::Event<> _started;
    Runtime::Event<> _ended;
};

}  // namespace Loomwork::Timer
