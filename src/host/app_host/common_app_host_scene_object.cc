/*
 * Builds the two root objects that carry the host in the scene, and sorts children under one or
 * the other by their options. Create must be used to get a complete component, since it alone sets
 * the second root that AddChild needs for AlwaysAlive.
 */
#include "host/app_host/common_app_host_scene_object.h"

namespace Halden::ApplicationHost {

Engine::Ref<CommonAppHostSceneObject> CommonAppHostSceneObject::Create() {
    auto hostObject = Engine::SceneObject::Create("Halden.AppHost");
    Engine::Object::DontDestroyOnLoad(hostObject.Get());
    auto component = hostObject->AddComponent<CommonAppHostSceneObject>();

    auto alwaysAlive = Engine::SceneObject::Create("Halden.AppHost.AlwaysAlive");
    alwaysAlive->SetHideFlags(Engine::HideFlags::DontSaveInEditor
                              | Engine::HideFlags::DontSaveInBuild
                              | Engine::HideFlags::DontUnloadUnusedAsset);
    Engine::Object::DontDestroyOnLoad(alwaysAlive.Get());
    component->_alwaysAliveRootObject = alwaysAlive;
    return component;
}

Engine::RoutineHandle CommonAppHostSceneObject::StartRoutine(Engine::Routine routine) {
    // The qualified name matters: an unqualified call would find this override again and recurse
    // without end.
    return Behaviour::StartRoutine(std::move(routine));
}

void CommonAppHostSceneObject::StopRoutine(const Engine::RoutineHandle& routine) {
    Behaviour::StopRoutine(routine);
}

void CommonAppHostSceneObject::AddChild(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                        SceneObjectOptions options) {
    if (!sceneObject) {
        return;
    }
    const auto& parent = Runtime::HasFlag(options, SceneObjectOptions::AlwaysAlive)
                             ? _alwaysAliveRootObject
                             : SceneObject();
    // With false the child keeps its local position, so {4, 5, 6} is afterwards relative to the
    // new parent.
    sceneObject->Transform().SetParent(&parent->Transform(), false);
}

}  // namespace Halden::ApplicationHost
