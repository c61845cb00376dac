#pragma once

// A control with an on-flag that a click of the primary button flips. Its check-mark graphic
// shows while it is on (a cross-fade of 0.1 s, at once without a transition) and
// OnValueChanged hears each change of the flag. A toggle that is not interactable ignores
// clicks.

#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/selectable.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Toggle : public Selectable {
public:
    Runtime::Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }

    virtual void SetIsOn(bool isOn);

    const Ref<UI::Graphic>& Graphic() const { return _graphic; }

    void SetGraphic(Ref<UI::Graphic> graphic) { _graphic = std::move(graphic); }

    virtual void OnPointerClick(const PointerEventData& eventData);

    // After an animation wrote the control's animated properties.
    virtual void OnDidApplyAnimationProperties() {}

protected:
    void Start() override { ShowCheckMark(true); }

    void ShowCheckMark(bool instant);

private:
    bool _isOn = false;
    Ref<UI::Graphic> _graphic;
};

RUNTIME_TYPE_NAME(Toggle, "Engine.UI.Toggle")

}  // namespace Engine::UI
