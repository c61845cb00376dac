/*
 * Turns a pointer click into OnClick, dropping clicks from other buttons and those that come while
 * the control is disabled or not interactable.
 */
#include "platform/engine/ui/button.h"

#include "platform/engine/component_types.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()
        || !IsInteractable()) {
        return;
    }
    OnClick.Raise();
}

RUNTIME_TYPE_KEY(Button)
ENGINE_COMPONENT_TYPE(Button)

}  // namespace Engine::UI
