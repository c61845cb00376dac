#pragma once

// The themed stores' screens on the island: a revealed chest opens on the chest loot screen. The
// reward preview and the store's exchange screen are not there yet.

#include <functional>

#include "offers/themed_store/facade_store_screens.h"

namespace Game {

class IslandFacadeStoreScreens : public FacadeStoreScreens {
public:
    bool ShowChestLoot(const FacadeStoreChestReveal& reveal,
                       std::function<void()> continued) override;
};

}  // namespace Game
