#pragma once

// Small helpers of the island session's HUD buttons: a button is shown or hidden by switching
// its object on or off, and its canvas group is hidden at once by alpha and scale.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/vector3.h"

namespace Game::SessionButtons {

// Whether the button's own object is switched on; false without a button.
inline bool IsActive(const Engine::Ref<Engine::Component>& button) {
    return button && button->SceneObject()->ActiveSelf();
}

// Nothing without a button.
inline void SetActive(const Engine::Ref<Engine::Component>& button, bool active) {
    if (button) {
        button->SceneObject()->SetActive(active);
    }
}

inline void HideAtOnce(const Engine::Ref<Engine::UI::CanvasGroup>& group) {
    if (group) {
        group->SetAlpha(0);
        group->Transform().SetLocalScale(Engine::Vector3(0, 0, 0));
    }
}

}  // namespace Game::SessionButtons
