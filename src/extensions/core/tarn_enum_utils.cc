/*
 * Reads decimal text as a 32-bit integer in one parser that reports errors by return value.
 * ParseInt turns each kind of error into its own exception, while TryParseInt folds both into an
 * empty optional.
 */
#include "extensions/core/tarn_enum_utils.h"

#include <limits>

#include "platform/runtime/exception.h"

namespace Tarn {
namespace {

enum class ParseError {
    None,
    Format,
    Overflow,
};

constexpr bool IsNameWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Decimal integer text as the platform's integer parser reads it: white space around, an
// optional sign, then one or more digits. The whole text is checked before the range.
ParseError Parse(std::string_view text, std::int32_t& number) {
    while (!text.empty() && IsNameWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNameWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // Takes one sign at most; in "- 1" the space that follows is not a digit, so the text is a
    // format error.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return ParseError::Format;
    }
    // 2147483648, the magnitude of the smallest int32; 64 bits hold it and its negation.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool overflow = false;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return ParseError::Format;
        }
        // Past the limit the digits are no longer added up, so magnitude cannot overflow, but they
        // are still checked: "99999999999x" is a format error, not an overflow.
        if (!overflow) {
            magnitude = magnitude * 10 + (c - '0');
            overflow = magnitude > kLimit;
        }
    }
    // Negative text may reach 2147483648, positive text only 2147483647.
    if (overflow || magnitude > kLimit - (negative ? 0 : 1)) {
        return ParseError::Overflow;
    }
    number = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return ParseError::None;
}

}  // namespace

std::int32_t EnumUtils::ParseInt(std::string_view text) {
    std::int32_t number = 0;
    switch (Parse(text, number)) {
    case ParseError::Format:
        throw Runtime::FormatException("Input string was not in a correct format.");
    case ParseError::Overflow:
        throw Runtime::OverflowException("Value was either too large or too small for an Int32.");
    case ParseError::None:
        break;
    }
    return number;
}

std::optional<std::int32_t> EnumUtils::TryParseInt(std::string_view text) {
    std::int32_t number = 0;
    return Parse(text, number) == ParseError::None ? std::optional(number) : std::nullopt;
}

}  // namespace Tarn
