/*
 * Shifts the running service's time by test offsets for development builds. The setters store an
 * offset and announce it when the tools are on; UtcNow computes the shifted time afresh on each
 * call from the base service's time, so the stored deviation is never altered. The helpers stop at
 * the ends of the date range instead of overflowing or throwing.
 */
#include "liveops/timing/date_time_service_dev.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

// The date moved by `ticks`, stopping at the ends of the date range.
Runtime::DateTime ClampedAdd(Runtime::DateTime date, std::int64_t ticks) {
    // The distance to the end in the direction of travel, negative when going back. From tick 10
    // with -25, room is -10 and the result is tick 0. The unclamped sum is never formed, so it
    // cannot overflow.
    const std::int64_t room =
        ticks >= 0 ? Runtime::DateTime::MaxTicks - date.Ticks() : -date.Ticks();
    const std::int64_t moved = ticks >= 0 ? std::min(ticks, room) : std::max(ticks, room);
    return Runtime::DateTime(date.Ticks() + moved, date.Kind());
}

// `count` units in ticks, saturated (2^31 days do not fit in 64 bits of ticks).
std::int64_t Ticks(int count, std::int64_t unit) {
    // Dividing first finds the largest count whose product still fits, so the multiplication below
    // cannot overflow. ClampedAdd turns a saturated result into the end of the range.
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / unit;
    if (count > limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (count < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(count) * unit;
}

// Calendar steps past either end stop at that end.
template <class Step>
Runtime::DateTime ClampedCalendar(Runtime::DateTime date, int count, Step step) {
    try {
        return step(date, count);
    } catch (const Runtime::ArgumentOutOfRangeException&) {
        return Runtime::DateTime(count > 0 ? Runtime::DateTime::MaxTicks : 0, date.Kind());
    }
}

}  // namespace

// The order matters: 30 January 2026 plus a month and a day gives 28 February, then 1 March, while
// adding the day first would give 28 February. Each step is clamped by itself, so years past the
// end followed by -1 day give one day before the end.
Runtime::DateTime DateTimeDiscreteOffset::ApplyTo(Runtime::DateTime date) const {
    using Runtime::TimeSpan;
    if (Years != 0) {
        date =
            ClampedCalendar(date, Years, [](Runtime::DateTime d, int n) { return d.AddYears(n); });
    }
    if (Months != 0) {
        date = ClampedCalendar(date, Months,
                               [](Runtime::DateTime d, int n) { return d.AddMonths(n); });
    }
    for (const auto& [count, unit] :
         {std::pair{Days, TimeSpan::TicksPerDay}, std::pair{Hours, TimeSpan::TicksPerHour},
          std::pair{Minutes, TimeSpan::TicksPerMinute},
          std::pair{Seconds, TimeSpan::TicksPerSecond}}) {
        if (count != 0) {
            date = ClampedAdd(date, Ticks(count, unit));
        }
    }
    return date;
}

void DateTimeService_Dev::SetDevToolsEnabled(bool value) {
    if (value == _devToolsEnabled) {
        return;
    }
    _devToolsEnabled = value;
    // Tests whether an offset is present, not whether it moves the time: one with all components
    // zero still raises the event.
    if (value && (_discreteOffset || _intervalOffset)) {
        RaiseDateTimeChanged();
    }
}

void DateTimeService_Dev::SetDiscreteOffset(std::optional<DateTimeDiscreteOffset> value) {
    if (value == _discreteOffset) {
        return;
    }
    // Stored before the event, so a handler that reads UtcNow sees the new offset.
    _discreteOffset = std::move(value);
    if (_devToolsEnabled) {
        RaiseDateTimeChanged();
    }
}

void DateTimeService_Dev::SetIntervalOffset(std::optional<Runtime::TimeSpan> value) {
    if (value == _intervalOffset) {
        return;
    }
    _intervalOffset = value;
    if (_devToolsEnabled) {
        RaiseDateTimeChanged();
    }
}

// The base class calls this override when it raises its events, so subscribers receive the shifted
// time.
Runtime::DateTime DateTimeService_Dev::UtcNow() const {
    Runtime::DateTime now = DateTimeService_Runtime::UtcNow();
    if (!_devToolsEnabled) {
        return now;
    }
    if (_discreteOffset) {
        now = _discreteOffset->ApplyTo(now);
    }
    if (_intervalOffset) {
        now = ClampedAdd(now, _intervalOffset->Ticks());
    }
    return now;
}

}  // namespace Loomwork
