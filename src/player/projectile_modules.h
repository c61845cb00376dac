#pragma once

// Small parts of projectile templates: a growth from one scale to another over a time each time
// the object is enabled, a random size of the collider and the view, and a spin about a local
// axis.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ProjectileScaleMobule : public Engine::Behaviour {
public:
    // A time of 0 or less reaches the final scale at once.
    void SetScales(const Engine::Vector3& start, const Engine::Vector3& final, float time) {
        _startScale = start;
        _finalScale = final;
        _scaleTime = time;
    }

    template <class Self = ProjectileScaleMobule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_startScale", &Self::_startScale),
                          Field("_finalScale", &Self::_finalScale),
                          Field("_scaleTime", &Self::_scaleTime)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Routine ScaleRoutine();

    Engine::Vector3 _startScale = Engine::Vector3::One();
    Engine::Vector3 _finalScale = Engine::Vector3::One();
    float _scaleTime = 1;
    Engine::RoutineHandle _onEnableRoutine;
};

RUNTIME_TYPE_NAME(ProjectileScaleMobule, "Game.ProjectileScaleMobule");

// A random size between its bounds each time it is enabled: the collider's radius and the view's
// scale grow by the same factor.
class TaurenProjectileRandomScaler : public Engine::Behaviour {
public:
    void SetParts(Engine::Ref<Engine::SphereCollider> collider,
                  Engine::Ref<Engine::SceneObject> view, float minScale, float maxScale,
                  float initialRadius, float initialScale) {
        _collider = std::move(collider);
        _view = std::move(view);
        _minScale = minScale;
        _maxScale = maxScale;
        _initialRadius = initialRadius;
        _initialScale = initialScale;
    }

    template <class Self = TaurenProjectileRandomScaler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_minScale", &Self::_minScale),
                          Field("_maxScale", &Self::_maxScale),
                          Field("_initialRadius", &Self::_initialRadius),
                          Field("_initialScale", &Self::_initialScale),
                          Field("_collider", &Self::_collider),
                          Field("_view", &Self::_view)};
    }

protected:
    void OnEnable() override;

private:
    float _minScale = 1;
    float _maxScale = 1;
    float _initialRadius = 1;
    float _initialScale = 1;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::SceneObject> _view;
};

RUNTIME_TYPE_NAME(TaurenProjectileRandomScaler, "Game.TaurenProjectileRandomScaler");

// Turns its object about a local axis at a steady speed (degrees per second).
class LocalRotation : public Engine::Behaviour {
public:
    void SetSpin(const Engine::Vector3& axis, float speed) {
        _axis = axis;
        _speed = speed;
    }

    template <class Self = LocalRotation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_axis", &Self::_axis), Field("_speed", &Self::_speed),
                          Field("_angle", &Self::_angle)};
    }

protected:
    void Update() override;

private:
    Engine::Vector3 _axis{0, 0, 1};
    float _speed = 0;
    float _angle = 0;
};

RUNTIME_TYPE_NAME(LocalRotation, "Game.LocalRotation");

// The conversions of these components' fields compile once, in projectile_modules.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProjectileScaleMobule);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaurenProjectileRandomScaler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LocalRotation);

}  // namespace Game
