#include "extensions/scene/pull_joint.h"

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/scene_object.h"

namespace Loomwork {

void PullJoint::SetPulledObject(Engine::Transform* pulledObject) {
    _pulledObject = pulledObject;
    _pulledOwner =
        pulledObject != nullptr ? pulledObject->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

void PullJoint::SetSpeed(float speed) {
    _speed = Tarn::Extensions::NumericExtensions::Clamp(speed, MinSpeed, MaxSpeed);
}

void PullJoint::Sync() {
    if (_pulledObject != nullptr) {
        _pulledObject->SetPosition(Transform().Position());
    }
}

void PullJoint::Update() {
    if (_pulledObject == nullptr || !_pulledOwner) {
        return;
    }
    const Engine::Vector3 joint = Transform().Position();
    const Engine::Vector3 pulled = _pulledObject->Position();
    if (Engine::Vector3::Distance(pulled, joint) < 0.01f) {
        return;
    }
    _pulledObject->SetPosition(pulled + (joint - pulled) * _speed);
}

void MetaObjectsSkinSelector::Awake() {
    Engine::Object::Destroy(this);
}

}  // namespace Loomwork
