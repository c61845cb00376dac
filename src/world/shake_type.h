#pragma once

// The kinds of camera shake; scenes store them by number.

#include <cstdint>

#include "platform/runtime/enum_traits.h"

namespace Game {

enum class ShakeType : std::int32_t {
    None = -1,
    Default = 0,
    CrystalPortal = 1,
    GolemStep = 2,
    FatmanAway = 3,
    Boss = 4,
    Tank = 5,
    BathyscapheDepth = 6,
    AnimalFormIn = 7,
};
RUNTIME_TYPE_NAME(ShakeType, "Game.ShakeType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ShakeType);

}  // namespace Game
