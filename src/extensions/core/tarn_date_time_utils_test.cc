/*
 * Runs SaturatingAddMinutes over ordinary, NaN, infinite and out-of-range minutes from one UTC
 * start date, checking both the instant and the kind.
 */
#include "extensions/core/tarn_date_time_utils.h"

#include <limits>

#include <gtest/gtest.h>

namespace Tarn {
namespace {

using Runtime::DateTime;

TEST(DateTimeUtilsTest, SaturatingAdditionHoldsToTheCalendarAndIgnoresNaN) {
    const DateTime start(2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);

    struct Case {
        double minutes;
        DateTime expected;
    };

    const Case cases[] = {
        {90, start.AddMinutes(90)},
        {-30.5, start.AddMinutes(-30.5)},
        {std::numeric_limits<double>::quiet_NaN(), start},
        {1e30, DateTime::MaxValue()},
        {std::numeric_limits<double>::infinity(), DateTime::MaxValue()},
        {-1e30, DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        const DateTime moved = DateTimeUtils::SaturatingAddMinutes(start, c.minutes);
        EXPECT_EQ(moved, c.expected) << c.minutes;
        // Even a clamped result is reached by adding ticks to the start, so its Utc kind must
        // survive at both ends of the calendar.
        EXPECT_EQ(moved.Kind(), Runtime::DateTimeKind::Utc) << c.minutes;
    }
}

}  // namespace
}  // namespace Tarn
