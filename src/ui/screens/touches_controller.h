#pragma once

// The two ways the user-input service switches touches off (ITouchesController):
// - InputSystemTouchesController, the default: switching off disables every action of the input
//   package that is enabled at that moment (the back-button action among them) and remembers
//   them; switching on enables exactly those again. Actions that were disabled already stay so,
//   and writing the value it has changes nothing.
// - EventSystemTouchesController: switches the UI event system component (pointer events only;
//   the input actions are untouched); nothing once the component is gone.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/event_system.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork {

class InputSystemTouchesController final : public ITouchesController {
public:
    bool IsEnabled() const override { return _isEnabled; }

    void SetIsEnabled(bool enabled) override;

private:
    // The actions this controller disabled, while input is off.
    std::optional<std::vector<std::shared_ptr<Engine::Input::InputAction>>> _inputActions;
    bool _isEnabled = true;
};

RUNTIME_TYPE_NAME(InputSystemTouchesController, "Loomwork.InputSystemTouchesController")

class EventSystemTouchesController final : public ITouchesController {
public:
    explicit EventSystemTouchesController(Engine::Ref<Engine::UI::EventSystem> eventSystem)
        : _eventSystem(std::move(eventSystem)) {}

    bool IsEnabled() const override { return _eventSystem.IsSet() && _eventSystem->Enabled(); }

    void SetIsEnabled(bool enabled) override {
        if (_eventSystem) {
            _eventSystem->SetEnabled(enabled);
        }
    }

private:
    Engine::Ref<Engine::UI::EventSystem> _eventSystem;
};

RUNTIME_TYPE_NAME(EventSystemTouchesController, "Loomwork.EventSystemTouchesController")

}  // namespace Loomwork
