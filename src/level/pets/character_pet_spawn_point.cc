/*
 * Ties a place in the level to a pet offer. Enabling a point registers it and asks the offer
 * controller for its pet; ReleasePet later puts a pet back with its cooldown, moves a cyclic point
 * on and dismounts the hero. The saved pet decides what a cyclic point offers, so its id can
 * change while the point stands. The trigger opens and closes the pet screens.
 */
#include "level/pets/character_pet_spawn_point.h"

#include "level/pets/character_pet_offers.h"
#include "level/pets/pet_services.h"
#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"

namespace Game {

CharacterPetSpawnPointId CharacterPetSpawnPoint::Type() const {
    if (_cyclicSpawnPoint) {
        const std::shared_ptr<PetsAndBackpacksArea> save = CurrentSaveArea<PetsAndBackpacksArea>();
        // Without a save the kind is None, but the index is kept. The settings' override is not
        // consulted for a cyclic point.
        return CharacterPetSpawnPointId::Create(
            save != nullptr ? save->GetNextPet() : CharacterPetType::None, _id);
    }
    return CharacterPetSpawnPointId::Create(PetType(), _id);
}

CharacterPetType CharacterPetSpawnPoint::PetType() const {
    return GameSettings::Get().GetPetOverride(_type, _id);
}

bool CharacterPetSpawnPoint::IsPetAvailable() {
    const Engine::Ref<CharacterPetOfferController>& offers =
        CharacterPetOfferController::Instance();
    return offers && offers->IsAvailableForZone();
}

void CharacterPetSpawnPoint::Clear() {
    if (_characterPet) {
        _characterPet->Destroy();
    }
    _characterPet = nullptr;
}

void CharacterPetSpawnPoint::ReleasePet(const CharacterPetOfferController& controller,
                                        bool offerCreated) {
    // Where pets are not allowed nothing below happens: the save does not advance and the hero is
    // not dismounted here.
    if (!IsPetAvailable()) {
        return;
    }
    // Read before the save changes, because saving moves a cyclic point on: with Pig saved point 2
    // offers Dragon/2, and once Dragon is saved Type() names the pet after it. The cooldown lookup
    // and the dismount need the pet whose offer ended.
    const CharacterPetSpawnPointId offered = Type();
    const float cooldown =
        controller.GetActiveCooldown(CharacterPetSpawnPointId::Serialize(offered));
    if (_cyclicSpawnPoint && offerCreated) {
        // The next visit offers the pet after this one in the order.
        if (const std::shared_ptr<PetsAndBackpacksArea> save =
                CurrentSaveArea<PetsAndBackpacksArea>()) {
            save->SetPlayerCharacterPet(offered.type);
        }
    }
    // A pet already standing here is kept, so the point never holds two.
    if (!_characterPet) {
        _characterPet = CharacterPet::Create(Type(), Transform(), _offset,
                                             Engine::Quaternion::Euler({0, _rotationAngle, 0}),
                                             cooldown, nullptr, false);
    }
    if (_timer) {
        _timer->Start(static_cast<double>(cooldown));
    }
    if (offerCreated) {
        // Only this pet's rider gets off: another pet taken meanwhile is still ridden.
        const Engine::Ref<PlayerCharacter> hero = LevelHero();
        if (hero && hero->GetCurrentPet() == offered) {
            hero->SelectPet(CharacterPetSpawnPointId::None());
        }
    }
}

void CharacterPetSpawnPoint::Awake() {
    // Leaves before the timer is made, which is why ReleasePet and OnDestroy check it for null.
    if (!IsPetAvailable()) {
        SceneObject()->SetActive(false);
        return;
    }
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    if (_timerView) {
        _timerView->Attach(_timer);
    }
}

void CharacterPetSpawnPoint::OnEnable() {
    // Registration comes first, so the point can be found by its id when the controller looks for
    // a place for the pet.
    TypedInstanceBehaviour::OnEnable();
    if (const Engine::Ref<CharacterPetOfferController>& offers =
            CharacterPetOfferController::Instance()) {
        offers->CreatePet(Type());
    }
}

void CharacterPetSpawnPoint::OnDisable() {
    TypedInstanceBehaviour::OnDisable();
    Clear();
}

void CharacterPetSpawnPoint::OnDestroy() {
    if (_timer) {
        _timer->Dispose();
    }
}

bool CharacterPetTrigger::IsValid(PlayerCharacter& hero) {
    // Only kinds are compared, not indexes: a hero riding Dragon/1 gets no screen at Dragon/5, but
    // does at Pig/1.
    return _characterPet && _characterPet->PetType() != hero.GetCurrentPet().type;
}

void CharacterPetTrigger::OnBeginInteraction(PlayerCharacter&) {
    PetServices::Current().ShowPetVipScreen(_characterPet->SpawnPointId());
}

void CharacterPetTrigger::OnEndInteraction(PlayerCharacter&) {
    PetServices::Current().ClosePetScreens();
}

RUNTIME_RECORD_CONVERSIONS(CharacterPetSpawnPoint)
RUNTIME_RECORD_CONVERSIONS(CharacterPetTrigger)

void RegisterCharacterPetSpawnPointComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterPetSpawnPoint>();
    ComponentTypes::Register<CharacterPetTrigger>();
}

}  // namespace Game
