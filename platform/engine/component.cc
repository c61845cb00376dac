/*
 * Ties a component to its object through a weak pointer and takes it apart again. Teardown runs
 * the type's own callback first, then marks the component destroyed, takes it out of the index,
 * empties its handle fields and leaves the object. The type numbers handed out here key both the
 * index and the tables of cast answers.
 */
#include "platform/engine/component.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/engine/component_index.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"

namespace Engine {

// A component freed without being destroyed (its object was dropped) leaves the index too.
Component::~Component() {
    Detail::ComponentIndex::Remove(*this);
}

Ref<Engine::SceneObject> Component::SceneObject() const {
    return Ref<Engine::SceneObject>(_sceneObject.lock());
}

Engine::Transform& Component::Transform() const {
    return SceneObject()->Transform();
}

void Component::Attach(std::shared_ptr<Engine::SceneObject> owner, int executionOrder) {
    (void)executionOrder;
    _sceneObject = std::move(owner);
}

// The number is how many types came before: the first gets 0, the next 1. typeid sees the dynamic
// type, so a first call from a base constructor would store the base's number for good.
int Component::AssignConcreteTypeIndex() const {
    static std::unordered_map<const std::type_info*, int> indexes;
    const auto [entry, added] =
        indexes.try_emplace(&typeid(*this), static_cast<int>(indexes.size()));
    _concreteTypeIndex = entry->second;
    return _concreteTypeIndex;
}

Detail::CastAnswers::Answer& Detail::CastAnswers::Of(const Component& component) {
    const auto index = static_cast<std::size_t>(component.ConcreteTypeIndex());
    // Index 5 in a table of 3 grows it to 6, the new entries Unknown. The reference lasts only
    // until the next growth.
    if (index >= _answers.size()) {
        _answers.resize(index + 1, Unknown);
    }
    return _answers[index];
}

void Component::ReleaseHandles() {
    if (_releaseHandles != nullptr) {
        _releaseHandles(*this);
    } else {
        ComponentTypes::DropReferences(*this);
    }
}

void Component::Teardown() {
    OnTeardown();
    MarkDestroyed();
    Detail::ComponentIndex::Remove(*this);
    ReleaseHandles();
    if (auto owner = _sceneObject.lock()) {
        owner->RemoveComponent(this);
    }
}

}  // namespace Engine
