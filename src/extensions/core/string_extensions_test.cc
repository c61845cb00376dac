#include "extensions/core/string_extensions.h"

#include <gtest/gtest.h>

#include "extensions/core/time_span_extensions.h"

namespace Tarn::Extensions {
namespace {

TEST(StringExtensionsTest, GetCountedStringPicksThePluralForm) {
    const std::string one = "one", few = "few", many = "many";
    for (long long count : {1, 21, 101, 1001}) {
        EXPECT_EQ(StringExtensions::GetCountedString(count, one, few, many), "one") << count;
    }
    for (long long count : {2, 3, 4, 22, 104}) {
        EXPECT_EQ(StringExtensions::GetCountedString(count, one, few, many), "few") << count;
    }
    for (long long count : {0, 5, 11, 12, 14, 19, 111, 112, 25, -1, -2}) {
        EXPECT_EQ(StringExtensions::GetCountedString(count, one, few, many), "many") << count;
    }
}

TEST(TimeSpanExtensionsTest, ClockFormsOfASpan) {
    using Runtime::TimeSpan;

    struct Row {
        TimeSpan span;
        const char* hhmmss;
        const char* mmss;
    };

    const Row rows[] = {
        {TimeSpan(0, 5, 7), "00:05:07", "05:07"},
        {TimeSpan(1, 3, 4, 9), "27:04:09", "1624:09"},
        {TimeSpan::Zero(), "00:00:00", "00:00"},
        {TimeSpan::FromSeconds(-3), "00:00:00", "00:00"},
        {TimeSpan::FromMilliseconds(999), "00:00:00", "00:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hhmmss);
        EXPECT_EQ(TimeSpanExtensions::ToHHMMSS(row.span), row.hhmmss);
        EXPECT_EQ(TimeSpanExtensions::ToMMSS(row.span), row.mmss);
    }
}

}  // namespace
}  // namespace Tarn::Extensions
