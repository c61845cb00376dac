#pragma once

// The footstep sounds of a character: its walking animations call Step on every step, which
// plays the step feedback on the character's audio source. The silent variant steps without a
// sound, for characters that have none.

#include <tuple>

#include "platform/engine/audio_source.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/step_feedback.h"

namespace Game {

class CharacterAudioEmitter : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::AudioSource>& Source() const { return _audioSource; }

    // The source's volume, 0 without one; written clamped to 0..1.
    float Volume() const;
    void SetVolume(float value);

    const Engine::Ref<Engine::AudioClip>& StepSfx() const { return _feedback.StepSfx(); }

    void SetStepSfx(Engine::Ref<Engine::AudioClip> clip) { _feedback.SetStepSfx(std::move(clip)); }

    StepFeedback::HapticType StepHapticType() const { return _feedback.GetHapticType(); }

    void SetStepHapticType(StepFeedback::HapticType type) { _feedback.SetHapticType(type); }

    StepFeedback& Feedback() { return _feedback; }

    // Written by the grass under the character.
    bool IsOnGrass = false;

    void ResetPitch();
    void RandomizePitch();
    void PlayStandardStepFeedback();

    // Called by the walking animation's step events.
    virtual void Step() { PlayStandardStepFeedback(); }

    void SetSource(Engine::Ref<Engine::AudioSource> source) { _audioSource = std::move(source); }

    template <class Self = CharacterAudioEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_audioSource", &T::_audioSource),
                          Field("_feedback", &T::_feedback)};
    }

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    StepFeedback _feedback;
};

RUNTIME_TYPE_NAME(CharacterAudioEmitter, "Game.CharacterAudioEmitter");

class EmptyCharacterAudioEmitter final : public CharacterAudioEmitter {
public:
    void Step() override {}
};

RUNTIME_TYPE_NAME(EmptyCharacterAudioEmitter, "Game.EmptyCharacterAudioEmitter");

// The conversions of these components' fields compile once, in character_audio_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterAudioEmitter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EmptyCharacterAudioEmitter);

}  // namespace Game
