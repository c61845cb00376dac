#pragma once

// The gamepad's dispatcher, one per scene: it listens to the game's "Controller" action map and
// hands each gamepad button's press and release to the binding on top of that button type's
// stack, so the most recently enabled on-screen button of a type (a popup's over the HUD's)
// takes the press. It tells every binding when the player moves between the gamepad and touch,
// which shows or hides their glyphs, and starts the virtual mouse once the action set is there.
//
// A binding is on its type's stack exactly while it is enabled; one disabled out of order leaves
// from where it stands, and a destroyed one is passed over. With `_reverseButtons` the face
// buttons swap their meaning: Accept with Cancel, Action1 with Action2.

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {
class InputAction;
class PlayerInput;
}  // namespace Engine::Input

namespace Game {
class GameInputActions;
}  // namespace Game

namespace Loomwork::ControllerInput {

class ControllerLoomBinding;
class VirtualMouse;

enum class ControllerButtonType : std::int32_t {
    Accept = 0,
    Cancel = 1,
    Action1 = 2,
    Action2 = 3,
    ShoulderLeft = 4,
    ShoulderRight = 5,
    Start = 6,
    Select = 7,
};

RUNTIME_TYPE_NAME(ControllerButtonType, "Loomwork.ControllerInput.ControllerButtonType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ControllerButtonType);

class Controller final : public Singleton<Controller> {
public:
    void Init(std::shared_ptr<Game::GameInputActions> inputActions);

    // Whether the player is on the gamepad now, which the binding's glyph shows.
    bool RegisterButton(ControllerLoomBinding& button);
    void UnregisterButton(ControllerLoomBinding& button);

    void OnButtonPressed(Engine::Input::InputAction& context);
    void OnButtonReleased(Engine::Input::InputAction& context);
    // The binding that a press of the context's button reaches; none when its stack is empty.
    [[nodiscard]] Engine::Ref<ControllerLoomBinding>
    TryGetButton(const Engine::Input::InputAction& context) const;
    void OnControlsChanged(Engine::Input::PlayerInput& playerInput);

    const Engine::Ref<Engine::Input::PlayerInput>& PlayerInput() const { return _playerInput; }

    void SetPlayerInput(Engine::Ref<Engine::Input::PlayerInput> playerInput) {
        _playerInput = std::move(playerInput);
    }

    const Engine::Ref<VirtualMouse>& Mouse() const { return _mouse; }

    void SetMouse(Engine::Ref<VirtualMouse> mouse) { _mouse = std::move(mouse); }

    void SetReverseButtons(bool value) { _reverseButtons = value; }

    template <class Self = Controller>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_playerInput", &Self::_playerInput),
                          Field("_mouse", &Self::_mouse),
                          Field("_reverseButtons", &Self::_reverseButtons)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr std::size_t kButtonTypes = 8;

    bool IsGamepad() const;
    void Listen();

    Engine::Ref<Engine::Input::PlayerInput> _playerInput;
    Engine::Ref<VirtualMouse> _mouse;
    std::shared_ptr<Game::GameInputActions> _inputActions;
    std::array<std::vector<Engine::Ref<ControllerLoomBinding>>, kButtonTypes> _registeredButtons;
    bool _reverseButtons = false;
    std::vector<Runtime::ScopedSubscription> _actionSubscriptions;
    Runtime::ScopedSubscription _controlsChanged;
};

RUNTIME_TYPE_NAME(Controller, "Loomwork.ControllerInput.Controller")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Controller);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Controller);

}  // namespace Loomwork::ControllerInput
