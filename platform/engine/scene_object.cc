/*
 * Builds scene objects into a tree and takes them apart again. A root is owned by its scene's list
 * in SceneManager and a child by its parent's transform, so scene and activity are worked out by
 * walking up the parents. Changes of activity, teardown and dropping first collect the subtree,
 * parents before children, and then work on that list, which keeps the objects alive while
 * callbacks run. Teardown runs the callbacks and detaches the object before TakeApart; Drop goes
 * straight to TakeApart.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>

#include "platform/engine/component_index.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform_messages.h"
#include "platform/runtime/exception.h"

namespace Engine {

Ref<SceneObject> SceneObject::Create(std::string name) {
    return Create(std::move(name), SceneManager::GetActiveScene());
}

Ref<SceneObject> SceneObject::Create(std::string name, Engine::Scene scene) {
    if (!scene.IsLoaded()) {
        throw Runtime::ArgumentException("The scene is not loaded.", "scene");
    }
    auto object = std::make_shared<SceneObject>(Passkey{}, std::move(name));
    SceneManager::AddRoot(scene.Handle(), object);
    return Ref<SceneObject>(std::move(object));
}

Ref<SceneObject> SceneObject::Create(std::string name, Engine::Transform& parent) {
    // A destroyed parent has already had its children cleared by TakeApart, so a child added now
    // would not be torn down with it.
    if (parent._owner.IsDestroyed()) {
        throw Runtime::ArgumentException("The parent scene object is destroyed.", "parent");
    }
    auto object = std::make_shared<SceneObject>(Passkey{}, std::move(name));
    // A child's own handle is not updated when its root moves to another scene; Scene() reads the
    // root's.
    object->_sceneHandle = parent._owner.Scene().Handle();
    object->_transform._parent = &parent;
    ++Engine::Transform::s_hierarchyStamp;
    parent._children.push_back(object);
    // Sent once the child is linked in both directions, so listeners find it among the children.
    NotifyChildrenChanged(parent);
    return Ref<SceneObject>(std::move(object));
}

SceneObject::SceneObject(Passkey, std::string name) : _transform(*this) {
    SetName(std::move(name));
}

Engine::Scene SceneObject::Scene() const {
    const SceneObject* root = this;
    while (root->_transform._parent != nullptr) {
        root = &root->_transform._parent->_owner;
    }
    return Engine::Scene(root->_sceneHandle);
}

// One inactive object on the way up, this one included, is enough to make the answer false.
bool SceneObject::ActiveInHierarchy() const {
    for (const Engine::Transform* transform = &_transform; transform != nullptr;
         transform = transform->_parent) {
        if (!transform->_owner._activeSelf) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) {
        return;
    }
    // Read before the flag changes, to compare afterwards. Under an inactive parent both answers
    // are false, so only the flag is stored and no component is touched.
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    if (wasActive != ActiveInHierarchy()) {
        RefreshActivationInHierarchy();
    }
}

void SceneObject::SetLayer(int layer) {
    // 0 and 31 are accepted; -1 and 32 throw and leave the layer as it was.
    if (layer < 0 || layer > 31) {
        throw Runtime::ArgumentException(
            "A scene object can only be in one layer. The layer needs to be in the range [0...31].",
            "layer");
    }
    _layer = layer;
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component, int executionOrder,
                                  Detail::HandleRelease releaseHandles) {
    if (IsDestroyed()) {
        throw Runtime::InvalidOperationException(
            "Cannot add a component to the destroyed scene object '" + Name() + "'.");
    }
    component->_releaseHandles = releaseHandles;
    _components.push_back(component);
    component->Attach(std::static_pointer_cast<SceneObject>(shared_from_this()), executionOrder);
    Detail::ComponentIndex::Add(*component);
    // Last, because activation can run the component's first callbacks, which may already look for
    // it on the object or in the index.
    component->RefreshActivation();
}

void SceneObject::RemoveComponent(const Component* component) {
    std::erase_if(_components, [component](const auto& each) { return each.get() == component; });
}

void SceneObject::RefreshActivationInHierarchy() {
    std::vector<std::shared_ptr<SceneObject>> objects;
    CollectHierarchy(objects);
    // Objects and component lists are copies, since callbacks may add or remove components or
    // change the tree. What is added meanwhile is not visited here.
    for (const auto& object : objects) {
        auto components = object->_components;
        for (const auto& component : components) {
            component->RefreshActivation();
        }
    }
}

// Appends this object and then each child's subtree, so parents come before their children;
// Teardown takes its callback order from this.
void SceneObject::CollectHierarchy(std::vector<std::shared_ptr<SceneObject>>& objects) const {
    // Components hand out their objects for change; so does the walk.
    objects.push_back(std::const_pointer_cast<SceneObject>(
        std::static_pointer_cast<const SceneObject>(shared_from_this())));
    for (const auto& child : _transform._children) {
        child->CollectHierarchy(objects);
    }
}

// The span points into one buffer shared by all calls: the next call on any object overwrites it,
// so callers must finish with the result or copy it first.
std::span<Component* const> SceneObject::ComponentsInHierarchy(bool includeInactive) const {
    static std::vector<Component*> components;
    components.clear();
    // Checks the ancestors once; below this object CollectComponents needs only each child's own
    // flag.
    if (includeInactive || ActiveInHierarchy()) {
        CollectComponents(includeInactive, components);
    }
    return components;
}

// An object inactive in itself leaves its whole subtree inactive in the hierarchy.
void SceneObject::CollectComponents(bool includeInactive,
                                    std::vector<Component*>& components) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (const auto& child : _transform._children) {
        if (includeInactive || child->_activeSelf) {
            child->CollectComponents(includeInactive, components);
        }
    }
}

void SceneObject::Teardown() {
    std::vector<std::shared_ptr<SceneObject>> objects;
    CollectHierarchy(objects);
    // The whole tree is disabled before anything in it is destroyed.
    for (const auto& object : objects) {
        auto components = object->_components;
        for (const auto& component : components) {
            // A callback run earlier in this pass may have destroyed the component already.
            if (!component->IsDestroyed()) {
                component->OnTeardownBegin();
            }
        }
    }
    for (const auto& object : objects) {
        auto components = object->_components;
        for (const auto& component : components) {
            if (!component->IsDestroyed()) {
                component->OnTeardown();
            }
        }
    }
    // Detached only after the callbacks, which therefore still see the object in its place.
    // `objects` keeps this object alive once its owner lets go of it.
    if (_transform._parent != nullptr) {
        std::erase_if(_transform._parent->_children,
                      [this](const auto& child) { return child.get() == this; });
        NotifyChildrenChanged(*_transform._parent);
    } else {
        SceneManager::RemoveRoot(_sceneHandle, this);
    }
    TakeApart(objects);
}

// Runs no teardown callbacks and stays in the list of its parent or scene, so the caller can drop
// while walking that list and must discard the list itself.
void SceneObject::Drop() {
    std::vector<std::shared_ptr<SceneObject>> objects;
    CollectHierarchy(objects);
    TakeApart(objects);
}

// The hierarchy is taken apart, so no destroyed object points at another one's memory.
void SceneObject::TakeApart(const std::vector<std::shared_ptr<SceneObject>>& objects) {
    // Expects the complete subtree and a caller that holds it, because clearing the child lists
    // gives up their ownership. Releasing the handles lets go of objects that refer to each other
    // in a circle.
    for (const auto& object : objects) {
        for (const auto& component : object->_components) {
            component->MarkDestroyed();
            Detail::ComponentIndex::Remove(*component);
            component->ReleaseHandles();
        }
        object->_components.clear();
        object->_transform._parent = nullptr;
        object->_transform._children.clear();
        object->MarkDestroyed();
    }
}

RUNTIME_TYPE_KEY(SceneObject)

}  // namespace Engine
