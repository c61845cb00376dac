#pragma once

// A yearless moment or a yearless offset: live events recur every year, so their settings hold
// an anchor date (month, day, time of day) and offsets from it, never a year. All instants are
// UTC.
//
// Read as an anchor, a record placed in a year clamps its day to the month's length (a 29
// February asked for a common year becomes the 28th, and the record keeps the 28th from then
// on); a month outside 1..12 or a year outside the calendar gives DateTime::MaxValue(), the
// instant that never comes, so such an event never runs. Read as an offset, the months are added
// first (the day clamped to the target month), then the days, hours, minutes and seconds;
// results past either end of the calendar stop at that end, and MaxValue() stays MaxValue().

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"

namespace Game {

class CertainDateTime {
public:
    CertainDateTime() = default;

    CertainDateTime(int hour, int minute, int second, int day, int month) {
        Initialize(hour, minute, second, day, month);
    }

    void Initialize(int hour, int minute, int second, int day, int month);
    // The hour, minute, second, day and month of `dateTime`; its year is dropped.
    void Initialize(Runtime::DateTime dateTime);

    int Hour() const { return _hour; }

    int Minute() const { return _minute; }

    int Second() const { return _second; }

    int Day() const { return _day; }

    int Month() const { return _month; }

    // The record as an offset added to `dateTime`.
    [[nodiscard]] Runtime::DateTime GetRelativeDateTime(Runtime::DateTime dateTime) const;
    // The record as an anchor placed in the year of `dateTime`, or in `year`.
    [[nodiscard]] Runtime::DateTime GetDateTime(Runtime::DateTime dateTime) const;
    [[nodiscard]] Runtime::DateTime GetDateTime(int year) const;

    // Checks the record as an anchor against the current year of the device's UTC clock; appends
    // one line per bad part to `log` (when given), each indented by `indent` × 2 spaces.
    bool ValidateDateTime(int indent, std::string* log) const;

    template <class Self = CertainDateTime>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_hour", &Self::_hour, kAuthored), Field("_minute", &Self::_minute, kAuthored),
            Field("_second", &Self::_second, kAuthored), Field("_day", &Self::_day, kAuthored),
            Field("_month", &Self::_month, kAuthored)};
    }

private:
    std::int32_t _hour = 0;
    std::int32_t _minute = 0;
    std::int32_t _second = 0;
    // Written by GetDateTime when a 29 February meets a common year.
    mutable std::int32_t _day = 0;
    std::int32_t _month = 0;
};

RUNTIME_TYPE_NAME(CertainDateTime, "Game.CertainDateTime");

}  // namespace Game
