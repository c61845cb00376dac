/*
 * Animates the content's scale on press and release through one shared tween, then passes the
 * event on to LoomButton.
 */
#include "ui/widgets/scalable_loom_button.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/transform_tweens.h"

namespace Loomwork::UI {

void ScalableLoomButton::Reset() {
    LoomButton::Reset();
    _contentTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void ScalableLoomButton::OnEnable() {
    // Fills in the button's own transform only when none was configured, unlike Reset, which
    // replaces it.
    if (!_contentTransform) {
        _contentTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    }
}

void ScalableLoomButton::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    ScaleTo({_pressScale.x, _pressScale.y, 1});
    LoomButton::OnPointerDown(eventData);
}

void ScalableLoomButton::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    ScaleTo(Engine::Vector3::One());
    LoomButton::OnPointerUp(eventData);
}

void ScalableLoomButton::ScaleTo(const Engine::Vector3& scale) {
    // Without this, a quick tap would leave the press and release tweens both writing the same
    // scale.
    _tween.Kill();
    // Unscaled time lets the press animation run even while game time is paused.
    _tween = Engine::TransformTweens::Scale(_contentTransform->Transform(), scale, _pressDuration)
                 .SetTimeMode(Engine::TimeMode::Unscaled);
}

}  // namespace Loomwork::UI
