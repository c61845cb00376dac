/*
 * Undoes, for the children, what the object's own transform did since the last cached pose. Update
 * works out the difference in rotation, scale and position, applies its inverse to each child in
 * that order, then lets MoveColliderCentres do the same for the collider centres. Cache comes
 * last, because both steps measure against the old pose.
 */
#include "extensions/components/children_transform_freezer.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"

namespace Tarn {

using Extensions::EngineClassesExtensions;

void ChildrenTransformFreezer::Cache() {
    const Engine::Transform& transform = Transform();
    _localPosition = transform.LocalPosition();
    _position = transform.Position();
    _rotation = transform.Rotation();
    _scale = transform.LocalScale();
}

void ChildrenTransformFreezer::Update() {
    // The flag is the engine's: other readers may rely on it, so it is never cleared here.
    Engine::Transform& transform = Transform();
    if (!transform.HasChanged()) {
        return;
    }
    const Engine::Vector3 scale = transform.LocalScale();
    // A zero scale has no inverse to apply. The cached pose stays as it is, so the whole
    // difference is made up in the first changed frame with a usable scale.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) {
        return;
    }
    const Engine::Vector3 position = transform.Position();
    // The world rotation that leads from the present pose back to the cached one: cached at 30
    // degrees about an axis and now at 90, it is -60.
    const Engine::Quaternion turn = _rotation * Engine::Quaternion::Inverse(transform.Rotation());
    const Engine::Vector3 scaleRatio(scale.x / _scale.x, scale.y / _scale.y, scale.z / _scale.z);
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::Transform& child = transform.GetChild(i);
        // A child skipped here moves along with the object for good, since the pose is cached
        // anyway.
        if (!_affectDisabled && !child.SceneObject()->ActiveInHierarchy()) {
            continue;
        }
        if (!_rotateButKeepGeometry) {
            EngineClassesExtensions::RotateAround(child, position, turn);
        }
        const Engine::Vector3 childScale = child.LocalScale();
        // When the object grows from 1 to 2 the ratio is 2, so a local scale of 1 becomes 0.5 and
        // a local position of 4 becomes 2.
        child.SetLocalScale({childScale.x / scaleRatio.x, childScale.y / scaleRatio.y,
                             childScale.z / scaleRatio.z});
        const Engine::Vector3 childPosition = child.LocalPosition();
        child.SetLocalPosition({childPosition.x / scaleRatio.x, childPosition.y / scaleRatio.y,
                                childPosition.z / scaleRatio.z});
        // Follows the scaling, which would otherwise divide this world shift too.
        child.SetPosition(child.Position() - (position - _position));
    }
    if (_keepColliders) {
        MoveColliderCentres();
    }
    // With the change flag still set, the next frame then finds a rotation of none, a ratio of 1
    // and a shift of 0.
    Cache();
}

void ChildrenTransformFreezer::MoveColliderCentres() {
    const Engine::Transform& transform = Transform();
    // The move is measured in the parent's space, then turned into the object's own axes, in which
    // the centres are given.
    const Engine::Vector3 shift = Engine::Quaternion::Inverse(transform.LocalRotation())
                                  * (transform.LocalPosition() - _localPosition);
    const Engine::SceneObject& object = *SceneObject();
    for (const auto& component : object.Components()) {
        if (auto* box = dynamic_cast<Engine::BoxCollider*>(component.get())) {
            box->SetCenter(box->Center() - shift);
        } else if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(component.get())) {
            sphere->SetCenter(sphere->Center() - shift);
        } else if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(component.get())) {
            capsule->SetCenter(capsule->Center() - shift);
        } else if (auto* obstacle = dynamic_cast<Engine::NavMeshObstacle*>(component.get())) {
            obstacle->SetCenter(obstacle->Center() - shift);
        }
    }
}

}  // namespace Tarn
