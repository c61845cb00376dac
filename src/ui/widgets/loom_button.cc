/*
 * Adds sound, haptics and events around the engine button's pointer handlers. On press and release
 * the engine's handler runs first, then the event, then the haptics; on a click the sound comes
 * before the engine's handler. Press and release share the noted press time.
 */
#include "ui/widgets/loom_button.h"

#include "extensions/sound/audio_service.h"
#include "extensions/sound/haptic_service.h"
#include "host/framework/audio_library.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace Loomwork::UI {

float LoomButton::Alpha() const {
    return _group ? _group->Alpha() : 0;
}

void LoomButton::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

void LoomButton::Reset() {
    Engine::Ref<Engine::SceneObject> owner = SceneObject();
    // An existing group is reused, so a repeated reset does not add a second one.
    _group = owner->GetComponent<Engine::UI::CanvasGroup>();
    if (!_group) {
        _group = owner->AddComponent<Engine::UI::CanvasGroup>();
    }
    ResetTransition();
}

void LoomButton::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    PressedDown.Raise(eventData);
    const auto haptics = HapticService::Instance();
    if (haptics->IsEnabled()) {
        haptics->DoFeedback(_pressDownFeedback);
        _pressTime = Engine::Time::RealtimeSinceStartup();
    }
}

void LoomButton::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    GoesUp.Raise(eventData);
    const auto haptics = HapticService::Instance();
    // Pressed at 10.0 s, a release at 10.1 s stays silent and one at 10.5 s gives the feedback.
    if (haptics->IsEnabled()
        && Engine::Time::RealtimeSinceStartup() - _pressTime > kReleaseFeedbackHold) {
        haptics->DoFeedback(_goesUpFeedback);
    }
}

void LoomButton::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    if (eventData.button != Engine::UI::PointerEventData::InputButton::Left) {
        return;
    }
    if (!_muteSfx) {
        AudioService::Instance()->PlaySfx(
            _customSfx ? _customSfx : AudioLibrary::Instance()->DefaultButtonClick());
    }
    Button::OnPointerClick(eventData);
}

// These are the definitions that the header's ELSEWHERE lines refer to.
RUNTIME_TYPE_KEY(LoomButton)
ENGINE_COMPONENT_TYPE(LoomButton)

}  // namespace Loomwork::UI
