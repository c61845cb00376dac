#include "missions/passes/pass_screen_scene_parts.h"

#include "platform/engine/ui/rect_transform.h"

namespace Game::PassScenes {

Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

}  // namespace Game::PassScenes
