#include "platform/engine/input/input_devices.h"

#include <algorithm>

#include "platform/runtime/process_resets.h"

namespace Engine::Input {

namespace {

struct Devices {
    bool keyboard = false;
    std::vector<int> touchscreens;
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
    Attached().touchscreens.push_back(std::max(touchSlots, 1));
}

const std::vector<int>& InputDevices::Touchscreens() {
    return Attached().touchscreens;
}

std::string InputDevices::TouchPressControl(int slot) {
    return "<Touchscreen>/touch" + std::to_string(slot) + "/press";
}

}  // namespace Engine::Input
