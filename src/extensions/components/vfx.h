#pragma once

// The wrapper through which the game plays and stops its particle effects: it plays the system
// with its children after clearing them, sounds an optional clip (one of its custom clips at
// random, else the audio source's own), and calls a stop callback once, when the particles
// that were emitting have all died.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class Vfx : public Engine::Behaviour, public Engine::IParticleSystemStoppedReceiver {
public:
    Runtime::Event<> ParticleStopped;

    const Engine::Ref<Engine::ParticleSystem>& MainSystem() const { return _particleSystem; }

    void SetMainSystem(Engine::Ref<Engine::ParticleSystem> system) {
        _particleSystem = std::move(system);
    }

    void SetPlayOnEnable(bool playOnEnable) { _playOnEnable = playOnEnable; }

    void SetCustomClips(std::vector<Engine::Ref<Engine::AudioClip>> clips) {
        _customClips = std::move(clips);
    }

    void SetAudioSource(Engine::Ref<Engine::AudioSource> source) {
        _audioSource = std::move(source);
    }

    void Play();

    // Stops the emission. `callback` runs once, the next time the particles have died; without
    // a particle system it never runs.
    void Stop(std::function<void()> callback = {});

    // The start colour of the main system and of every active system on or below its object.
    void SetStartedColorRecurcively(const Engine::Color& color);

    // Moves the effect along the body's velocity for one particle lifetime.
    void ApplyVelocityFrom(const Engine::Ref<Engine::Rigidbody>& sourceRigidbody);

    // What the editor's reset does: the object's own particle system (added when missing),
    // set to report its stop.
    void Reset();

    template <class Self = Vfx>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_particleSystem", &Self::_particleSystem),
                          Field("_playOnEnable", &Self::_playOnEnable)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnParticleSystemStopped() override { ParticleStopped.Raise(); }

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    bool _playOnEnable = false;
    std::vector<Engine::Ref<Engine::AudioClip>> _customClips;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

RUNTIME_TYPE_NAME(Vfx, "Loomwork.Vfx")

// The conversions of its fields compile once, in vfx.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Vfx);

}  // namespace Loomwork
