#pragma once

// The devices attached, as the front end (or a test) reports them: a keyboard, touchscreens
// with their number of touch slots. Controls are named and pressed through InputSystem whatever
// is attached; code that asks which devices exist (a keyboard shortcut, a many-finger gesture)
// reads this. Nothing is attached at start-up. Main thread only.

#include <string>
#include <vector>

namespace Engine::Input {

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
};

}  // namespace Engine::Input
