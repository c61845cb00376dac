/*
 * Keeps the hero's chosen pet apart from the model shown under the hero, so that a choice can
 * stand where no model is built for it. Both setters and Initialize() lead to Select(), which
 * stores the id, swaps the model and then brings the hero's speed and animation into line. A
 * disable only clears _initialized, so the next enable applies the stored id again. The trigger
 * class works on its own as a counter of nearby enemies.
 */
#include "level/pets/character_pet_controller.h"

#include "level/pets/character_pet_offers.h"
#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"

namespace Game {

void CharacterPetController::SetPetType(CharacterPetSpawnPointId id) {
    if (id != _petType) {
        Select(id, false);
    }
}

// The previewed id becomes the stored one, so a following SetPetType() with the same id returns
// early and changes nothing.
void CharacterPetController::SetPreviewPetType(CharacterPetSpawnPointId id) {
    if (id != _petType) {
        Select(id, true);
    }
}

bool CharacterPetController::IsAvailableForZone() {
    const Engine::Ref<CharacterPetOfferController>& offers =
        CharacterPetOfferController::Instance();
    return offers && offers->IsAvailableForZone();
}

void CharacterPetController::Select(CharacterPetSpawnPointId id, bool ignoreZone) {
    // Stored ahead of the zone check, so that a choice refused here is kept for PetType() and for
    // a later Initialize().
    _petType = id;
    if (!ignoreZone && !IsAvailableForZone()) {
        if (_playerCharacter) {
            _playerCharacter->UpdateMovementSpeed(true);
        }
        return;
    }
    // The old model goes before the new one is made, so two models never stand under the root
    // together.
    if (_pet) {
        _pet->Destroy();
        _pet = nullptr;
    }
    // Stays Walking for None, without a pet root, or when Create() finds no factory or template,
    // so the hero takes no riding pose without a mount.
    CharacterAction action = CharacterAction::Walking;
    if (id.type != CharacterPetType::None && _petRoot) {
        // The cooldown of 0 keeps the ridden pet awake, and the last argument switches its own
        // collider off.
        _pet = CharacterPet::Create(id, _petRoot->Transform(), {}, Engine::Quaternion::Identity(),
                                    0, _playerAudioEmitter, true);
        if (_pet) {
            action = _pet->MountAction();
        }
    }
    if (_playerCharacter) {
        _playerCharacter->UpdateMovementSpeed(false);
    }
    if (_characterAnimator) {
        // Clears triggers left over from the last mount, so that only the new action is waiting to
        // fire.
        _characterAnimator->ResetAllTriggers();
        _characterAnimator->DoCharacterAction(action);
    }
    if (_playerCharacter) {
        _playerCharacter->OnPetChanged(id.type);
    }
}

// Only the model and the hero's animation change; the stored id stays, so showing the model again
// brings back the same mount.
void CharacterPetController::ShowPetModel(bool value) {
    if (!_pet) {
        return;
    }
    _pet->SetActive(value);
    if (_characterAnimator) {
        _characterAnimator->DoCharacterAction(value ? _pet->MountAction()
                                                    : CharacterAction::Walking);
    }
}

void CharacterPetController::SetAnimatorSetFloat(int parameterHash, float value) {
    if (_pet && _pet->PetAnimator()) {
        _pet->PetAnimator()->SetFloat(parameterHash, value);
    }
}

void CharacterPetController::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    // Calls Select() directly, because SetPetType() would return early for the id that is already
    // stored.
    Select(_petType, false);
}

void CharacterPetController::Awake() {
    if (!_playerCharacter) {
        _playerCharacter = SceneObject()->GetComponent<PlayerCharacter>();
    }
    if (_playerCharacter) {
        _playerCharacter->SetPetRider(this);
    }
}

void CharacterPetController::OnEnable() {
    Initialize();
}

void CharacterPetController::OnDisable() {
    _disabled.Raise(*this);
    _initialized = false;
}

void CharacterPetController::OnDestroy() {
    if (_playerCharacter) {
        // The hero was given a plain pointer to this rider in Awake(); clearing it keeps the hero
        // from calling a destroyed one.
        _playerCharacter->SetPetRider(nullptr);
    }
}

void CharacterPetControllerTrigger::Awake() {
    _collider = SceneObject()->GetComponent<Engine::SphereCollider>();
    if (_collider) {
        // Read once on waking, so a later change of the settings does not reach this collider. At
        // 0 the collider is switched off and its own radius is left alone.
        const float radius = GameSettings::Get().Pets().SlowdownPetNearEnemyRadius();
        _collider->SetEnabled(radius > 0);
        if (radius > 0) {
            _collider->SetRadius(radius);
        }
    }
}

// Counts only targets whose object has an enemy type name with the player services.
bool CharacterPetControllerTrigger::IsValid(CharacterHealth& target) {
    return PlayerServices::Current().EnemyTypeName(*target.SceneObject()).has_value();
}

void CharacterPetControllerTrigger::OnBeginInteraction(CharacterHealth&) {
    ++_targets;
}

void CharacterPetControllerTrigger::OnEndInteraction(CharacterHealth&) {
    // The count must not fall below 0: from -1, the next enemy would only bring it to 0 and
    // Slowdown() would stay false.
    if (_targets > 0) {
        --_targets;
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterPetController)
RUNTIME_RECORD_CONVERSIONS(CharacterPetControllerTrigger)

void RegisterCharacterPetControllerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterPetController>();
    ComponentTypes::Register<CharacterPetControllerTrigger>();
}

}  // namespace Game
