/*
 * Runs timed pet offers: it decides where a pet may appear, puts the hero on it while its offer is
 * active and cleans up when the offer ends. Creating a pet starts a routine that works from the
 * saved offer under the pet's serialized id and waits for the player to be spawned before touching
 * the hero. Loading a level picks up an active offer whose spawn point is not there. Offer and
 * cooldown lengths come from the settings and depend on VIP status, and running times are kept in
 * the save's timers area.
 */
#include "level/pets/character_pet_offers.h"

#include "level/pets/character_pet_spawn_point.h"
#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"
#include "world/location.h"

namespace Game {

namespace {

bool IsVipActive() {
    return GameSaveServices::Current().IsVipActive();
}

// The key's spawn point: the first enabled one registered under the id.
Engine::Ref<CharacterPetSpawnPoint> FindSpawnPoint(CharacterPetSpawnPointId id) {
    return Engine::Ref<CharacterPetSpawnPoint>::From(CharacterPetSpawnPoint::GetInstance(id));
}

}  // namespace

// Null without a location, or when its player character is not of this type, so callers check
// before use.
Engine::Ref<PlayerCharacter> LevelHero() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->PlayerCharacter().As<PlayerCharacter>() : nullptr;
}

// Shared by both controllers and by the event-pass trigger, so the length shown on the locked-pet
// screen matches the offers.
float PetOfferTime() {
    return GameSettings::Get().Pets().PetOfferTime(IsVipActive());
}

float CharacterPetOfferController::Time() const {
    return PetOfferTime();
}

float CharacterPetOfferController::CooldownTime() const {
    return GameSettings::Get().Pets().PetCooldownTime(IsVipActive());
}

Engine::Ref<Engine::Sprite> CharacterPetOfferController::GetIcon(const std::string& key) const {
    // The key is a serialized spawn point id, but the icon depends on the pet type alone.
    const GameSettings::PetContentDescriptor* descriptor =
        GameSettings::Get().Pets().GetPetContentDescriptor(
            CharacterPetSpawnPointId::Deserialize(key).type);
    return descriptor != nullptr && descriptor->Icon().Asset()
               ? Engine::Ref<Engine::Sprite>(descriptor->Icon().Asset())
               : Engine::Ref<Engine::Sprite>();
}

bool CharacterPetOfferController::IsAvailableForZone() const {
    const Location* location = Location::Instance().Get();
    if (location == nullptr || location->BossZone()) {
        return false;
    }
    const GameSettings::PetSettings& pets = GameSettings::Get().Pets();
    // A setting counts only when the location is of its kind. A place that is several kinds at
    // once needs each of their settings on, and a boss zone is refused above whatever the settings
    // say.
    return (!location->BattleZone() || pets.IsPetAtBattleZoneEnabled())
           && (!location->IsHome() || pets.IsPetAtHomeZoneEnabled())
           && (!location->IsArena() || pets.IsPetAtArenaZoneEnabled())
           && (!location->IsHUB() || pets.IsPetAtHUBZoneEnabled());
}

void CharacterPetOfferController::CreatePet(CharacterPetSpawnPointId id) {
    if (IsAvailableForZone()) {
        StartRoutine(CreatePetRoutine(id));
    }
}

void CharacterPetOfferController::OnLevelLoaded() {
    if (!HasActive()) {
        return;
    }
    const CharacterPetSpawnPointId id = CharacterPetSpawnPointId::Deserialize(GetFirst());
    // An offer whose spawn point is present is left alone here. Without one, the routine has just
    // the hero to deal with.
    if (CharacterPetSpawnPoint::GetInstance(id) == nullptr) {
        CreatePet(id);
    }
}

Engine::Routine CharacterPetOfferController::CreatePetRoutine(CharacterPetSpawnPointId id) {
    const std::string key = CharacterPetSpawnPointId::Serialize(id);
    const Engine::Ref<CharacterPetSpawnPoint> spawnPoint = FindSpawnPoint(id);
    if (spawnPoint) {
        // Cleared before the first wait, so the point stands empty while the offer runs.
        spawnPoint->Clear();
    }
    bool offerCreated = false;
    co_yield Engine::WaitUntil{[] {
        return Location::WasPlayerSpawned();
    }};
    if (HasActive(key)) {
        // Remembered now, because after the wait below the offer has ended and HasActive can no
        // longer tell that there was one.
        offerCreated = true;
        if (const Engine::Ref<PlayerCharacter> hero = LevelHero()) {
            hero->SelectPet(id);
        }
        // Capturing the key by reference works because it lives in the routine's own frame, which
        // lasts through the wait.
        co_yield Engine::WaitWhile{[this, &key] {
            return HasActive(key);
        }};
    }
    // The offer may end while no player is spawned, so the clean-up waits for one again.
    co_yield Engine::WaitUntil{[] {
        return Location::WasPlayerSpawned();
    }};
    if (spawnPoint) {
        if (CharacterPetSpawnPoint::IsPetAvailable()) {
            spawnPoint->ReleasePet(*this, offerCreated);
        }
    } else if (offerCreated) {
        // Another pet taken meanwhile keeps being ridden.
        const Engine::Ref<PlayerCharacter> hero = LevelHero();
        // Comparing ids keeps the end of this offer from taking away a different pet.
        if (hero && hero->GetCurrentPet() == id) {
            hero->SelectPet(CharacterPetSpawnPointId::None());
        }
    }
}

OfferTimeContainer<std::string>& CharacterPetOfferController::SavedContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save).CharacterPetOfferTimeContainer();
}

OfferTimeContainer<std::string>&
CharacterPetOfferController::SavedCooldownContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save).CharacterPetCooldownOfferTimeContainer();
}

float CharacterPetActiveOfferController::OfferTime() const {
    return PetOfferTime();
}

OfferTimeContainer<std::string>&
CharacterPetActiveOfferController::SavedContainer(GameSaveData& save) {
    // A container separate from the pet offers' own, so the two kinds of timer do not mix in the
    // save.
    return AreaOf<TimersAndOffersArea>(save).CharacterActivePetOfferTimeContainer();
}

void RegisterCharacterPetOffersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterPetOfferController>();
    ComponentTypes::Register<CharacterPetActiveOfferController>();
}

}  // namespace Game
