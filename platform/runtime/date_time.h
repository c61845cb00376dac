#pragma once

// A date and time of day in ticks of 100 nanoseconds since 0001-01-01T00:00:00, with a kind that
// says whether it is UTC, local or unspecified.
//
// Local time is UTC moved by the local zone's offset, UTC until SetLocalZoneOffset sets another
// (a process reset restores UTC): Now() is UtcNow() so moved, ToLocalTime() moves a UTC or
// unspecified time, ToUniversalTime() moves a local or unspecified one back, each held inside
// MinValue..MaxValue. Equality and order compare ticks and ignore the kind. The Add* functions
// taking a double move by the nearest tick; a result outside MinValue..MaxValue throws
// ArgumentOutOfRangeException.
//
// Texts: ToString() is the invariant default form "MM/dd/yyyy HH:mm:ss"; ToString("o") is the
// round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z" for UTC, the zone's offset
// ("+hh:mm"/"-hh:mm") for local and nothing for unspecified, the form JSON data carries and
// TryParseRoundTrip reads.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Runtime {

enum class DateTimeKind {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

class DateTime {
public:
    static constexpr std::int64_t MaxTicks =
        3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // MinValue.
    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException for ticks outside 0..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throw ArgumentOutOfRangeException for a date or time of day that does not exist.
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }

    static DateTime MaxValue() { return DateTime(MaxTicks); }

    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // The wall clock (Runtime::Clock), as UTC and as local time.
    static DateTime UtcNow();
    static DateTime Now();

    static TimeSpan LocalZoneOffset();
    static void SetLocalZoneOffset(TimeSpan offset);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Reads the round-trip form: "yyyy-MM-ddTHH:mm:ss", then an optional fraction of one to seven
    // digits, then "Z" (a UTC time), an offset "+hh:mm"/"-hh:mm" (converted to local time) or
    // nothing (unspecified). Nothing when the text is not in that form or out of range.
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }

    DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;

    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }

    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }

    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }

    int Millisecond() const {
        return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000);
    }

    // Midnight of the same day, same kind.
    DateTime Date() const;

    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar arithmetic: the day is clamped to the target month's length (31 January plus one
    // month is the last day of February); the time of day stays. Outside 1..9999 (or `months`
    // beyond +-120000) throws ArgumentOutOfRangeException.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }

    DateTime operator+(TimeSpan value) const { return Add(value); }

    DateTime operator-(TimeSpan value) const;

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }

    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    std::string ToString() const;
    // "" or "G": the default form; "o", "O": the round-trip form; "D": the long date; else throws.
    std::string ToString(std::string_view format) const;

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

RUNTIME_TYPE_NAME(DateTime, "System.DateTime")

// Unix time as the offset-aware time type offers it: whole seconds or milliseconds since
// 1970-01-01T00:00:00Z, rounded down. From* give UTC times and throw ArgumentOutOfRangeException
// outside the DateTime range.
DateTime FromUnixTimeSeconds(std::int64_t seconds);
DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
std::int64_t ToUnixTimeSeconds(DateTime value);
std::int64_t ToUnixTimeMilliseconds(DateTime value);

}  // namespace Runtime
