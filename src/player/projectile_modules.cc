/*
 * Sizes and turns projectile objects, writing local scale or rotation from stored fields without
 * reading it back, so a reused object starts again from its configured size.
 */
#include "player/projectile_modules.h"

#include <algorithm>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

void ProjectileScaleMobule::OnEnable() {
    // An unfinished growth from the previous enabling is stopped, or two routines would write the
    // scale in turn.
    Tarn::Extensions::EngineClassesExtensions::TryKillRoutine(this, _onEnableRoutine);
    _onEnableRoutine = StartRoutine(ScaleRoutine());
}

Engine::Routine ProjectileScaleMobule::ScaleRoutine() {
    float t = 0;
    while (true) {
        // t is the elapsed share of _scaleTime: at 0.5 s with frames of 0.125 s it goes 0.25, 0.5,
        // 0.75, 1 and ends. The clamp keeps a long last frame from overshooting the final scale.
        t = _scaleTime > 0 ? t + Engine::Time::DeltaTime() / _scaleTime : 1.0f;
        Transform().SetLocalScale(_startScale
                                  + (_finalScale - _startScale) * std::clamp(t, 0.0f, 1.0f));
        if (t >= 1) {
            break;
        }
        co_yield nullptr;
    }
    _onEnableRoutine = {};
}

void TaurenProjectileRandomScaler::OnEnable() {
    // The factor applies to the initial values, so it does not build up: 1.5 turns a radius of 2
    // into 3 each time it is drawn.
    const float scale = Engine::Random::Range(_minScale, _maxScale);
    if (_collider) {
        _collider->SetRadius(scale * _initialRadius);
    }
    if (_view) {
        _view->Transform().SetLocalScale(Engine::Vector3::One() * (_initialScale * scale));
    }
}

void LocalRotation::Update() {
    _angle += _speed * Engine::Time::DeltaTime();
    Transform().SetLocalRotation(Engine::Quaternion::AngleAxis(_angle, _axis));
}

RUNTIME_RECORD_CONVERSIONS(ProjectileScaleMobule)
RUNTIME_RECORD_CONVERSIONS(TaurenProjectileRandomScaler)
RUNTIME_RECORD_CONVERSIONS(LocalRotation)

void RegisterProjectileModulesComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ProjectileScaleMobule>();
    ComponentTypes::Register<TaurenProjectileRandomScaler>();
    ComponentTypes::Register<LocalRotation>();
}

}  // namespace Game
