#pragma once

// Components that move or turn their object after something every frame: PositionFollower
// closes a share of the distance to a target, SpriteCameraFollower faces the main camera, and
// SpiralFollower circles a target on a wandering spiral.

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/camera.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"

namespace Tarn {

// The same share (the speed, within 0 ... 1) of the remaining distance each frame, whatever the
// frame's length: 0.2 covers a fifth, 1 snaps to the target.
class PositionFollower final : public Engine::Behaviour {
public:
    Engine::Transform* Target() const { return _target; }

    void SetTarget(Engine::Transform* target);

    float Speed() const { return _speed; }

    void SetSpeed(float speed) { _speed = speed; }

protected:
    void Update() override;

private:
    Engine::Transform* _target = nullptr;
    // Keeps the target's memory valid while it is followed.
    Engine::Ref<Engine::SceneObject> _targetOwner;
    float _speed = 0.2f;
};

RUNTIME_TYPE_NAME(PositionFollower, "Tarn.PositionFollower")

// Turns the object's forward axis to the camera, with world down as the up hint (also while the
// scene is edited).
class SpriteCameraFollower : public Engine::Behaviour {
public:
    // The main camera, looked up again when the cached one is gone; may be unset.
    virtual Engine::Ref<Engine::Camera> Camera();

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Camera> _camera;
};

RUNTIME_TYPE_NAME(SpriteCameraFollower, "Tarn.SpriteCameraFollower")

}  // namespace Tarn

namespace Loomwork {

// The follower's serialized settings, with their defaults.
struct SpiralFollowerSettings {
    float timeScale = 1;
    float radius = 1;
    float circlingSpeed = 1;
    float radiusCurvingSpeed = 1;
    Engine::AnimationCurve radiusCurve = Engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
    Engine::Vector2 height = {0, 1};
    float heightSpeed = 1;
    Engine::AnimationCurve heightCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float followingEase = 0.01f;
};

// Circles a target on a spiral whose radius and height wander along curves. Its circling
// follows time; its smoothing (a share of the remaining distance per frame) follows the frame
// rate.
class SpiralFollower final : public Engine::Behaviour {
public:
    static constexpr float Pi2 = 6.2831855f;

    explicit SpiralFollower(SpiralFollowerSettings settings = {})
        : _settings(std::move(settings)) {}

    void SetTarget(Engine::Transform* target);

protected:
    void Start() override;
    void Update() override;

private:
    SpiralFollowerSettings _settings;
    Engine::Transform* _target = nullptr;
    Engine::Ref<Engine::SceneObject> _targetOwner;
    Engine::Vector3 _position;
    float _currentRad = 0;
    float _currentRadius = 0;
    float _currentHeight = 0;
    float _direction = 1;
};

RUNTIME_TYPE_NAME(SpiralFollower, "Loomwork.SpiralFollower")

}  // namespace Loomwork
