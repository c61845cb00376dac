#pragma once

// Tests on texts that game data uses everywhere.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

// True for an empty text or one made only of white space.
inline bool IsNullOrWhiteSpace(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The text with A to Z turned to a to z (ids and asset names are ASCII).
inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A decimal 32-bit integer with optional white space around it and an optional sign ("+-5" is
// none); none for anything else, a number beyond the range included.
[[nodiscard]] std::optional<std::int32_t> TryParseInt32(std::string_view text);

}  // namespace Runtime
