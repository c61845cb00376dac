/*
 * Turns calendar dates into one count of ticks and back, and builds parsing, formatting,
 * arithmetic and Unix time on that count. Input is checked before it becomes ticks, and the
 * constructor taking ticks checks the range again, so the other methods can rely on ticks from 0
 * to MaxTicks. Calendar parts are not stored: they are worked out from the ticks each time they
 * are asked for. The one shared state is the local zone's offset, which conversions, the parsing
 * of texts with an offset and the round-trip text of local times read at the moment of the call.
 */
#include "platform/runtime/date_time.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/stored_date_time.h"

namespace Runtime {

namespace {

// Entry m - 1 holds the days before month m, so March (entry 2) starts after 59 days, or 60 in a
// leap year. The thirteenth entry is the year's length: it gives December an end in DaysInMonth
// and stops the month search in ToCivil.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1. The last century of a
// 400-year cycle and the last year of a 4-year cycle are one day longer than the lengths given
// here, which ToCivil has to allow for.
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
constexpr std::int64_t kDaysPerYear = 365;

constexpr const char* kAddOutOfRange =
    "The added or subtracted value results in an un-representable DateTime.";

const int* DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

std::int64_t DateToTicks(int year, int month, int day) {
    // The month is tested before DaysInMonth uses it as a table index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > DateTime::DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException(
            {}, "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    // Counts whole years before this one, with a leap day for each fourth year except centuries
    // not divisible by 400. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162 days, which
    // times TicksPerDay is UnixEpochTicks.
    std::int64_t y = year - 1;
    std::int64_t days =
        y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException(
            {}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute
           + second * TimeSpan::TicksPerSecond;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Inverse of DateToTicks: takes off whole 400-, 100-, 4- and 1-year blocks in turn, leaving n as
// the zero-based day of the year. The time of day is dropped by the first division.
CivilDate ToCivil(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // Without the cap the last day of a cycle would count as a fifth century. For 0400-12-31, n is
    // 146096: the division gives 4, capped to 3, leaving 36524; then y4 is 24, y1 is capped from 4
    // to 3, and n ends as 365, day 366 of year 400.
    std::int64_t y100 = std::min<std::int64_t>(n / kDaysPer100Years, 3);  // the 400th year is leap
    n -= y100 * kDaysPer100Years;
    std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = std::min<std::int64_t>(n / kDaysPerYear, 3);  // the 4th year is leap
    n -= y1 * kDaysPerYear;

    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = DaysToMonth(year);
    int month = 1;
    while (table[month] <= n) {
        ++month;
    }
    return {year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

// The overflow test comes first, as a wrapped sum could fall inside the valid range by chance.
std::int64_t CheckedTicks(std::int64_t ticks, std::int64_t delta) {
    std::int64_t result;
    if (__builtin_add_overflow(ticks, delta, &result) || result < 0
        || result > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException("value", kAddOutOfRange);
    }
    return result;
}

// Rounds to the nearest tick, halves away from zero: 1.5 milliseconds are 15000 ticks.
std::int64_t RoundedTicks(double value, std::int64_t ticksPerUnit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Any move beyond the whole range fails, whatever the start.
    if (!(std::fabs(ticks) <= static_cast<double>(DateTime::MaxTicks))) {
        throw ArgumentOutOfRangeException("value", kAddOutOfRange);
    }
    return static_cast<std::int64_t>(ticks);
}

// Reads exactly `count` digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    if (pos + count > text.size()) {
        return false;
    }
    // On failure `value` may hold a partial number, but `pos` has not moved.
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// Leaves `pos` alone on a mismatch, which lets the parser probe for optional parts such as the
// fraction or "Z".
bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos < text.size() && text[pos] == expected) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day) : _ticks(DateToTicks(year, month, day)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second))
    , _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("millisecond",
                                          "Valid values are between 0 and 999, inclusive.");
    }
    // Needs no new range check: the last second of 9999 plus 999 milliseconds is still below
    // MaxTicks.
    _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

namespace {

// A function-local static, so it is set up on first use, whatever the order in which other static
// objects are initialized.
std::int64_t& LocalZoneOffsetTicks() {
    static std::int64_t ticks = 0;
    return ticks;
}

RUNTIME_PROCESS_RESET(Runtime, [] { LocalZoneOffsetTicks() = 0; });

// `ticks` moved by `offset`, held inside the range instead of throwing: a conversion of
// MinValue or MaxValue stays at that end.
DateTime Moved(std::int64_t ticks, std::int64_t offset, DateTimeKind kind) {
    // Compares before adding, so the sum cannot overflow. With an offset of minus two hours, 01:00
    // on the first day becomes tick 0; a time held at an end this way does not convert back to
    // where it started.
    const std::int64_t moved =
        offset < 0 ? (ticks < -offset ? 0 : ticks + offset)
                   : (ticks > DateTime::MaxTicks - offset ? DateTime::MaxTicks : ticks + offset);
    return DateTime(moved, kind);
}

}  // namespace

TimeSpan DateTime::LocalZoneOffset() {
    return TimeSpan(LocalZoneOffsetTicks());
}

void DateTime::SetLocalZoneOffset(TimeSpan offset) {
    LocalZoneOffsetTicks() = offset.Ticks();
}

// An unspecified time is moved here as if local, and in ToLocalTime as if UTC. The result carries
// the new kind, so converting it again changes nothing.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    return Moved(_ticks, -LocalZoneOffsetTicks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return Moved(_ticks, LocalZoneOffsetTicks(), DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    std::int64_t nanoseconds = Clock::UnixWallNanoseconds();
    // Round down to the tick, also before 1970.
    std::int64_t ticks = nanoseconds / 100 - (nanoseconds % 100 < 0 ? 1 : 0);
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be within 1..12, as it indexes the table unchecked; callers here test it first.
int DateTime::DaysInMonth(int year, int month) {
    const int* table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

// Reads from left to right with `pos` as the shared cursor, then checks ranges, so malformed and
// out-of-range texts both give nothing instead of an exception.
std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    std::size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !ReadChar(text, pos, '-')
        || !ReadDigits(text, pos, 2, month) || !ReadChar(text, pos, '-')
        || !ReadDigits(text, pos, 2, day) || !ReadChar(text, pos, 'T')
        || !ReadDigits(text, pos, 2, hour) || !ReadChar(text, pos, ':')
        || !ReadDigits(text, pos, 2, minute) || !ReadChar(text, pos, ':')
        || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (ReadChar(text, pos, '.')) {
        int digits = 0;
        // Stops after seven digits; an eighth stays unread and makes the text fail the end check
        // below.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction to ticks: ".5" reads as 5 and becomes 5000000, half a second.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    if (ReadChar(text, pos, 'Z')) {
        kind = DateTimeKind::Utc;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int offsetHours, offsetMinutes;
        if (!ReadDigits(text, pos, 2, offsetHours) || !ReadChar(text, pos, ':')
            || !ReadDigits(text, pos, 2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        kind = DateTimeKind::Local;
        // The sign covers hours and minutes alike: "-05:30" is minus 330 minutes, not minus five
        // hours plus thirty minutes.
        offsetTicks =
            sign
            * (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
    }
    if (pos != text.size()) {
        return std::nullopt;
    }

    // These tests keep DateToTicks and TimeToTicks from throwing. Four digits cannot exceed 9999,
    // so the year needs only a lower limit.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)
        || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // An offset names local time somewhere: the UTC instant, then this system's local time.
    std::int64_t ticks =
        DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction - offsetTicks;
    // The offset can push a valid date out of range: "0001-01-01T00:00:00+01:00" would be one hour
    // before tick 0.
    if (ticks < 0 || ticks > MaxTicks) {
        return std::nullopt;
    }
    // With a local zone of +01:00, "2024-01-01T10:00:00+02:00" is 08:00 UTC and is returned as
    // 09:00 local.
    return kind == DateTimeKind::Local ? DateTime(ticks, DateTimeKind::Utc).ToLocalTime()
                                       : DateTime(ticks, kind);
}

// Each of these getters repeats the whole conversion; code that needs several parts calls ToCivil
// once.
int DateTime::Year() const {
    return ToCivil(_ticks).year;
}

int DateTime::Month() const {
    return ToCivil(_ticks).month;
}

int DateTime::Day() const {
    return ToCivil(_ticks).day;
}

int DateTime::DayOfYear() const {
    return ToCivil(_ticks).dayOfYear;
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

// Every move by a tick count, TimeSpan or double ends here, which gives them one range check and
// keeps the kind.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(CheckedTicks(_ticks, ticks), _kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMillisecond));
}

DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerSecond));
}

DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMinute));
}

DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerHour));
}

DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    // Also keeps the int arithmetic below from overflowing.
    if (months < -120'000 || months > 120'000) {
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    }
    const CivilDate date = ToCivil(_ticks);
    // Months counted from zero, so year and month fall out of one division. 2024-01-31 plus one
    // month is 24289: year 2024, remainder 1, so February, and the day is cut to 29.
    const int total = date.year * 12 + (date.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // A total below 12 lies before year 1. It must be refused before DaysInMonth, since a negative
    // total would give an invalid month.
    if (total < 12 || year > 9999) {
        throw ArgumentOutOfRangeException("months", kAddOutOfRange);
    }
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    // Checked before multiplying, so the product cannot overflow and stays within the limit of
    // AddMonths. 29 February moves to the 28th when the target year is not leap.
    if (years < -10'000 || years > 10'000) {
        throw ArgumentOutOfRangeException("years", kAddOutOfRange);
    }
    return AddMonths(years * 12);
}

DateTime DateTime::operator-(TimeSpan value) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) {
        throw ArgumentOutOfRangeException("value", kAddOutOfRange);
    }
    return AddTicks(-value.Ticks());
}

// Shows neither the fraction of a second nor the kind, so unequal times can give the same text.
std::string DateTime::ToString() const {
    CivilDate date = ToCivil(_ticks);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.month, date.day, date.year,
                       Hour(), Minute(), Second());
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty() || format == "G") {
        return ToString();
    }
    if (format == "D") {
        // The invariant culture's long date, "dddd, dd MMMM yyyy"; day 0 was a Monday.
        static constexpr const char* kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                "Friday", "Saturday", "Sunday"};
        static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
        const CivilDate date = ToCivil(_ticks);
        // Day 719162, 1970-01-01, leaves 3 when divided by 7: Thursday.
        return fmt::format("{}, {:02} {} {:04}", kDays[_ticks / TimeSpan::TicksPerDay % 7],
                           date.day, kMonths[date.month - 1], date.year);
    }
    if (format != "o" && format != "O") {
        throw FormatException("Format specifier was invalid.");
    }
    CivilDate date = ToCivil(_ticks);
    std::string text;
    // Enough for 27 characters up to the fraction plus six for an offset such as "+02:00".
    text.reserve(34);
    fmt::format_to(std::back_inserter(text), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", date.year,
                   date.month, date.day, Hour(), Minute(), Second(),
                   _ticks % TimeSpan::TicksPerSecond);
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // The offset is the zone's at the time of the call, not one kept with the value. The sign
        // is split off first, so -330 minutes print as "-05:30"; any part of a minute is dropped.
        const std::int64_t offset = LocalZoneOffsetTicks();
        const std::int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
        fmt::format_to(std::back_inserter(text), "{}{:02}:{:02}", offset < 0 ? '-' : '+',
                       minutes / 60, minutes % 60);
    }
    return text;
}

DateTime FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMinSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMaxSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond
                                         - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Checked before the multiplication below, which could overflow for larger values. The limits
    // are -62135596800, which is tick 0, and 253402300799, the last whole second of 9999.
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        throw ArgumentOutOfRangeException(
            "seconds", fmt::format("Valid values are between {} and {}, inclusive.", kMinSeconds,
                                   kMaxSeconds));
    }
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond,
                    DateTimeKind::Utc);
}

DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kMinMilliseconds =
        -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t kMaxMilliseconds =
        DateTime::MaxTicks / TimeSpan::TicksPerMillisecond
        - DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMinMilliseconds || milliseconds > kMaxMilliseconds) {
        throw ArgumentOutOfRangeException(
            "milliseconds", fmt::format("Valid values are between {} and {}, inclusive.",
                                        kMinMilliseconds, kMaxMilliseconds));
    }
    return DateTime(DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                    DateTimeKind::Utc);
}

// Divides before subtracting: ticks are not negative, so truncation rounds down even before 1970.
// One tick before the epoch gives 62135596799 - 62135596800 = -1, where subtracting first would
// give 0. The kind is not looked at, so a local time is not moved to UTC.
std::int64_t ToUnixTimeSeconds(DateTime value) {
    return value.Ticks() / TimeSpan::TicksPerSecond
           - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t ToUnixTimeMilliseconds(DateTime value) {
    return value.Ticks() / TimeSpan::TicksPerMillisecond
           - DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime FromStoredMilliseconds(std::int64_t milliseconds) {
    static const std::int64_t kMaxMilliseconds = ToUnixTimeMilliseconds(DateTime::MaxValue());
    // Whole milliseconds lose the last 9999 ticks of MaxValue. Mapping the last millisecond,
    // 253402300799999, to MaxTicks makes a stored MaxValue compare equal after a read; any other
    // time within that millisecond also comes back as the maximum.
    if (milliseconds == kMaxMilliseconds) {
        return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    }
    return FromUnixTimeMilliseconds(milliseconds);
}

}  // namespace Runtime
