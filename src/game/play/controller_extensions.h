#pragma once

// What the gamepad's on-screen bindings hand their buttons: a pointer event of the left button,
// as a tap would give.

#include "platform/engine/ui/pointer_event_data.h"

namespace Engine::Input {
class InputAction;
}  // namespace Engine::Input

namespace Loomwork::ControllerInput {

class ControllerExtensions {
public:
    ControllerExtensions() = delete;

    [[nodiscard]] static Engine::UI::PointerEventData
    ToPointerEventData(const Engine::Input::InputAction& context);
};

}  // namespace Loomwork::ControllerInput
