#pragma once

// Helpers on texts (UTF-8): path trimming, number parsing, reversing, casing, rich-text colour
// runs and plural words.
//
// Numbers are parsed by the invariant culture's rules, whatever the device's language: leading
// and trailing white space, a leading sign, and for floats "." as the decimal point, "," group
// separators in the whole part, an exponent, "Infinity", "-Infinity" and "NaN". A missing or
// malformed text, or a number out of the type's range, gives the default value.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/color.h"

namespace Tarn::Extensions {

class StringExtensions {
public:
    StringExtensions() = delete;

    // The text before its last "/" (a trailing "/" skipped); empty when no earlier "/" is left:
    // "a/b/c" gives "a/b", "a/b/" gives "a", "/a" and "abc" give "".
    static std::string RemoveLastPathComponent(std::string_view str);

    static float ParseFloat(std::optional<std::string_view> str, float defaultValue = 0);
    static int ParseInt(std::optional<std::string_view> str, int defaultValue = 0);
    static std::uint16_t ParseUShort(std::optional<std::string_view> str,
                                     std::uint16_t defaultValue = 0);

    // The text's 16-bit units in reverse order; a surrogate pair stays whole, since UTF-8 cannot
    // hold half of one.
    static std::string Reverse(std::string_view str);

    // The first character upper-cased by the current culture; empty and white-space-only texts
    // unchanged.
    static std::string ToUpperFirst(std::string_view str);

    // "<color=#RRGGBBAA>" + str + "</color>".
    static std::string ColorizeRich(std::string_view str, const Engine::Color& color);

    // `str` as a composite format whose items {0}, {1}, ... are the texts in their colours.
    static std::string FormatColored(std::string_view str, std::string_view value,
                                     const Engine::Color& color);
    static std::string FormatColored(std::string_view str, std::string_view first,
                                     const Engine::Color& firstColor, std::string_view second,
                                     const Engine::Color& secondColor);
    static std::string FormatColored(std::string_view str, std::string_view first,
                                     const Engine::Color& firstColor, std::string_view second,
                                     const Engine::Color& secondColor, std::string_view third,
                                     const Engine::Color& thirdColor);
    // No pairs: `str` unchanged, its braces not read as items.
    static std::string FormatColored(std::string_view str,
                                     std::span<const std::pair<std::string, Engine::Color>> args);

    // The plural word of Slavic languages for `count`: `one` for 1, 21, 101, ...; `many` for
    // 2-4, 22-24, ...; `more` for 5-20, 25-30, ..., 0 and every negative count.
    static const std::string& GetCountedString(long long count, const std::string& one,
                                               const std::string& many, const std::string& more);
};

}  // namespace Tarn::Extensions
