#pragma once

// An action of the input package: a name, a kind and the bindings that feed it from controls of
// the keyboard, the mouse, a pen, gamepads or the touchscreen ("<Keyboard>/escape",
// "<Gamepad>/buttonEast", "<Touchscreen>/primaryTouch/tap"). While the action is enabled, the
// changes of its controls raise its notifications (input_system.h says when they arrive):
// - a button starts and is performed when a bound control goes down, and is cancelled when it
//   is let go;
// - a value starts when its value leaves zero, is performed on every change, and is cancelled
//   when the value is back at zero;
// - a pass-through action is performed on every change.
// Its value is that of the bound control (or composite) with the largest magnitude; a two-axis
// composite of four keys gives right - left and up - down, normalised on a diagonal. An action
// with an initial check reports a value held when it is enabled.
//
// Actions are owned by shared pointers (an InputActionAsset holds its own); an enabled action
// that is destroyed leaves the list of enabled actions. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/input/input_binding.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {

enum class InputActionType : std::int32_t {
    Value = 0,
    Button = 1,
    PassThrough = 2,
};

RUNTIME_TYPE_NAME(InputActionType, "Engine.Input.InputActionType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(InputActionType);

enum class InputActionPhase {
    Disabled,
    Waiting,
    Started,
    Performed,
    Canceled,
};

// How data describes an action; its bindings are listed apart (InputBinding::action names it),
// or, for plain paths, inline.
struct InputActionDefinition {
    std::string name;
    std::string id;
    InputActionType type = InputActionType::Button;
    // "Vector2", "Button", "Touch", ...; empty for any.
    std::string expectedControlType;
    bool initialStateCheck = false;
    std::vector<std::string> bindings;

    template <class Self = InputActionDefinition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("name", &Self::name),
            Field("id", &Self::id),
            Field("type", &Self::type),
            Field("expectedControlType", &Self::expectedControlType),
            Field("initialStateCheck", &Self::initialStateCheck),
            Field("bindings", &Self::bindings),
        };
    }
};

class InputAction final : public std::enable_shared_from_this<InputAction> {
public:
    // A button bound to plain control paths.
    InputAction(std::string name, std::vector<std::string> bindings);
    // The definition's inline paths, then `bindings`. A binding whose path is no control of a
    // known device (and no composite) is an argument error naming the action and the binding.
    InputAction(const InputActionDefinition& definition, std::vector<InputBinding> bindings);

    ~InputAction();

    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }

    const std::string& Id() const { return _id; }

    InputActionType Type() const { return _type; }

    const std::string& ExpectedControlType() const { return _expectedControlType; }

    bool InitialStateCheck() const { return _initialStateCheck; }

    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    // Whether a binding (or a composite's part) takes in the control.
    bool IsBoundTo(std::string_view control) const;

    bool Enabled() const { return _phase != InputActionPhase::Disabled; }

    InputActionPhase Phase() const { return _phase; }

    // The current value: a two-axis value, or a button's 1 in x while it is held.
    Vector2 ReadVector2() const { return _value; }

    bool IsPressed() const { return _actuated; }

    // Joins the end of the list of enabled actions; nothing when enabled already.
    void Enable();

    // Cancels a started action first.
    void Disable();

    Runtime::Event<InputAction&> Started;
    Runtime::Event<InputAction&> Performed;
    Runtime::Event<InputAction&> Canceled;

private:
    friend class InputSystem;

    // Reads the bound controls again and raises what their change means.
    void OnControlsChanged();
    Vector2 ComputeValue() const;
    void Raise(Runtime::Event<InputAction&>& notification, InputActionPhase phase);

    std::string _name;
    std::string _id;
    InputActionType _type = InputActionType::Button;
    std::string _expectedControlType;
    bool _initialStateCheck = false;
    std::vector<InputBinding> _bindings;
    InputActionPhase _phase = InputActionPhase::Disabled;
    Vector2 _value;
    bool _actuated = false;
};

RUNTIME_TYPE_NAME(InputAction, "Engine.Input.InputAction")

}  // namespace Engine::Input
