/*
 * Turns objects about z: DiscreteRotator recomputes its angle from a start phase and a clock,
 * while Rotator adds to the current rotation.
 */
#include "ui/screens/rotators.h"

#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Loomwork::UI {

void DiscreteRotator::OnEnable() {
    _time = 0;
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    _phase = std::fmod(Transform().LocalEulerAngles().z, 360.0f);
    if (_phase < 0) {
        _phase += 360.0f;
    }
}

void DiscreteRotator::Update() {
    if (_angularSpeed == 0) {
        return;
    }
    const float period = 360.0f / _angularSpeed;
    // With a negative speed the period is negative too, so this holds on each frame; fmod then
    // leaves times shorter than a turn as they are.
    if (_time >= period) {
        _time = std::fmod(_time, period);
    }
    const float steps = std::floor(_angularSpeed * _time / std::abs(_discreteAngle));
    Transform().SetLocalEulerAngles({0, 0, _phase + _discreteAngle * steps});
    // Advanced last, so the first frame after enabling shows the start angle.
    _time += Engine::Time::UnscaledDeltaTime();
}

void Rotator::Update() {
    Transform().Rotate(Engine::Vector3{0, 0, _speed});
}

}  // namespace Loomwork::UI
