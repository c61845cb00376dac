#pragma once

// A signed length of time in ticks of 100 nanoseconds.
//
// The From* functions taking a double convert to the nearest tick (halves away from zero); a
// NaN argument throws ArgumentException, a result beyond the tick range OverflowException.
// Arithmetic that leaves the tick range throws OverflowException as well.

#include <compare>
#include <cstdint>
#include <string>

#include "platform/runtime/type_info.h"

namespace Runtime {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // Throws ArgumentOutOfRangeException when the total is beyond the tick range.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // Components of the span; all carry the span's sign.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }

    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }

    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }

    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

    constexpr int Milliseconds() const {
        return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
    }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }

    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }

    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }

    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;

    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }

    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": the day count only from one day on, the seven-digit fraction
    // only when it is not zero. "00:00:00", "1.02:03:04.5000000", "-00:00:01".
    std::string ToString() const;

private:
    std::int64_t _ticks = 0;
};

RUNTIME_TYPE_NAME(TimeSpan, "System.TimeSpan")

}  // namespace Runtime
