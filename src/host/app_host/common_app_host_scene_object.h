#pragma once

#include "host/app_host/i_app_host_scene_object.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// The host's scene object: a component on the root object "Halden.AppHost", plus a second root
// "Halden.AppHost.AlwaysAlive" that is kept out of saved scenes and of the unloading of unused
// assets. Both are kept across scene loads.
class CommonAppHostSceneObject final : public Engine::Behaviour, public IAppHostSceneObject {
public:
    static Engine::Ref<CommonAppHostSceneObject> Create();

    Engine::RoutineHandle StartRoutine(Engine::Routine routine) override;
    void StopRoutine(const Engine::RoutineHandle& routine) override;
    void AddChild(const Engine::Ref<Engine::SceneObject>& sceneObject,
                  SceneObjectOptions options) override;

    const Engine::Ref<Engine::SceneObject>& AlwaysAliveRootObject() const {
        return _alwaysAliveRootObject;
    }

private:
    Engine::Ref<Engine::SceneObject> _alwaysAliveRootObject;
};

RUNTIME_TYPE_NAME(CommonAppHostSceneObject, "Halden.ApplicationHost.CommonAppHostSceneObject")

}  // namespace Halden::ApplicationHost
