/*
 * Builds the ids of the player's storages and recognises them again. A resource type becomes an id
 * through one composing helper, and a cached table of the liquids' ids lets IsPlayerStorage match
 * by text. Both lookups share that table, which is filled on first use.
 */
#include "save/player_storage.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "save/liquid_resources.h"

namespace Game {

namespace {

std::string LiquidStoreKey(ResourceType type) {
    return "Player" + Runtime::EnumName(type) + "LiquidCollectorStorage";
}

// (liquid, storage id), built once from the liquid list.
const std::vector<std::pair<ResourceType, std::string>>& LiquidStoreKeys() {
    // The static is initialised once, on the first call, so a liquid list that changed later would
    // not show up here.
    static const auto keys = [] {
        std::vector<std::pair<ResourceType, std::string>> table;
        for (ResourceType type : LiquidResources::LiquidTypes()) {
            table.emplace_back(type, LiquidStoreKey(type));
        }
        return table;
    }();
    return keys;
}

}  // namespace

bool PlayerStorage::IsPlayerStorage(std::string_view storageId) {
    if (storageId == kPlayerStorageId) {
        return true;
    }
    const auto& keys = LiquidStoreKeys();
    return std::any_of(keys.begin(), keys.end(),
                       [storageId](const auto& entry) { return entry.second == storageId; });
}

std::string PlayerStorage::GetStorageByResourceType(ResourceType type) {
    return LiquidResources::IsLiquid(type) ? GetLiquidStoreKey(type)
                                           : std::string(kPlayerStorageId);
}

std::string PlayerStorage::GetLiquidStoreKey(ResourceType type, bool shouldForceCreateKey) {
    // Forcing skips only the table search; Lava gives "PlayerLavaLiquidCollectorStorage" on either
    // path.
    if (!shouldForceCreateKey) {
        for (const auto& [liquid, key] : LiquidStoreKeys()) {
            if (liquid == type) {
                return key;
            }
        }
    }
    return LiquidStoreKey(type);
}

}  // namespace Game
