/*
 * Routes gamepad actions to on-screen buttons. Bindings register in one stack per button type, and
 * a press or release goes to the topmost living binding of the type named by the action. `Start`
 * waits until `Init` has supplied the input actions, then `Listen` subscribes to them. Changes of
 * control scheme are passed on to the registered bindings, and `OnDestroy` undoes the
 * subscriptions.
 */
#include "game/play/controller.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <string>

#include "game/play/controller_loom_binding.h"
#include "game/play/game_input_actions.h"
#include "game/play/virtual_mouse.h"
#include "platform/engine/component_types.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/input/player_input.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"

namespace Loomwork::ControllerInput {

namespace {

constexpr std::string_view kControllerGamepadScheme = "Gamepad";

// Under reversed buttons, the face buttons' partners: Accept and Cancel, Action1 and Action2.
constexpr std::array<ControllerButtonType, 4> kReversed = {
    ControllerButtonType::Cancel, ControllerButtonType::Accept, ControllerButtonType::Action2,
    ControllerButtonType::Action1};

// Takes the pointer by reference on purpose: the loop rereads the controller's own member and so
// notices a later `Init`. A copy taken while it was null would stay null and wait forever. The
// callback is taken by value, so it lives in the coroutine between frames.
Engine::Routine WaitForActions(const std::shared_ptr<Game::GameInputActions>& actions,
                               std::function<void()> then) {
    while (!actions) {
        co_yield nullptr;
    }
    then();
}

}  // namespace

void Controller::Init(std::shared_ptr<Game::GameInputActions> inputActions) {
    _inputActions = std::move(inputActions);
}

// The newest binding goes on top and receives the presses from then on. The result tells the
// caller whether a gamepad is in use now, since `OnControlSchemeChanged` reports only later
// changes.
bool Controller::RegisterButton(ControllerLoomBinding& button) {
    _registeredButtons[static_cast<std::size_t>(button.ButtonType())].push_back(
        Engine::Ref<ControllerLoomBinding>::From(&button));
    return IsGamepad();
}

void Controller::UnregisterButton(ControllerLoomBinding& button) {
    auto& stack = _registeredButtons[static_cast<std::size_t>(button.ButtonType())];
    // From where it stands: a HUD button disabled under a popup must not take the popup's place.
    const auto found = std::find_if(stack.rbegin(), stack.rend(),
                                    [&](const auto& each) { return each.Get() == &button; });
    if (found != stack.rend()) {
        // Turns the reverse iterator into a forward one for the same element. In a stack A, B, C
        // with B found, `found.base()` points at C, while `std::next(found).base()` points at B.
        stack.erase(std::next(found).base());
    }
}

void Controller::OnButtonPressed(Engine::Input::InputAction& context) {
    if (const auto binding = TryGetButton(context)) {
        binding->OnButtonPressed(context);
    }
}

void Controller::OnButtonReleased(Engine::Input::InputAction& context) {
    if (const auto binding = TryGetButton(context)) {
        binding->OnButtonReleased(context);
    }
}

Engine::Ref<ControllerLoomBinding>
Controller::TryGetButton(const Engine::Input::InputAction& context) const {
    // The action's name selects the type, so it must match an enumerator's name; an action with
    // another name reaches no binding.
    const auto parsed = Runtime::TryParseEnum<ControllerButtonType>(context.Name());
    if (!parsed || static_cast<std::size_t>(*parsed) >= kButtonTypes) {
        return {};
    }
    ControllerButtonType type = *parsed;
    // Only the four face buttons swap, and both this test and the table index need them to be the
    // first four values. With reversal on, pressing Accept looks in the Cancel stack.
    if (_reverseButtons && type <= ControllerButtonType::Action2) {
        type = kReversed[static_cast<std::size_t>(type)];
    }
    const auto& stack = _registeredButtons[static_cast<std::size_t>(type)];
    // A destroyed binding never unregistered; it must not swallow the presses of its type.
    const auto top = std::find_if(stack.rbegin(), stack.rend(),
                                  [](const auto& each) { return static_cast<bool>(each); });
    return top == stack.rend() ? Engine::Ref<ControllerLoomBinding>() : *top;
}

void Controller::OnControlsChanged(Engine::Input::PlayerInput& playerInput) {
    const bool isGamepad = playerInput.CurrentControlScheme() == kControllerGamepadScheme;
    for (const auto& stack : _registeredButtons) {
        // A copy: a binding's change may enable or disable others.
        for (const auto bindings = stack; const auto& binding : bindings) {
            // Checked for each one, since an earlier binding's reaction may have destroyed it.
            if (binding) {
                binding->OnControlSchemeChanged(isGamepad);
            }
        }
    }
    if (isGamepad) {
        const auto& devices = playerInput.Devices();
        const auto gamepad = std::find(devices.begin(), devices.end(), "Gamepad");
        Runtime::Console::Log(Runtime::Format("Gamepad connected: {0}",
                                              gamepad == devices.end() ? std::string() : *gamepad));
    }
}

void Controller::Start() {
    // Covers both orders of `Init` and `Start`: with the actions already set, the routine goes to
    // `Listen` without yielding.
    StartRoutine(WaitForActions(_inputActions, [this] { Listen(); }));
}

void Controller::Listen() {
    auto& map = _inputActions->Controller();
    map.Enable();
    for (const auto& action : {map.Cancel(), map.Accept(), map.Start(), map.Select(), map.Action1(),
                               map.Action2(), map.ShoulderLeft(), map.ShoulderRight()}) {
        // The subscriptions are kept because `OnDestroy` ends them by clearing this list.
        _actionSubscriptions.push_back(
            action->Started.Subscribe(this, &Controller::OnButtonPressed));
        _actionSubscriptions.push_back(
            action->Canceled.Subscribe(this, &Controller::OnButtonReleased));
    }
    if (_mouse) {
        // Passed on here rather than in `Init`, as the actions are certain to exist by now.
        _mouse->Init(_inputActions);
    }
    if (_playerInput) {
        _controlsChanged =
            _playerInput->ControlsChanged.Subscribe(this, &Controller::OnControlsChanged);
    }
}

bool Controller::IsGamepad() const {
    // Without a player input the answer is false.
    return _playerInput && _playerInput->CurrentControlScheme() == kControllerGamepadScheme;
}

void Controller::OnDestroy() {
    Singleton::OnDestroy();
    if (_mouse) {
        _mouse->DeInit();
    }
    _controlsChanged.Reset();
    _actionSubscriptions.clear();
    // Still null when the controller is destroyed before `Init` was called.
    if (_inputActions) {
        _inputActions->Controller().Disable();
    }
}

// `TryGetButton` parses action names against these names, so renaming one here means renaming the
// input action too.
RUNTIME_ENUM_MEMBERS(ControllerButtonType, Accept, Cancel, Action1, Action2, ShoulderLeft,
                     ShoulderRight, Start, Select)
RUNTIME_RECORD_CONVERSIONS(Controller)
ENGINE_COMPONENT_TYPE(Controller)

}  // namespace Loomwork::ControllerInput
