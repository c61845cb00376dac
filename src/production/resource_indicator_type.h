#pragma once

// The kinds of resource indicator templates, the pool key of indicators and receiver counters.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class ResourceIndicatorType : std::int32_t {
    None = -1,
    Simple = 0,
    Comparable = 1,
    Unlock = 2,
    Floor = 3,
    TransparentBackground = 4,
    HW24 = 5,
    Xmas24 = 6,
};
RUNTIME_TYPE_NAME(ResourceIndicatorType, "Game.ResourceIndicatorType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourceIndicatorType);

}  // namespace Game
