/*
 * Keeps a toggle's three states in step with the base toggle's flag, two cross-fading graphics and
 * the listeners. Clicks, SetIsOn and direct calls all end in SetState, which drops a repeat of the
 * current state and otherwise updates state, flag, graphics and event in that order. Start and
 * OnDidApplyAnimationProperties go around it and so raise no onStateValueChanged. The catcher at
 * the end polls its transform once per frame.
 */
#include "extensions/components/three_state_toggle.h"

#include <string>

#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Tarn::UI {

ThreeStateToggle::ToggleState ThreeStateToggle::BoolToState(std::optional<bool> value) {
    if (!value) {
        return ToggleState::Undefined;
    }
    return *value ? ToggleState::On : ToggleState::Off;
}

std::optional<bool> ThreeStateToggle::StateToBool(ToggleState state) {
    switch (state) {
    case ToggleState::On:
        return true;
    case ToggleState::Off:
        return false;
    case ToggleState::Undefined:
        break;
    }
    return std::nullopt;
}

void ThreeStateToggle::SetState(std::optional<bool> value) {
    const ToggleState state = BoolToState(value);
    if (state == _state) {
        return;
    }
    // Stored before the base flag changes, so a base listener called from the next line already
    // reads the new state.
    _state = state;
    Toggle::SetIsOn(state == ToggleState::On);
    PlayUndefinedEffect(TransitionMode() == Transition::None);
    onStateValueChanged.Raise(value);
}

void ThreeStateToggle::SetIsOn(bool isOn) {
    // From Undefined, SetIsOn(false) finds the flag already false, yet the next call still moves
    // the state to Off.
    Toggle::SetIsOn(isOn);
    SetState(isOn);
}

void ThreeStateToggle::Group() const {
    throw Runtime::NotSupportedException(std::string(ToggleGroupNotSupportedMessage));
}

void ThreeStateToggle::SetGroup() const {
    throw Runtime::NotSupportedException(std::string(ToggleGroupNotSupportedMessage));
}

void ThreeStateToggle::PlayUndefinedEffect(bool instant) {
    const float duration = instant ? 0.0f : 0.1f;
    if (_undefinedGraphic) {
        _undefinedGraphic->CrossFadeAlpha(_state == ToggleState::Undefined ? 1.0f : 0.0f, duration,
                                          true);
    }
    if (_offGraphic) {
        _offGraphic->CrossFadeAlpha(_state == ToggleState::Off ? 1.0f : 0.0f, duration, true);
    }
}

void ThreeStateToggle::Start() {
    Toggle::Start();
    // Brings the base flag in line with the state given to the constructor.
    Toggle::SetIsOn(_state == ToggleState::On);
    PlayUndefinedEffect(true);
}

void ThreeStateToggle::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    if (eventData.button != Engine::UI::PointerEventData::InputButton::Left || !IsInteractable()) {
        return;
    }
    switch (_state) {
    case ToggleState::On:
        SetState(false);
        break;
    case ToggleState::Off:
        SetState(std::nullopt);
        break;
    case ToggleState::Undefined:
        SetState(true);
        break;
    }
}

void ThreeStateToggle::OnDidApplyAnimationProperties() {
    if (_undefinedGraphic && _state != ToggleState::Undefined
        && !Engine::Mathf::Approximately(_undefinedGraphic->RenderedAlpha(), 0)) {
        // Assigned directly, not through SetState, so an animation causes no state event.
        _state = ToggleState::Undefined;
    }
    Toggle::OnDidApplyAnimationProperties();
}

void RectTransformChangedCatcher::Awake() {
    _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void RectTransformChangedCatcher::Update() {
    if (_rectTransform && _rectTransform->Transform().HasChanged()
        && !OnRectTransformChanged.Empty()) {
        OnRectTransformChanged.Raise(*_rectTransform);
    }
}

}  // namespace Tarn::UI
