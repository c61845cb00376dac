#include "platform/engine/find_objects.h"

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace Engine {

namespace {

Ref<Component> FindInHierarchy(SceneObject& object,
                               const std::function<bool(const Component&)>& visit,
                               FindObjectsInactive inactive) {
    if ((inactive == FindObjectsInactive::Exclude && !object.ActiveSelf())
        || object.IsDestroyed()) {
        return {};
    }
    for (const auto& component : object.Components()) {
        if (visit(*component)) {
            return Ref<Component>(component);
        }
    }
    Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (auto found = FindInHierarchy(transform.GetChild(i).Owner(), visit, inactive)) {
            return found;
        }
    }
    return {};
}

Ref<Component> FindInScene(Scene scene, const std::function<bool(const Component&)>& visit,
                           FindObjectsInactive inactive) {
    for (const auto& root : scene.GetRootSceneObjects()) {
        if (auto found = FindInHierarchy(*root, visit, inactive)) {
            return found;
        }
    }
    return {};
}

}  // namespace

Ref<Component> Detail::FindComponent(const std::function<bool(const Component&)>& visit,
                                     FindObjectsInactive inactive) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        if (auto found = FindInScene(SceneManager::GetSceneAt(i), visit, inactive)) {
            return found;
        }
    }
    return FindInScene(SceneManager::KeptObjectsScene(), visit, inactive);
}

Detail::TypeMatches::Known& Detail::TypeMatches::KnownOf(const Component& component) {
    const auto index = static_cast<std::size_t>(component.ConcreteTypeIndex());
    if (index >= _known.size()) {
        _known.resize(index + 1, Unknown);
    }
    return _known[index];
}

}  // namespace Engine
