#pragma once

// The placement of a scene object and its place in the hierarchy.
//
// Every scene object has exactly one transform, which lives as long as the object. A parent owns
// its children, in sibling order; a root object belongs to a scene, in the scene's root order.
//
// The pose is stored locally (position, rotation, scale relative to the parent); world values
// are composed up the parent chain when read, so they are never stale. A world point is the
// parent's transform of the local one: parent.TransformPoint(localRotation * (localScale x p) +
// localPosition). Under a rotated, non-uniformly scaled parent a world pose is not a plain
// position, rotation and scale any more: LossyScale is then the nearest scale, as its name says.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/matrix4x4.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace Engine {

class SceneObject;

// The frame of a rotation or a move: the world axes, or the transform's own.
enum class Space {
    World = 0,
    Self = 1,
};

class Transform {
public:
    explicit Transform(Engine::SceneObject& owner) : _owner(owner) {}

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Ref<Engine::SceneObject> SceneObject() const;

    // The same object without a handle, for walks over whole hierarchies (taking a handle costs
    // an atomic count on each step).
    Engine::SceneObject& Owner() const { return _owner; }

    // The parent's transform, or none for a root object.
    Transform* Parent() const { return _parent; }

    // Moves the object under `parent` (a root object when none), as the last child (root). With
    // `worldPositionStays` (the default) the local pose is recomputed so that the world position,
    // rotation and scale stay as they were; without it the local values are kept and the world
    // pose follows the new parent. The object moves to the parent's scene. Making an object a
    // child of itself or of one of its descendants is refused with an invalid-operation error; a
    // destroyed parent is refused with an argument error.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int ChildCount() const { return static_cast<int>(_children.size()); }

    Transform& GetChild(int index) const;

    // The first child with that name, or a descendant by a path of names ("Arm/Hand"); none when
    // there is no such object.
    Transform* Find(std::string_view path) const;

    // True when `ancestor` is this transform or one of its parents.
    bool IsChildOf(const Transform& ancestor) const;

    // The place among the parent's children (the scene's roots for a root object). Setting it
    // moves the object there, the others closing up; an index past the end means the last place,
    // a negative one the first.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    void SetAsFirstSibling() { SetSiblingIndex(0); }

    void SetAsLastSibling();

    const Vector3& LocalPosition() const { return _localPosition; }

    void SetLocalPosition(const Vector3& position) {
        _localPosition = position;
        Touch();
    }

    const Quaternion& LocalRotation() const { return _localRotation; }

    void SetLocalRotation(const Quaternion& rotation) {
        _localRotation = rotation;
        Touch();
    }

    const Vector3& LocalScale() const { return _localScale; }

    void SetLocalScale(const Vector3& scale) {
        _localScale = scale;
        Touch();
    }

    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }

    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }

    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);

    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }

    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }

    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // The object's own axes in world space (unit length).
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // Turns the forward axis to `forward` with the world's up as the up hint; a zero vector
    // gives no rotation.
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    // Local to world and back: points (position, rotation and scale), vectors (rotation and
    // scale) and directions (rotation only, so the length stays). Inverting through a scale of 0
    // on an axis gives 0 on that axis.
    // From this transform's space to the world and back.
    Matrix4x4 LocalToWorldMatrix() const;

    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    // Moves by `translation`, given in the object's own axes (Self) or the world's.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Turns by `angle` degrees about `axis`, given in the object's own axes (Self) or the world's.
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // Turns by Euler angles (degrees: z, then x, then y) in the given frame.
    void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
    // Turns about the world axis through `point`, moving the position along.
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns the forward axis to `worldPosition`, the up axis towards `worldUp`.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());

    // Change stamps, for caches of world poses (the physics world): a stamp grows whenever a
    // local pose or a parent changes. WorldChangeStamp is the latest among this transform and its
    // parents, so the world pose is unchanged while it is; LatestChangeStamp is the latest of all
    // transforms.
    std::uint64_t WorldChangeStamp() const;

    static std::uint64_t LatestChangeStamp() { return s_latestStamp; }

    // Grows whenever any transform changes its parent.
    static std::uint64_t LatestHierarchyStamp() { return s_hierarchyStamp; }

    // Set by any change of this transform's world pose (its own or a parent's) since it was last
    // cleared; a new transform starts changed. Only its readers clear it.
    bool HasChanged() const { return WorldChangeStamp() > _clearedChangeStamp; }

    // Counts as a change of the pose without one, for a change beside it (a UI rectangle's
    // size).
    void MarkChanged() { Touch(); }

    void SetHasChanged(bool changed) { _clearedChangeStamp = changed ? 0 : WorldChangeStamp(); }

private:
    friend class Engine::SceneObject;

    void Touch() { _changeStamp = ++s_latestStamp; }

    // The sibling list this transform is in: its parent's children, or its scene's roots.
    std::vector<std::shared_ptr<Engine::SceneObject>>& Siblings() const;

    Engine::SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<Engine::SceneObject>> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    std::uint64_t _changeStamp = ++s_latestStamp;
    std::uint64_t _clearedChangeStamp = 0;

    // Never reset, so that a stamp a cache kept is never reused for another pose.
    inline static std::uint64_t s_latestStamp = 0;
    inline static std::uint64_t s_hierarchyStamp = 0;
};

}  // namespace Engine
