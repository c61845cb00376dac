/*
 * Turns the state of bound controls into an action's Started, Performed and Canceled
 * notifications. Enable puts the action on InputSystem's list; OnControlsChanged then reads the
 * bindings through ComputeValue, stores the result and raises what the change means for the
 * action's type. The phase doubles as the enabled flag, so Enable must leave Disabled before
 * anything can be raised, and Disable must raise its cancellation before going back to it.
 */
#include "platform/engine/input/input_action.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "platform/engine/input/input_system.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine::Input {

namespace {

// A button counts as held from half its travel.
constexpr float kPressPointSqr = 0.5f * 0.5f;

InputActionDefinition PlainDefinition(std::string name, std::vector<std::string> bindings) {
    InputActionDefinition definition;
    definition.name = std::move(name);
    definition.bindings = std::move(bindings);
    return definition;
}

// The part's direction in a two-axis composite.
Vector2 PartDirection(std::string_view part) {
    if (part == "up") {
        return {0, 1};
    }
    if (part == "down") {
        return {0, -1};
    }
    if (part == "left") {
        return {-1, 0};
    }
    return part == "right" ? Vector2(1, 0) : Vector2();
}

}  // namespace

InputAction::InputAction(std::string name, std::vector<std::string> bindings)
    : InputAction(PlainDefinition(std::move(name), std::move(bindings)), {}) {}

InputAction::InputAction(const InputActionDefinition& definition,
                         std::vector<InputBinding> bindings)
    : _name(definition.name)
    , _id(definition.id)
    , _type(definition.type)
    , _expectedControlType(definition.expectedControlType)
    , _initialStateCheck(definition.initialStateCheck) {
    _bindings.reserve(definition.bindings.size() + bindings.size());
    for (const std::string& path : definition.bindings) {
        InputBinding& binding = _bindings.emplace_back();
        binding.path = path;
        binding.action = _name;
    }
    _bindings.insert(_bindings.end(), std::make_move_iterator(bindings.begin()),
                     std::make_move_iterator(bindings.end()));
    // Inline paths and passed bindings are checked alike. For a composite only its kind is checked
    // here, while its parts go through the path check as bindings of their own.
    for (const auto& binding : _bindings) {
        const bool valid = binding.isComposite ? binding.path == "2DVector"
                                               : InputSystem::IsBindingPath(binding.path);
        if (!valid) {
            throw Runtime::ArgumentException("Input action '" + _name + "': '" + binding.path
                                                 + "' names no control of a known device.",
                                             "bindings");
        }
    }
}

// Only leaves the list: unlike Disable, destruction raises no Canceled.
InputAction::~InputAction() {
    if (Enabled()) {
        InputSystem::RemoveEnabled(*this);
    }
}

// A composite's own path names its kind, not a control, so only its parts and the plain bindings
// are compared.
bool InputAction::IsBoundTo(std::string_view control) const {
    return std::any_of(_bindings.begin(), _bindings.end(), [control](const InputBinding& binding) {
        return !binding.isComposite && BindingPathMatches(binding.path, control);
    });
}

void InputAction::Enable() {
    if (Enabled()) {
        return;
    }
    _phase = InputActionPhase::Waiting;
    InputSystem::AddEnabled(*this);
    // Without the initial check, a control held already is not reported until InputSystem next
    // announces a change.
    if (_initialStateCheck) {
        OnControlsChanged();
    }
}

void InputAction::Disable() {
    if (!Enabled()) {
        return;
    }
    if (_actuated) {
        // Cleared before raising, so a handler that calls Disable itself does not raise Canceled a
        // second time.
        _actuated = false;
        Raise(Canceled, InputActionPhase::Canceled);
    }
    _phase = InputActionPhase::Disabled;
    _value = {};
    InputSystem::RemoveEnabled(*this);
}

// Relies on the order of the bindings: a composite's parts follow it directly, and the first
// binding that is no part ends it.
Vector2 InputAction::ComputeValue() const {
    Vector2 strongest;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const InputBinding& binding = _bindings[i];
        if (binding.isPartOfComposite) {
            continue;
        }
        Vector2 value;
        if (binding.isComposite) {
            for (std::size_t part = i + 1;
                 part < _bindings.size() && _bindings[part].isPartOfComposite; ++part) {
                // A key or stick counts in full or not at all: a part read at 0.5 gives 0.25
                // squared and adds its whole direction, one at 0.4 gives 0.16 and adds nothing.
                if (InputSystem::ReadStrongest(_bindings[part].path).SqrMagnitude()
                    >= kPressPointSqr) {
                    value = value + PartDirection(_bindings[part].name);
                }
            }
            // Up and right add to (1, 1), squared length 2, and are scaled to about (0.71, 0.71).
            // Left and right together add to zero.
            if (value.SqrMagnitude() > 1) {
                value = value.Normalized();
            }
        } else {
            value = InputSystem::ReadStrongest(binding.path);
        }
        // On a tie the earlier binding wins. With nothing held the result stays zero.
        if (value.SqrMagnitude() > strongest.SqrMagnitude()) {
            strongest = value;
        }
    }
    return strongest;
}

void InputAction::OnControlsChanged() {
    if (!Enabled()) {
        return;
    }
    const Vector2 value = ComputeValue();
    const bool changed = !value.Equals(_value);
    // Stored before raising, so handlers that read the action see the new value.
    _value = value;
    switch (_type) {
    // Only crossing the press point counts: a trigger read at 0.4, 0.6, 0.8 and 0.3 raises
    // nothing, then Started and Performed, then nothing, then Canceled.
    case InputActionType::Button: {
        const bool actuated = value.SqrMagnitude() >= kPressPointSqr;
        if (actuated && !_actuated) {
            _actuated = true;
            Raise(Started, InputActionPhase::Started);
            Raise(Performed, InputActionPhase::Performed);
        } else if (!actuated && _actuated) {
            _actuated = false;
            Raise(Canceled, InputActionPhase::Canceled);
        }
        break;
    }
    // Readings of 0.2, 0.7, 0.7 and 0 raise Started and Performed, then Performed, then nothing,
    // then Canceled.
    case InputActionType::Value: {
        const bool actuated = value.SqrMagnitude() > 0;
        if (actuated) {
            const bool starting = !_actuated;
            _actuated = true;
            if (starting) {
                Raise(Started, InputActionPhase::Started);
            }
            if (starting || changed) {
                Raise(Performed, InputActionPhase::Performed);
            }
        } else if (_actuated) {
            _actuated = false;
            Raise(Canceled, InputActionPhase::Canceled);
        }
        break;
    }
    // A return to zero is a change like any other here and raises Performed, not Canceled.
    case InputActionType::PassThrough:
        _actuated = value.SqrMagnitude() > 0;
        if (changed) {
            Raise(Performed, InputActionPhase::Performed);
        }
        break;
    }
}

void InputAction::Raise(Runtime::Event<InputAction&>& notification, InputActionPhase phase) {
    if (!Enabled()) {
        return;  // a handler disabled the action
    }
    _phase = phase;
    // A handler's exception is logged and goes no further, so the caller still raises the
    // notifications that follow and finishes its own state changes.
    try {
        notification.Raise(*this);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
    // Canceled lasts only while its handlers run. Enabled is asked again because one of them may
    // have disabled the action, which must not be turned back to Waiting.
    if (Enabled() && phase == InputActionPhase::Canceled) {
        _phase = InputActionPhase::Waiting;
    }
}

RUNTIME_ENUM_MEMBERS(InputActionType, Value, Button, PassThrough)

}  // namespace Engine::Input
