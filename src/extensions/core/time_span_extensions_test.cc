/*
 * Checks the clock texts of time spans, the choice between equal dates, and the averages of
 * fixed-size value histories.
 */
#include "extensions/core/time_span_extensions.h"

#include <gtest/gtest.h>

#include "extensions/core/history_cache.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "platform/runtime/exception.h"

namespace Tarn::Extensions {
namespace {

using Runtime::TimeSpan;

TEST(TimeSpanExtensionsTest, ClockTextsNeverCutTheTotalInTheFirstPlace) {
    struct Case {
        TimeSpan span;
        const char* hhmmss;
        const char* hhmm;
        const char* mmss;
    };

    // In the first row 25 h and 61 s make 1501 whole minutes and 1 s. Half a second is positive,
    // so it passes the early return and is truncated to zero, while -5 s takes the early return.
    const Case cases[] = {
        {TimeSpan::FromHours(25) + TimeSpan::FromSeconds(61), "25:01:01", "25:01", "1501:01"},
        {TimeSpan::FromSeconds(0.5), "00:00:00", "00:00", "00:00"},
        {TimeSpan::FromSeconds(-5), "00:00:00", "00:00", "00:00"},
        {TimeSpan::FromMinutes(75), "01:15:00", "01:15", "75:00"},
        {TimeSpan::FromHours(100), "100:00:00", "100:00", "6000:00"},
    };
    for (const Case& c : cases) {
        // Names the failing row, as the three checks are shared by all of them.
        SCOPED_TRACE(c.hhmmss);
        EXPECT_EQ(TimeSpanExtensions::ToHHMMSS(c.span), c.hhmmss);
        EXPECT_EQ(TimeSpanExtensions::ToHHMM(c.span), c.hhmm);
        EXPECT_EQ(TimeSpanExtensions::ToMMSS(c.span), c.mmss);
    }
}

TEST(DateTimeUtilsTest, EqualDatesGiveTheSecondArgument) {
    const Runtime::DateTime utc(2024, 1, 2, 0, 0, 0, Runtime::DateTimeKind::Utc);
    const Runtime::DateTime local(2024, 1, 2, 0, 0, 0, Runtime::DateTimeKind::Local);
    // The dates are equal but differ in kind, so the kind shows which argument came back.
    EXPECT_EQ(DateTimeUtils::Max(utc, local).Kind(), Runtime::DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtils::Min(utc, local).Kind(), Runtime::DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtils::Max(utc, utc.AddDays(-1)), utc);
}

TEST(HistoryCacheTest, AveragesTheLastValuesWithUnwrittenSlotsAsZero) {
    Vector3HistoryCache positions(4);
    positions.Append({4, 0, 0});
    // The sum is divided by all four slots, not by the one written: 4 / 4 = 1.
    EXPECT_EQ(positions.GetAverage(), (Engine::Vector3{1, 0, 0}));

    FloatHistoryCache values(2);
    for (float value : {1.0f, 2.0f, 6.0f}) {
        values.Append(value);
    }
    // Two slots hold the last two values, so 1 has been pushed out: (2 + 6) / 2 = 4.
    EXPECT_FLOAT_EQ(values.GetAverage(), 4);
    values.Clear();
    EXPECT_FLOAT_EQ(values.GetAverage(), 0);

    // A history without slots is refused when it is constructed.
    EXPECT_THROW(FloatHistoryCache(0), Runtime::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Tarn::Extensions
