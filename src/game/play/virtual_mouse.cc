/*
 * Moves a software mouse with the UI navigation input and mirrors its position in a cursor image
 * on the canvas. Init registers the device and listens for control scheme changes; each frame
 * UpdateMotion turns the input actions into position, delta and left button. A change to or from
 * the gamepad scheme swaps the drawn cursor with the system one and hands the position over, so
 * the pointer does not jump.
 */
#include "game/play/virtual_mouse.h"

#include <algorithm>
#include <cmath>

#include "game/play/game_input_actions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/player_input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::ControllerInput {

namespace {

constexpr std::string_view kMouseGamepadScheme = "Gamepad";

// Within [padding, size - padding]; the centre when the screen is too small for the padding.
float ClampToScreen(float value, float padding, float size) {
    // With padding 20 and size 100, -5 becomes 20 and 95 becomes 80. With size 30 the range would
    // be 20 to 10, which std::clamp does not allow, so the result is 15. The negated test also
    // catches NaN limits.
    const float low = padding;
    const float high = size - padding;
    if (!(low <= high) || !std::isfinite(value)) {
        return size / 2;
    }
    return std::clamp(value, low, high);
}

}  // namespace

void VirtualMouse::Init(std::shared_ptr<Game::GameInputActions> inputActions) {
    _inputActions = std::move(inputActions);
    _realMouse = Engine::Input::InputDevices::CurrentMouse();
    // The device object is kept through DeInit, so a later Init adds the same one again.
    if (!_virtualMouse) {
        _virtualMouse = std::make_shared<Engine::Input::MouseDevice>();
        _virtualMouse->name = "VirtualMouse";
    }
    Engine::Input::InputDevices::AddDevice(_virtualMouse);
    if (_playerInput) {
        _playerInput->SwitchCurrentControlScheme("Touch", {});
    }
    if (_cursor) {
        _virtualMouse->position = _cursor->AnchoredPosition();
        ShowCursor(false);
    }
    // Subscribed after the switch to "Touch" above, so a change raised by that call does not reach
    // OnControlsChanged.
    if (_playerInput) {
        _controlsChanged =
            _playerInput->ControlsChanged.Subscribe(this, &VirtualMouse::OnControlsChanged);
    }
}

void VirtualMouse::DeInit() {
    if (_virtualMouse) {
        Engine::Input::InputDevices::RemoveDevice(*_virtualMouse);
    }
    _controlsChanged.Reset();
    // Without the actions UpdateMotion returns early, so the pointer rests until the next Init.
    _inputActions.reset();
}

void VirtualMouse::Update() {
    UpdateMotion();
}

void VirtualMouse::UpdateMotion() {
    if (!_inputActions || !_virtualMouse) {
        return;
    }
    auto& ui = _inputActions->UI();
    // Unscaled time keeps the pointer moving when game time is stopped. At speed 1000, full input
    // for a 0.02 s frame moves it 20 units.
    const Engine::Vector2 delta =
        ui.NavigateUI()->ReadVector2() * (_speed * Engine::Time::UnscaledDeltaTime());
    const Engine::Vector2 moved = _virtualMouse->position + delta;
    const Engine::Vector2 position{
        ClampToScreen(moved.x, _padding, static_cast<float>(Engine::Screen::Width())),
        ClampToScreen(moved.y, _padding, static_cast<float>(Engine::Screen::Height()))};
    _virtualMouse->position = position;
    _virtualMouse->delta = delta;
    SyncView(position);
    const bool pressed = ui.Click()->IsPressed();
    // The button is written only when the click state changes, not in each frame.
    if (pressed != _clickState) {
        _virtualMouse->leftButton = pressed;
        _clickState = pressed;
    }
}

// The device works in screen coordinates, the cursor in those of the canvas rectangle. If the
// point cannot be converted, the cursor stays where it was.
void VirtualMouse::SyncView(Engine::Vector2 position) {
    if (!_cursor || !_canvasRect) {
        return;
    }
    // Every canvas is a screen overlay here, so no camera takes part.
    if (const auto local = Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *_canvasRect, position)) {
        _cursor->SetAnchoredPosition(*local);
    }
}

void VirtualMouse::OnControlsChanged(Engine::Input::PlayerInput& playerInput) {
    const std::string& scheme = playerInput.CurrentControlScheme();
    const bool wasGamepad = _previousScheme == kMouseGamepadScheme;
    const bool isGamepad = scheme == kMouseGamepadScheme;
    // Only crossing the gamepad boundary counts. A change between two other schemes returns here
    // and leaves _previousScheme as it was, which is enough because that is only compared with the
    // gamepad name.
    if (wasGamepad == isGamepad) {
        return;
    }
    _previousScheme = scheme;
    if (!isGamepad) {
        ShowCursor(false);
        if (_realMouse && _virtualMouse) {
            // The system cursor appears where the virtual one was left.
            Engine::Input::InputDevices::WarpCursor(_virtualMouse->position);
            Engine::Input::InputDevices::SetCursorVisible(true);
        }
        return;
    }
    ShowCursor(true);
    playerInput.PairDevice("VirtualMouse");
    if (_realMouse && _virtualMouse) {
        // The reverse handover: the virtual pointer starts from the real mouse's position, and the
        // image is synced at once instead of on the next update.
        _virtualMouse->position = _realMouse->position;
        SyncView(_virtualMouse->position);
        Engine::Input::InputDevices::SetCursorVisible(false);
    }
}

void VirtualMouse::OnDestroy() {
    DeInit();
}

void VirtualMouse::ShowCursor(bool shown) {
    if (_cursor) {
        _cursor->SceneObject()->SetActive(shown);
    }
}

RUNTIME_RECORD_CONVERSIONS(VirtualMouse)
ENGINE_COMPONENT_TYPE(VirtualMouse)

}  // namespace Loomwork::ControllerInput
