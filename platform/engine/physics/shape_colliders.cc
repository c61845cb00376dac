/*
 * Turns each collider's local settings and the object's scale into the ColliderShape that physics
 * uses. Setters store and report through Changed; Shape then computes the scaled result from the
 * current fields on request, so no scaled size is kept that could go stale. The centre is not part
 * of the shape.
 */
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/mesh_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/runtime/exception.h"

namespace Engine {

namespace {

Vector3 Magnitudes(const Vector3& scale) {
    return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    Changed();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    Changed();
}

ColliderShape BoxCollider::Shape(const Vector3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Signs are dropped from both size and scale, so mirrored objects keep positive extents: size
    // (1, -2, 4) at scale (2, 1, -1) gives half extents (1, 1, 2).
    shape.halfExtents = Vector3::Scale(Magnitudes(_size), Magnitudes(scale)) * 0.5f;
    return shape;
}

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    Changed();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Changed();
}

ColliderShape SphereCollider::Shape(const Vector3& scale) const {
    const Vector3 magnitudes = Magnitudes(scale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // A sphere can't stretch, so the largest axis decides: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    shape.radius =
        std::fabs(_radius) * Mathf::Max(magnitudes.x, Mathf::Max(magnitudes.y, magnitudes.z));
    return shape;
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    Changed();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Changed();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Changed();
}

void CapsuleCollider::SetDirection(int direction) {
    // 0, 1 and 2 stand for x, y and z; Shape treats anything that isn't 0 or 1 as z, so the range
    // is enforced here.
    if (direction < 0 || direction > 2) {
        throw Runtime::ArgumentOutOfRangeException("direction");
    }
    _direction = direction;
    Changed();
}

ColliderShape CapsuleCollider::Shape(const Vector3& scale) const {
    const Vector3 magnitudes = Magnitudes(scale);
    const float along = _direction == 0   ? magnitudes.x
                        : _direction == 1 ? magnitudes.y
                                          : magnitudes.z;
    const float across = _direction == 0   ? Mathf::Max(magnitudes.y, magnitudes.z)
                         : _direction == 1 ? Mathf::Max(magnitudes.x, magnitudes.z)
                                           : Mathf::Max(magnitudes.x, magnitudes.y);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = _direction;
    shape.radius = std::fabs(_radius) * across;
    // The height includes both round ends, so it can't be less than the diameter. Along y with
    // radius 0.5 and height 2, scale (1, 3, 2) gives radius 1 and height 6, while scale (4, 1, 1)
    // gives radius 2 and height raised from 2 to 4.
    shape.height = Mathf::Max(std::fabs(_height) * along, 2 * shape.radius);
    return shape;
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    if (mesh) {
        // Checked before the assignment, so a mesh that fails by throwing leaves the current one
        // in place. Null is accepted and clears the mesh.
        mesh->Validate();
    }
    _mesh = std::move(mesh);
    Changed();
}

ColliderShape MeshCollider::Shape(const Vector3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    // One empty mesh shared by all colliders without a mesh, so that users of the shape get an
    // object and not a null pointer.
    static const auto kNoMesh = std::make_shared<const Mesh>();
    shape.mesh = _mesh ? std::shared_ptr<const Mesh>(_mesh.Shared()) : kNoMesh;
    // The signs stay, unlike in the other shapes, because mirroring changes a mesh.
    shape.meshScale = scale;
    return shape;
}

}  // namespace Engine
