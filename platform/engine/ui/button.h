#pragma once

// A UI button: a click of the primary button raises OnClick while the button is running and
// interactable.

#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/selectable.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Button : public Selectable {
public:
    Runtime::Event<> OnClick;

    virtual void OnPointerClick(const PointerEventData& eventData);
};

RUNTIME_TYPE_NAME(Button, "Engine.UI.Button")
// Looked up by many units: its key is made once, in button.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(Button);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Button);

}  // namespace Engine::UI
