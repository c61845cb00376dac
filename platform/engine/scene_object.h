#pragma once

// An object in a scene: a name, a transform, an activity flag and a list of components.
//
// Creating an object puts it at the root of a loaded scene (the active one unless told).
// AddComponent creates the component and, when the object is active in the hierarchy, runs its
// awake and enable callbacks at once; on an inactive object they wait until it becomes active.

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle_release.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/runtime/type_info.h"

namespace Engine {

// The per-type order of a component's callbacks: `static constexpr int kExecutionOrder` on the
// type, else 0. Lower orders are called first; ties go by the order in which components were added.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires {
                      { T::kExecutionOrder } -> std::convertible_to<int>;
                  }) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

class SceneObject final : public Object {
    struct Passkey {};

public:
    // A new active root object in the active scene, or in `scene` (which must be loaded).
    static Ref<SceneObject> Create(std::string name);
    static Ref<SceneObject> Create(std::string name, Engine::Scene scene);
    // A new active object as the last child of `parent` (which must not be destroyed).
    static Ref<SceneObject> Create(std::string name, Engine::Transform& parent);

    SceneObject(Passkey, std::string name);

    Engine::Transform& Transform() { return _transform; }

    const Engine::Transform& Transform() const { return _transform; }

    // The scene of the object's root.
    Engine::Scene Scene() const;

    bool ActiveSelf() const { return _activeSelf; }

    // The object's layer, 0 ... 31 (layers.h names them); anything else is an argument error.
    int Layer() const { return _layer; }

    void SetLayer(int layer);

    // "Untagged" until set.
    const std::string& Tag() const { return _tag; }

    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Active itself and all its parents.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Creates a `T` with `args`, adds it and returns its handle. Refused on a destroyed object.
    template <class T, class... Args>

    requires std::derived_from<T, Component> Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        AttachComponent(component, ExecutionOrderOf<T>(), Detail::HandleReleaseOf<T>());
        return Ref<T>(std::move(component));
    }

    // The first component that is a `T`, or an unset handle.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* typed = Detail::ComponentAs<T>(*component)) {
                return Ref<T>(std::shared_ptr<T>(component, typed));
            }
        }
        return {};
    }

    // The first `T` on this object or, failing that, on the nearest ancestor that has one; an
    // unset handle when none has.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Engine::Transform* each = &_transform; each != nullptr; each = each->Parent()) {
            if (auto found = each->SceneObject()->GetComponent<T>()) {
                return found;
            }
        }
        return {};
    }

    // Components in the order they were added.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Every `T` on this object and its descendants, depth first with parents before children;
    // objects inactive in the hierarchy only with `includeInactive`.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsInHierarchy(includeInactive)) {
            if (T* typed = Detail::ComponentAs<T>(*component)) {
                found.push_back(Ref<T>::From(typed));
            }
        }
        return found;
    }

private:
    friend class Engine::Transform;
    friend class Object;
    friend class Component;
    friend class SceneManager;

    void AttachComponent(std::shared_ptr<Component> component, int executionOrder,
                         Detail::HandleRelease releaseHandles);
    void RemoveComponent(const Component* component);

    // Lets every component of this object and its children react to a change of activity.
    void RefreshActivationInHierarchy();

    // This object and its descendants, parents before children.
    void CollectHierarchy(std::vector<std::shared_ptr<SceneObject>>& objects) const;
    // The components of this object and its descendants in the order above, those of objects
    // inactive in the hierarchy only with `includeInactive`. The list is kept for the next call:
    // read it before anything else can call.
    std::span<Component* const> ComponentsInHierarchy(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;

    void Teardown() override;
    // Takes this object's hierarchy apart without callbacks (a process reset drops every object).
    void Drop();
    static void TakeApart(const std::vector<std::shared_ptr<SceneObject>>& objects);

    Engine::Transform _transform;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    int _layer = 0;
    std::string _tag = "Untagged";
    // The scene whose root list holds this object; for a child, the scene it would return to.
    int _sceneHandle = 0;
};

RUNTIME_TYPE_NAME(SceneObject, "Engine.SceneObject")
// Looked up by many units: its key is made once, in scene_object.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(SceneObject);

}  // namespace Engine
