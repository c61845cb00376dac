/*
 * Plays a footstep on a given source: a random pitch first, then the clip if one is set, then the
 * haptic pulse unless its type is None.
 */
#include "player/step_feedback.h"

#include "platform/engine/random.h"
#include "player/player_services.h"

namespace Game {

void StepFeedback::Play(Engine::AudioSource& source) const {
    ApplyRandomizedPitch(source);
    if (_stepSfx) {
        source.PlayOneShot(_stepSfx);
    }
    if (_hapticType != HapticType::None) {
        PlayerServices::Current().PlayStepHaptic(_hapticType, source.Volume());
    }
}

void StepFeedback::ApplyRandomizedPitch(Engine::AudioSource& source) const {
    // The pitch stays on the source until something sets it again.
    source.SetPitch(Engine::Random::Range(_minPitch, _maxPitch));
}

RUNTIME_ENUM_MEMBERS(StepFeedback::HapticType, None, HumanoidStep, MountSoftStep, MountSharpStep,
                     MountFlop, Grass, StoneGolem)

}  // namespace Game
