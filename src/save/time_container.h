#pragma once

// A saved timer: when its period last started (the game clock's time) and how long the period
// lasts. Delayed upgrades, mines, farms, quarries and the generic timer stores keep one each.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"

namespace Game {

class TimeContainer {
public:
    // A timer that never started: the smallest date-time and no interval.
    TimeContainer() = default;

    TimeContainer(float interval, Runtime::DateTime lastIterationTime)
        : _lastIterationTime(lastIterationTime.ToUniversalTime())
        , _interval(interval) {}

    Runtime::DateTime LastIterationTime() const { return _lastIterationTime; }

    float Interval() const { return _interval; }

    // The seconds from the last iteration time to the game clock's now, never below 0.
    double Timer() const;

    // Moves the last iteration time to `secondsLeft` seconds (0 when negative) before the game
    // clock's now, so that Timer() reads that much.
    void UpdateLastIterationTime(float secondsLeft);

    bool operator==(const TimeContainer&) const = default;

    static constexpr auto Fields() {
        using Self = TimeContainer;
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
