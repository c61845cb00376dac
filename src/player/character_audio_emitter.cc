/*
 * Drives a character's audio source: the volume is written to it directly, while pitch and step
 * sound are left to the step feedback, which is handed the source at each call. The source is
 * optional, and without it the writing methods do nothing.
 */
#include "player/character_audio_emitter.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

float CharacterAudioEmitter::Volume() const {
    return _audioSource ? _audioSource->Volume() : 0.0f;
}

void CharacterAudioEmitter::SetVolume(float value) {
    if (_audioSource) {
        // For example, 1.5 reaches the source as 1 and -1 as 0.
        _audioSource->SetVolume(std::clamp(value, 0.0f, 1.0f));
    }
}

void CharacterAudioEmitter::ResetPitch() {
    if (_audioSource) {
        _feedback.ApplyDefaultPitch(*_audioSource);
    }
}

void CharacterAudioEmitter::RandomizePitch() {
    if (_audioSource) {
        _feedback.ApplyRandomizedPitch(*_audioSource);
    }
}

void CharacterAudioEmitter::PlayStandardStepFeedback() {
    if (_audioSource) {
        _feedback.Play(*_audioSource);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterAudioEmitter)
RUNTIME_RECORD_CONVERSIONS(EmptyCharacterAudioEmitter)

void RegisterCharacterAudioEmitterComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterAudioEmitter>();
    ComponentTypes::Register<EmptyCharacterAudioEmitter>();
}

}  // namespace Game
