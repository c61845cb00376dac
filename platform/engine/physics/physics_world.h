#pragma once

// The one physics world behind the components and Engine::Physics: it keeps Bullet's picture of
// the live colliders, bodies and joints, runs the physics phase of every fixed step, and answers
// the queries. Only this folder includes this header; Bullet itself appears in physics_world.cc
// only.
//
// The components report changes (SetEnabled, a new size, a body switched to kinematic); the
// world brings Bullet up to date lazily, before a step or a query (Sync), reading poses through
// the transforms' change stamps so that unchanged objects cost next to nothing. It is created
// with the first component that needs it, which also installs the Physics phase of the frame
// loop, and goes with a process reset.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/physics/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace Engine {

class CharacterJoint;
class Collider;
class PhysicsComponent;
class Rigidbody;
enum class ForceMode : std::int32_t;

namespace Physics {

class World {
public:
    // The world, created on first use.
    static World& Get();
    // The world if it exists.
    static World* Find();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A live component joined or changed its settings.
    void Changed(PhysicsComponent& component);
    // A component left; a body keeps its velocities for its next life in the world.
    void Forget(const PhysicsComponent& component);
    // A component is being destroyed (its destructor calls this): only its address is used.
    void ForgetDestroyed(const PhysicsComponent& component);

    // Body state while the body is in the world; none otherwise.
    std::optional<Vector3> Velocity(const Rigidbody& body) const;
    std::optional<Vector3> AngularVelocity(const Rigidbody& body) const;
    bool SetVelocity(const Rigidbody& body, const Vector3& velocity, bool angular);
    void AddForce(const Rigidbody& body, const Vector3& force, ForceMode mode, bool torque);
    std::optional<bool> IsSleeping(const Rigidbody& body) const;
    void SetSleeping(const Rigidbody& body, bool sleeping);
    bool IsActing(const CharacterJoint& joint) const;

    void SetGravity(const Vector3& gravity);

    // Brings Bullet up to date with the scene.
    void Sync();
    // The Physics phase: sync, simulate one fixed step, write the moved bodies back, deliver
    // the messages.
    void Step();

    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance, int layerMask, bool hitTriggers,
                                    bool nearestOnly);
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius,
                                         const Vector3& direction, float maxDistance, int layerMask,
                                         bool hitTriggers);
    std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                             bool hitTriggers);
    std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                          const Quaternion& orientation, int layerMask,
                                          bool hitTriggers);

private:
    void Forget(const PhysicsComponent& component, bool destroyed);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Physics

}  // namespace Engine
