/*
 * Every length of time is held as one signed 64-bit tick count, and this code builds, combines and
 * prints such counts without letting them wrap. Double inputs go through FromUnits, which scales,
 * rounds and range-checks; integer parts go through TotalTicks, which sums them with overflow
 * checks. The operators work directly on the two counts and throw when the result does not fit.
 * ToString splits the magnitude back into days, clock time and fraction.
 */
#include "platform/runtime/time_span.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "platform/runtime/exception.h"

namespace Runtime {

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";

// NaN is turned away first because it would otherwise fail the range test and be reported as an
// overflow. Infinities pass through round unchanged and end in the OverflowException.
TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    // Rounding comes before the range check, so the value tested is exactly the one cast; casting
    // a double outside the int64 range is undefined. For 1.5 seconds this is 1.5 * 10,000,000 =
    // 15,000,000 ticks.
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is the first double past the tick range; the range's lower end is exact.
    if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0) {
        throw OverflowException(kTooLong);
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Parts need not stay within their usual range and may differ in sign: 90 minutes count as 1 hour
// 30, and 1 hour with -15 minutes as 45 minutes.
std::int64_t TotalTicks(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                        std::int64_t seconds, std::int64_t milliseconds) {
    const std::int64_t parts[][2] = {{days, TimeSpan::TicksPerDay},
                                     {hours, TimeSpan::TicksPerHour},
                                     {minutes, TimeSpan::TicksPerMinute},
                                     {seconds, TimeSpan::TicksPerSecond},
                                     {milliseconds, TimeSpan::TicksPerMillisecond}};
    std::int64_t total = 0;
    for (const auto& [count, ticksPerUnit] : parts) {
        std::int64_t ticks;
        // Days or hours can overflow in the multiplication alone, the smaller units only in the
        // running sum, so both steps are checked.
        if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)
            || __builtin_add_overflow(total, ticks, &total)) {
            throw ArgumentOutOfRangeException({}, kTooLong);
        }
    }
    return total;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : _ticks(TotalTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(TotalTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would be undefined
    // behaviour.
    if (_ticks == INT64_MIN) {
        throw OverflowException(
            "Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        throw OverflowException(kTooLong);
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        throw OverflowException(kTooLong);
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    // The magnitude as unsigned, so MinValue prints without overflowing.
    std::uint64_t magnitude =
        _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    // For 25 hours, days is 1 and rest is one hour, so totalSeconds is 3600 and the text
    // "1.01:00:00".
    std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t rest = magnitude % TicksPerDay;
    std::uint64_t fraction = rest % TicksPerSecond;
    std::uint64_t totalSeconds = rest / TicksPerSecond;

    std::string text;
    // 26 characters fit the longest text, MinValue's: sign, eight day digits, dot, eight for the
    // clock, dot, seven for the fraction.
    text.reserve(26);
    // The inserter refers to the string itself, not to a position in it, so it stays valid when
    // the sign is appended directly.
    auto out = std::back_inserter(text);
    if (_ticks < 0) {
        text += '-';
    }
    if (days > 0) {
        fmt::format_to(out, "{}.", days);
    }
    fmt::format_to(out, "{:02}:{:02}:{:02}", totalSeconds / 3600, totalSeconds / 60 % 60,
                   totalSeconds % 60);
    if (fraction > 0) {
        // The zero padding keeps the place value: one tick prints as ".0000001", not ".1".
        fmt::format_to(out, ".{:07}", fraction);
    }
    return text;
}

}  // namespace Runtime
