/*
 * Swaps a character's step sound and haptic on contact with grass and puts the defaults back when
 * a timer runs out. Awake remembers the defaults, Touch makes the swap and starts the timer, and
 * Update counts it down; _inGrass tells which of the two states holds.
 */
#include "production/grass_audio_module.h"

#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"

namespace Game {

void GrassAudioModule::Awake() {
    if (_audioEmitter) {
        // These must be read before a touch replaces them, since the emitter then holds the grass
        // values.
        _defaultSfx = _audioEmitter->StepSfx();
        _defaultHapticType = _audioEmitter->StepHapticType();
    }
}

void GrassAudioModule::Touch(Engine::Collider& other) {
    if (_inGrass || !_audioEmitter || !other.SceneObject()->CompareTag(kGrassTag)) {
        return;
    }
    _audioEmitter->SetStepSfx(_grassStepSfx);
    _audioEmitter->SetStepHapticType(_grassStepHapticType);
    _audioEmitter->IsOnGrass = true;
    _inGrass = true;
    _timer = kStayTime;
}

void GrassAudioModule::Update() {
    if (!_inGrass) {
        return;
    }
    _timer -= Engine::Time::DeltaTime();
    if (_timer < 0) {
        if (_audioEmitter) {
            _audioEmitter->SetStepSfx(_defaultSfx);
            _audioEmitter->SetStepHapticType(_defaultHapticType);
            _audioEmitter->IsOnGrass = false;
        }
        // Cleared even when the emitter is gone, so that the state cannot stick.
        _inGrass = false;
    }
}

RUNTIME_RECORD_CONVERSIONS(GrassAudioModule)

void RegisterGrassAudioModuleComponentTypes() {
    Engine::ComponentTypes::Register<GrassAudioModule>();
}

}  // namespace Game
