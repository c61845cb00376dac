#pragma once

// The storage ids of the player: "PlayerStorage" for everything the hero carries and owns, and
// one storage per liquid resource ("Player" + the liquid's name + "LiquidCollectorStorage").

#include <string>
#include <string_view>

#include "resources/resource_type.h"

namespace Game {

class PlayerStorage {
public:
    static constexpr std::string_view kPlayerStorageId = "PlayerStorage";

    // True for "PlayerStorage" and for each liquid's player storage id.
    static bool IsPlayerStorage(std::string_view storageId);

    // The player storage that holds `type`: the liquid's own storage, else "PlayerStorage".
    static std::string GetStorageByResourceType(ResourceType type);

    // The id of the liquid storage of `type`: the table's id for a liquid, and for any other type
    // (or with `shouldForceCreateKey`) the id composed the same way.
    static std::string GetLiquidStoreKey(ResourceType type, bool shouldForceCreateKey = false);
};

}  // namespace Game
