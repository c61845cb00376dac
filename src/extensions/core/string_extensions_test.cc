/*
 * Checks the text helpers, together with IsNullOrEmpty from Sunmeadow::Utils and the clock forms
 * of TimeSpanExtensions. Most inputs sit in small tables or lists whose loops print the failing
 * input. S stands for the Tarn class throughout; one test brings the Sunmeadow class of the same
 * name into its own scope, where it hides the Tarn one. The parsing test changes the process-wide
 * culture and holds a ScopedProcessReset while it does.
 */
#include "extensions/core/string_extensions.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/core/sunmeadow_string_extensions.h"
#include "extensions/core/time_span_extensions.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/process_resets.h"

namespace Tarn::Extensions {
namespace {

using S = StringExtensions;

TEST(StringExtensionsTest, RemovingTheLastPathComponent) {
    // "ab/" gives the empty text because the search skips its final slash and finds no other.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c", "a/b"}, {"a/b/", "a"}, {"/a", ""}, {"abc", ""}, {"a", ""}, {"", ""}, {"ab/", ""},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(S::RemoveLastPathComponent(path), expected) << path;
    }
}

TEST(StringExtensionsTest, NumbersParseInTheInvariantCultureOrGiveTheDefault) {
    Runtime::ScopedProcessReset reset;
    // German writes the decimal point as a comma, so this culture would show in the results if the
    // parser used it: "1,5" must give 15, not 1.5.
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture("de-DE"));

    struct Case {
        const char* text;
        float value;
    };

    // The loop passes -1 as the default, so a row expecting -1 is a text that must be refused.
    const Case floats[] = {
        {"1.5", 1.5f}, {" -2.25 ", -2.25f}, {"+3", 3},   {"1,000.5", 1000.5f},
        {"1e3", 1000}, {"1,5", 15},         {"abc", -1}, {"1.5x", -1},
        {"", -1},      {"inf", -1},         {"--1", -1}, {",5", -1},
        {".5", 0.5f},
    };
    for (const Case& c : floats) {
        EXPECT_EQ(S::ParseFloat(c.text, -1), c.value) << c.text;
    }
    EXPECT_EQ(S::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(S::ParseFloat("NaN")));
    EXPECT_EQ(S::ParseFloat(std::nullopt, 7), 7);

    EXPECT_EQ(S::ParseInt(" 42 "), 42);
    // The lowest int must parse, while one past the highest falls back to the default.
    EXPECT_EQ(S::ParseInt("-2147483648"), -2147483648);
    EXPECT_EQ(S::ParseInt("2147483648", -1), -1);
    EXPECT_EQ(S::ParseInt("1.0", -1), -1);
    EXPECT_EQ(S::ParseInt("+-1", -1), -1);
    EXPECT_EQ(S::ParseUShort("65535"), 65535);
    // A minus sign alone is no reason for refusal; the value must be below 0.
    EXPECT_EQ(S::ParseUShort("-0"), 0);
    EXPECT_EQ(S::ParseUShort("-1", 9), 9);
    EXPECT_EQ(S::ParseUShort(std::nullopt, 9), 9);
}

TEST(StringExtensionsTest, ReversingAndUpperCasing) {
    EXPECT_EQ(S::Reverse("abc"), "cba");
    // In UTF-8 "ñ" takes two bytes and the emoji four, so reversing bytes would break both. The
    // emoji is also two 16-bit units, which exercises the repair of surrogate pairs.
    EXPECT_EQ(S::Reverse("añ😀"), "😀ña");
    EXPECT_EQ(S::ToUpperFirst("élan vital"), "Élan vital");
    EXPECT_EQ(S::ToUpperFirst("  "), "  ");
    EXPECT_EQ(S::ToUpperFirst(""), "");
}

TEST(StringExtensionsTest, ColouredFormats) {
    const Engine::Color red{1, 0, 0, 1};
    const Engine::Color white{1, 1, 1, 1};
    EXPECT_EQ(S::ColorizeRich("hi", red), "<color=#FF0000FF>hi</color>");
    EXPECT_EQ(S::FormatColored("Get {0}!", "gold", red), "Get <color=#FF0000FF>gold</color>!");
    // The index in the braces picks the text, not its place in the format, and each text keeps its
    // own colour.
    EXPECT_EQ(S::FormatColored("{1}{0}", "a", red, "b", white),
              "<color=#FFFFFFFF>b</color><color=#FF0000FF>a</color>");
    // Texts that no item names are simply left out.
    EXPECT_EQ(S::FormatColored("{2}", "a", red, "b", red, "c", white),
              "<color=#FFFFFFFF>c</color>");
    EXPECT_EQ(S::FormatColored("{0} {x}", std::span<const std::pair<std::string, Engine::Color>>()),
              "{0} {x}");
    const std::vector<std::pair<std::string, Engine::Color>> pairs{{"x", white}};
    EXPECT_EQ(S::FormatColored("[{0}]", pairs), "[<color=#FFFFFFFF>x</color>]");
}

TEST(StringExtensionsTest, OnlyAMissingOrZeroLengthTextIsNullOrEmpty) {
    using Sunmeadow::Utils::StringExtensions;
    // A space is content here, as nothing is trimmed. The string needs a name because its address
    // is passed.
    const std::string blank = " ";
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(&blank));
}

TEST(StringExtensionsTest, GetCountedStringPicksThePluralForm) {
    // The names differ from the parameters: `few` is passed as `many`, and `many` as `more`.
    const std::string one = "one", few = "few", many = "many";
    for (long long count : {1, 21, 101, 1001}) {
        EXPECT_EQ(StringExtensions::GetCountedString(count, one, few, many), "one") << count;
    }
    for (long long count : {2, 3, 4, 22, 104}) {
        EXPECT_EQ(StringExtensions::GetCountedString(count, one, few, many), "few") << count;
    }
    // 11, 12, 14, 111 and 112 end in digits that would otherwise pick another form, and -1 and -2
    // have negative remainders that match no range.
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

    // Hours and minutes do not wrap at a day or an hour: 1 day 3 hours is 27 hours, and 27 × 60 +
    // 4 = 1624 minutes. Negative spans show as zero, and 999 ms is cut to 0 seconds, not rounded
    // to 1.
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
