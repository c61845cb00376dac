/*
 * Moves the pulled object toward the joint once a frame, or straight onto it through Sync. Update
 * and Sync both go through PulledObject(), so without a live object they do nothing.
 */
#include "extensions/scene/pull_joint.h"

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/scene_object.h"

namespace Loomwork {

Engine::Transform* PullJoint::PulledObject() const {
    return _pulledObject ? &_pulledObject->Transform() : nullptr;
}

void PullJoint::SetPulledObject(Engine::Transform* pulledObject) {
    // The owning object is held rather than the raw transform pointer, so PulledObject() can
    // notice when it is gone.
    _pulledObject =
        pulledObject != nullptr ? pulledObject->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

void PullJoint::SetSpeed(float speed) {
    _speed = Tarn::Extensions::NumericExtensions::Clamp(speed, MinSpeed, MaxSpeed);
}

void PullJoint::Sync() {
    if (Engine::Transform* pulled = PulledObject()) {
        pulled->SetPosition(Transform().Position());
    }
}

void PullJoint::Update() {
    Engine::Transform* pulledObject = PulledObject();
    if (pulledObject == nullptr) {
        return;
    }
    const Engine::Vector3 joint = Transform().Position();
    const Engine::Vector3 pulled = pulledObject->Position();
    if (Engine::Vector3::Distance(pulled, joint) < 0.01f) {
        return;
    }
    // At speed 0.5 a distance of 8 becomes 4, then 2; at speed 1 the joint is reached in one
    // frame.
    pulledObject->SetPosition(pulled + (joint - pulled) * _speed);
}

void MetaObjectsSkinSelector::Awake() {
    Engine::Object::Destroy(this);
}

}  // namespace Loomwork
