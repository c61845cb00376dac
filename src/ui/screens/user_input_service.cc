/*
 * Hands one on/off flag to two controllers and chooses those controllers in Run. The extension
 * helpers reach the back-button chain through the service interface, so they work with other
 * implementations too.
 */
#include "ui/screens/user_input_service.h"

#include "ui/screens/input_system_back_button_controller.h"
#include "ui/screens/touches_controller.h"

namespace Loomwork {

void CommonUserInputService::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_touchesController != nullptr) {
        _touchesController->SetIsEnabled(enabled);
    }
    if (_backButtonController != nullptr) {
        _backButtonController->SetIsEnabled(enabled);
    }
}

// Each controller is chosen by itself: a configuration that sets just the back-button one still
// gets the default touches controller. A chosen controller is shared with the configuration, not
// cloned.
void CommonUserInputService::Run(const UserInputServiceConfig& config) {
    _touchesController = config.TouchesController() != nullptr
                             ? config.TouchesController()
                             : std::make_shared<InputSystemTouchesController>();
    _backButtonController = config.BackButtonController() != nullptr
                                ? config.BackButtonController()
                                : std::make_shared<InputSystemBackButtonController>();
}

void UserInputServiceExtensions::AddBackButtonHandler(
    IUserInputService& service, const std::shared_ptr<IBackButtonHandler>& handler) {
    // A handler offered while there is no controller is dropped, not queued for Run.
    if (const auto& controller = service.BackButtonController()) {
        controller->Add(handler);
    }
}

void UserInputServiceExtensions::RemoveBackButtonHandler(
    IUserInputService& service, const std::shared_ptr<IBackButtonHandler>& handler) {
    if (const auto& controller = service.BackButtonController()) {
        controller->Remove(handler);
    }
}

}  // namespace Loomwork
