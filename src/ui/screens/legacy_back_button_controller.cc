/*
 * Polls Escape once a frame; a press made while the chain is disabled is dropped, not kept for
 * later.
 */
#include "ui/screens/legacy_back_button_controller.h"

#include "platform/engine/input/input_system.h"

namespace Loomwork {

void LegacyBackButtonController::Update() {
    if (_controller.IsEnabled()
        && Engine::Input::InputSystem::WasPressedThisFrame(Engine::Input::Keyboard::kEscape)) {
        _controller.PropagateBackButtonPressed();
    }
}

}  // namespace Loomwork
