#pragma once

// The gamepad's mouse: a cursor drawn on a canvas, moved with the right stick ("UI/NavigateUI")
// and clicked with the "UI/Click" buttons, behind a mouse device named "VirtualMouse" that the
// component adds to the input devices, so the pointer module treats it as any mouse. The cursor
// shows while the player is on the gamepad; leaving it puts the system cursor where the virtual
// one was, and coming back starts the virtual one where the system mouse is.
//
// The cursor keeps `_padding` pixels from every screen edge; on a screen too small for that it
// stays at the screen's centre on that axis. The motion runs once per frame, after the input of
// the frame arrived, from Init to DeInit.

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {
struct MouseDevice;
class PlayerInput;
}  // namespace Engine::Input

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Game {
class GameInputActions;
}  // namespace Game

namespace Loomwork::ControllerInput {

class VirtualMouse final : public Engine::Behaviour {
public:
    void Init(std::shared_ptr<Game::GameInputActions> inputActions);
    void DeInit();
    void UpdateMotion();
    void SyncView(Engine::Vector2 position);
    void OnControlsChanged(Engine::Input::PlayerInput& playerInput);

    // The device the component added; null before Init.
    const std::shared_ptr<Engine::Input::MouseDevice>& Device() const { return _virtualMouse; }

    void SetCanvas(Engine::Ref<Engine::UI::Canvas> canvas,
                   Engine::Ref<Engine::UI::RectTransform> canvasRect) {
        _canvas = std::move(canvas);
        _canvasRect = std::move(canvasRect);
    }

    void SetPlayerInput(Engine::Ref<Engine::Input::PlayerInput> playerInput) {
        _playerInput = std::move(playerInput);
    }

    void SetCursor(Engine::Ref<Engine::UI::RectTransform> cursor) { _cursor = std::move(cursor); }

    template <class Self = VirtualMouse>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvas", &Self::_canvas),
                          Field("_canvasRect", &Self::_canvasRect),
                          Field("_playerInput", &Self::_playerInput),
                          Field("_cursor", &Self::_cursor),
                          Field("_speed", &Self::_speed),
                          Field("_padding", &Self::_padding)};
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCursor(bool shown);

    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::RectTransform> _canvasRect;
    Engine::Ref<Engine::Input::PlayerInput> _playerInput;
    Engine::Ref<Engine::UI::RectTransform> _cursor;
    // Screen pixels per second at full stick.
    float _speed = 1000;
    // Pixels kept free at every screen edge.
    float _padding = 10;
    std::shared_ptr<Engine::Input::MouseDevice> _realMouse;
    std::shared_ptr<Engine::Input::MouseDevice> _virtualMouse;
    std::shared_ptr<Game::GameInputActions> _inputActions;
    std::string _previousScheme = "Touch";
    bool _clickState = false;
    Runtime::ScopedSubscription _controlsChanged;
};

RUNTIME_TYPE_NAME(VirtualMouse, "Loomwork.ControllerInput.VirtualMouse")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VirtualMouse);
ENGINE_COMPONENT_TYPE_ELSEWHERE(VirtualMouse);

}  // namespace Loomwork::ControllerInput
