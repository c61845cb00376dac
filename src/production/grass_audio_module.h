#pragma once

// The steps of a character through grass: while the character touches an object tagged "Grass",
// its step sound and step haptic are the grass ones and its audio emitter knows it is on grass.
// The touch holds for 0.2 s; a touch meanwhile does not renew it, the first one after it starts
// a new stretch. Then the sound and haptic the emitter had when the module was created return.

#include <tuple>
#include <utility>

#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_audio_emitter.h"
#include "player/step_feedback.h"

namespace Game {

class GrassAudioModule final : public Engine::Behaviour, public Engine::TriggerListener {
public:
    static constexpr const char* kGrassTag = "Grass";
    // Seconds a touch of grass counts.
    static constexpr float kStayTime = 0.2f;

    void SetParts(Engine::Ref<CharacterAudioEmitter> audioEmitter,
                  Engine::Ref<Engine::AudioClip> grassStepSfx) {
        _audioEmitter = std::move(audioEmitter);
        _grassStepSfx = std::move(grassStepSfx);
    }

    bool InGrass() const { return _inGrass; }

    template <class Self = GrassAudioModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_audioEmitter", &Self::_audioEmitter),
                          Field("_grassStepSfx", &Self::_grassStepSfx),
                          Field("_grassStepHapticType", &Self::_grassStepHapticType)};
    }

protected:
    void Awake() override;
    void Update() override;

    void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }

    void OnTriggerStay(Engine::Collider& other) override { Touch(other); }

private:
    void Touch(Engine::Collider& other);

    Engine::Ref<CharacterAudioEmitter> _audioEmitter;
    Engine::Ref<Engine::AudioClip> _grassStepSfx;
    StepFeedback::HapticType _grassStepHapticType = StepFeedback::HapticType::Grass;
    Engine::Ref<Engine::AudioClip> _defaultSfx;
    StepFeedback::HapticType _defaultHapticType = StepFeedback::HapticType::None;
    bool _inGrass = false;
    float _timer = 0;
};

RUNTIME_TYPE_NAME(GrassAudioModule, "Game.GrassAudioModule");

// The conversions of GrassAudioModule's fields compile once, in grass_audio_module.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GrassAudioModule);

}  // namespace Game
