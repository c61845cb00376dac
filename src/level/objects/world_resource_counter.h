#pragma once

// A storage counter standing in the world (over a storehouse or a building) rather than on the
// HUD; it counts as its base does.

#include "production/resource_indicator.h"

namespace Game {

class WorldResourceCounter final : public ResourceCounter {};

RUNTIME_TYPE_NAME(WorldResourceCounter, "Game.WorldResourceCounter");

}  // namespace Game
