/*
 * Turns a yearless record into real instants in two ways. As an anchor it is placed in a year by
 * GetDateTime; as an offset it is added to an instant by GetRelativeDateTime. Both end in
 * AddSecondsSaturating, so results stay within the calendar, and MaxValue() passes through
 * unchanged as the mark of an instant that never comes. ValidateDateTime is separate: neither
 * conversion calls it, so they must cope with out-of-range parts themselves.
 */
#include "settings/certain_date_time.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/time_span.h"

namespace Game {

namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// `time` moved by whole seconds, stopping at the ends of the calendar.
DateTime AddSecondsSaturating(DateTime time, long double seconds) {
    // Without this exit a negative offset would turn "never" into a real date shortly before the
    // calendar's end.
    if (time == DateTime::MaxValue()) {
        return time;
    }
    const long double ticks =
        static_cast<long double>(time.Ticks()) + seconds * TimeSpan::TicksPerSecond;
    // Both ends are tested while the sum is still floating point, because converting an
    // out-of-range value to a 64-bit integer is undefined.
    if (!(ticks > 0)) {
        return DateTime(0, time.Kind());
    }
    if (ticks >= static_cast<long double>(DateTime::MaxTicks)) {
        return DateTime(DateTime::MaxTicks, time.Kind());
    }
    return DateTime(static_cast<std::int64_t>(std::llround(ticks)), time.Kind());
}

DateTime AddMonthsSaturating(DateTime time, int months) {
    if (time == DateTime::MaxValue() || months == 0) {
        return time;
    }
    // Months are counted as year * 12 + (month - 1), in 64 bits so that a huge offset cannot
    // overflow. January 2027 plus 1 is 24324 + 1 = 24325, February 2027; the valid range is 12 to
    // 119999.
    const std::int64_t index = std::int64_t{time.Year()} * 12 + (time.Month() - 1) + months;
    if (index < std::int64_t{kFirstYear} * 12) {
        return DateTime(0, time.Kind());
    }
    if (index > std::int64_t{kLastYear} * 12 + 11) {
        return DateTime(DateTime::MaxTicks, time.Kind());
    }
    return time.AddMonths(months);
}

}  // namespace

void CertainDateTime::Initialize(int hour, int minute, int second, int day, int month) {
    _hour = hour;
    _minute = minute;
    _second = second;
    _day = day;
    _month = month;
}

void CertainDateTime::Initialize(DateTime dateTime) {
    Initialize(dateTime.Hour(), dateTime.Minute(), dateTime.Second(), dateTime.Day(),
               dateTime.Month());
}

DateTime CertainDateTime::GetRelativeDateTime(DateTime dateTime) const {
    const DateTime moved = AddMonthsSaturating(dateTime, _month);
    const long double seconds = static_cast<long double>(_day) * 86'400
                                + static_cast<long double>(_hour) * 3'600
                                + static_cast<long double>(_minute) * 60 + _second;
    return AddSecondsSaturating(moved, seconds);
}

DateTime CertainDateTime::GetDateTime(DateTime dateTime) const {
    return GetDateTime(dateTime.Year());
}

DateTime CertainDateTime::GetDateTime(int year) const {
    if (_month < 1 || _month > 12 || year < kFirstYear || year > kLastYear) {
        return DateTime::MaxValue();
    }
    // _day is mutable, so this const call changes the record: once asked for 2027, it gives the
    // 28th for 2028 too.
    if (_month == 2 && _day == 29 && !DateTime::IsLeapYear(year)) {
        _day = 28;
    }
    // Needs the month check above, as DaysInMonth depends on a real month. A day of 0 or less
    // becomes 1.
    const int day = std::clamp(_day, 1, DateTime::DaysInMonth(year, _month));
    const DateTime midnight(year, _month, day, 0, 0, 0, Runtime::DateTimeKind::Utc);
    // The time of day is not clamped: hour 24 gives midnight of the next day.
    const long double seconds =
        static_cast<long double>(_hour) * 3'600 + static_cast<long double>(_minute) * 60 + _second;
    return AddSecondsSaturating(midnight, seconds);
}

bool CertainDateTime::ValidateDateTime(int indent, std::string* log) const {
    // The clamp keeps a negative indent from becoming an enormous unsigned length.
    const std::string pad(static_cast<std::size_t>(std::clamp(indent, 0, 64)) * 2, ' ');
    auto report = [&](const std::string& line) {
        if (log != nullptr) {
            *log += pad + line + "\n";
        }
    };
    bool valid = true;
    const bool monthValid = _month >= 1 && _month <= 12;
    if (!monthValid) {
        report("Incorrect month number: " + std::to_string(_month));
        valid = false;
    }
    // With a bad month there is no length to look up, so the day is checked against 31 and can
    // still be reported. A 29 February passes only while the current year is a leap year.
    const int daysInMonth =
        monthValid ? DateTime::DaysInMonth(DateTime::UtcNow().Year(), _month) : 31;
    if (_day < 1 || _day > daysInMonth) {
        report("Incorrect day number: " + std::to_string(_day)
               + " (month: " + std::to_string(_month) + ")");
        valid = false;
    }
    if (_hour < 0 || _hour > 23) {
        report("Incorrect hours: " + std::to_string(_hour));
        valid = false;
    }
    if (_minute < 0 || _minute > 59) {
        report("Incorrect minutes: " + std::to_string(_minute));
        valid = false;
    }
    if (_second < 0 || _second > 59) {
        report("Incorrect seconds: " + std::to_string(_second));
        valid = false;
    }
    return valid;
}

}  // namespace Game
