/*
 * Takes a toggle from a click to its new state: OnPointerClick filters the click and calls
 * SetIsOn, which stores the flag, fades the check mark and then tells listeners.
 */
#include "platform/engine/ui/toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) {
        return;
    }
    // Must come before ShowCheckMark, which picks the target alpha from the flag.
    _isOn = isOn;
    ShowCheckMark(TransitionMode() == Transition::None);
    OnValueChanged.Raise(_isOn);
}

void Toggle::ShowCheckMark(bool instant) {
    if (_graphic) {
        _graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
    }
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()
        || !IsInteractable()) {
        return;
    }
    // SetIsOn is virtual, so an override also handles clicks.
    SetIsOn(!_isOn);
}

}  // namespace Engine::UI
