#include "platform/engine/input/input_action.h"

#include <algorithm>
#include <utility>

#include "platform/engine/input/input_system.h"
#include "platform/runtime/exception.h"

namespace Engine::Input {

InputAction::InputAction(std::string name, std::vector<std::string> bindings)
    : _name(std::move(name))
    , _bindings(std::move(bindings)) {
    for (const auto& binding : _bindings) {
        if (!InputSystem::IsControlPath(binding)) {
            throw Runtime::ArgumentException(
                "Input action '" + _name + "': '" + binding
                    + "' names no control of the keyboard, a gamepad or the touchscreen.",
                "bindings");
        }
    }
}

InputAction::~InputAction() {
    Disable();
}

bool InputAction::IsBoundTo(std::string_view control) const {
    return std::find(_bindings.begin(), _bindings.end(), control) != _bindings.end();
}

void InputAction::Enable() {
    if (!_enabled) {
        _enabled = true;
        InputSystem::AddEnabled(*this);
    }
}

void InputAction::Disable() {
    if (_enabled) {
        _enabled = false;
        InputSystem::RemoveEnabled(*this);
    }
}

}  // namespace Engine::Input
