#pragma once

#include <concepts>
#include <string>

#include "host/app_host/i_app_host_scene_object.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

namespace Halden {

class AppHostSceneObjectExtensions {
public:
    AppHostSceneObjectExtensions() = delete;

    // A new scene object named after T's short type name (T registers its name with
    // RUNTIME_TYPE_NAME), holding a new T, added as a child.
    template <std::derived_from<Engine::Component> T>
    static Engine::Ref<T> CreateChild(IAppHostSceneObject& hostObject,
                                      SceneObjectOptions options = SceneObjectOptions::None) {
        return CreateChild<T>(hostObject, std::string(Runtime::TypeOf<T>()->Name()), options);
    }

    template <std::derived_from<Engine::Component> T>
    static Engine::Ref<T> CreateChild(IAppHostSceneObject& hostObject, std::string name,
                                      SceneObjectOptions options = SceneObjectOptions::None) {
        auto sceneObject = Engine::SceneObject::Create(std::move(name));
        auto component = sceneObject->AddComponent<T>();
        hostObject.AddChild(sceneObject, options);
        return component;
    }
};

}  // namespace Halden
