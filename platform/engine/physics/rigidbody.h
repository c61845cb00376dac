#pragma once

// A body that the physics world moves: its object's world pose follows the simulation, with
// gravity, forces, velocities and contacts. A kinematic body is moved by its object (or by
// MovePosition) and pushes moving bodies without being pushed. The colliders on the object and
// its children (down to the next Rigidbody) are the body's shape.
//
// Values set while the body is not in the world (its object inactive, no collider yet) are kept
// and take effect when it joins. The shape's origin is the object's position, which is also the
// centre of mass.

#include <tuple>

#include "platform/engine/physics/physics_component.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine {

namespace Physics {
class World;
}

enum class ForceMode : std::int32_t {
    Force = 0,           // mass x distance / time^2, over the next step
    Acceleration = 5,    // distance / time^2, over the next step, whatever the mass
    Impulse = 1,         // mass x distance / time, at once
    VelocityChange = 2,  // distance / time, at once, whatever the mass
};
RUNTIME_TYPE_NAME(ForceMode, "Engine.ForceMode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ForceMode);

class Rigidbody final : public PhysicsComponent {
public:
    float Mass() const { return _mass; }

    // Above 0; anything else is an argument error.
    void SetMass(float mass);

    bool IsKinematic() const { return _isKinematic; }

    void SetIsKinematic(bool isKinematic);

    bool UseGravity() const { return _useGravity; }

    void SetUseGravity(bool useGravity);

    // Whether the body touches anything at all (colliders, triggers, messages).
    bool DetectCollisions() const { return _detectCollisions; }

    void SetDetectCollisions(bool detect);

    // A body that never turns from contacts or torque (a walking character).
    bool FreezeRotation() const { return _freezeRotation; }

    void SetFreezeRotation(bool freeze);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // A body at rest sleeps: it stops moving until something touches it, a force or velocity is
    // applied, or it is woken.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Moves a kinematic body (or teleports a moving one) to a world pose.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    template <class Self = Rigidbody>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("mass", &Self::Mass, &Self::SetMass),
            Runtime::Property("isKinematic", &Self::IsKinematic, &Self::SetIsKinematic),
            Runtime::Property("useGravity", &Self::UseGravity, &Self::SetUseGravity),
            Runtime::Property("detectCollisions", &Self::DetectCollisions,
                              &Self::SetDetectCollisions),
            Runtime::Property("freezeRotation", &Self::FreezeRotation, &Self::SetFreezeRotation),
        };
    }

private:
    friend class Physics::World;

    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _detectCollisions = true;
    bool _freezeRotation = false;
    // Kept while the body is outside the world.
    Vector3 _velocity;
    Vector3 _angularVelocity;
};

RUNTIME_TYPE_NAME(Rigidbody, "Engine.Rigidbody")

}  // namespace Engine
