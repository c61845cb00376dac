#pragma once

// The whole of a number field's text read as a number, shared by the console's fields and the
// debug panel's: white space at the ends, one leading sign ('+' or '-'), digits and for floats
// one '.' and, unless refused, an exponent. Anything else fails: letters, a second sign, the
// "inf" and "nan" words, hex, an integer beyond 32 bits and a float that is not finite. A failed
// read leaves the value as it was.

#include <cstdint>
#include <string_view>

namespace Halden::DevConsole {

enum class FloatExponent {
    Allowed,
    Refused
};

[[nodiscard]] bool TryParseWholeNumber(std::string_view text, std::int32_t& value);
[[nodiscard]] bool TryParseWholeNumber(std::string_view text, float& value,
                                       FloatExponent exponent = FloatExponent::Allowed);

}  // namespace Halden::DevConsole
