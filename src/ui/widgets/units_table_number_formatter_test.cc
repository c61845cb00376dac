/*
 * Checks how numbers turn into scaled text, mainly through the shared SI formatter, then through a
 * separate SI formatter and a small hand-made table. The fixture sets the current culture to en-US
 * before each test body, because the decimal separator in the expected strings depends on it; a
 * test that needs another culture switches it itself.
 */
#include "ui/widgets/units_table_number_formatter.h"

#include <gtest/gtest.h>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

class UnitsTableNumberFormatterTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    UnitsTableNumberFormatterTest() { Use("en-US"); }

    static void Use(const char* culture) {
        Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture(culture));
    }
};

TEST_F(UnitsTableNumberFormatterTest, SiPrefixesScaleByTheLargestUnitThatFits) {
    struct Case {
        double value;
        const char* text;
    };

    // The unit is picked before rounding. 1e-30 is below every unit, so it takes 1e-24 and becomes
    // 0.000001, which three digits round to 0. 2e27 has no larger unit to move to, so 2e27 / 1e24
    // leaves 2000.
    const Case cases[] = {
        {999, "999"},
        {1500, "1.5k"},
        {1234567, "1.235M"},
        {0.5, "500m"},
        {0, "0"},
        {2e27, "2000Y"},
        {999999, "999.999k"},
        {999999.9, "1000k"},
        {-1500, "-1.5k"},
        {1e-30, "0y"},
        {1, "1"},
        {0.000002, "2\u03bc"},
        {3e-22, "300y"},
        {-0.25, "-250m"},
        {1e24, "1Y"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(SINumberFormatter::Default().FormatNumber(each.value), each.text) << each.value;
    }
    EXPECT_EQ(SINumberFormatter::Default().FormatNumber(1234567, 1), "1.2M");
    EXPECT_EQ(SINumberFormatter::Default().FormatNumber(1234567, 0), "1M");
}

TEST_F(UnitsTableNumberFormatterTest, TheDecimalSeparatorIsTheCurrentCulturesAndNoGroupIsWritten) {
    Use("de-DE");
    EXPECT_EQ(SINumberFormatter::Default().FormatNumber(1500), "1,5k");
    EXPECT_EQ(SINumberFormatter::Default().FormatNumber(999.5), "999,5");
}

TEST_F(UnitsTableNumberFormatterTest, MoreThanFifteenDigitsFailOnlyWhenAUnitApplies) {
    SINumberFormatter formatter;
    EXPECT_THROW(formatter.FormatNumber(1500, 16), Runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(formatter.FormatNumber(1500, 15), "1.5k");
    EXPECT_EQ(formatter.FormatNumber(12, 16), "12");
    // The setter stores 16 unchecked; the failure comes from the format call, whose default count
    // of -1 falls back to it.
    formatter.SetFractionalDigits(16);
    EXPECT_THROW(formatter.FormatNumber(1500), Runtime::ArgumentOutOfRangeException);
}

TEST_F(UnitsTableNumberFormatterTest, ATableIsSortedStablyAndMayHaveNoFractionalUnits) {
    // Sorted, the table is K, k, M: 5000 reaches both 1e3 records but not M, 999 reaches none, and
    // 0.5 finds no record below 1.
    const UnitsTableNumberFormatter formatter({{1e6, "M"}, {1e3, "K"}, {1e3, "k"}});
    // Of two equal units the later one is reached last and applies.
    EXPECT_EQ(formatter.GetRecord(5000)->Symbol, "k");
    EXPECT_EQ(formatter.GetRecord(2e6)->Symbol, "M");
    EXPECT_FALSE(formatter.GetRecord(0.5));
    EXPECT_FALSE(formatter.GetRecord(999));
    EXPECT_EQ(formatter.FormatNumber(0.5), "0.5");
    // The base formatter's "N" items reach the same text.
    EXPECT_EQ(Runtime::Format(formatter, "{0:N1}", 2345), "2.3k");
}

}  // namespace
}  // namespace Loomwork
