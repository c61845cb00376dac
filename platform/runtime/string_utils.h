#pragma once

// Tests on texts that game data uses everywhere.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Runtime {

// True for an empty text or one made only of white space.
inline bool IsNullOrWhiteSpace(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace Runtime
