/*
 * Setters store a value in the component and call Changed, leaving the physics world to pick it up
 * at its next Sync. Velocities, forces and sleep go straight to the world through World::Find,
 * which never creates one, so with no world they fall back to stored values or do nothing.
 */
#include "platform/engine/physics/rigidbody.h"

#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Engine {

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives; the
    // old mass stays when this throws.
    if (!(mass > 0)) {
        throw Runtime::ArgumentOutOfRangeException("mass");
    }
    _mass = mass;
    Changed();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    Changed();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    _detectCollisions = detect;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Changed();
}

Vector3 Rigidbody::Velocity() const {
    const Physics::World* world = Physics::World::Find();
    auto velocity = world != nullptr ? world->Velocity(*this) : std::nullopt;
    // The simulated value wins while the body is in the world; the stored one may be older, since
    // a step doesn't update it here.
    return velocity.value_or(_velocity);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Stored first, so the velocity is kept even when no world can take it yet.
    _velocity = velocity;
    if (Physics::World* world = Physics::World::Find()) {
        world->SetVelocity(*this, velocity, false);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const Physics::World* world = Physics::World::Find();
    auto velocity = world != nullptr ? world->AngularVelocity(*this) : std::nullopt;
    return velocity.value_or(_angularVelocity);
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    _angularVelocity = velocity;
    if (Physics::World* world = Physics::World::Find()) {
        world->SetVelocity(*this, velocity, true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (Physics::World* world = Physics::World::Find(); world != nullptr && IsLive()) {
        // Sync lets a body enabled or changed since the last step enter the world before the push.
        // Unlike a velocity, a force on a body that is not live is dropped, not kept for later.
        world->Sync();
        world->AddForce(*this, force, mode, false);
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (Physics::World* world = Physics::World::Find(); world != nullptr && IsLive()) {
        world->Sync();
        world->AddForce(*this, torque, mode, true);
    }
}

bool Rigidbody::IsSleeping() const {
    const Physics::World* world = Physics::World::Find();
    return (world != nullptr ? world->IsSleeping(*this) : std::nullopt).value_or(false);
}

void Rigidbody::Sleep() {
    if (Physics::World* world = Physics::World::Find()) {
        world->Sync();
        world->SetSleeping(*this, true);
    }
}

void Rigidbody::WakeUp() {
    if (Physics::World* world = Physics::World::Find()) {
        world->SetSleeping(*this, false);
    }
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Only the transform is written; the world notices the new pose through its change stamp, so
    // Changed is not needed.
    Transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    Transform().SetRotation(rotation);
}

}  // namespace Engine

namespace Engine::Physics {

RUNTIME_ENUM_MEMBERS(ForceMode, Force, Impulse, VelocityChange, Acceleration)

}  // namespace Engine::Physics
