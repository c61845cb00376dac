#pragma once

// The base of the shapes the physics world knows (BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider). A collider takes part while it is enabled and its object is active in the
// hierarchy ("live"): it touches and blocks others, raises messages and answers queries. A
// trigger blocks nothing: it only reports what is inside it.
//
// A collider moves with its object; the world reads the pose, and the lossy scale that scales the
// shape, before every physics step and query. The attached body is the nearest Rigidbody on the
// object or its parents: a moving body carries the collider, and the collider's messages also go
// to the body's object.
//
// Messages (physics_messages.h) need a Rigidbody on at least one side: two colliders without
// bodies never report each other, and a solid contact also needs a moving (not kinematic) body.

#include <memory>
#include <tuple>

#include "platform/engine/bounds.h"
#include "platform/engine/mesh.h"
#include "platform/engine/physics/physic_material.h"
#include "platform/engine/physics/physics_component.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Rigidbody;

// A collider's shape in world units, around its centre and along its object's axes.
struct ColliderShape {
    enum class Kind {
        Box,
        Sphere,
        Capsule,
        Mesh
    };

    Kind kind = Kind::Box;
    Vector3 halfExtents;  // Box
    float radius = 0;     // Sphere, Capsule
    float height = 0;     // Capsule: end to end, at least 2 * radius
    int axis = 1;         // Capsule: 0 x, 1 y, 2 z
    std::shared_ptr<const Mesh> mesh;
    Vector3 meshScale;  // Mesh: the scale of its vertices

    // Equal up to the rounding of lossy scales (a relative 1e-5), so that a turning object does
    // not count as resized.
    bool operator==(const ColliderShape& other) const;
};

class Collider : public PhysicsComponent {
public:
    bool Enabled() const { return _enabled; }

    void SetEnabled(bool enabled);

    bool IsTrigger() const { return _isTrigger; }

    void SetIsTrigger(bool isTrigger);

    const Ref<PhysicMaterial>& SharedMaterial() const { return _sharedMaterial; }

    void SetSharedMaterial(Ref<PhysicMaterial> material) { _sharedMaterial = std::move(material); }

    // The nearest Rigidbody on the object or its parents, or an unset handle.
    Ref<Rigidbody> AttachedRigidbody() const;

    // The box around the collider in world space; zero size at the origin while not live.
    Engine::Bounds Bounds() const;

    // The point of the collider nearest to `point` in world space: `point` itself when it is
    // inside; for a mesh, the nearest point of its surface.
    Vector3 ClosestPoint(const Vector3& point) const;

    Vector3 ClosestPointOnBounds(const Vector3& point) const {
        return Bounds().ClosestPoint(point);
    }

    // Whether a world point is inside the shape (never for a mesh, which has no inside).
    bool ContainsPoint(const Vector3& point) const;

    // The shape as it stands in the world: at `center`, turned by `rotation`, its sizes scaled.
    struct WorldShape {
        Vector3 center;
        Quaternion rotation;
        ColliderShape shape;
    };

    WorldShape GetWorldShape() const;

    template <class Self = Collider>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
                          Runtime::Property("isTrigger", &Self::IsTrigger, &Self::SetIsTrigger)};
    }

protected:
    Collider() = default;

    // The shape's centre in the object's local space.
    virtual Vector3 Center() const { return {}; }

    // The shape under the object's lossy scale.
    virtual ColliderShape Shape(const Vector3& scale) const = 0;

    bool WantsToTakePart() const override { return _enabled; }

private:
    friend class Physics::World;

    // The shape's frame in world space: at its centre, turned as its object.
    struct Frame {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    Frame WorldFrame() const;

    Ref<PhysicMaterial> _sharedMaterial;
    bool _enabled = true;
    bool _isTrigger = false;
};

RUNTIME_TYPE_NAME(Collider, "Engine.Collider")

}  // namespace Engine
