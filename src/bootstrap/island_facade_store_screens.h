#pragma once

// The themed stores' screens on the island: a revealed chest opens on the chest loot screen, a
// purchase's own rewards on the reward preview screen and a short purchase on the store's
// exchange screen.

#include <functional>
#include <string>

#include "offers/themed_store/facade_store_screens.h"

namespace Game {

class IslandFacadeStoreScreens : public FacadeStoreScreens {
public:
    bool ShowChestLoot(const FacadeStoreChestReveal& reveal,
                       std::function<void()> continued) override;
    bool ShowStorePreview(const FacadeStorePreview& preview, std::function<void()> closed) override;
    bool ShowExchangeScreen(const std::string& storeId, int value,
                            const GameEventResourceExchangeSettings& rule) override;
};

}  // namespace Game
