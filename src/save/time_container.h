#pragma once

// A saved timer: when its period last started (the game clock's time) and how long the period
// lasts. Delayed upgrades, mines, farms, quarries and the generic timer stores keep one each.
// Countdowns follow it as a timer of the widgets.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/time_span.h"
#include "ui/widgets/i_time_container.h"

namespace Game {

class TimeContainer : public Loomwork::Timer::ITimeContainer {
public:
    // A timer that never started: the smallest date-time and no interval.
    TimeContainer() = default;

    TimeContainer(float interval, Runtime::DateTime lastIterationTime)
        : _lastIterationTime(lastIterationTime.ToUniversalTime())
        , _interval(interval) {}

    Runtime::DateTime LastIterationTime() const { return _lastIterationTime; }

    float Interval() const { return _interval; }

    void SetInterval(float interval) { _interval = interval; }

    // The seconds from the last iteration time to the game clock's now, never below 0. Kept in
    // double, so that a year away still counts whole seconds exactly.
    double Timer() const;

    // Moves the last iteration time to `secondsLeft` seconds (0 when negative or not a number)
    // before the game clock's now, so that Timer() reads that much; never before the smallest
    // date-time.
    void UpdateLastIterationTime(double secondsLeft);

    // The interval has not run out yet.
    bool IsActive() const { return _interval - Timer() > 0; }

    // The time left: negative once the interval is over.
    Runtime::TimeSpan GetCurrentTimeSpan() const override;

    Runtime::TimeSpan GetStartingTimeSpan() const override;

    bool operator==(const TimeContainer& other) const {
        return _lastIterationTime == other._lastIterationTime && _interval == other._interval;
    }

    template <class Self = TimeContainer>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Alias;
        return std::tuple{
            Field("t", &Self::_lastIterationTime),
            Field("i", &Self::_interval),
            Alias("_lastInerationTime", &Self::_lastIterationTime),
            Alias("_interval", &Self::_interval),
        };
    }

private:
    Runtime::DateTime _lastIterationTime = Runtime::DateTime::MinValue().ToUniversalTime();
    float _interval = 0;
};

}  // namespace Game
