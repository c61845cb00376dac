#pragma once

// The older cloud-save layout in the collection "Game Saves": objects named after a 36-character
// save id (a hyphenated GUID): "<id>-header" and "<id>-block-<i>". The header's value holds
// "Id", "BlocksCount", "Compression" (empty or "gz.base64") and "Metadata".

#include <string>
#include <string_view>

namespace Loomwork::Nakama::CloudSave::Migrations {

class LegacySaveUtils {
public:
    static constexpr std::size_t IdLength = 36;

    // "<id>-<name>" or "<id>-<name>-<index>"; on failure the id and name are empty and the
    // index -1.
    static bool ParseStorageKey(std::string_view key, std::string& id, std::string& name,
                                int& index);
    static std::string GetBlockStorageKey(std::string_view id, int index);
    static bool IsHeaderStorageKey(std::string_view key);
};

}  // namespace Loomwork::Nakama::CloudSave::Migrations
