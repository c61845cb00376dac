/*
 * Moves particles round a cycle: Take hands one out, Launch puts it on the live list, and Advance
 * returns it to the pool once its lifetime is used up. Between Take and Launch the caller alone
 * holds the particle, so one that is not launched does not come back. CleanUpRoutine drives
 * Advance and ends with the last live particle, so a later burst needs it started again.
 */
#include "hud/ui_particle_pool.h"

#include <limits>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Game {

UIEffectParticle UIParticlePool::Take(const Engine::SceneObject& particleTemplate,
                                      Engine::Transform& parent, bool withBody) {
    UIEffectParticle particle;
    // A pooled object destroyed with its scene is dropped, not reused.
    while (!_pool.empty() && !particle.Object) {
        particle = std::move(_pool.front());
        _pool.pop_front();
    }
    if (!particle.Object) {
        // The last entry popped may have lost its object but still carry an old image, body or
        // tween; all are cleared before the new copy is made.
        particle = {};
        particle.Object =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(particleTemplate, &parent);
        particle.Object->SetActive(false);
        particle.Image = particle.Object->GetComponent<Engine::UI::Image>();
        if (!particle.Image) {
            particle.Image = particle.Object->AddComponent<Engine::UI::Image>();
        }
        // Applies to new copies only: a reused particle keeps the parts it was made with.
        if (withBody) {
            particle.Rigidbody = particle.Object->GetComponent<Engine::Rigidbody2D>();
            if (!particle.Rigidbody) {
                particle.Rigidbody = particle.Object->AddComponent<Engine::Rigidbody2D>();
            }
        }
    }
    Engine::Transform& transform = particle.Object->Transform();
    Tarn::Extensions::EngineClassesExtensions::Reset(transform, transform.LocalPosition().z);
    if (particle.Rigidbody) {
        particle.Rigidbody->SetVelocity(Engine::Vector2::Zero());
    }
    return particle;
}

void UIParticlePool::Launch(UIEffectParticle particle) {
    particle.Object->SetActive(true);
    _live.push_back(std::move(particle));
    if (_launched < std::numeric_limits<int>::max()) {
        ++_launched;
    }
}

// With lifetimes 0.5 and 0.8, a step of 0.6 leaves -0.1 and 0.2: the first is retired and 1 is
// returned.
int UIParticlePool::Advance(float seconds) {
    for (UIEffectParticle& particle : _live) {
        particle.Lifetime -= seconds;
        if (particle.Lifetime <= 0) {
            if (particle.Object) {
                particle.Object->SetActive(false);
            }
            particle.MoveTween.Kill();
            _toDestroy.push_back(std::move(particle));
            // Marks the moved-out entry for the erase below; erasing inside this loop would
            // invalidate its iterators.
            particle.Object = {};
        }
    }
    if (!_toDestroy.empty()) {
        std::erase_if(_live, [](const UIEffectParticle& particle) { return !particle.Object; });
        for (UIEffectParticle& particle : _toDestroy) {
            _pool.push_back(std::move(particle));
        }
        _toDestroy.clear();
    }
    return static_cast<int>(_live.size());
}

Engine::Routine UIParticlePool::CleanUpRoutine() {
    do {
        co_yield nullptr;
    } while (Advance(Engine::Time::DeltaTime()) > 0);
}

}  // namespace Game
