/*
 * Gives engine objects their ids and handles their destruction and their survival across scene
 * loads. Destroy only flags the object and hands a shared pointer to SceneLoop, which keeps it
 * alive while queued. DontDestroyOnLoad resolves a component to its scene object, then moves that
 * root from one scene to another through SceneManager.
 */
#include "platform/engine/object.h"

#include "platform/engine/component.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"

namespace Engine {

namespace {

int NextInstanceId() {
    static int next = 0;
    return ++next;
}

}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (object == nullptr || object->_destroyed || object->_destroyQueued) {
        return;
    }
    // Set before queueing, so a repeated call returns early and the object is queued once.
    object->_destroyQueued = true;
    SceneLoop::QueueDestroy(object->shared_from_this());
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || object->_destroyed) {
        return;
    }
    SceneObject* sceneObject = dynamic_cast<SceneObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) {
        sceneObject = component->SceneObject().Get();
    }
    if (sceneObject == nullptr) {
        return;
    }
    if (sceneObject->Transform().Parent() != nullptr) {
        Runtime::Console::LogWarning("DontDestroyOnLoad only works for root scene objects or "
                                     "components on root scene objects.");
        return;
    }
    int keptScene = SceneManager::DontDestroyOnLoadHandle();
    if (sceneObject->_sceneHandle == keptScene) {
        return;
    }
    // The returned pointer carries ownership while the object is in neither scene's roots.
    auto shared = SceneManager::RemoveRoot(sceneObject->_sceneHandle, sceneObject);
    SceneManager::AddRoot(keptScene, std::move(shared));
}

}  // namespace Engine
