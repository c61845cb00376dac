#pragma once

// A part of a scene object. Components are created by SceneObject::AddComponent, live on one
// object and are destroyed with it (or alone, through Object::Destroy).

#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

namespace Detail {
class ComponentIndex;
// Empties the handle fields of a component's declaration (handle_release.h).
using HandleRelease = void (*)(Component& component);
}  // namespace Detail

class Component : public Object {
public:
    ~Component() override;

    // The object the component lives on. A component kept by a handle after its object was
    // destroyed and released gives an unset handle.
    Ref<Engine::SceneObject> SceneObject() const;

    // The transform of the object (a null-reference error when the object is gone).
    Engine::Transform& Transform() const;

    // A small number for the component's concrete type, the same for every component of that
    // type and dense from 0, so that searches by type can remember per concrete type what they
    // learnt. Main thread only.
    int ConcreteTypeIndex() const {
        return _concreteTypeIndex >= 0 ? _concreteTypeIndex : AssignConcreteTypeIndex();
    }

protected:
    Component() = default;

    // Called once the component has joined its object, and whenever the object's activity in the
    // hierarchy may have changed. Behaviours run their awake, enable and disable callbacks here.
    virtual void RefreshActivation() {}

    // Called for every component of an object tree being destroyed, before any of them is torn
    // down: behaviours run their disable callbacks here, so the whole tree is disabled before the
    // first destroy callback.
    virtual void OnTeardownBegin() {}

    // Called when the component is destroyed, before it is marked destroyed.
    virtual void OnTeardown() {}

    // Joins the component to its object; `executionOrder` is the per-type order of callbacks.
    virtual void Attach(std::shared_ptr<Engine::SceneObject> owner, int executionOrder);

private:
    friend class Engine::SceneObject;
    friend class Detail::ComponentIndex;

    void Teardown() override;

    int AssignConcreteTypeIndex() const;

    // Lets go of the handles in the declared fields, as the component is taken apart.
    void ReleaseHandles();

    // Weak: the object owns its components.
    std::weak_ptr<Engine::SceneObject> _sceneObject;
    mutable int _concreteTypeIndex = -1;
    // The component's place in the index of its concrete type, -1 when it is not there.
    int _indexSlot = -1;
    // Set as the component joins its object (handle_release.h); null when its type's registration
    // is to release them, or it has no fields.
    Detail::HandleRelease _releaseHandles = nullptr;
};

// A component type whose registration (ComponentTypes::Register, component_types.h) compiles
// once, in the type's own .cc, instead of in every registration list that names it: its header
// declares, next to the type and in its namespace,
//
//     ENGINE_COMPONENT_TYPE_ELSEWHERE(LoomButton);
//
// and its .cc defines the registration with ENGINE_COMPONENT_TYPE(LoomButton). A registration
// builds the type's construction and destruction, its fields' reading and writing; compiled in
// the lists, these made them the heaviest units of the build. The same .cc compiles the type's
// handle release (handle_release.h), which every addition of the type uses.
template <class T>
struct ComponentTypeTag {};

namespace Detail {
// Whether the components of each concrete type are a `T`, learnt once per concrete type: a cast
// that fails walks the type's bases comparing their names, and the lookups by type on an object
// ask it of every component they pass. Main thread only, as the scenes are.
class CastAnswers {
public:
    enum Answer : unsigned char {
        Unknown,
        No,
        Yes
    };

    // Out of line, so that the table's growth compiles once.
    Answer& Of(const Component& component);

private:
    std::vector<Answer> _answers;
};

// The component as a `T`, or null.
template <class T>
T* ComponentAs(Component& component) {
    static CastAnswers answers;
    CastAnswers::Answer& answer = answers.Of(component);
    if (answer == CastAnswers::No) {
        return nullptr;
    }
    T* cast = dynamic_cast<T*>(&component);
    answer = cast != nullptr ? CastAnswers::Yes : CastAnswers::No;
    return cast;
}
}  // namespace Detail

}  // namespace Engine

#define ENGINE_COMPONENT_TYPE_ELSEWHERE(T)                                                         \
    ::Engine::Detail::HandleRelease EngineComponentHandleRelease(::Engine::ComponentTypeTag<T>);   \
    void EngineRegisterComponentType(::Engine::ComponentTypeTag<T>)
