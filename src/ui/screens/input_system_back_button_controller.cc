/*
 * Connects one input action to the back-button chain: the constructor finds the action, subscribes
 * to it and enables it, and OnPerformed drops presses made while the controller is disabled.
 */
#include "ui/screens/input_system_back_button_controller.h"

#include "host/framework/loomwork_assets.h"
#include "platform/runtime/console.h"

namespace Loomwork {

InputSystemBackButtonController::InputSystemBackButtonController() {
    if (const auto& assets = LoomworkAssets::Instance()) {
        _action = assets->BackButtonAction();
    }
    if (_action == nullptr) {
        Runtime::Console::LogError(
            "The framework's assets \"LoomworkAssets\" have no back-button action: the back input "
            "does nothing.");
        return;
    }
    // The lambda holds `this`, so the subscription is a member; declared after _action, it is
    // destroyed first.
    _subscription = _action->Performed.Subscribe(
        [this](Engine::Input::InputAction& action) { OnPerformed(action); });
    _action->Enable();
}

void InputSystemBackButtonController::OnPerformed(Engine::Input::InputAction&) {
    if (IsEnabled()) {
        PropagateBackButtonPressed();
    }
}

}  // namespace Loomwork
