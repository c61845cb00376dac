/*
 * Answers the game zones' questions and requests by handing them to the island's workers,
 * resources, pets, missions and camera. It keeps no state here: singletons are looked up at the
 * time of the call, and where one may be absent the answer falls back to zero, false or no value.
 * Factory results are passed on, reduced to a bool or dropped, depending on what the caller needs.
 */
#include "game/bootstrap/island_game_zone_services.h"

#include <memory>
#include <utility>

#include "buildings/unlockable_by_resource.h"
#include "game/bootstrap/island_service_helpers.h"
#include "missions/conditions/progress_mission_conditions.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/scene_object.h"
#include "player/pets/character_pet_offers.h"
#include "player/player_character.h"
#include "production/animals/farm_animal.h"
#include "production/production_services.h"
#include "production/resource_collector.h"
#include "production/workers/ai_resource_collector.h"
#include "production/workers/settlement_worker.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/objects/blueprint_resource.h"
#include "world/objects/island_objects_set.h"
#include "world/view/focus_camera_actions.h"

namespace Game {

std::shared_ptr<ISettlementWorker> IslandGameZoneServices::CreateResourceCollector(
    AIResourceCollectorType kind, const Engine::Vector3& position,
    const Engine::Quaternion& rotation, Engine::SceneObject* parent, const std::string& entityId,
    const std::string& houseId) {
    return SettlementWorker::Create(kind, position, rotation, parent, entityId, houseId);
}

ResourceType IslandGameZoneServices::CollectedResourceType(AIResourceCollectorType kind) {
    return AIResourceCollector::GetResourceTypeForCollector(kind);
}

int IslandGameZoneServices::AvailableEmitterCount(ResourceType type) {
    const auto set = IslandObjectsSet::Instance();
    // Without an objects set there is nothing to collect from, so the count is 0.
    return set ? set->GetAvailableResourceEmittersCount(type) : 0;
}

std::vector<std::string>
IslandGameZoneServices::UnlockableBlueprintsUnder(const Engine::SceneObject& root) {
    std::vector<std::string> blueprints;
    for (const auto& purchase : root.GetComponentsInChildren<UnlockableByResource>(true)) {
        // Purchases that unlock no blueprint are skipped, but repeats stay: "a", "" and "a" give a
        // list of "a" twice.
        if (!purchase->BlueprintToUnlock().empty()) {
            blueprints.push_back(purchase->BlueprintToUnlock());
        }
    }
    return blueprints;
}

void IslandGameZoneServices::CreateBlueprintResource(const std::string& id,
                                                     const Engine::Vector3& position) {
    static_cast<void>(BlueprintResource::Create(id, position));
}

CharacterPetSpawnPointId IslandGameZoneServices::GetCurrentPet(PlayerCharacter& hero) {
    return hero.GetCurrentPet();
}

void IslandGameZoneServices::SelectPet(PlayerCharacter& hero, CharacterPetSpawnPointId pet) {
    hero.SelectPet(pet);
}

bool IslandGameZoneServices::HasPetOfferController() {
    return static_cast<bool>(CharacterPetOfferController::Instance());
}

bool IslandGameZoneServices::IsPetActive(CharacterPetSpawnPointId pet) {
    const auto offers = CharacterPetOfferController::Instance();
    // Offers are looked up by the pet's serialized id, not by the id object. The first test keeps
    // a missing controller from being used.
    return offers && offers->HasActive(CharacterPetSpawnPointId::Serialize(pet));
}

void IslandGameZoneServices::ShowSwimmingToolHint(PlayerCharacter& hero, bool shown) {
    // The bubble hangs on the hero's collector, so a hero without one gets no hint.
    const auto collector = hero.SceneObject()->GetComponent<ResourceCollector>();
    if (!collector) {
        return;
    }
    if (shown) {
        // The empty description key leaves the swimming tool upgrade as the only thing the bubble
        // is given to show.
        ProductionServices::Current().ShowInfoBubble(*collector, {}, UpgradeType::SwimmingTool);
    } else {
        // Must name the same collector as the show call, because the bubble is found again through
        // its owner.
        ProductionServices::Current().HideInfoBubble(*collector);
    }
}

void IslandGameZoneServices::QueueCameraFocus(const Engine::Ref<Engine::SceneObject>& target) {
    // Read when the action is queued, so a later change of the setting does not reach actions
    // already waiting.
    const float focusTime = GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime();
    QueueIslandAction(std::make_shared<FocusCameraAction>(target, 0, focusTime));
}

std::optional<AIResourceCollectorType> IslandGameZoneServices::CurrentMissionWorkerKind() {
    const auto manager = MissionsManager::Instance();
    Mission* mission = manager ? manager->CurrentMission() : nullptr;
    // The cast also settles two cases at once: a mission with no condition and one whose condition
    // is of another type both give null, and so no worker kind.
    const auto* assign = mission != nullptr
                             ? dynamic_cast<AssignWorkerMissionCondition*>(mission->Condition())
                             : nullptr;
    if (assign == nullptr) {
        return std::nullopt;
    }
    return assign->CollectorType();
}

bool IslandGameZoneServices::CreateFarmAnimal(AIAnimalType type, const Engine::Vector3& position,
                                              const Engine::Quaternion& rotation,
                                              std::function<void()> returnedToFactory) {
    // The caller learns only whether an animal was created; the callback is moved on to the
    // animal's creation.
    return static_cast<bool>(
        AIFarmAnimal::Create(type, position, rotation, false, std::move(returnedToFactory)));
}

}  // namespace Game
