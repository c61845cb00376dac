#include "bootstrap/island_world_object_services.h"

#include "level/objects/world_control_buttons.h"

namespace Game {

std::shared_ptr<IWorldControlButton>
IslandWorldObjectServices::CreateShipButton(ShipButton kind, TradePortOrderContainer& berth) {
    return CreateShipControl(kind, berth);
}

std::shared_ptr<IWorldControlButton>
IslandWorldObjectServices::CreateFishLock(Engine::Transform& fish, int level) {
    return CreateFishLockControl(fish, level);
}

}  // namespace Game
