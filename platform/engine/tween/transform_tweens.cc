#include "platform/engine/tween/transform_tweens.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Engine {

namespace {

// A tween of one transform property, read and written through its accessors.
template <class T, const T& (Transform::*Get)() const, void (Transform::*Set)(const T&)>
Tween TransformTween(Transform& transform, T endValue, float duration) {
    Transform* target = &transform;
    return Tweens::To(
               Ref<Object>(transform.SceneObject()), [target] { return (target->*Get)(); },
               [target](T value) { (target->*Set)(value); }, endValue, duration)
        .SetTarget(target);
}

}  // namespace

Tween TransformTweens::LocalMove(Transform& transform, Vector3 endValue, float duration) {
    return TransformTween<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>(
        transform, endValue, duration);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 endValue, float duration) {
    return TransformTween<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>(
        transform, endValue, duration);
}

Tween TransformTweens::Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, Quaternion endValue, float duration) {
    return TransformTween<Quaternion, &Transform::LocalRotation, &Transform::SetLocalRotation>(
        transform, endValue, duration);
}

}  // namespace Engine
