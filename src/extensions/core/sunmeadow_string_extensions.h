#pragma once

// The game's own text test.

#include <string>
#include <string_view>

namespace Sunmeadow::Utils {

class StringExtensions {
public:
    StringExtensions() = delete;

    // True for a missing or zero-length text; white space is not empty.
    static bool IsNullOrEmpty(const std::string* value) {
        return value == nullptr || value->empty();
    }

    static bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
};

}  // namespace Sunmeadow::Utils
