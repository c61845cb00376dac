/*
 * Plays a ridden pet's steps through the rider's emitter and scales its volume until the component
 * is disabled.
 */
#include "player/pets/mount_steps_invoker.h"

namespace Game {

void MountStepsInvoker::Init(Engine::Ref<CharacterAudioEmitter> emitter) {
    _emitter = std::move(emitter);
    _defaultVolume = _emitter ? _emitter->Volume() : 1;
}

void MountStepsInvoker::Step() {
    if (_emitter) {
        _emitter->PlayStandardStepFeedback();
    }
}

void MountStepsInvoker::OnDisable() {
    if (_emitter) {
        _emitter->SetVolume(_defaultVolume);
    }
    _emitter = nullptr;
}

void MountStepsInvoker::Update() {
    if (_emitter) {
        // Scales the remembered volume, not the current one, so the factor does not compound from
        // frame to frame.
        _emitter->SetVolume(_defaultVolume * SpeedFactor);
    }
}

}  // namespace Game
