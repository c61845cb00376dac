#pragma once

// The placement of a scene object and its place in the hierarchy.
//
// Every scene object has exactly one transform, which lives as long as the object. A parent owns
// its children; a root object belongs to a scene.

#include <memory>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace Engine {

class SceneObject;

class Transform {
public:
    explicit Transform(Engine::SceneObject& owner) : _owner(owner) {}

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Ref<Engine::SceneObject> SceneObject() const;

    // The parent's transform, or none for a root object.
    Transform* Parent() const { return _parent; }

    // Moves the object under `parent` (a root object when none), keeping its local position,
    // rotation and scale, so its world placement follows the new parent. The object moves to the
    // parent's scene. Making an object a child of itself or of one of its descendants is refused
    // with an invalid-operation error; a destroyed parent is refused with an argument error.
    void SetParent(Transform* parent);

    int ChildCount() const { return static_cast<int>(_children.size()); }

    Transform& GetChild(int index) const;

    // True when `ancestor` is this transform or one of its parents.
    bool IsChildOf(const Transform& ancestor) const;

    const Vector3& LocalPosition() const { return _localPosition; }

    void SetLocalPosition(const Vector3& position) { _localPosition = position; }

    const Quaternion& LocalRotation() const { return _localRotation; }

    void SetLocalRotation(const Quaternion& rotation) { _localRotation = rotation; }

    const Vector3& LocalScale() const { return _localScale; }

    void SetLocalScale(const Vector3& scale) { _localScale = scale; }

private:
    friend class Engine::SceneObject;

    Engine::SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<Engine::SceneObject>> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

}  // namespace Engine
