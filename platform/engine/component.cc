#include "platform/engine/component.h"

#include <typeinfo>
#include <unordered_map>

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

int Component::AssignConcreteTypeIndex() const {
    static std::unordered_map<const std::type_info*, int> indexes;
    const auto [entry, added] =
        indexes.try_emplace(&typeid(*this), static_cast<int>(indexes.size()));
    _concreteTypeIndex = entry->second;
    return _concreteTypeIndex;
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
