#include "platform/engine/ui/selectable.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    if (!_interactable) {
        return false;
    }
    for (const Engine::Transform* transform = &Transform(); transform != nullptr;
         transform = transform->Parent()) {
        for (const auto& component : transform->SceneObject()->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group != nullptr && group->Enabled() && !group->Interactable()) {
                return false;
            }
        }
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        _isPointerDown = true;
    }
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        _isPointerDown = false;
    }
}

}  // namespace Engine::UI
