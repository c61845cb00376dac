#pragma once

// The devices attached, as the front end (or a test) reports them: a keyboard, touchscreens
// with their number of touch slots, the system's mouse; and the devices the game adds itself (a
// virtual mouse that a gamepad moves). Controls are named and pressed through InputSystem
// whatever is attached; code that asks which devices exist (a keyboard shortcut, a many-finger
// gesture, a pointer module) reads this. The system cursor's visibility lives here too, as the
// system mouse's drawn pointer. Nothing is attached at start-up. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/vector2.h"

namespace Engine::Input {

// A mouse's state: where it points in screen pixels, its last motion and its left button.
struct MouseDevice {
    std::string name;
    Vector2 position;
    Vector2 delta;
    bool leftButton = false;
};

class InputDevices {
public:
    InputDevices() = delete;

    static void AttachKeyboard();
    static bool HasKeyboard();
    // A touchscreen with `touchSlots` slots (at least 1).
    static void AttachTouchscreen(int touchSlots);
    // The attached touchscreens' slot counts, in the order they were attached.
    static const std::vector<int>& Touchscreens();

    // "<Touchscreen>/touch{slot}/press": whether a finger touches slot `slot` (from 0).
    static std::string TouchPressControl(int slot);

    // The system's mouse, named "Mouse"; nothing when attached already.
    static void AttachMouse();
    // The system's mouse; null while none is attached.
    static const std::shared_ptr<MouseDevice>& CurrentMouse();

    // A device the game adds, listed until it is removed; adding one listed already does nothing.
    static void AddDevice(const std::shared_ptr<MouseDevice>& device);
    static void RemoveDevice(const MouseDevice& device);
    static bool Contains(const MouseDevice& device);
    static const std::vector<std::shared_ptr<MouseDevice>>& AddedDevices();

    // The system cursor: shown at start-up; a warp moves the system mouse there.
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);
    static void WarpCursor(Vector2 position);
};

}  // namespace Engine::Input
