#pragma once

// Spins a transform around an axis of its own at a speed in degrees per second of real time, so
// it keeps turning while the game is paused by a time scale of 0; it can put the transform back
// to the rest rotation it stored.

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class Rotator3D final : public Engine::Behaviour {
public:
    explicit Rotator3D(Engine::Vector3 axes = Engine::Vector3::Up(), float angularSpeed = 45)
        : _axes(axes)
        , _angularSpeed(angularSpeed) {}

    // Turns `target` from now on and stores its rest rotation.
    void SetTarget(Engine::Transform& target);

    // The target's local rotation becomes its rest rotation.
    void SetAsDefault();

    void ResetToDefault();

    // Nothing while rotating. Disabling the object ends the turning without counting as a stop,
    // so StartRotation does nothing until StopRotation was called.
    void StartRotation();

    void StopRotation(bool resetToDefault);

    bool IsRotating() const { return _rotationRoutine.has_value(); }

protected:
    void Awake() override;

private:
    Engine::Routine Rotate();

    Engine::Vector3 _axes;
    float _angularSpeed;
    Engine::Transform* _target = nullptr;
    // Keeps the target's memory valid while it is turned.
    Engine::Ref<Engine::SceneObject> _targetOwner;
    bool _isRotationSet = false;
    Engine::Quaternion _defaultRotation;
    std::optional<Engine::RoutineHandle> _rotationRoutine;
};

RUNTIME_TYPE_NAME(Rotator3D, "Loomwork.Rotator3D")

}  // namespace Loomwork
