/*
 * Keeps the attached devices and the cursor's visibility in one process-wide record that the
 * static functions read and write. The system mouse and the mice the game adds are held apart, so
 * Contains and RemoveDevice look at the added ones alone. An Engine process reset puts the whole
 * record back to its start-up values.
 */
#include "platform/engine/input/input_devices.h"

#include <algorithm>

#include "platform/runtime/process_resets.h"

namespace Engine::Input {

namespace {

struct Devices {
    bool keyboard = false;
    std::vector<int> touchscreens;
    std::shared_ptr<MouseDevice> mouse;
    std::vector<std::shared_ptr<MouseDevice>> added;
    bool cursorVisible = true;
};

Devices& Attached() {
    static Devices devices;
    return devices;
}

RUNTIME_PROCESS_RESET(Engine, [] { Attached() = {}; });

}  // namespace

void InputDevices::AttachKeyboard() {
    Attached().keyboard = true;
}

bool InputDevices::HasKeyboard() {
    return Attached().keyboard;
}

void InputDevices::AttachTouchscreen(int touchSlots) {
    // A count of 0 or less is stored as 1.
    Attached().touchscreens.push_back(std::max(touchSlots, 1));
}

const std::vector<int>& InputDevices::Touchscreens() {
    return Attached().touchscreens;
}

std::string InputDevices::TouchPressControl(int slot) {
    return "<Touchscreen>/touch" + std::to_string(slot) + "/press";
}

void InputDevices::AttachMouse() {
    // A second call keeps the existing object, so pointers handed out before still show the
    // current mouse.
    if (!Attached().mouse) {
        Attached().mouse = std::make_shared<MouseDevice>();
        Attached().mouse->name = "Mouse";
    }
}

const std::shared_ptr<MouseDevice>& InputDevices::CurrentMouse() {
    return Attached().mouse;
}

void InputDevices::AddDevice(const std::shared_ptr<MouseDevice>& device) {
    // Devices are told apart by address, so two mice with equal names can both be listed.
    if (device && !Contains(*device)) {
        Attached().added.push_back(device);
    }
}

void InputDevices::RemoveDevice(const MouseDevice& device) {
    std::erase_if(Attached().added, [&](const auto& each) { return each.get() == &device; });
}

bool InputDevices::Contains(const MouseDevice& device) {
    return std::any_of(Attached().added.begin(), Attached().added.end(),
                       [&](const auto& each) { return each.get() == &device; });
}

const std::vector<std::shared_ptr<MouseDevice>>& InputDevices::AddedDevices() {
    return Attached().added;
}

bool InputDevices::CursorVisible() {
    return Attached().cursorVisible;
}

void InputDevices::SetCursorVisible(bool visible) {
    Attached().cursorVisible = visible;
}

void InputDevices::WarpCursor(Vector2 position) {
    if (const auto& mouse = Attached().mouse) {
        // The delta needs the old position, so it comes first: a warp from (10, 10) to (30, 15)
        // gives (20, 5).
        mouse->delta = position - mouse->position;
        mouse->position = position;
    }
}

}  // namespace Engine::Input
