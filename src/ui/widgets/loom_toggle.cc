/*
 * Drives the switch's look from its value. Awake subscribes OnToggled to the value event, and from
 * then on each change replaces the running tweens, one for the knob and one for the background.
 * InitWith goes through the same event but then cancels the tweens and writes the end state
 * itself. Every part is optional and is checked before use.
 */
#include "ui/widgets/loom_toggle.h"

#include <utility>

#include "extensions/sound/audio_service.h"
#include "extensions/sound/haptic_service.h"
#include "extensions/sound/haptic_service_extensions.h"
#include "host/framework/audio_library.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Loomwork::UI {

float LoomToggle::Alpha() const {
    return _setup.group ? _setup.group->Alpha() : 0;
}

void LoomToggle::SetAlpha(float alpha) {
    if (_setup.group) {
        _setup.group->SetAlpha(alpha);
    }
}

std::string LoomToggle::Text() const {
    return _setup.text ? _setup.text->Text() : std::string();
}

void LoomToggle::SetText(std::string text) {
    if (_setup.text) {
        _setup.text->SetText(std::move(text));
    }
}

void LoomToggle::Reset() {
    Engine::Ref<Engine::SceneObject> owner = SceneObject();
    _setup.group = owner->GetComponent<Engine::UI::CanvasGroup>();
    if (!_setup.group) {
        _setup.group = owner->AddComponent<Engine::UI::CanvasGroup>();
    }
}

void LoomToggle::Awake() {
    // Turns off the base control's own state transition, leaving the look to the tweens below.
    SetTransition(Transition::None);
    _toggled = OnValueChanged.Subscribe(this, &LoomToggle::OnToggled);
}

void LoomToggle::OnDestroy() {
    // The tweens work on the knob and background and must not go on after the toggle is gone.
    _switchTweener.Kill();
    _colorTweener.Kill();
}

void LoomToggle::InitWith(bool value) {
    // Setting the value can start tweens through OnToggled, so the kills have to come after it. In
    // the reverse order a fresh tween would pull the knob away from the position written below.
    SetIsOn(value);
    _switchTweener.Kill();
    _colorTweener.Kill();
    if (_setup.knob) {
        _setup.knob->Transform().SetLocalPosition(value ? _setup.onPosition : _setup.offPosition);
    }
    if (_setup.back) {
        _setup.back->SetColor(value ? _setup.onColor : _setup.offColor);
    }
}

void LoomToggle::OnToggled(bool isOn) {
    // Killed even when there is no knob, so no earlier tween outlives the change.
    _switchTweener.Kill();
    if (_setup.knob) {
        _switchTweener = Engine::TransformTweens::LocalMove(
            _setup.knob->Transform(), isOn ? _setup.onPosition : _setup.offPosition, SwitchingTime);
        _switchTweener.SetEase(Engine::Ease::OutExpo).SetTimeMode(Engine::TimeMode::Unscaled);
    }
    _colorTweener.Kill();
    if (_setup.back) {
        _colorTweener = Engine::UI::UiTweens::ToColor(
            *_setup.back, isOn ? _setup.onColor : _setup.offColor, SwitchingTime);
        _colorTweener.SetEase(Engine::Ease::OutExpo).SetTimeMode(Engine::TimeMode::Unscaled);
    }
    // False only during the first change, which therefore animates without sound or haptics; the
    // flag is set last so that the first call still sees it false.
    if (_isInited) {
        AudioService::Instance()->PlaySfx(
            _setup.customSfx ? _setup.customSfx : AudioLibrary::Instance()->DefaultToggleClick());
        HapticServiceExtensions::DoSelection(*HapticService::Instance());
    }
    _isInited = true;
}

}  // namespace Loomwork::UI
