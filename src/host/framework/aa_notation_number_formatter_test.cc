/*
 * Pins the short number format with a table of inputs and texts, then checks group boundaries,
 * settings, numeric types and non-finite values. All but the numeric type test build their own
 * formatter, so changed settings stay local; that one reads the shared Default() instance and
 * relies on its settings being unchanged.
 */
#include "host/framework/aa_notation_number_formatter.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Loomwork {
namespace {

struct Case {
    double value;
    int fractionalDigits;
    const char* text;
};

TEST(AANotationNumberFormatterTest, ShortFormsWithDefaultSettings) {
    // Beyond T the suffix is a base-26 pair counted from group 5: the largest double is about
    // 179.77 in group 102, index 97 = 3 * 26 + 19, hence DT. A cut can leave only zeros, which are
    // trimmed: 1050 is 1.05K, cut to 1.0, shown as 1K.
    const Case cases[] = {
        {0.99, -1, "0"},
        {5, -1, "5"},
        {12.34, -1, "12.3"},
        {999.99, -1, "999.9"},
        {1000, -1, "1K"},
        {1050, -1, "1K"},
        {1234, -1, "1.2K"},
        {1999, -1, "1.9K"},
        {999999, -1, "999.9K"},
        {999999.99, -1, "999.9K"},
        {1234567, -1, "1.2M"},
        {1e6, -1, "1M"},
        {1e9, -1, "1B"},
        {1e12, -1, "1T"},
        {1e15, -1, "1AA"},
        {2.5e15, -1, "2.5AA"},
        {1e18, -1, "1AB"},
        {1e90, -1, "1AZ"},
        {1e93, -1, "1BA"},
        {std::numeric_limits<double>::max(), -1, "179.7DT"},
        // Negative numbers are cut toward zero, like their magnitude.
        {-1234, -1, "-1.2K"},
        {-1.55, -1, "-1.5"},
        {-0.5, -1, "0"},
        {-1000, -1, "-1K"},
        // Explicit decimals; binary fractions do not lose the last digit.
        {1999, 0, "1K"},
        {12345, 0, "12K"},
        {1234, 2, "1.23K"},
        {1150, 2, "1.15K"},
        {1.15, 2, "1.15"},
        {4.35, 2, "4.35"},
        {8.2e15, 1, "8.2AA"},
        {1.15e24, 2, "1.15AD"},
        {123456789, 3, "123.456M"},
        {1234, 40, "1.234K"},
    };
    const AANotationNumberFormatter formatter;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.fractionalDigits);
        EXPECT_EQ(formatter.FormatNumber(c.value, c.fractionalDigits), c.text);
    }
}

TEST(AANotationNumberFormatterTest, EveryPowerOfAThousandStartsItsGroup) {
    const AANotationNumberFormatter formatter;
    // 1000^102 is 1e306, the last such power a double can hold; the next overflows to infinity. A
    // group one too low would read 1000 and one too high would read 0, so the first two characters
    // expose both.
    for (int group = 1; group <= 102; ++group) {
        SCOPED_TRACE(group);
        const std::string text = formatter.FormatNumber(std::pow(1000.0, group), 1);
        ASSERT_EQ(text[0], '1');
        ASSERT_TRUE(std::isalpha(static_cast<unsigned char>(text[1])));
    }
}

TEST(AANotationNumberFormatterTest, SettingsAndLowerCase) {
    AANotationNumberFormatter formatter;
    EXPECT_EQ(formatter.FractionalDigits(), 1);
    EXPECT_TRUE(formatter.UpperCase());
    // The explicit case wins over the stored setting, which is still upper case here.
    EXPECT_EQ(formatter.FormatNumber(1234, 0, false), "1k");
    EXPECT_EQ(formatter.FormatNumber(1e15, 1, false), "1aa");
    EXPECT_EQ(formatter.FormatNumber(1e93, 1, false), "1ba");

    formatter.SetUpperCase(false);
    formatter.SetFractionalDigits(2);
    EXPECT_EQ(formatter.FormatNumber(1234.0), "1.23k");
    // Zero is a real request for no decimals; only a negative count falls back to the stored 2.
    EXPECT_EQ(formatter.FormatNumber(1234.0, 0), "1k");
}

TEST(AANotationNumberFormatterTest, EveryNumericTypeGoesThroughDouble) {
    const BaseNumberFormatter& formatter = AANotationNumberFormatter::Default();
    EXPECT_EQ(&AANotationNumberFormatter::Default(), &formatter);
    EXPECT_EQ(formatter.FormatNumber(std::int16_t{-1234}), "-1.2K");
    EXPECT_EQ(formatter.FormatNumber(std::uint16_t{65535}), "65.5K");
    EXPECT_EQ(formatter.FormatNumber(1234567, 2), "1.23M");
    EXPECT_EQ(formatter.FormatNumber(4000000000u), "4B");
    EXPECT_EQ(formatter.FormatNumber(std::int64_t{-5'000'000'000'000}), "-5T");
    // 2^64 - 1 becomes about 1.8447e19 as a double, which is 18.447 in group 6, hence 18.4AB.
    EXPECT_EQ(formatter.FormatNumber(std::numeric_limits<std::uint64_t>::max()), "18.4AB");
    EXPECT_EQ(formatter.FormatNumber(2.5f), "2.5");
}

// These values must be answered before the group is computed, since converting an infinite or NaN
// quotient to int is undefined.
TEST(AANotationNumberFormatterTest, NonFiniteValuesReadAsWords) {
    const AANotationNumberFormatter formatter;
    EXPECT_EQ(formatter.FormatNumber(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(formatter.FormatNumber(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(formatter.FormatNumber(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

}  // namespace
}  // namespace Loomwork
