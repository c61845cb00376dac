/*
 * Turns reported presses, releases and values into stored control state and passes changes on to
 * the enabled actions. Press and SetValue write the state first, then raise ControlActuated (for a
 * value, when it is not zero), then notify the actions, so handlers read the new value. A process
 * reset clears the control state but leaves the list of enabled actions.
 */
#include "platform/engine/input/input_system.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_binding.h"
#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine::Input {

namespace {

struct ControlState {
    bool pressed = false;
    Vector2 value;
    // The frame whose start saw the last press.
    int pressFrame = -1;
};

struct State {
    std::unordered_map<std::string, ControlState> controls;
};

State& Current() {
    static State state;
    return state;
}

// Enabled actions belong to their owners, not to the process state: a reset leaves this list.
std::vector<InputAction*>& EnabledActions() {
    static std::vector<InputAction*> actions;
    return actions;
}

RUNTIME_PROCESS_RESET(Engine, [] { Current() = {}; });

constexpr std::array<std::string_view, 6> kDevices = {
    "<Keyboard>/", "<Mouse>/", "<Pen>/", "<Gamepad>/", "<VirtualMouse>/", "<Touchscreen>/"};

void CheckControl(std::string_view control) {
    if (!InputSystem::IsControlPath(control)) {
        throw Runtime::ArgumentException(
            "'" + std::string(control) + "' names no control of a known device.", "control");
    }
}

}  // namespace

bool InputSystem::IsControlPath(std::string_view control) {
    return std::any_of(kDevices.begin(), kDevices.end(), [control](std::string_view device) {
        // The name must go on after the prefix, so "<Keyboard>/" alone is refused.
        return control.size() > device.size() && control.starts_with(device);
    });
}

bool InputSystem::IsBindingPath(std::string_view path) {
    return IsControlPath(path) || (path.size() > 2 && path.starts_with("*/"));
}

void InputSystem::Press(std::string_view control) {
    CheckControl(control);
    ControlState& state = Current().controls[std::string(control)];
    if (state.pressed) {
        return;
    }
    state.pressed = true;
    state.value = {1, 0};
    // A press during frame 7 is stored as 8, so WasPressedThisFrame is true while frame 8 runs and
    // false from frame 9 on.
    state.pressFrame = Time::FrameCount() + 1;
    ControlActuated().Raise(control);
    NotifyActions(control);
}

void InputSystem::Release(std::string_view control) {
    CheckControl(control);
    // Unlike operator[], find creates no entry, so releasing a control that was not pressed
    // changes nothing and notifies nobody.
    if (const auto state = Current().controls.find(std::string(control));
        state != Current().controls.end() && state->second.pressed) {
        state->second.pressed = false;
        state->second.value = {};
        NotifyActions(control);
    }
}

void InputSystem::SetValue(std::string_view control, Vector2 value) {
    CheckControl(control);
    // The pressed flag and pressFrame stay as they are, so a moved stick does not count as
    // pressed.
    Current().controls[std::string(control)].value = value;
    if (value.SqrMagnitude() > 0) {
        ControlActuated().Raise(control);
    }
    NotifyActions(control);
}

Vector2 InputSystem::ReadValue(std::string_view control) {
    const auto state = Current().controls.find(std::string(control));
    return state == Current().controls.end() ? Vector2() : state->second.value;
}

Vector2 InputSystem::ReadStrongest(std::string_view bindingPath) {
    Vector2 strongest;
    for (const auto& [control, state] : Current().controls) {
        // The comparison is strict, so zero values are passed over; among equally strong controls
        // the first in the map's unspecified order wins.
        if (state.value.SqrMagnitude() > strongest.SqrMagnitude()
            && BindingPathMatches(bindingPath, control)) {
            strongest = state.value;
        }
    }
    return strongest;
}

bool InputSystem::IsPressed(std::string_view control) {
    const auto state = Current().controls.find(std::string(control));
    return state != Current().controls.end() && state->second.pressed;
}

bool InputSystem::WasPressedThisFrame(std::string_view control) {
    const auto state = Current().controls.find(std::string(control));
    return state != Current().controls.end() && state->second.pressFrame == Time::FrameCount();
}

std::vector<std::shared_ptr<InputAction>> InputSystem::ListEnabledActions() {
    std::vector<std::shared_ptr<InputAction>> actions;
    actions.reserve(EnabledActions().size());
    for (InputAction* action : EnabledActions()) {
        // The list holds bare pointers and keeps no action alive; shared_from_this needs an action
        // that a shared_ptr owns.
        actions.push_back(action->shared_from_this());
    }
    return actions;
}

Runtime::Event<std::string_view>& InputSystem::ControlActuated() {
    static Runtime::Event<std::string_view> event;
    return event;
}

void InputSystem::AddEnabled(InputAction& action) {
    EnabledActions().push_back(&action);
}

void InputSystem::NotifyActions(std::string_view control) {
    // The loop runs over a copy that shares ownership, so a handler may enable, disable or drop
    // actions without upsetting it. Enabled is asked again because an earlier handler may have
    // disabled this action; one enabled meanwhile is not in the copy and waits for the next
    // change.
    for (const auto& action : ListEnabledActions()) {
        if (action->Enabled() && action->IsBoundTo(control)) {
            action->OnControlsChanged();
        }
    }
}

void InputSystem::RemoveEnabled(const InputAction& action) {
    auto& actions = EnabledActions();
    // The action must be in the list, because vector::erase needs an iterator to an existing
    // element.
    actions.erase(std::find(actions.begin(), actions.end(), &action));
}

}  // namespace Engine::Input
