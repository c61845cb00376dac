/*
 * Writes versions as four joined numbers and parses texts of two to four parts.
 */
#include "host/framework/version.h"

#include <charconv>

namespace Loomwork {

std::string Version::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build) + "."
           + std::to_string(revision);
}

std::optional<VersionText> ParseVersionText(std::string_view text) {
    // Parts left out keep -1: "1.52" gives 1, 52, -1, -1.
    int parts[4] = {-1, -1, -1, -1};
    int count = 0;
    while (true) {
        std::size_t point = text.find('.');
        std::string_view part = text.substr(0, point);
        // Refuses a fifth part and empty parts, as in "1..2" or "1.".
        if (count == 4 || part.empty()) {
            return std::nullopt;
        }
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[count]);
        // Refuses overflow, trailing characters as in "5a", and the minus sign that from_chars
        // accepts.
        if (error != std::errc() || end != part.data() + part.size() || parts[count] < 0) {
            return std::nullopt;
        }
        ++count;
        if (point == std::string_view::npos) {
            break;
        }
        text.remove_prefix(point + 1);
    }
    if (count < 2) {
        return std::nullopt;
    }
    return VersionText{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Loomwork
