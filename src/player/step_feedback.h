#pragma once

// The sound and touch of one footstep: a clip played at a random pitch between two bounds, and a
// haptic pulse of the step's kind as strong as the source is loud.

#include <cstdint>
#include <tuple>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

class StepFeedback {
public:
    enum class HapticType : std::int32_t {
        None = 0,
        HumanoidStep = 1,
        MountSoftStep = 2,
        MountSharpStep = 3,
        MountFlop = 4,
        Grass = 5,
        StoneGolem = 6,
    };

    const Engine::Ref<Engine::AudioClip>& StepSfx() const { return _stepSfx; }

    void SetStepSfx(Engine::Ref<Engine::AudioClip> clip) { _stepSfx = std::move(clip); }

    HapticType GetHapticType() const { return _hapticType; }

    void SetHapticType(HapticType type) { _hapticType = type; }

    void SetPitches(float minimum, float standard, float maximum) {
        _minPitch = minimum;
        _defaultPitch = standard;
        _maxPitch = maximum;
    }

    // The clip at a random pitch, and the haptic scaled by the source's volume.
    void Play(Engine::AudioSource& source) const;

    void ApplyDefaultPitch(Engine::AudioSource& source) const { source.SetPitch(_defaultPitch); }

    void ApplyRandomizedPitch(Engine::AudioSource& source) const;

    template <class Self = StepFeedback>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_stepSfx", &T::_stepSfx), Field("_minPitch", &T::_minPitch),
                          Field("_defaultPitch", &T::_defaultPitch),
                          Field("_maxPitch", &T::_maxPitch), Field("_hapticType", &T::_hapticType)};
    }

private:
    Engine::Ref<Engine::AudioClip> _stepSfx;
    float _minPitch = 1;
    float _defaultPitch = 1;
    float _maxPitch = 1;
    HapticType _hapticType = HapticType::None;
};

RUNTIME_TYPE_NAME(StepFeedback, "Game.StepFeedback");
RUNTIME_TYPE_NAME(StepFeedback::HapticType, "Game.StepFeedback.HapticType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(StepFeedback::HapticType);

}  // namespace Game
