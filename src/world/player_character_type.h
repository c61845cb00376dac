#pragma once

// The hero's variants: the level root names the one it creates, the hero's factory keys its
// templates by it.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class PlayerCharacterType : std::int32_t {
    Default = 0,
    CreativeBathiscaphe = 1,
    CreativePlumbing = 2,
};
RUNTIME_TYPE_NAME(PlayerCharacterType, "Game.PlayerCharacterType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PlayerCharacterType);

}  // namespace Game
