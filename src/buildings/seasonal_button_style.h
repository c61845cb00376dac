#pragma once

// The seasonal looks of the world buttons that come in one template per season (the resource
// seller's button, the free-and-paid offer's widget). Data files name a look by its member name.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class SeasonalButtonStyle : std::int32_t {
    Default = 0,
    XMas = 1,
    Lunar = 2,
    Valentine = 3,
    Halloween = 4,
    Easter = 5,
    Sakura = 6,
    July4 = 7,
    HW24 = 8,
    Xmas24 = 9,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(SeasonalButtonStyle);
RUNTIME_TYPE_NAME(SeasonalButtonStyle, "Game.SeasonalButtonStyle");

}  // namespace Game
