#pragma once

// Clock-like stepped spins about the local z axis.
//
// DiscreteRotator: from the z angle it had when enabled, turns in steps of DiscreteAngle degrees
// at AngularSpeed degrees per second of unscaled time (negative runs the other way; 0 never
// touches the rotation), dropping any x and y rotation. With the defaults: steps of 10 degrees,
// six a second, a full turn every 6 seconds.
//
// Rotator: turns by Speed degrees about its own z axis every frame (per frame, not per second).

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class DiscreteRotator final : public Engine::Behaviour {
public:
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }

    void SetDiscreteAngle(float degrees) { _discreteAngle = degrees; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _angularSpeed = 60.0f;
    float _discreteAngle = 10.0f;
    float _time = 0;
    float _phase = 0;
};

RUNTIME_TYPE_NAME(DiscreteRotator, "Loomwork.UI.DiscreteRotator")

class Rotator final : public Engine::Behaviour {
public:
    void SetSpeed(float degreesPerFrame) { _speed = degreesPerFrame; }

protected:
    void Update() override;

private:
    float _speed = -0.1f;
};

RUNTIME_TYPE_NAME(Rotator, "Loomwork.UI.Rotator")

}  // namespace Loomwork::UI
