/*
 * Ties each kind of zone drop to its own record in the save's CavesArea. An element that is used
 * up clears its zone's slot in that record, and the manager of the same kind gets the record
 * through GetZoneUpdateContainer, so both sides must name the same CavesArea member or the manager
 * would not see the zone as empty.
 */
#include "level/zones/zone_drops.h"

#include <memory>

#include "level/zones/island_zone_services.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// One of the save's zone records; none before the save is loaded.
template <class Area>
IslandZoneUpdateContainer* SavedRecord(IslandZoneUpdateContainer& (Area::*record)()) {
    std::shared_ptr<Area> save = CurrentSaveArea<Area>();
    // The local shared_ptr is gone on return, so the pointer holds only while something else owns
    // the area: use it at once and do not store it.
    return save != nullptr ? &(save.get()->*record)() : nullptr;
}

// The registered elements of the zone as a new list.
template <class T>
std::vector<T*> ElementsOf(const Game::Zone& zone) {
    const auto& registered = ZoneElement<T>::GetInstances(&zone);
    return std::vector<T*>(registered.begin(), registered.end());
}

}  // namespace

void BigTree::OnEnableAgain() {
    BigTreeManager::UpdateForUnlockedZone();
}

void BigTree::OnExhausted() {
    // The slot is freed at once while the tree still shows for kHideDelay, so for that second
    // Active() is true though the record has no tree for the zone.
    ClearZoneSlot(SavedRecord(&CavesArea::BigTreeUpdate));
    StartRoutine(HideAfterDelay());
}

Engine::Routine BigTree::HideAfterDelay() {
    co_yield Engine::WaitForSeconds{kHideDelay};
    SetActive(false);
}

void ResourceHole::Awake() {
    // The managers look up elements by zone, so a hole without one has to show itself here.
    if (!Zone()) {
        SetActive(true);
    }
}

void ResourceHole::OnEnableAgain() {
    ResourceHoleManager::UpdateForUnlockedZone();
}

void ResourceHole::OnExhausted() {
    ClearZoneSlot(SavedRecord(&CavesArea::HoleUpdate));
}

void AnimalSpawnPoint::SetActive(bool value) {
    // Without this check a repeated SetActive(true) would make a second animal.
    if (value == Active()) {
        return;
    }
    ZoneElement::SetActive(value);
    if (value && !_animalTypes.empty()) {
        CreateAnimal();
    }
}

void AnimalSpawnPoint::CreateAnimal() {
    // The upper bound is exclusive: two types give index 0 or 1. An empty list would leave nothing
    // to index, which is why SetActive checks for it first.
    AIAnimalType type =
        _animalTypes[Engine::Random::Range(0, static_cast<int>(_animalTypes.size()))];
    // The animal may outlive the spawn point (a level unload): its return reaches it by handle.
    Engine::Ref<AnimalSpawnPoint> self = Engine::Ref<AnimalSpawnPoint>::From(this);
    IslandZoneServices::Current().CreateFarmAnimal(type, Transform().Position(),
                                                   Transform().Rotation(), [self] {
                                                       if (self) {
                                                           self->OnAnimalReturned();
                                                       }
                                                   });
}

void AnimalSpawnPoint::OnAnimalReturned() {
    if (Engine::Ref<Game::Zone> zone = Zone()) {
        if (IslandZoneUpdateContainer* record = SavedRecord(&CavesArea::AnimalUpdate)) {
            record->ClearActiveElement(zone->Id(), Id());
        }
    }
}

float BigTreeManager::GetRespawnTime() {
    return GameSettings::Get().BigTreeRespawnTime();
}

IslandZoneUpdateContainer* BigTreeManager::GetZoneUpdateContainer() {
    return SavedRecord(&CavesArea::BigTreeUpdate);
}

std::vector<BigTree*> BigTreeManager::GetAvailableElements(const Game::Zone& zone) {
    return ElementsOf<BigTree>(zone);
}

float ResourceHoleManager::GetRespawnTime() {
    return GameSettings::Get().HoleRespawnTime();
}

IslandZoneUpdateContainer* ResourceHoleManager::GetZoneUpdateContainer() {
    return SavedRecord(&CavesArea::HoleUpdate);
}

std::vector<ResourceHole*> ResourceHoleManager::GetAvailableElements(const Game::Zone& zone) {
    return ElementsOf<ResourceHole>(zone);
}

void AnimalManager::OnEnable() {
    // The base class's OnEnable is not called from here, so a step added there does not reach
    // animals by itself.
    UpdateElements(false);
}

float AnimalManager::GetRespawnTime() {
    return GameSettings::Get().AnimalRespawnTime();
}

IslandZoneUpdateContainer* AnimalManager::GetZoneUpdateContainer() {
    return SavedRecord(&CavesArea::AnimalUpdate);
}

std::vector<AnimalSpawnPoint*> AnimalManager::GetAvailableElements(const Game::Zone& zone) {
    return ElementsOf<AnimalSpawnPoint>(zone);
}

}  // namespace Game
