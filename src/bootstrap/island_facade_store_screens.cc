#include "bootstrap/island_facade_store_screens.h"

#include <utility>

#include "bootstrap/island_game_event_reward_screens.h"

namespace Game {

bool IslandFacadeStoreScreens::ShowChestLoot(const FacadeStoreChestReveal& reveal,
                                             std::function<void()> continued) {
    ShowGivenChestLoot(reveal.product, reveal.chestId, reveal.placement, reveal.titleKey,
                       std::move(continued));
    return true;
}

}  // namespace Game
