/*
 * Borrows the rider's audio emitter for the time of a ride: Init stores its volume, Update drives
 * it and OnDisable restores it.
 */
#include "level/pets/mount_steps_invoker.h"

#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void MountStepsInvoker::Init(Engine::Ref<CharacterAudioEmitter> emitter) {
    _emitter = std::move(emitter);
    if (_emitter) {
        // Must be read while the emitter still has its own volume; a second Init during the ride
        // would store the mount's volume as the default.
        _defaultVolume = _emitter->Volume();
        // This is a copy, so later changes to the normal feedback do not reach the grass step.
        _grassFeedback = _feedback;
        // The mount never resets its pitch to the standard one; the grass range's low end serves.
        _grassFeedback.SetPitches(_minPitchOnGrass, _minPitchOnGrass, _maxPitchOnGrass);
    }
}

void MountStepsInvoker::Step() {
    if (!_emitter) {
        return;
    }
    _isOnGrass = _emitter->IsOnGrass;
    if (const Engine::Ref<Engine::AudioSource>& source = _emitter->Source()) {
        (_isOnGrass ? _grassFeedback : _feedback).Play(*source);
    }
}

void MountStepsInvoker::OnEnable() {
    if (_emitter) {
        _emitter->SetVolume(_volume);
    }
}

void MountStepsInvoker::Update() {
    if (_emitter) {
        // At half speed on grass, with the default 0.8, the volume is 0.4.
        _emitter->SetVolume(SpeedFactor * (_isOnGrass ? _volumeOnGrass : _volume));
    }
}

void MountStepsInvoker::OnDisable() {
    if (_emitter) {
        _emitter->SetVolume(_defaultVolume);
    }
    // The next ride needs a new Init; until then the other methods do nothing.
    _emitter = nullptr;
}

RUNTIME_RECORD_CONVERSIONS(MountStepsInvoker)

void RegisterMountStepsInvokerComponentTypes() {
    Engine::ComponentTypes::Register<MountStepsInvoker>();
}

}  // namespace Game
