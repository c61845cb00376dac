#include "platform/engine/transform.h"

#include <algorithm>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Engine {

Ref<Engine::SceneObject> Transform::SceneObject() const {
    return Ref<Engine::SceneObject>::From(&_owner);
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Runtime::ArgumentOutOfRangeException("index");
    }
    return _children[static_cast<std::size_t>(index)]->_transform;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* transform = this; transform != nullptr; transform = transform->_parent) {
        if (transform == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent) {
    if (parent == _parent || _owner.IsDestroyed()) {
        return;
    }
    if (parent != nullptr) {
        if (parent->_owner.IsDestroyed()) {
            throw Runtime::ArgumentException("The parent scene object is destroyed.", "parent");
        }
        if (parent->IsChildOf(*this)) {
            throw Runtime::InvalidOperationException(
                "A scene object cannot become a child of itself or of one of its descendants.");
        }
    }
    bool wasActive = _owner.ActiveInHierarchy();
    std::shared_ptr<Engine::SceneObject> self;
    if (_parent != nullptr) {
        // Unparented, the object stays in the scene it is in now.
        _owner._sceneHandle = _owner.Scene().Handle();
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& child) { return child.get() == &_owner; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = SceneManager::RemoveRoot(_owner._sceneHandle, &_owner);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(self));
    } else {
        SceneManager::AddRoot(_owner._sceneHandle, std::move(self));
    }
    if (wasActive != _owner.ActiveInHierarchy()) {
        _owner.RefreshActivationInHierarchy();
    }
}

}  // namespace Engine
