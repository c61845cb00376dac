/*
 * Builds screen objects in code: an inactive root with its canvas components, children with a
 * rect, and parts with sound and haptics off.
 */
#include "ui/screens/screen_scene.h"

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"

namespace Loomwork::UI {

Engine::Ref<Engine::SceneObject> NewScreenRoot(const std::string& name, Engine::Scene scene) {
    auto root = Engine::SceneObject::Create(name, scene);
    // Switched off before components are added, so that none wakes half set up; the caller must
    // activate the root afterwards.
    root->SetActive(false);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasGroup>();
    return root;
}

Engine::Ref<Engine::SceneObject> NewScreenElement(const std::string& name,
                                                  Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

UIScreenBase::Parts QuietScreenParts() {
    // The other members keep their defaults; a canvas and canvas group are left for the caller to
    // fill in.
    UIScreenBase::Parts parts;
    parts.openedHaptic = HapticFeedbackType::None;
    parts.muteOpenSfx = true;
    return parts;
}

}  // namespace Loomwork::UI
