#pragma once

// The occasions on which the world asks the live events for event resources.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class GameEventResourceSource : std::int32_t {
    None = 0,
    ResourceEmitter = 1,
    Resource = 2,
    SpawnPoint = 3,
    Enemy = 4,
    PortTrade = 5,
    Hunt = 6,
    DungeonCrate = 7,
    DungeonChest = 8,
    EnemyBoss = 9,
};

RUNTIME_TYPE_NAME(GameEventResourceSource, "Game.GameEventResourceSource");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameEventResourceSource);

}  // namespace Game
