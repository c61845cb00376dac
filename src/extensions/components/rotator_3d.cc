/*
 * Turns a target a little each frame from a routine, whose stored handle marks the rotation as
 * running. Awake makes the object its own target, replacing one set earlier.
 */
#include "extensions/components/rotator_3d.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Loomwork {

void Rotator3D::Awake() {
    SetTarget(Transform());
}

void Rotator3D::SetTarget(Engine::Transform& target) {
    _target = &target;
    _targetOwner = target.SceneObject();
    SetAsDefault();
}

void Rotator3D::SetAsDefault() {
    _defaultRotation = _target->LocalRotation();
    _isRotationSet = true;
}

void Rotator3D::ResetToDefault() {
    _target->SetLocalRotation(_defaultRotation);
}

void Rotator3D::StartRotation() {
    if (_rotationRoutine) {
        return;
    }
    if (!_isRotationSet) {
        SetAsDefault();
    }
    _rotationRoutine = StartRoutine(Rotate());
}

void Rotator3D::StopRotation(bool resetToDefault) {
    if (!_rotationRoutine) {
        return;
    }
    StopRoutine(*_rotationRoutine);
    _rotationRoutine.reset();
    if (resetToDefault) {
        ResetToDefault();
    }
}

Engine::Routine Rotator3D::Rotate() {
    while (true) {
        // The target is read anew each frame, so SetTarget also redirects a running rotation. At
        // 45 degrees per second a frame of 0.02 seconds turns it by 0.9.
        _target->Rotate(_axes, _angularSpeed * Engine::Time::UnscaledDeltaTime());
        co_yield nullptr;
    }
}

}  // namespace Loomwork
