/*
 * Checks composite formatting: text with items such as "{0,8:F2}" whose arguments are inserted,
 * aligned and formatted. Most tests hand a table of actual and expected strings to ExpectAll.
 * Malformed input has its own table of error messages, and the last tests cover custom formatters
 * and the FormatArg they receive. The sample types stand in a namespace of their own, outside
 * Runtime, so that printing user-defined types is exercised from outside the library.
 */
#include "platform/runtime/format.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace FormatSample {

// Its ToString takes no format, so "{0}" and "{0:X2}" print the same text.
struct Named {
    std::string ToString() const { return "named"; }
};

enum class Color {
    Red,
    Green
};

// Stands beside the enum because an enum can have no members; argument-dependent lookup finds it
// through Color's namespace.
std::string ToString(Color color) {
    return color == Color::Red ? "Red" : "Green";
}

// Receives the item's format string.
struct Tagged {
    // An item without a format passes an empty one, which gives "tag:" with nothing after it.
    std::string ToString(std::string_view format) const { return "tag:" + std::string(format); }
};

}  // namespace FormatSample

namespace Runtime {
namespace {

struct Case {
    std::string actual;
    std::string expected;
};

// Uses EXPECT rather than ASSERT, so one wrong case doesn't hide the rest. The index in the
// message counts from 0 and is the only link back to a row, since the table holds finished
// strings.
void ExpectAll(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

TEST(Format, PlaceholderFormsAlignmentAndEscapes) {
    // A positive width pads on the left and a negative one on the right; a longer text is never
    // cut, so "abcd" survives width 2. The format applies before the padding: 3.14159 under F2 is
    // "3.14", four characters, and width 8 adds four spaces. In "{{{0}}}" the outer pairs are
    // escaped braces and the inner pair is the item. A null C string prints as nothing.
    ExpectAll({
        {Format("Add module {0}", "Storage"), "Add module Storage"},
        {Format("{1}-{0}-{1}", 1, 2), "2-1-2"},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,2}]", "abcd"), "[abcd]"},
        {Format("[{0,8:F2}]", 3.14159), "[    3.14]"},
        {Format("[{0, -6:D2}]", 7), "[07    ]"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("a}}b{{c"), "a}b{c"},
        {Format("no items"), "no items"},
        {Format("{0}", std::string("text")), "text"},
        {Format("{0}", std::string_view("view")), "view"},
        {Format("{0}", static_cast<const char*>(nullptr)), ""},
        {Format("{0}{1}", true, false), "TrueFalse"},
        {Format("{0}", 'x'), "x"},
    });
}

TEST(Format, ObjectsPrintThroughTheirToString) {
    // Covers a member without a format, a free function for an enum, and a member that receives
    // the format.
    ExpectAll({
        {Format("{0}", FormatSample::Named{}), "named"},
        {Format("{0:X2}", FormatSample::Named{}), "named"},  // a plain ToString ignores the format
        {Format("{0}/{1}", FormatSample::Color::Green, FormatSample::Color::Red), "Green/Red"},
        {Format("{0:o}", FormatSample::Tagged{}), "tag:o"},
        {Format("{0}", FormatSample::Tagged{}), "tag:"},
    });
}

TEST(Format, IntegerFormats) {
    // D counts digits without the sign, so -7 under D3 is "-007". X shows a negative number in
    // two's complement at the width of its own type: four digits for int16, eight for int, sixteen
    // for int64. G rounds to significant digits, and a carry can change the exponent: -999 to two
    // digits becomes -1000, printed as "-1e+03".
    ExpectAll({
        {Format("{0}", -42), "-42"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:d5}", 42u), "00042"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x4}", 255), "00ff"},
        {Format("{0:X2}", std::uint8_t{10}), "0A"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", std::int16_t{-2}), "FFFE"},
        {Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N}", -1234), "-1,234.00"},
        {Format("{0:F}", 5), "5.00"},
        {Format("{0:F0}", 5), "5"},
        {Format("{0:P0}", 3), "300 %"},
        {Format("{0:P1}", 0), "0.0 %"},
        {Format("{0:G}", 12345), "12345"},
        {Format("{0:G3}", 12345), "1.23E+04"},
        {Format("{0:G3}", 12355), "1.24E+04"},
        {Format("{0:g2}", -999), "-1e+03"},
    });
}

TEST(Format, FloatingPointFormats) {
    // Several rows depend on the binary value, not the decimal literal. 0.125 is an exact tie and
    // goes to the even "0.12", while 2.675 is stored slightly below and gives "2.67". 12.345 is
    // stored slightly above, so its percentage is "1,235 %" and not the even 1,234.
    ExpectAll({
        // General: the shortest text that reads back, scientific beyond the type's digits.
        {Format("{0}", 1.5), "1.5"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 100.0), "100"},
        {Format("{0}", -60.0), "-60"},
        {Format("{0}", 1.0 / 3), "0.3333333333333333"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", 1e16), "10000000000000000"},
        {Format("{0}", 1e17), "1E+17"},
        {Format("{0}", 1.2345e20), "1.2345E+20"},
        {Format("{0}", std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
        {Format("{0}", 5e-324), "5E-324"},
        {Format("{0}", 0.0), "0"},
        {Format("{0}", -0.0), "-0"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1e8f), "100000000"},
        {Format("{0}", 1e9f), "1E+09"},
        {Format("{0:G5}", 12345.678), "12346"},
        {Format("{0:G3}", 12345.678), "1.23E+04"},
        {Format("{0:g3}", 0.000012345), "1.23e-05"},
        {Format("{0:G4}", 1.5), "1.5"},
        // Fixed and number: exact value, halves to even.
        {Format("{0:F2}", 0.125), "0.12"},
        {Format("{0:F2}", 0.375), "0.38"},
        {Format("{0:F2}", 2.675), "2.67"},
        {Format("{0:F0}", 2.5), "2"},
        {Format("{0:F0}", 3.5), "4"},
        {Format("{0:F}", -1.005), "-1.00"},
        {Format("{0:F1}", 1e20), "100000000000000000000.0"},
        {Format("{0:N}", 1234567.891), "1,234,567.89"},
        {Format("{0:N1}", -1234.56), "-1,234.6"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N3}", 0.5f), "0.500"},
        // Percent: "n %", the point moved on the exact digits.
        {Format("{0:P0}", 0.5), "50 %"},
        {Format("{0:P}", 0.5), "50.00 %"},
        {Format("{0:P1}", 0.1234), "12.3 %"},
        {Format("{0:P0}", 12.345), "1,235 %"},
        {Format("{0:P0}", 0.005), "1 %"},  // 0.5000000000000000104 %
        {Format("{0:P0}", -0.25), "-25 %"},
        {Format("{0:P2}", 0.00001), "0.00 %"},
        // Digit placeholders: fewest integer digits, shown and optional decimals.
        {Format("{0:0.##}", 2.5), "2.5"},
        {Format("{0:0.##}", 12.0f), "12"},
        {Format("{0:0.##}", 0.125), "0.12"},
        {Format("{0:0.##}", 1.999), "2"},
        {Format("{0:0.##}", -0.5f), "-0.5"},
        {Format("{0:0}", 2.5), "2"},
        {Format("{0:0}", 7), "7"},
        {Format("{0:00.0#}", 3), "03.0"},
        {Format("+{0:0.##}%", 12.346), "+12.35%"},
        // Special values, whatever the format.
        {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
        {Format("{0:F2}", -std::numeric_limits<double>::infinity()), "-Infinity"},
        {Format("{0:N}", std::nan("")), "NaN"},
    });
}

TEST(Format, MalformedCompositesAndMissingArgumentsThrow) {
    struct ErrorCase {
        std::string_view composite;
        std::string_view messagePart;
    };

    // Offsets count from 0 and point at the character where parsing stopped, or at the end of the
    // text for an unclosed item. In "{1000000}" the seventh digit, at offset 7, is the one
    // refused. The rows after it parse as items and fail later, on the argument index or the
    // format itself.
    const ErrorCase cases[] = {
        {"{0", "Format item not closed at offset 2."},
        {"{0:F2", "Format item not closed at offset 5."},
        {"a}b", "Unexpected '}' outside a format item at offset 1."},
        {"{0}}", "Unexpected '}' outside a format item at offset 3."},
        {"{}", "Expected a digit at offset 1."},
        {"{x}", "Expected a digit at offset 1."},
        {"{0,}", "Expected a digit at offset 3."},
        {"{0 x}", "Expected '}', ',' or ':' at offset 3."},
        {"{0:{}", "Unexpected '{' in a format string at offset 3."},
        {"{1000000}", "Number too large at offset 7."},
        {"{1}", "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list."},
        {"{0:D}", "Format specifier was invalid."},  // D is for integers only
        {"{0:Q}", "Format specifier was invalid."},
        {"{0:F100}", "Format specifier was invalid."},
        {"{0:#.00}", "Format specifier was invalid."},
    };
    for (const ErrorCase& errorCase : cases) {
        try {
            // One double is the only argument, so index 1 is out of range and the integer-only D
            // doesn't apply.
            Format(errorCase.composite, 1.5);
            // Reached only when Format returned normally. An exception of another type isn't
            // caught here and fails the whole test.
            ADD_FAILURE() << errorCase.composite << " did not throw";
        } catch (const FormatException& error) {
            // Searches for a part of the message, so text around it doesn't matter.
            EXPECT_NE(error.Message().find(errorCase.messagePart), std::string::npos)
                << errorCase.composite << ": " << error.Message();
        }
    }
}

// Formats numbers under "N" with a suffix and leaves everything else to the standard formatting.
class SuffixFormatter : public ICustomFormatter {
public:
    // Returning nullopt hands the argument back to the standard formatting.
    std::optional<std::string> Format(std::string_view format,
                                      const FormatArg& arg) const override {
        // Recorded before the decision, so declined arguments are listed too.
        seen.emplace_back(format);
        if (format != "N" || !arg.IsNumber()) {
            return std::nullopt;
        }
        // No padding here: the item's width is applied afterwards to whatever this returns.
        return FormatValue(arg.AsDouble(), "F1") + "k";
    }

    // Mutable because the overridden Format is const.
    mutable std::vector<std::string> seen;
};

TEST(Format, CustomFormatterGetsTheFirstChanceAtEachArgument) {
    SuffixFormatter formatter;
    // 2.25 under F1 is a tie and rounds to the even "2.2"; with the suffix it has four characters,
    // which width 6 pads by two. "text" also has the format N but isn't a number, so it is
    // declined and printed as it stands.
    EXPECT_EQ(Format(formatter, "[{0,6:N}] {1:N} {2:D2} {3}", 2.25, "text", 7, true),
              "[  2.2k] text 07 True");
    // One call for each argument, in order, with an empty string where the item has no format.
    EXPECT_EQ(formatter.seen, (std::vector<std::string>{"N", "N", "D2", ""}));
}

TEST(Format, FormatArgExposesTheValueToFormatters) {
    std::int16_t shortValue = -3;
    FormatArg arg = FormatArg::From(shortValue);
    EXPECT_EQ(arg.Kind(), FormatArgKind::Signed);
    EXPECT_EQ(arg.Signed(), -3);
    // The size is in bytes and is that of the original int16, not of a widened integer.
    EXPECT_EQ(arg.IntegerSize(), 2);
    EXPECT_EQ(arg.AsDouble(), -3.0);
    EXPECT_FALSE(FormatArg::From("text").IsNumber());
    // Asking text for a number throws instead of yielding a default value.
    EXPECT_THROW(FormatArg::From("text").AsDouble(), InvalidCastException);
    // FormatValue takes the bare format, without braces or an index.
    EXPECT_EQ(FormatValue(0.5, "P0"), "50 %");
}

}  // namespace
}  // namespace Runtime
