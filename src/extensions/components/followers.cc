/*
 * Moves or turns an object a step further in each Update. The two position followers do nothing
 * without a live target; the camera follower looks its camera up on demand. SpiralFollower carries
 * its own position and phases from frame to frame, seeded in Start.
 */
#include "extensions/components/followers.h"

#include <cmath>

#include "extensions/core/numeric_extensions.h"
#include "extensions/core/tarn_random.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Tarn {

void PositionFollower::SetTarget(Engine::Transform* target) {
    _target = target;
    _targetOwner = target != nullptr ? target->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

void PositionFollower::Update() {
    // The raw pointer cannot show that the target is gone, so the reference to its owner is tested
    // as well.
    if (_target == nullptr || !_targetOwner) {
        return;
    }
    const Engine::Vector3 position = Transform().Position();
    // At a speed of 0.2, an object at 0 with its target at 10 goes to 2, then 3.6, then 4.88. A
    // speed above 1 acts as 1, a negative one as 0.
    Transform().SetPosition(position
                            + (_target->Position() - position) * Engine::Mathf::Clamp01(_speed));
}

Engine::Ref<Engine::Camera> SpriteCameraFollower::Camera() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    return _camera;
}

void SpriteCameraFollower::Update() {
    // Without a camera the object keeps its last rotation.
    if (auto camera = Camera()) {
        Transform().LookAt(camera->Transform().Position(), Engine::Vector3::Down());
    }
}

}  // namespace Tarn

namespace Loomwork {

using Tarn::Extensions::NumericExtensions;

void SpiralFollower::SetTarget(Engine::Transform* target) {
    _target = target;
    _targetOwner = target != nullptr ? target->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Random phases keep followers of the same target from moving in step.
void SpiralFollower::Start() {
    _currentRad = Engine::Random::Value() * Pi2;
    _currentRadius = Engine::Random::Value();
    _currentHeight = Engine::Random::Value();
    _direction = Tarn::Random::FlipCoin() ? 1.0f : -1.0f;
    _position = Transform().Position();
}

void SpiralFollower::Update() {
    if (_target == nullptr || !_targetOwner) {
        return;
    }
    const float dt = Engine::Time::DeltaTime() * _settings.timeScale;
    _currentRad = std::fmod(_currentRad + _settings.circlingSpeed * dt, Pi2);
    // The radius phase jumps back to the start of its curve, from 0.95 + 0.1 to 0.05, while the
    // height phase below turns round at 0 and 1.
    _currentRadius = std::fmod(_currentRadius + _settings.radiusCurvingSpeed * dt, 1.0f);
    _currentHeight += dt * _settings.heightSpeed * _direction;
    if (_currentHeight > 1) {
        _currentHeight = 1;
        _direction = -1;
    } else if (_currentHeight < 0) {
        _currentHeight = 0;
        _direction = 1;
    }
    const float radius = _settings.radius * _settings.radiusCurve.Evaluate(_currentRadius);
    const float height = NumericExtensions::Map(_settings.heightCurve.Evaluate(_currentHeight), 0,
                                                1, _settings.height.x, _settings.height.y);
    const Engine::Vector3 target = _target->Position();
    // Angle 0 lies on the target's +z side, a quarter turn on its +x side.
    const Engine::Vector3 goal(target.x + radius * std::sin(_currentRad), target.y + height,
                               target.z + radius * std::cos(_currentRad));
    Engine::Transform& transform = Transform();
    // The forward axis points away from the goal, measured from the position before this frame's
    // step.
    transform.SetForward((_position - goal).Normalized());
    _position = Engine::Vector3::Lerp(_position, goal, _settings.followingEase);
    // Written from the stored position, so a move made to the transform elsewhere is overwritten.
    transform.SetPosition(_position);
}

}  // namespace Loomwork
