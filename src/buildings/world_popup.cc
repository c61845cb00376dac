/*
 * Pops a popup in over its anchor, keeps it there every late frame and closes it when a touch of
 * the joystick is released. Show and Hide tag their tweens with the popup, so Hide can stop a
 * running pop. _isHiding guards against a second Hide until the shrink has ended.
 */
#include "buildings/base_popup.h"
#include "buildings/world_control_button.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "world/joystick.h"

namespace Game {

namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.2f;

}  // namespace

void WorldPopup::Initialize(Engine::Ref<Engine::SceneObject> anchor) {
    _isHiding = false;
    _anchor = std::move(anchor);
    // Placed before it shows, so the first visible frame is already over the anchor.
    UpdatePosition();
    Show();
}

void WorldPopup::Show() {
    if (!_canvasGroup) {
        return;
    }
    Engine::UI::CanvasGroup& root = *_canvasGroup;
    // Interactable only once popped in.
    root.SetInteractable(false);
    root.SetAlpha(0);
    root.Transform().SetLocalScale({0, 0, 0});
    // The fade is tagged too, so a hide during the pop is not faded back in.
    Engine::UI::UiTweens::Fade(root, 1, kShowSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(root.Transform(), 1.0f, kShowSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([group = _canvasGroup] {
            // The tween holds its own reference to the group, which may have been destroyed by the
            // time it ends.
            if (group) {
                group->SetInteractable(true);
            }
        });
}

void WorldPopup::Hide(bool autoDestroy) {
    if (_isHiding) {
        return;
    }
    _isHiding = true;
    // Also stops the pop's completion, which would otherwise make the closing popup interactable
    // again.
    Engine::Tweens::Kill(this);
    if (!_canvasGroup) {
        // No tween will run to clear the flag, so it is cleared here and a later Hide is not
        // blocked.
        _isHiding = false;
        return;
    }
    Engine::UI::CanvasGroup& root = *_canvasGroup;
    root.SetInteractable(false);
    Engine::UI::UiTweens::Fade(root, 0, kHideSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(root.Transform(), 0.0f, kHideSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<WorldPopup>::From(this), autoDestroy] {
            if (!self) {
                return;
            }
            // Cleared before the popup is returned, and listeners are told while it is still
            // theirs to read.
            self->_isHiding = false;
            if (autoDestroy) {
                self->RaisePopupClosed();
                self->Destroy();
            }
        });
}

void WorldPopup::UpdatePosition() {
    if (_dontUseAnchor || !_anchor || !_canvasGroup) {
        return;
    }
    PlaceOverWorldPoint(*_canvasGroup, _anchor->Transform().Position());
}

void WorldPopup::LateUpdate() {
    UpdatePosition();
}

// Only a press followed by a release hides the popup; a release alone does nothing.
void WorldPopup::OnJoystickPointerDown(bool pressed) {
    if (!pressed && _joystickWasPressed) {
        Hide();
    }
    _joystickWasPressed = pressed;
}

void WorldPopup::OnEnable() {
    if (_disableAutohide) {
        return;
    }
    // Starts as not pressed, so releasing a touch that was already down when the popup appeared
    // does not close it.
    _joystickWasPressed = false;
    if (const Engine::Ref<Joystick>& joystick = Joystick::Instance()) {
        _joystickSubscription = joystick->PointerDown.Subscribe(
            [this](bool pressed) { OnJoystickPointerDown(pressed); });
    }
}

void WorldPopup::OnDisable() {
    _joystickSubscription.Reset();
}

}  // namespace Game
