/*
 * Combines a control's own flag with the canvas groups above it, and tracks whether the left
 * button holds it down.
 */
#include "platform/engine/ui/selectable.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    if (!_interactable) {
        return false;
    }
    return CanvasGroup::AllowsInteraction(Transform());
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        _isPointerDown = true;
    }
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    // Releasing another button leaves the pressed state as it is while the left one is held.
    if (eventData.button == PointerEventData::InputButton::Left) {
        _isPointerDown = false;
    }
}

}  // namespace Engine::UI
