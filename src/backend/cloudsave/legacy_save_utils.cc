/*
 * Splits and builds the object keys of the older save layout. One parser does the splitting, and
 * the header check runs through it, so both accept the same key shapes.
 */
#include "backend/cloudsave/legacy_save_utils.h"

#include <charconv>

namespace Loomwork::Nakama::CloudSave::Migrations {

bool LegacySaveUtils::ParseStorageKey(std::string_view key, std::string& id, std::string& name,
                                      int& index) {
    id.clear();
    name.clear();
    index = -1;
    if (key.size() < IdLength) {
        return false;
    }
    // The search starts at position 36 because the GUID holds hyphens of its own. "<id>-header"
    // ends with index -1, while "<id>-block-3" gives the name "block" and index 3.
    const std::size_t first = key.find('-', IdLength);
    if (first == std::string_view::npos) {
        return false;
    }
    const std::size_t second = key.find('-', first + 1);
    if (second == std::string_view::npos) {
        id = key.substr(0, first);
        name = key.substr(first + 1);
        return true;
    }
    const std::string_view indexText = key.substr(second + 1);
    int parsed = 0;
    const auto [end, error] =
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), parsed);
    // The whole tail must be a number: "3x" or an empty tail is refused before id or name is
    // filled.
    if (indexText.empty() || error != std::errc() || end != indexText.data() + indexText.size()) {
        return false;
    }
    id = key.substr(0, first);
    name = key.substr(first + 1, second - first - 1);
    index = parsed;
    return true;
}

std::string LegacySaveUtils::GetBlockStorageKey(std::string_view id, int index) {
    return std::string(id) + "-block-" + std::to_string(index);
}

bool LegacySaveUtils::IsHeaderStorageKey(std::string_view key) {
    std::string id;
    std::string name;
    int index = -1;
    return ParseStorageKey(key, id, name, index) && name == "header";
}

}  // namespace Loomwork::Nakama::CloudSave::Migrations
