#pragma once

// The messages of the physics step. A component that wants them derives from TriggerListener or
// CollisionListener as well as from its base; it receives the messages of its object's colliders
// and, on the object of a Rigidbody, those of the body's colliders.
//
// Delivery, once per fixed step after the bodies have moved:
// - per pair of colliders, at most one of enter (the pair began touching), stay (touching still)
//   and exit (no longer touching);
// - trigger messages first, then collision messages; pairs in ascending order of the two
//   colliders' instance ids (lower first), and per pair the lower collider's side first, each
//   side its object's listeners (in component order) and then its body object's;
// - to listeners that are disabled behaviours too, as long as their object is active;
// - a pair whose collider was disabled, deactivated or destroyed while touching gets no exit;
//   when it takes part again while still touching, the pair enters again in the next step;
// - a collider that a message disables, deactivates or destroys receives and causes nothing more
//   in that step.
// A listener that throws is logged as an exception entry; the others still run.

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace Engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    // From the other collider towards this one.
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0;
};

// A solid contact, as the collider on one side sees the other.
struct Collision {
    Ref<Engine::Collider> collider;    // the other collider
    Ref<Engine::Rigidbody> rigidbody;  // its attached body, if any
    // This side's velocity minus the other's.
    Vector3 relativeVelocity;
    // The contact points of this step; none on exit.
    std::vector<ContactPoint> contacts;
};

class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

    virtual void OnTriggerStay(Collider& other) { (void)other; }

    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    ~TriggerListener() = default;
};

class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }

    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }

    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

protected:
    ~CollisionListener() = default;
};

}  // namespace Engine
