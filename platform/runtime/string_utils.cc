/*
 * Trims white space and a leading plus by narrowing the view, then lets from_chars parse what
 * remains.
 */
#include "platform/runtime/string_utils.h"

#include <charconv>
#include <system_error>

namespace Runtime {

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
    const auto blank = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus but no plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and parse as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "4 2" from_chars succeeds but stops after the 4; comparing `end` rejects the rest.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Runtime
