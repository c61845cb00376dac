#pragma once

// Tweens of a scene object's transform. Each targets the transform (Tweens::KillTarget), keeps
// the object's memory valid while it runs and dies, without completing, with the object.

#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/vector3.h"

namespace Engine {

class TransformTweens {
public:
    TransformTweens() = delete;

    static Tween LocalMove(Transform& transform, Vector3 endValue, float duration);

    // One coordinate of the local position or one axis of the local scale; the others may
    // change meanwhile.
    static Tween LocalMoveX(Transform& transform, float endValue, float duration);
    static Tween LocalMoveY(Transform& transform, float endValue, float duration);
    static Tween ScaleX(Transform& transform, float endValue, float duration);
    static Tween ScaleY(Transform& transform, float endValue, float duration);

    // To a position in world space.
    static Tween Move(Transform& transform, Vector3 endValue, float duration);

    static Tween Scale(Transform& transform, Vector3 endValue, float duration);

    // To (endValue, endValue, endValue).
    static Tween Scale(Transform& transform, float endValue, float duration);

    // Turns the local rotation the shorter way to `endValue`.
    static Tween LocalRotate(Transform& transform, Quaternion endValue, float duration);

    // Moves the world position from where it is through `waypoints` (Tweens::Path).
    static Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                      int resolution = 10, PathType type = PathType::CatmullRom);

    // Turns the world rotation the shorter way to `endValue`.
    static Tween Rotate(Transform& transform, Quaternion endValue, float duration);
};

}  // namespace Engine
