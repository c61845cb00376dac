/*
 * Disabling switches off the input actions enabled at that moment and remembers them; enabling
 * turns just those back on, so actions that were already off stay off.
 */
#include "ui/screens/touches_controller.h"

#include "platform/engine/input/input_system.h"

namespace Loomwork {

void InputSystemTouchesController::SetIsEnabled(bool enabled) {
    // A repeated call with the same value must not extend or drop the remembered list.
    if (enabled == _isEnabled) {
        return;
    }
    _isEnabled = enabled;
    if (!enabled) {
        if (!_inputActions) {
            _inputActions.emplace();
        }
        for (const auto& action : Engine::Input::InputSystem::ListEnabledActions()) {
            action->Disable();
            _inputActions->push_back(action);
        }
    } else if (_inputActions) {
        for (const auto& action : *_inputActions) {
            action->Enable();
        }
        _inputActions.reset();
    }
}

}  // namespace Loomwork
