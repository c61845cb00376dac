#pragma once

// Which enemies a level is loaded with: the island's own, or a special raid's.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class EnemyLevelMode : std::int32_t {
    Default = 0,
    SpecialRaid = 1,
};
RUNTIME_TYPE_NAME(EnemyLevelMode, "Game.EnemyLevelMode");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(EnemyLevelMode);

}  // namespace Game
