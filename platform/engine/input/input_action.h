#pragma once

// An action of the input package: a name and the controls it is bound to, on the keyboard, a
// gamepad or the touchscreen ("<Keyboard>/escape", "<Gamepad>/buttonEast",
// "<Touchscreen>/primaryTouch/tap"). While the action is enabled, each press of a bound control
// performs it: Performed is raised with the action (input_system.h says when).
//
// Actions are owned by shared pointers (an InputActionAsset holds its own); an enabled action
// that is destroyed leaves the list of enabled actions. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {

class InputAction final : public std::enable_shared_from_this<InputAction> {
public:
    // A binding that names no control of a known device is an argument error naming the action
    // and the binding.
    InputAction(std::string name, std::vector<std::string> bindings);

    ~InputAction();

    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }

    const std::vector<std::string>& Bindings() const { return _bindings; }

    bool IsBoundTo(std::string_view control) const;

    bool Enabled() const { return _enabled; }

    // Joins the end of the list of enabled actions; nothing when enabled already.
    void Enable();

    void Disable();

    // Raised with the action each time a bound control is pressed while the action is enabled.
    Runtime::Event<InputAction&> Performed;

private:
    std::string _name;
    std::vector<std::string> _bindings;
    bool _enabled = false;
};

RUNTIME_TYPE_NAME(InputAction, "Engine.Input.InputAction")

}  // namespace Engine::Input
