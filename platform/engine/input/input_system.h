#pragma once

// The input package's state: the values of controls, which controls are held, which went down in
// the current frame, and which actions are enabled. A front end (or a test) reports presses,
// releases and two-axis values of controls; the stand-in has no devices of its own.
//
// A control is named by its device and its path on the device: "<Keyboard>/escape",
// "<Gamepad>/buttonEast", "<Gamepad>/leftStick", "<Touchscreen>/touch0/press" (exact,
// case-sensitive); the devices are the keyboard, the mouse, a pen, gamepads, the virtual mouse
// and the touchscreen. A change of a control updates, at once and in the order they were
// enabled, every enabled action bound to it (a failing handler is logged as an exception entry
// and the others still run). A press also marks the control as gone down in the frame that runs
// next: events between frames are seen by the next frame, as a front end delivers them at its
// start. A press of a held control does nothing until it is released. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"

namespace Engine::Input {

class InputAction;

namespace Keyboard {
inline constexpr std::string_view kEscape = "<Keyboard>/escape";
}  // namespace Keyboard

class InputSystem {
public:
    InputSystem() = delete;

    // Whether `control` names a control of a known device.
    static bool IsControlPath(std::string_view control);
    // A control path, or one whose device is "*" or whose segments hold wildcards and usages.
    static bool IsBindingPath(std::string_view path);

    // A control that no device has is an argument error.
    static void Press(std::string_view control);
    static void Release(std::string_view control);
    // A stick, a pad or a position: its value.
    static void SetValue(std::string_view control, Vector2 value);

    // A held button reads 1 in x.
    static Vector2 ReadValue(std::string_view control);

    static bool IsPressed(std::string_view control);

    // Went down in the events the current frame began with.
    static bool WasPressedThisFrame(std::string_view control);

    // The enabled actions, in the order they were enabled.
    static std::vector<std::shared_ptr<InputAction>> ListEnabledActions();

    // Raised with the control when it is pressed or takes a value other than zero, before the
    // actions bound to it hear of it (so a player input's scheme follows the device first).
    static Runtime::Event<std::string_view>& ControlActuated();

private:
    friend class InputAction;

    static void AddEnabled(InputAction& action);
    static void RemoveEnabled(const InputAction& action);
    // The value with the largest magnitude among the controls a binding path takes in.
    static Vector2 ReadStrongest(std::string_view bindingPath);
    // The enabled actions bound to the control read their controls again, in the order they
    // were enabled.
    static void NotifyActions(std::string_view control);
};

}  // namespace Engine::Input
