#pragma once

// The input package's state: which controls are held, which went down in the current frame, and
// which actions are enabled. A front end (or a test) reports presses and releases of controls;
// the stand-in has no devices of its own.
//
// A control is named by its device and its path on the device: "<Keyboard>/escape",
// "<Gamepad>/buttonEast", "<Touchscreen>/primaryTouch/tap" (exact, case-sensitive). Press
// performs, at once and in the order they were enabled, every enabled action bound to the
// control (a failing handler is logged as an exception entry and the others still run), and
// marks the control as gone down in the frame that runs next: events between frames are seen by
// the next frame, as a front end delivers them at its start. A press of a held control does
// nothing until it is released. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Input {

class InputAction;

namespace Keyboard {
inline constexpr std::string_view kEscape = "<Keyboard>/escape";
}  // namespace Keyboard

class InputSystem {
public:
    InputSystem() = delete;

    // Whether `control` names a control of the keyboard, a gamepad or the touchscreen.
    static bool IsControlPath(std::string_view control);

    // A control that no device has is an argument error.
    static void Press(std::string_view control);
    static void Release(std::string_view control);

    static bool IsPressed(std::string_view control);

    // Went down in the events the current frame began with.
    static bool WasPressedThisFrame(std::string_view control);

    // The enabled actions, in the order they were enabled.
    static std::vector<std::shared_ptr<InputAction>> ListEnabledActions();

private:
    friend class InputAction;

    static void AddEnabled(InputAction& action);
    static void RemoveEnabled(const InputAction& action);
};

}  // namespace Engine::Input
