/*
 * Launches a burst of pooled particles, each with its own random colour, lifetime and detour, and
 * leaves their retirement to the pool's clean-up routine. Play can be called again while particles
 * still fly: the new ones join the same live list and the same routine.
 */
#include "hud/ui_fly_to_point.h"

#include <vector>

#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr int kPathResolution = 10;

}  // namespace

void UIFlyToPoint::Play() {
    if (!_particleTemplate || !_targetPoint) {
        return;
    }
    for (int i = 0; i < _maxParticlesPerType; ++i) {
        UIEffectParticle particle = _particles.Take(*_particleTemplate, Transform(), false);
        particle.Image->SetSprite(_particleSprite);
        particle.Image->SetColor(_colorGradient.Evaluate(Engine::Random::Value()));
        particle.Lifetime = _lifetime.GetRandomBetween();
        Engine::Transform& transform = particle.Object->Transform();
        const Engine::Vector3 start = transform.Position();
        const Engine::Vector3 target = _targetPoint->Transform().Position();
        // Only the sign of the draw counts: negative bends the path right, otherwise left. From
        // (0, 0) to (0, 200) with a shift of 30 to the left, the middle point is (-30, 100).
        const float side = Engine::Random::Range(-50, 50) < 0 ? 1.0f : -1.0f;
        const float shift = Engine::Random::Range(0.0f, _midPointAmount);
        const Engine::Vector3 middle =
            (start + target) * 0.5f + Engine::Vector3::Right() * (shift * side);
        particle.MoveTween =
            Engine::TransformTweens::Path(transform, {middle, target}, particle.Lifetime,
                                          kPathResolution, Engine::PathType::Linear)
                .SetEase(Engine::Ease::Linear);
        _particles.Launch(std::move(particle));
    }
    // One routine advances the whole live list; a second would take each frame's time off twice.
    if (!_routine.IsRunning() && !_particles.Live().empty()) {
        _routine = StartRoutine(_particles.CleanUpRoutine());
    }
}

RUNTIME_RECORD_CONVERSIONS(UIFlyToPoint)
ENGINE_COMPONENT_TYPE(UIFlyToPoint)

}  // namespace Game
