#pragma once

// The user-input service's default back-button chain, fed by the framework's back-button input
// action (LoomworkAssets::BackButtonAction): the controller enables the action and runs one press
// each time it is performed while the controller is enabled, for as long as the controller
// lives. Without an action (no framework assets, or no such action in them) it logs an error and
// the chain is fed by nothing.

#include <memory>

#include "platform/engine/input/input_action.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/back_button_controller.h"

namespace Loomwork {

class InputSystemBackButtonController final : public BackButtonController {
public:
    InputSystemBackButtonController();

private:
    void OnPerformed(Engine::Input::InputAction& action);

    std::shared_ptr<Engine::Input::InputAction> _action;
    Runtime::ScopedSubscription _subscription;
};

RUNTIME_TYPE_NAME(InputSystemBackButtonController, "Loomwork.InputSystemBackButtonController")

}  // namespace Loomwork
