/*
 * Cuts, parses, reverses, recases and colours UTF-8 text. The number parsers share local helpers
 * that return an optional, so the public methods merely choose between the value and the caller's
 * default. The FormatColored overloads first wrap their texts in colour tags and then hand the
 * finished runs to one composite format step. No state is kept between calls, but ToUpperFirst
 * depends on the process's current culture.
 */
#include "extensions/core/string_extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include <utf8.h>

#include "extensions/core/color_extensions.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/format.h"

namespace Tarn::Extensions {

namespace {

// The range '\t' to '\r' holds tab, line feed, vertical tab, form feed and carriage return. Unlike
// std::isspace, this ignores the locale and accepts the negative char values that UTF-8 bytes can
// have.
bool IsAsciiWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's text, valid only as long as that text; white space alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole number with an optional sign, in [min, max].
std::optional<std::int64_t> ParseInteger(std::optional<std::string_view> str, std::int64_t min,
                                         std::int64_t max) {
    if (!str) {
        return std::nullopt;
    }
    std::string_view text = Trimmed(*str);
    // std::from_chars takes a leading "-" but no "+", so the plus is removed by hand. The second
    // check is needed because "+-1" would otherwise become "-1" and parse.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "1.0" stops parsing at the point. The bounds
    // serve the narrower types: "70000" fits 64 bits but exceeds 65535.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min
        || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseSingle(std::optional<std::string_view> str) {
    if (!str) {
        return std::nullopt;
    }
    std::string_view text = Trimmed(*str);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        return negative ? -std::numeric_limits<float>::infinity()
                        : std::numeric_limits<float>::infinity();
    }
    if (text == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Group separators may stand anywhere in the whole part.
    std::string digits;
    // With no point or exponent, find_first_of gives npos and the whole text counts as the whole
    // part. In "1,000.5" wholeEnd is 5, so the comma at 1 is dropped; a comma in first place or
    // after the point stays and is refused by the filter below.
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(i < wholeEnd && text[i] == ',' && i > 0)) {
            digits += text[i];
        }
    }
    // std::from_chars also reads "inf" and "nan" in any letter case; this filter leaves only the
    // spellings matched above.
    const bool plainNumber = std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    });
    // The sign was already taken, so a second one is malformed: without this check "--1" would
    // give 1. A sign within an exponent, as in "1e-3", still passes.
    if (digits.empty() || !plainNumber || digits.front() == '-' || digits.front() == '+') {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for float, such as "1e50", ends here as an error and not as infinity.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// UTF-16 writes a code point above U+FFFF as a high unit from this range followed by a low unit
// from the next function's range.
bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string FormatRuns(std::string_view str, std::span<const std::string> runs) {
    std::vector<Runtime::FormatArg> args;
    args.reserve(runs.size());
    for (const std::string& run : runs) {
        args.push_back(Runtime::FormatArg::From(run));
    }
    return Runtime::FormatComposite(nullptr, str, args);
}

}  // namespace

std::string StringExtensions::RemoveLastPathComponent(std::string_view str) {
    if (str.size() > 1) {
        // Starting at size - 2 passes over the final character, so in "a/b/" the slash at 1 is
        // found. The length test above keeps that subtraction from wrapping. A slash at 0 has
        // nothing before it and gives the empty text.
        const std::size_t slash = str.rfind('/', str.size() - 2);
        if (slash != std::string_view::npos && slash > 0) {
            return std::string(str.substr(0, slash));
        }
    }
    return {};
}

float StringExtensions::ParseFloat(std::optional<std::string_view> str, float defaultValue) {
    return ParseSingle(str).value_or(defaultValue);
}

int StringExtensions::ParseInt(std::optional<std::string_view> str, int defaultValue) {
    const auto value =
        ParseInteger(str, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return value ? static_cast<int>(*value) : defaultValue;
}

std::uint16_t StringExtensions::ParseUShort(std::optional<std::string_view> str,
                                            std::uint16_t defaultValue) {
    // Parsing in 64 bits lets "-0" through as 0, while "-1" is read and then refused by the lower
    // bound.
    const auto value = ParseInteger(str, 0, std::numeric_limits<std::uint16_t>::max());
    return value ? static_cast<std::uint16_t>(*value) : defaultValue;
}

// Only surrogate pairs are kept together; a separate combining mark ends up before its base
// letter. The utf8 conversions throw on malformed UTF-8.
std::string StringExtensions::Reverse(std::string_view str) {
    std::u16string units;
    utf8::utf8to16(str.begin(), str.end(), std::back_inserter(units));
    std::reverse(units.begin(), units.end());
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        // Reversal turns each pair into low, high, which cannot be converted back to UTF-8. For
        // "a😀" the reversed units are DE00 D83D 0061, and the swap restores D83D DE00; the extra
        // step then passes over the repaired pair.
        if (IsLowSurrogate(units[i]) && IsHighSurrogate(units[i + 1])) {
            std::swap(units[i], units[i + 1]);
            ++i;
        }
    }
    std::string reversed;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(reversed));
    return reversed;
}

std::string StringExtensions::ToUpperFirst(std::string_view str) {
    // This also ensures that there is a character to step over, since utf8::next throws at the end
    // of the text.
    if (Trimmed(str).empty()) {
        return std::string(str);
    }
    auto next = str.begin();
    // The step covers a whole code point, so "é" is cut after its two bytes and not between them.
    utf8::next(next, str.end());
    const auto firstLength = static_cast<std::size_t>(next - str.begin());
    return Runtime::CultureInfo::CurrentCulture()->ToUpper(str.substr(0, firstLength))
           + std::string(str.substr(firstLength));
}

std::string StringExtensions::ColorizeRich(std::string_view str, const Engine::Color& color) {
    return "<color=" + ColorExtensions::ToHex(color) + ">" + std::string(str) + "</color>";
}

std::string StringExtensions::FormatColored(std::string_view str, std::string_view value,
                                            const Engine::Color& color) {
    // The local array keeps the finished run alive while FormatRuns reads it through a span.
    const std::string runs[] = {ColorizeRich(value, color)};
    return FormatRuns(str, runs);
}

std::string StringExtensions::FormatColored(std::string_view str, std::string_view first,
                                            const Engine::Color& firstColor,
                                            std::string_view second,
                                            const Engine::Color& secondColor) {
    const std::string runs[] = {ColorizeRich(first, firstColor), ColorizeRich(second, secondColor)};
    return FormatRuns(str, runs);
}

std::string StringExtensions::FormatColored(std::string_view str, std::string_view first,
                                            const Engine::Color& firstColor,
                                            std::string_view second,
                                            const Engine::Color& secondColor,
                                            std::string_view third,
                                            const Engine::Color& thirdColor) {
    const std::string runs[] = {ColorizeRich(first, firstColor), ColorizeRich(second, secondColor),
                                ColorizeRich(third, thirdColor)};
    return FormatRuns(str, runs);
}

std::string
StringExtensions::FormatColored(std::string_view str,
                                std::span<const std::pair<std::string, Engine::Color>> args) {
    if (args.empty()) {
        return std::string(str);
    }
    std::vector<std::string> runs;
    runs.reserve(args.size());
    for (const auto& [text, color] : args) {
        runs.push_back(ColorizeRich(text, color));
    }
    return FormatRuns(str, runs);
}

// The result refers to one of the arguments, so a string built just for the call must not be used
// after the full expression ends.
const std::string& StringExtensions::GetCountedString(long long count, const std::string& one,
                                                      const std::string& many,
                                                      const std::string& more) {
    // The remainder keeps the sign of count, so a negative count matches none of the ranges and
    // reaches the last return.
    const long long r100 = count % 100;
    const long long r10 = count % 10;
    // This must precede the last-digit tests: 112 leaves 12 and gives `more`, though its last
    // digit 2 would give `many`. 5 is not in this range but gets `more` at the end.
    if (r100 >= 6 && r100 <= 19) {
        return more;
    }
    if (r10 == 1) {
        return one;
    }
    if (r10 >= 2 && r10 <= 4) {
        return many;
    }
    return more;
}

}  // namespace Tarn::Extensions
