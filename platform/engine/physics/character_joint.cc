/*
 * Stores the settings of a joint and reports every edit through Changed, while the question
 * whether the joint acts is left to the physics world. The setters write first and notify
 * afterwards, without comparing old and new values, so setting an equal value notifies as well.
 */
#include "platform/engine/physics/character_joint.h"

#include "platform/engine/physics/physics_world.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene_object.h"

namespace Engine {

void CharacterJoint::SetConnectedBody(Ref<Rigidbody> body) {
    _connectedBody = std::move(body);
    Changed();
}

void CharacterJoint::SetAnchor(const Vector3& anchor) {
    _anchor = anchor;
    Changed();
}

void CharacterJoint::SetAxis(const Vector3& axis) {
    _axis = axis;
    Changed();
}

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    _swingAxis = axis;
    Changed();
}

void CharacterJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
    Changed();
}

void CharacterJoint::SetConnectedAnchor(const Vector3& anchor) {
    _connectedAnchor = anchor;
    Changed();
}

// Both limits are in place before the single Changed call, so nobody is notified of a half-updated
// pair.
void CharacterJoint::SetTwistLimits(float low, float high) {
    _lowTwistLimit = low;
    _highTwistLimit = high;
    Changed();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    _swing1Limit = swing1;
    _swing2Limit = swing2;
    Changed();
}

void CharacterJoint::SetBreakForce(float force) {
    _breakForce = force;
    Changed();
}

bool CharacterJoint::IsActing() const {
    // Find can give null, so the pointer is tested before use and a joint without a world answers
    // false.
    const Physics::World* world = Physics::World::Find();
    return IsLive() && world != nullptr && world->IsActing(*this);
}

}  // namespace Engine
