#pragma once

// The world objects' services of the island game: the trade berths' ship buttons and the lock
// labels of fish above the player's fisher level, from their factories (none while the level
// has no such factory). The rest keeps the base's answers until their features are built.

#include <memory>

#include "level/objects/world_object_services.h"

namespace Game {

class IslandWorldObjectServices : public WorldObjectServices {
public:
    std::shared_ptr<IWorldControlButton> CreateShipButton(ShipButton kind,
                                                          TradePortOrderContainer& berth) override;

    std::shared_ptr<IWorldControlButton> CreateFishLock(Engine::Transform& fish,
                                                        int level) override;
};

}  // namespace Game
