#include "player/character_audio_emitter.h"

#include <algorithm>

namespace Game {

float CharacterAudioEmitter::Volume() const {
    return _audioSource ? _audioSource->Volume() : 0.0f;
}

void CharacterAudioEmitter::SetVolume(float value) {
    if (_audioSource) {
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

}  // namespace Game
