/*
 * Checks the date conversions at the places where they could go wrong: fractions around the epoch,
 * both ends of the 32-bit range and the kind of the result. One table drives the conversion to
 * seconds, a round trip covers the way back, and trimming is tried with a minute, a day and zero.
 */
#include "extensions/scene/date_time_utils.h"

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;

TEST(DateTimeUtilsTest, UnixTimestampsTruncateAndClampTo32Bits) {
    struct Case {
        const char* name;
        DateTime date;
        std::int32_t seconds;
    };

    // Division drops the fraction toward zero, so -0.5 s gives 0 and -1.5 s gives -1; rounding
    // down would give -1 and -2.
    const Case cases[] = {
        {"epoch", DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0},
        {"half a second before", DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc), 0},
        {"a second and a half before", DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc),
         -1},
        {"unspecified counts as UTC", DateTime(2024, 3, 1, 12, 0, 0), 1709294400},
        {"last 32-bit second", DateTime(2038, 1, 19, 3, 14, 7, DateTimeKind::Utc), 2147483647},
        {"after 2038", DateTime(2038, 1, 19, 3, 14, 8, DateTimeKind::Utc), 2147483647},
        {"far future", DateTime::MaxValue(), 2147483647},
        {"first 32-bit second", DateTime(1901, 12, 13, 20, 45, 52, DateTimeKind::Utc),
         -2147483647 - 1},
        {"far past", DateTime::MinValue(), -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(c.date), c.seconds);
    }
}

TEST(DateTimeUtilsTest, FromUnixTimestampRoundTrips) {
    EXPECT_EQ(DateTimeUtils::FromUnixTimestamp(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTimeUtils::FromUnixTimestamp(0).Kind(), DateTimeKind::Utc);
    // The expected date has no UTC kind, so this equality rests on the moment alone; the kind has
    // its own check above.
    EXPECT_EQ(DateTimeUtils::FromUnixTimestamp(-1), DateTime(1969, 12, 31, 23, 59, 59));
    // The minimum is written as a subtraction because 2147483648 does not fit an int, and the
    // braced list needs one common type.
    for (const std::int32_t seconds : {0, 1, -1, 1709294400, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(DateTimeUtils::FromUnixTimestamp(seconds)),
                  seconds);
    }
}

TEST(DateTimeUtilsTest, TrimDropsEverythingBelowThePrecisionAndKeepsTheKind) {
    const DateTime date = DateTime(2024, 5, 6, 12, 34, 56, 789, DateTimeKind::Local);
    const DateTime trimmed = DateTimeUtils::Trim(date, 600000000);
    EXPECT_EQ(trimmed, DateTime(2024, 5, 6, 12, 34, 0));
    EXPECT_EQ(trimmed.Kind(), DateTimeKind::Local);
    // Ticks count from a midnight, so cutting to whole days leaves the date part.
    EXPECT_EQ(DateTimeUtils::Trim(date, Runtime::TimeSpan::TicksPerDay), date.Date());
    EXPECT_THROW(DateTimeUtils::Trim(date, 0), Runtime::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Loomwork
