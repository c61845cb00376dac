#pragma once

// The footsteps of a ridden pet, heard through the rider's audio emitter: the pet's walking
// animation calls Step on each footfall, which plays the pet's own step feedback on the rider's
// source, at the grass pitch range while the rider is on grass; the rider's footstep volume
// follows the pet's share of its top speed (silent while it stands), quieter on grass. The grass
// state changes only on a footfall. While enabled the invoker owns the emitter's volume;
// disabled, it gives back the volume the emitter had when Init ran and lets the emitter go (the
// pet goes back to its pool).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_audio_emitter.h"
#include "player/step_feedback.h"

namespace Game {

class MountStepsInvoker final : public Engine::Behaviour {
public:
    // The pet's speed over its top speed, written by the pet every frame.
    float SpeedFactor = 0;

    // Takes over the rider's emitter, remembering its volume; the grass step is the feedback with
    // the grass pitch range.
    void Init(Engine::Ref<CharacterAudioEmitter> emitter);

    const Engine::Ref<CharacterAudioEmitter>& Emitter() const { return _emitter; }

    // The step off grass, as designed.
    StepFeedback& Feedback() { return _feedback; }

    // Called by the walking animation's step events.
    void Step();

    template <class Self = MountStepsInvoker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_feedback", &Self::_feedback), Field("_volume", &Self::_volume),
                          Field("_volumeOnGrass", &Self::_volumeOnGrass),
                          Field("_minPitchOnGrass", &Self::_minPitchOnGrass),
                          Field("_maxPitchOnGrass", &Self::_maxPitchOnGrass)};
    }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    StepFeedback _feedback;
    float _volume = 1.0f;
    float _volumeOnGrass = 0.8f;
    float _minPitchOnGrass = 1.0f;
    float _maxPitchOnGrass = 1.0f;
    Engine::Ref<CharacterAudioEmitter> _emitter;
    StepFeedback _grassFeedback;
    bool _isOnGrass = false;
    float _defaultVolume = 1.0f;
};

RUNTIME_TYPE_NAME(MountStepsInvoker, "Game.MountStepsInvoker");

// The conversions of MountStepsInvoker's fields compile once, in mount_steps_invoker.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MountStepsInvoker);

}  // namespace Game
