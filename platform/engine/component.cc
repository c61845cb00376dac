#include "platform/engine/component.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"

namespace Engine {

Engine::Transform& Component::Transform() const {
    return SceneObject()->Transform();
}

void Component::Attach(std::shared_ptr<Engine::SceneObject> owner, int executionOrder) {
    (void)executionOrder;
    _sceneObject = std::move(owner);
}

void Component::Teardown() {
    OnTeardown();
    MarkDestroyed();
    ComponentTypes::DropReferences(*this);
    if (auto owner = _sceneObject.lock()) {
        owner->RemoveComponent(this);
    }
}

}  // namespace Engine
