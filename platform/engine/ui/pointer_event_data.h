#pragma once

// What the event system hands a UI element with a pointer event: which button, where the pointer
// is and how far it moved since the last event, in screen pixels.

#include <cstdint>

#include "platform/engine/vector2.h"

namespace Engine::UI {

struct PointerEventData {
    enum class InputButton : std::int32_t {
        Left = 0,
        Right = 1,
        Middle = 2,
    };

    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
};

}  // namespace Engine::UI
