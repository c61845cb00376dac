#pragma once

// The date-time service of development builds: while its tools are on, `UtcNow` is the running
// service's time moved by a calendar offset (years, then months, then days, hours, minutes and
// seconds, each only when not zero; 31 January plus a month is the last day of February) and
// then by an interval, clamped to the date range. A change raises DateTimeChanged only while
// the tools are on; turning them on raises it when an offset is set, turning them off raises
// nothing. Nothing of it is kept between runs.

#include <optional>

#include "liveops/timing/date_time_service_runtime.h"

namespace Loomwork {

struct DateTimeDiscreteOffset {
    DateTimeDiscreteOffset(int years, int months, int days, int hours, int minutes, int seconds)
        : Years(years)
        , Months(months)
        , Days(days)
        , Hours(hours)
        , Minutes(minutes)
        , Seconds(seconds) {}

    int Years;
    int Months;
    int Days;
    int Hours;
    int Minutes;
    int Seconds;

    bool operator==(const DateTimeDiscreteOffset&) const = default;

    // The date moved by each non-zero component in order, clamped to the date range.
    Runtime::DateTime ApplyTo(Runtime::DateTime date) const;
};

class DateTimeService_Dev final : public DateTimeService_Runtime {
public:
    bool DevToolsEnabled() const { return _devToolsEnabled; }

    void SetDevToolsEnabled(bool value);

    const std::optional<DateTimeDiscreteOffset>& DiscreteOffset() const { return _discreteOffset; }

    void SetDiscreteOffset(std::optional<DateTimeDiscreteOffset> value);

    const std::optional<Runtime::TimeSpan>& IntervalOffset() const { return _intervalOffset; }

    void SetIntervalOffset(std::optional<Runtime::TimeSpan> value);

    Runtime::DateTime UtcNow() const override;

private:
    bool _devToolsEnabled = false;
    std::optional<DateTimeDiscreteOffset> _discreteOffset;
    std::optional<Runtime::TimeSpan> _intervalOffset;
};

RUNTIME_TYPE_NAME(DateTimeService_Dev, "Loomwork.DateTimeService_Dev")

}  // namespace Loomwork
