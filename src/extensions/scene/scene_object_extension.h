#pragma once

// Scene-object helpers: where an object stands in its hierarchy, as a path of names from its
// root ("Canvas/Panel/Icon"), and a component taken or added.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Game {

class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // Empty for a missing object.
    [[nodiscard]] static std::string GetFullPath(const Engine::SceneObject* object);

    [[nodiscard]] static std::string GetFullPath(const Engine::Ref<Engine::SceneObject>& object) {
        return GetFullPath(object ? object.Get() : nullptr);
    }

    // The object's component of type T, or a new one when it has none.
    template <class T>
    static Engine::Ref<T> AddOrGetComponent(Engine::SceneObject& object) {
        if (auto component = object.GetComponent<T>()) {
            return component;
        }
        return object.AddComponent<T>();
    }
};

}  // namespace Game
