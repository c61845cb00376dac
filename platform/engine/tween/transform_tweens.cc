/*
 * Builds each transform shortcut as a tween over a getter and setter of Transform, chosen at
 * compile time as template arguments. Moves, scales and rotations of a whole value go through
 * TransformTween, single coordinates through AxisTween, and paths straight to Tweens::Path. Each
 * passes a reference to the scene object along with the accessors, because the tween outlives the
 * call and goes on using the transform.
 */
#include "platform/engine/tween/transform_tweens.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Engine {

namespace {

template <auto Getter, auto Setter, class T>
Tween TransformTween(Transform& transform, T endValue, float duration) {
    return Tweens::Property<Getter, Setter>(Ref<Object>(transform.SceneObject()), transform,
                                            endValue, duration);
}

// A tween of one axis of the vector that `Getter` reads and `Setter` writes; the other axes are
// read again at every step.
template <auto Getter, auto Setter, float Vector3::*Axis>
Tween AxisTween(Transform& transform, float endValue, float duration) {
    // The lambdas copy this pointer, so they reach the live transform after the call has returned
    // without copying it.
    Transform* target = &transform;
    return Tweens::To(
               Ref<Object>(transform.SceneObject()), [target] { return (target->*Getter)().*Axis; },
               [target](float value) {
                   // From (1, 2, 3) a value of 5 on x writes (5, 2, 3); if y has become 7
                   // meanwhile, it writes (5, 7, 3). This lets an x tween and a y tween run
                   // together without undoing each other.
                   Vector3 vector = (target->*Getter)();
                   vector.*Axis = value;
                   (target->*Setter)(vector);
               },
               endValue, duration)
        .SetTarget(target);
}

}  // namespace

Tween TransformTweens::LocalMoveX(Transform& transform, float endValue, float duration) {
    return AxisTween<&Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x>(
        transform, endValue, duration);
}

Tween TransformTweens::LocalMoveY(Transform& transform, float endValue, float duration) {
    return AxisTween<&Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y>(
        transform, endValue, duration);
}

Tween TransformTweens::ScaleX(Transform& transform, float endValue, float duration) {
    return AxisTween<&Transform::LocalScale, &Transform::SetLocalScale, &Vector3::x>(
        transform, endValue, duration);
}

Tween TransformTweens::ScaleY(Transform& transform, float endValue, float duration) {
    return AxisTween<&Transform::LocalScale, &Transform::SetLocalScale, &Vector3::y>(
        transform, endValue, duration);
}

// Each step writes all three coordinates, so a LocalMoveX on the same transform competes with it,
// and the one stepped later in the frame wins.
Tween TransformTweens::LocalMove(Transform& transform, Vector3 endValue, float duration) {
    return TransformTween<&Transform::LocalPosition, &Transform::SetLocalPosition>(
        transform, endValue, duration);
}

// Steps write world positions, so a parent that moves meanwhile does not shift the end point.
Tween TransformTweens::Move(Transform& transform, Vector3 endValue, float duration) {
    return TransformTween<&Transform::Position, &Transform::SetPosition>(transform, endValue,
                                                                         duration);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 endValue, float duration) {
    return TransformTween<&Transform::LocalScale, &Transform::SetLocalScale>(transform, endValue,
                                                                             duration);
}

Tween TransformTweens::Scale(Transform& transform, float endValue, float duration) {
    // A scale of 2 becomes (2, 2, 2); the Vector3 argument picks the other overload.
    return Scale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, Quaternion endValue, float duration) {
    return TransformTween<&Transform::LocalRotation, &Transform::SetLocalRotation>(
        transform, endValue, duration);
}

Tween TransformTweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                            int resolution, PathType type) {
    Transform* target = &transform;
    // The waypoints are moved into the tween, which therefore does not depend on the caller's
    // vector.
    return Tweens::Path(
               Ref<Object>(transform.SceneObject()), [target] { return target->Position(); },
               [target](Vector3 position) { target->SetPosition(position); }, std::move(waypoints),
               duration, resolution, type)
        .SetTarget(target);
}

Tween TransformTweens::Rotate(Transform& transform, Quaternion endValue, float duration) {
    return TransformTween<&Transform::Rotation, &Transform::SetRotation>(transform, endValue,
                                                                         duration);
}

}  // namespace Engine
