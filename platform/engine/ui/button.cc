#include "platform/engine/ui/button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()
        || !IsInteractable()) {
        return;
    }
    OnClick.Raise();
}

RUNTIME_TYPE_KEY(Button)

}  // namespace Engine::UI
