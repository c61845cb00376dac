/*
 * These tests pin down the printed form, the signed components and fractional totals, the rounding
 * of double inputs, and the exceptions at the edges of the tick range. Most expectations are exact
 * tick counts or texts, so a change of unit, rounding or padding shows up here.
 */
#include "platform/runtime/time_span.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Runtime {
namespace {

TEST(TimeSpan, TextForm) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };

    // The cases cover each optional piece of the text, present and absent, and both ends of the
    // range, whose last digits differ by one tick.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan::FromHours(25), "1.01:00:00"},
        {TimeSpan(0, 59, 59), "00:59:59"},
        {-TimeSpan::FromSeconds(1), "-00:00:01"},
        {TimeSpan(-2, -3, 0, 0, -250), "-2.03:00:00.2500000"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.expected);
    }
    EXPECT_EQ(Format("[{0}]", TimeSpan::FromMinutes(1.5)), "[00:01:30]");
}

TEST(TimeSpan, ComponentsCarryTheSignAndTotalsAreFractional) {
    // Division and remainder truncate toward zero in C++, which is why each component of a
    // negative span comes out negative.
    TimeSpan span(-1, -2, -3, -4, -5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);

    TimeSpan ninetyMinutes = TimeSpan::FromMinutes(90);
    EXPECT_EQ(ninetyMinutes.Hours(), 1);
    EXPECT_EQ(ninetyMinutes.Minutes(), 30);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalDays(), 1.0 / 16);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalSeconds(), 5400);
    // 15 ticks / 10,000 ticks per millisecond = 0.0015, so totals keep what the integer components
    // drop.
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15).TotalMilliseconds(), 0.0015);
}

TEST(TimeSpan, FromDoubleRoundsToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // half a tick, away from zero
    // -0.4 ticks rounds to zero.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00004).Ticks(), 0);
    // 0.1f is slightly more than 0.1 as a double; the excess is about 0.015 ticks and rounds away.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1f).Ticks(), 1'000'000);  // float seconds of engine time
    EXPECT_EQ(TimeSpan::FromDays(-0.5), -TimeSpan::FromHours(12));
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    // 9.3e14 * 10,000 = 9.3e18 ticks, just above the limit of about 9.22e18.
    EXPECT_THROW(TimeSpan::FromMilliseconds(9.3e14), OverflowException);
}

TEST(TimeSpan, ArithmeticAndComparisonsOverflowLoudly) {
    TimeSpan a = TimeSpan::FromSeconds(3);
    TimeSpan b = TimeSpan::FromMilliseconds(500);
    EXPECT_EQ((a + b).Ticks(), 35'000'000);
    // 5,000,000 - 30,000,000 = -25,000,000 ticks: the sign is printed once, then 2 seconds and a
    // fraction of 5,000,000.
    EXPECT_EQ((b - a).ToString(), "-00:00:02.5000000");
    TimeSpan c = a;
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    EXPECT_LT(b, a);
    EXPECT_GT(a, -a);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan::FromTicks(1), OverflowException);
    EXPECT_THROW(-TimeSpan::MinValue(), OverflowException);
    // The largest whole day count is 10,675,199, so the days overflow on their own; the
    // constructors report this with a different exception type than the operators.
    EXPECT_THROW(TimeSpan(106'751'992, 0, 0, 0), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Runtime
