/*
 * Takes pet models from the scene's factory, places them and derives their animation from how far
 * they really move. Create() hands a model to Initialize(), which may run again on the same model
 * and then sets kind, pose, collider and sleep anew. From there Update() compares each frame's
 * position with _previousPosition, while SleepRoutine() runs beside it as a coroutine.
 * Initialize() and OnEnable() both restart _previousPosition, so that a placement does not count
 * as movement.
 */
#include "level/pets/character_pet.h"

#include <algorithm>

#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "settings/game_settings.h"
#include "world/helpers.h"
#include "world/location.h"

namespace Game {

namespace {

int SpeedId() {
    // Hashed on the first call and kept, so the name is not hashed again each frame for each pet.
    static const int id = Engine::Animator::StringToHash("Speed");
    return id;
}

}  // namespace

Engine::Ref<CharacterPet>
CharacterPet::Create(CharacterPetSpawnPointId id, Engine::Transform& parent,
                     const Engine::Vector3& localPosition, const Engine::Quaternion& localRotation,
                     float cooldown, Engine::Ref<CharacterAudioEmitter> audioEmitter,
                     bool disableTrigger) {
    const Engine::Ref<CharacterPetFactory> factory = CharacterPetFactory::Instance();
    if (!factory || !factory->GetTemplate(id.type)) {
        return {};
    }
    Engine::Ref<CharacterPet> pet = factory->Create(id.type, &parent);
    if (pet) {
        pet->Initialize(id, localPosition, localRotation, cooldown, std::move(audioEmitter),
                        disableTrigger);
    }
    return pet;
}

void CharacterPet::Initialize(CharacterPetSpawnPointId id, const Engine::Vector3& localPosition,
                              const Engine::Quaternion& localRotation, float cooldown,
                              Engine::Ref<CharacterAudioEmitter> audioEmitter,
                              bool disableTrigger) {
    SetPetType(id.type);
    _spawnPointId = id;
    // A model placed under an inactive parent (a locker's hidden placeholder) has not woken yet.
    FindTrigger();
    Transform().SetLocalPosition(localPosition);
    Transform().SetLocalRotation(localRotation);
    // Read after the local pose is set, since the world position depends on it. Without this
    // restart, a model placed 10 m away would measure 200 m/s in a 0.05 s frame.
    _previousPosition = Transform().Position();
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, Transform().Position(),
                                        Engine::Quaternion::Identity());
    if (_trigger) {
        _trigger->SetEnabled(!disableTrigger);
    }
    // A model placed again may still be in its last sleep; left running, that routine would fire
    // "Ready" in the middle of the new one.
    if (_sleepRoutine.IsRunning()) {
        StopRoutine(_sleepRoutine);
    }
    if (cooldown > 0) {
        _sleepRoutine = StartRoutine(SleepRoutine(cooldown));
    }
    Helpers::RemoveObjectStrokesWhenAsked(*SceneObject());
    if (audioEmitter && _stepsInvoker) {
        _stepsInvoker->Init(std::move(audioEmitter));
    }
}

// An unchanged kind returns before the settings are asked. _petType starts as None, so a new model
// given None keeps the _maxSpeed from its data, or 8. Without a location both zone flags are
// false.
void CharacterPet::SetPetType(CharacterPetType type) {
    if (type == _petType) {
        return;
    }
    _petType = type;
    const Location* location = Location::Instance().Get();
    const bool battleZone = location != nullptr && location->BattleZone();
    _maxSpeed = GameSettings::Get().GetPetSpeed(type, battleZone,
                                                location != nullptr && location->IsArena());
}

void CharacterPet::SetActive(bool value) {
    SceneObject()->SetActive(value);
}

void CharacterPet::Awake() {
    FindTrigger();
}

// Keeps the first collider found on the model's own object. Awake() and Initialize() both call it
// because either may come first; without a collider _trigger stays null and Initialize() skips it.
void CharacterPet::FindTrigger() {
    if (!_trigger) {
        _trigger = SceneObject()->GetComponent<Engine::Collider>();
    }
}

void CharacterPet::OnEnable() {
    // The model may have been moved while disabled; starting from its present place keeps that
    // jump out of the speed.
    _previousPosition = Transform().Position();
}

void CharacterPet::Update() {
    // A frame of zero length would otherwise divide by zero below.
    const float deltaTime = std::max(Engine::Time::DeltaTime(), Engine::Mathf::Epsilon);
    const Engine::Vector3 position = Transform().Position();
    const float measured = Engine::Vector3::Distance(position, _previousPosition) / deltaTime;
    // Closes a share of 10 times the frame time of the gap to the measured speed. At 0.05 s the
    // share is 0.5, so from 0 a measured 20 gives 10; from 0.1 s on it is capped at 1, so a long
    // frame cannot overshoot.
    _currentSpeed += std::clamp(deltaTime * 10, 0.0f, 1.0f) * (measured - _currentSpeed);
    // The easing only approaches 0, so a small remainder is cut to let a standing pet reach it.
    if (_currentSpeed < 0.001f) {
        _currentSpeed = 0;
    }
    if (_animator) {
        _animator->SetFloat(SpeedId(), _currentSpeed);
    }
    _previousPosition = position;
    if (_stepsInvoker) {
        // A kind without speed settings stands still rather than dividing by zero.
        _stepsInvoker->SpeedFactor = _maxSpeed > 0 ? _currentSpeed / _maxSpeed : 0;
    }
}

Engine::Routine CharacterPet::SleepRoutine(float cooldown) {
    if (_sleepVfx) {
        _sleepVfx->Play();
    }
    if (_animator) {
        _animator->SetTrigger("Sleep");
    }
    // What stands above runs when the sleep starts, what follows once the cooldown has passed.
    // IsSleeping() reads this routine's handle, so it holds true in between.
    co_yield Engine::WaitForSeconds{cooldown};
    if (_sleepVfx) {
        _sleepVfx->Stop();
    }
    if (_animator) {
        _animator->SetTrigger("Ready");
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterPet)
RUNTIME_RECORD_CONVERSIONS(CharacterPetFactory)

void RegisterCharacterPetComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterPet>();
    ComponentTypes::Register<CharacterPetFactory>();
}

}  // namespace Game
