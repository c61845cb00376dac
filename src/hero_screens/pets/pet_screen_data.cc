/*
 * Works out whether a pet is free and whether the player has one, and carries out the choice made
 * on a pet screen. Taking a pet runs as a routine on the game manager, spread over two frames. One
 * shared TakeRoutine record tracks it, so a new take replaces a running one and IsTakingPet can
 * report it.
 */
#include "hero_screens/pets/pet_screen_data.h"

#include "game/play/game_manager.h"
#include "level/pets/character_pet_offers.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"
#include "settings/vip_settings.h"

namespace Game {

namespace {

// The running take-pet routine, on the game manager.
struct TakeRoutine {
    // Tests false once the manager is destroyed, so a routine that died with it no longer counts
    // as running.
    Engine::Ref<GameManager> owner;
    Engine::RoutineHandle handle;
    bool running = false;
};

TakeRoutine& Routine() {
    static TakeRoutine routine;
    return routine;
}

bool HasActivePet() {
    const Engine::Ref<CharacterPetActiveOfferController>& active =
        CharacterPetActiveOfferController::Instance();
    if (active && active->HasActive()) {
        return true;
    }
    const Engine::Ref<CharacterPetOfferController>& offers =
        CharacterPetOfferController::Instance();
    return offers && offers->HasActive();
}

// Takes the spawn point by value because the coroutine outlives the call that started it.
Engine::Routine TakePet(CharacterPetSpawnPointId spawnPoint) {
    PetScreenData::RemoveCurrentPet();
    // Gives the removal a frame to settle before the new pet is made. The save area is fetched
    // after this wait, so it is the one current at that time.
    co_yield nullptr;
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (save != nullptr) {
        save->SetFirstPetWasGotten(true);
    }
    if (const Engine::Ref<CharacterPetActiveOfferController>& active =
            CharacterPetActiveOfferController::Instance()) {
        active->ApplyOfferBonus(CharacterPetSpawnPointId::Serialize(spawnPoint), false, 0);
    }
    const Engine::Ref<CharacterPetOfferController>& offers =
        CharacterPetOfferController::Instance();
    if (offers && offers->IsAvailableForZone()) {
        offers->CreatePet(spawnPoint);
    }
    // Must follow RemoveCurrentPet, which may have stored None.
    if (save != nullptr) {
        save->SetPlayerCharacterPet(spawnPoint.type);
    }
    Routine().running = false;
}

}  // namespace

PetScreenData::Input PetScreenData::GetParameters(CharacterPetSpawnPointId spawnPointId) {
    Input input;
    input.PetType = spawnPointId;
    input.HasPet = HasActivePet();
    bool freeByRule = false;
    // With FreeIfActive, for example, a player who has a pet gets the next one free and a player
    // without one does not; FreeIfInactive is the reverse.
    switch (GameSettings::Get().CharacterPetVipBehavior()) {
    case CharacterPetVipBehavior::AlwaysFree:
        freeByRule = true;
        break;
    case CharacterPetVipBehavior::FreeIfActive:
        freeByRule = input.HasPet;
        break;
    case CharacterPetVipBehavior::FreeIfInactive:
        freeByRule = !input.HasPet;
        break;
    case CharacterPetVipBehavior::NotFree:
        break;
    }
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // Applies on top of the rule above, so even NotFree gives the pet away while the first free
    // one is unclaimed and the setting allows it.
    const bool firstPetFree = save != nullptr && !save->FreePetWasGotten()
                              && GameSettings::Get().Pets().UseFirstPetForFree();
    input.FreePet = freeByRule || firstPetFree;
    return input;
}

void PetScreenData::PetScreenResultAction(const Result& result) {
    switch (result.action) {
    case PetAction::TakeOff:
        RemoveCurrentPet();
        break;
    case PetAction::Get:
        GetPet(result.pet, false);
        break;
    case PetAction::DoNothing:
        break;
    }
}

void PetScreenData::GetPet(CharacterPetSpawnPointId spawnPoint, bool autoEquip) {
    // An automatic equip is not a newly received pet, so it is neither tracked nor reported.
    if (!autoEquip) {
        if (const auto timers = CurrentSaveArea<TimersAndOffersArea>()) {
            timers->TrackMountWasReceived();
        }
        AnalyticsHelper::GetPet(spawnPoint.index, Runtime::EnumName(spawnPoint.type));
    }
    TakeRoutine& routine = Routine();
    // A stopped routine never reaches its last line, so the flag is cleared by hand below.
    if (routine.running && routine.owner) {
        routine.owner->StopRoutine(routine.handle);
    }
    routine.running = false;
    routine.owner = GameManager::Instance();
    if (!routine.owner) {
        return;
    }
    // Set before the start, so IsTakingPet is already true if the first step runs inside
    // StartRoutine.
    routine.running = true;
    routine.handle = routine.owner->StartRoutine(TakePet(spawnPoint));
}

void PetScreenData::RemoveCurrentPet() {
    const Engine::Ref<CharacterPetOfferController>& offers =
        CharacterPetOfferController::Instance();
    // With no active offer the saved pet type is left as it is.
    if (!offers || !offers->HasActive()) {
        return;
    }
    offers->RemoveAllOffers();
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->SetPlayerCharacterPet(CharacterPetType::None);
    }
}

bool PetScreenData::IsTakingPet() {
    const TakeRoutine& routine = Routine();
    return routine.running && routine.owner;
}

}  // namespace Game
