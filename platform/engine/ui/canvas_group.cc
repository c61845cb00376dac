/*
 * Decides whether controls at a transform may take input, by walking from it towards the root and
 * combining the enabled groups met on the way.
 */
#include "platform/engine/ui/canvas_group.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Engine::UI {

bool CanvasGroup::AllowsInteraction(const Engine::Transform& transform) {
    bool allowed = true;
    for (const Engine::Transform* level = &transform; level != nullptr; level = level->Parent()) {
        bool last = false;
        for (const auto& component : level->SceneObject()->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->Enabled()) {
                continue;
            }
            allowed = allowed && group->Interactable();
            // The walk ends after the whole level, so several groups on one object all count. A
            // group that ignores its parents still has its own say: interactable, it leaves the
            // answer true whatever lies above.
            last = last || !group->Interactable() || group->IgnoreParentGroups();
        }
        if (last) {
            break;
        }
    }
    return allowed;
}

RUNTIME_TYPE_KEY(CanvasGroup)
ENGINE_COMPONENT_TYPE(CanvasGroup)

}  // namespace Engine::UI
