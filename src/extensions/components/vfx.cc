/*
 * Plays and stops a particle system with optional sound, and turns the engine's stop report into
 * one-shot callbacks. Reset asks for that report, which arrives through ParticleStopped, the event
 * that Stop subscribes to. ApplyVelocityFrom ties its tween to this component so that OnDestroy
 * can end it.
 */
#include "extensions/components/vfx.h"

#include <memory>

#include "extensions/core/array_extensions.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Loomwork {

using Tarn::Extensions::ArrayExtensions;
using Tarn::Extensions::EngineClassesExtensions;

void Vfx::Play() {
    if (_particleSystem) {
        _particleSystem->Clear(true);
        _particleSystem->Play(true);
    }
    if (_audioSource) {
        if (!_customClips.empty()) {
            // Replaces the source's clip for good: emptying the custom clips later does not bring
            // the earlier one back.
            _audioSource->SetClip(ArrayExtensions::GetRandom(_customClips));
        }
        _audioSource->Play();
    }
}

void Vfx::Stop(std::function<void()> callback) {
    if (!_particleSystem) {
        return;
    }
    _particleSystem->Stop(true);
    if (callback) {
        // The remover takes both out after the first call; the subscription is known only
        // after Add, so the handler reads it through a shared slot.
        auto subscription = std::make_shared<Runtime::EventSubscription>();
        *subscription = ParticleStopped.Add([this, subscription, callback = std::move(callback)] {
            ParticleStopped.Remove(*subscription);
            callback();
        });
    }
}

void Vfx::SetStartedColorRecurcively(const Engine::Color& color) {
    // Set separately because the search below skips inactive objects, and the main system may be
    // on one.
    _particleSystem->SetStartColor(color);
    for (const auto& system :
         _particleSystem->SceneObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
        system->SetStartColor(color);
    }
}

void Vfx::ApplyVelocityFrom(const Engine::Ref<Engine::Rigidbody>& sourceRigidbody) {
    if (!sourceRigidbody) {
        return;
    }
    const float lifetime = _particleSystem->StartLifetime();
    Engine::Transform& transform = Transform();
    // The velocity is read once: (2, 0, 0) with a lifetime of 1 gives a move of 2 along X,
    // whatever the body does afterwards.
    Engine::TransformTweens::Move(
        transform, transform.Position() + sourceRigidbody->Velocity() * lifetime, lifetime)
        .SetTarget(this);
}

void Vfx::Reset() {
    if (!_particleSystem.IsSet()) {
        _particleSystem =
            EngineClassesExtensions::GetRequiredComponent<Engine::ParticleSystem>(*this);
    }
    // Without this action the engine does not report the stop, and callbacks given to Stop would
    // keep waiting.
    _particleSystem->SetStopAction(Engine::ParticleSystemStopAction::Callback);
}

void Vfx::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void Vfx::OnDestroy() {
    // The object can outlive this component, and a running tween would go on moving it.
    Engine::Tweens::KillTarget(this);
}

RUNTIME_RECORD_CONVERSIONS(Vfx)

}  // namespace Loomwork
