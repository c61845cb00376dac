#pragma once

// The characters the wardrobe dresses: the key of outfit settings and saved outfit records.
// None also stands for several characters where an item belongs to more than one.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class WardrobeCharacterType : std::int32_t {
    None = 0,
    Hero = 1,
    Princess = 2,
};
RUNTIME_TYPE_NAME(WardrobeCharacterType, "Game.WardrobeCharacterType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(WardrobeCharacterType);

}  // namespace Game
