/*
 * Maps the path of an actuated control to a control scheme. Between OnEnable and OnDisable, a
 * reported control is matched against a prefix table. A match from another scheme replaces the
 * scheme and its devices together, and listeners hear of it afterwards.
 */
#include "platform/engine/input/player_input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/input/input_system.h"

namespace Engine::Input {

namespace {

struct SchemeOfDevice {
    std::string_view prefix;
    std::string_view device;
    std::string_view scheme;
};

// The brackets and slash belong to the prefix, so "<VirtualMouse>/position" does not match
// "<Mouse>/".
constexpr std::array<SchemeOfDevice, 5> kSchemes = {{
    {"<Gamepad>/", "Gamepad", "Gamepad"},
    {"<Touchscreen>/", "Touchscreen", "Touch"},
    {"<Pen>/", "Pen", "Touch"},
    {"<Mouse>/", "Mouse", "Mouse"},
    {"<Keyboard>/", "Keyboard", "Mouse"},
}};

}  // namespace

void PlayerInput::SwitchCurrentControlScheme(std::string scheme, std::vector<std::string> devices) {
    if (scheme == _scheme && devices == _devices) {
        return;
    }
    _scheme = std::move(scheme);
    _devices = std::move(devices);
    // Raised once both fields are stored, so a handler reads the new scheme and can pair devices
    // onto the new list.
    ControlsChanged.Raise(*this);
}

void PlayerInput::PairDevice(std::string device) {
    if (std::find(_devices.begin(), _devices.end(), device) != _devices.end()) {
        return;
    }
    _devices.push_back(std::move(device));
}

void PlayerInput::OnEnable() {
    _actuated = InputSystem::ControlActuated().Subscribe(this, &PlayerInput::OnControlActuated);
}

void PlayerInput::OnDisable() {
    _actuated.Reset();
}

void PlayerInput::OnControlActuated(std::string_view control) {
    const auto entry = std::find_if(kSchemes.begin(), kSchemes.end(), [control](const auto& each) {
        return control.starts_with(each.prefix);
    });
    // Within the scheme in use the list is left alone, which keeps devices added by PairDevice: a
    // key pressed under "Mouse" does not drop them.
    if (entry == kSchemes.end() || entry->scheme == _scheme) {
        return;
    }
    SwitchCurrentControlScheme(std::string(entry->scheme), {std::string(entry->device)});
}

}  // namespace Engine::Input
