#pragma once

// The button of every screen and HUD: the engine button with a click sound, haptic feedback on
// press and release, pointer-down and pointer-up events and an alpha through its canvas group.
//
// - Press: PressedDown; with haptics enabled, the press feedback, and the real time is noted.
// - Release: GoesUp; with haptics enabled, the release feedback only when more than 0.2 s of
//   real time passed since the noted press (a quick tap gives the press feedback alone).
// - Click: any button but the primary one is ignored entirely. Otherwise the click sound plays
//   (the custom clip, else the audio library's default button click) unless muted, and then the
//   engine button raises OnClick if the button is interactable; so a button that is not
//   interactable still sounds.
// The audio and haptic services are the host's (AudioService, HapticService). Derived buttons
// (ClickableLoomButton, ScalableLoomButton, SmartLoomButton) change the look while held.

#include "extensions/sound/haptic_feedback_type.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"

namespace Loomwork::UI {

class LoomButton : public Engine::UI::Button, public ILoomUi {
public:
    // Raised on every press and release, whatever the pointer button.
    Runtime::Event<const Engine::UI::PointerEventData&> PressedDown;
    Runtime::Event<const Engine::UI::PointerEventData&> GoesUp;

    // The group's alpha; 0 without a group, where setting it does nothing.
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Component::Transform(); }

    // What the editor does when the button is added or reset: takes the object's canvas group
    // (adding one when missing) and turns the transition off.
    virtual void Reset();

    void ResetTransition() { SetTransition(Transition::None); }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

    // Scene configuration.
    const Engine::Ref<Engine::UI::CanvasGroup>& Group() const { return _group; }

    void SetGroup(Engine::Ref<Engine::UI::CanvasGroup> group) { _group = std::move(group); }

    bool MuteSfx() const { return _muteSfx; }

    void SetMuteSfx(bool value) { _muteSfx = value; }

    const Engine::Ref<Engine::AudioClip>& CustomSfx() const { return _customSfx; }

    void SetCustomSfx(Engine::Ref<Engine::AudioClip> clip) { _customSfx = std::move(clip); }

    HapticFeedbackType PressDownFeedback() const { return _pressDownFeedback; }

    void SetPressDownFeedback(HapticFeedbackType type) { _pressDownFeedback = type; }

    HapticFeedbackType GoesUpFeedback() const { return _goesUpFeedback; }

    void SetGoesUpFeedback(HapticFeedbackType type) { _goesUpFeedback = type; }

private:
    // The hold after which the release gives its own feedback, in seconds of real time.
    static constexpr float kReleaseFeedbackHold = 0.2f;

    Engine::Ref<Engine::UI::CanvasGroup> _group;
    bool _muteSfx = false;
    Engine::Ref<Engine::AudioClip> _customSfx;
    HapticFeedbackType _pressDownFeedback = HapticFeedbackType::LightImpact;
    HapticFeedbackType _goesUpFeedback = HapticFeedbackType::SoftLightImpact;
    // Real time since start-up at the last press that gave feedback.
    float _pressTime = 0;
};

RUNTIME_TYPE_NAME(LoomButton, "Loomwork.UI.LoomButton")
// Looked up by many units: its key is made once, in loom_button.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(LoomButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LoomButton);

}  // namespace Loomwork::UI
