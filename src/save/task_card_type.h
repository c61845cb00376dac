#pragma once

// The kinds of the HUD's task cards: the save remembers which kind of additional card has the
// focus.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class TaskCardType : std::int32_t {
    Mission = 0,
    Quest = 1,
    SideMission = 2,
    RegattaMission = 3,
    None = -1,
};

RUNTIME_TYPE_NAME(TaskCardType, "Game.TaskCardType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TaskCardType);

}  // namespace Game
