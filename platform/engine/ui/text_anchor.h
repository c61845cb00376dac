#pragma once

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

RUNTIME_TYPE_NAME(TextAnchor, "Engine.UI.TextAnchor")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TextAnchor);

}  // namespace Engine::UI
