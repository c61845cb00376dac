#pragma once

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The animal kinds: the key of animal products, farms and animal points.
enum class AIAnimalType : std::int32_t {
    None = -1,
    Boar = 0,
    Sheep = 1,
    Chicken = 2,
    Alpaca = 3,
    BlackChicken = 4,
    WildBoar = 5,
    Fluffy = 6,
    Rabbit = 7,
    Camel = 8,
};
RUNTIME_TYPE_NAME(AIAnimalType, "Game.AIAnimalType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AIAnimalType);

}  // namespace Game
