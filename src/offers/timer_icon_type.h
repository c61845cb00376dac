#pragma once

// The kinds of HUD timer icons that running timed offers and the water workers show.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class TimerIconType : std::int32_t {
    None = -1,
    PlayerBoost = 0,
    Pet = 1,
    Timer = 2,
    Backpack = 3,
    Vip = 4,
    WarerWorker = 5,
    AnimalForm = 6,
};
RUNTIME_TYPE_NAME(TimerIconType, "Game.TimerIconType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TimerIconType);

}  // namespace Game
