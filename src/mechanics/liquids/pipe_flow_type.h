#pragma once

// The kinds of liquid flow, shared by the liquid zones and the pipes: which flow effect plays.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class PipeFlowType : std::int32_t {
    Water = 0,
    DirtyWater = 1,
    Oil = 2,
    Lava = 3,
};
RUNTIME_TYPE_NAME(PipeFlowType, "Game.PipeFlowType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PipeFlowType);

}  // namespace Game
