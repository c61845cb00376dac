/*
 * Turns resource amounts into pooled icon particles, each set up, launched and then pushed by a
 * random impulse. A burst played while an earlier one is still being cleaned up joins the running
 * routine.
 */
#include "hud/ui_resource_poof_fx.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

void UIResourcePoofFx::Play(const std::map<ResourceType, int>& resources) {
    if (!_particleTemplate) {
        return;
    }
    for (const auto& [type, amount] : resources) {
        const SpriteReference* icon =
            GameSettings::IsReady() ? GameSettings::Get().GetResourceIcon(type) : nullptr;
        // Without ready settings or a loaded icon the sprite is null, and the particles still fly.
        const Engine::Ref<Engine::Sprite> sprite = icon != nullptr && icon->Asset()
                                                       ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                       : Engine::Ref<Engine::Sprite>();
        // With the default limit of 10, an amount of 25 gives 10 particles; zero or less gives
        // none.
        const int count = std::min(amount, _maxParticlesPerType);
        for (int i = 0; i < count; ++i) {
            UIEffectParticle particle = _particles.Take(*_particleTemplate, Transform(), true);
            particle.Image->SetSprite(sprite);
            particle.Lifetime = _lifetime.GetRandomBetween();
            // Copied out before the launch, because the particle is moved into the pool and must
            // not be read afterwards.
            const Engine::Ref<Engine::Rigidbody2D> body = particle.Rigidbody;
            _particles.Launch(std::move(particle));
            body->AddForce(
                {_horizontalImpulse.GetRandomBetween(), _verticalImpulse.GetRandomBetween()},
                Engine::ForceMode2D::Impulse);
        }
    }
    if (!_routine.IsRunning() && !_particles.Live().empty()) {
        _routine = StartRoutine(_particles.CleanUpRoutine());
    }
}

RUNTIME_RECORD_CONVERSIONS(UIResourcePoofFx)
ENGINE_COMPONENT_TYPE(UIResourcePoofFx)

}  // namespace Game
