#include "missions/passes/pass_screen_scene_parts.h"

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::PassScenes {

Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

Engine::Ref<Engine::SceneObject> ScreenRoot(const std::string& name, Engine::Scene scene) {
    auto root = Engine::SceneObject::Create(name, scene);
    root->SetActive(false);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasGroup>();
    return root;
}

Loomwork::UI::UIScreenBase::Parts QuietParts() {
    Loomwork::UI::UIScreenBase::Parts parts;
    parts.openedHaptic = Loomwork::HapticFeedbackType::None;
    parts.muteOpenSfx = true;
    return parts;
}

}  // namespace Game::PassScenes
