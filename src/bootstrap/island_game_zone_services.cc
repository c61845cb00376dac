/*
 * Answers the zones' questions about workers, mines, quarries, pets and blueprints, and carries
 * out their requests for pickups, animals, icons and camera focuses. The class keeps no state:
 * each call looks afresh at the loaded scenes, the settings or the singleton concerned, so answers
 * follow the scene as it changes. Searches for mines, quarries and water collectors first ask
 * OnIsland and give an empty or false answer without searching when there is no missions set.
 * Where a singleton such as the pet offer controller is tested and missing, the method falls back
 * to a neutral answer instead of failing.
 */
#include "bootstrap/island_game_zone_services.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "bootstrap/island_scene_search.h"
#include "bootstrap/island_service_helpers.h"
#include "buildings/building_screens.h"
#include "buildings/unlockable_by_resource.h"
#include "hud/game/timer_icon.h"
#include "level/objects/blueprint_resource.h"
#include "level/objects/island_objects_set.h"
#include "level/pets/character_pet_offers.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/ai_resource_quarry_handler.h"
#include "level/workers/settlement_worker.h"
#include "level/zones/settlement_special_mine.h"
#include "missions/conditions/progress_mission_conditions.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/scene_object.h"
#include "player/player_character.h"
#include "production/animals/farm_animal.h"
#include "production/production_services.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "production/special_resource_mine.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/view/focus_camera_actions.h"

namespace Game {

namespace {

// The settlement's buildings belong to an island, which has its missions set.
bool OnIsland() {
    // Only the existence of the set counts, not which missions it holds.
    return static_cast<bool>(IslandMissionsSet::Instance());
}

}  // namespace

std::shared_ptr<ISettlementWorker> IslandGameZoneServices::CreateResourceCollector(
    AIResourceCollectorType kind, const Engine::Vector3& position,
    const Engine::Quaternion& rotation, Engine::SceneObject* parent, const std::string& entityId,
    const std::string& houseId) {
    return SettlementWorker::Create(kind, position, rotation, parent, entityId, houseId);
}

std::vector<std::shared_ptr<ISpecialResourceMine>> IslandGameZoneServices::SpecialResourceMines() {
    std::vector<std::shared_ptr<ISpecialResourceMine>> mines;
    if (OnIsland()) {
        for (auto& mine : IslandScenes::FindAll<SpecialResourceMine>()) {
            // Each call wraps the mines in new adapters, so two calls give different pointers for
            // the same mine; pointers from separate calls cannot be compared to tell mines apart.
            mines.push_back(std::make_shared<SettlementSpecialMine>(std::move(mine)));
        }
    }
    return mines;
}

bool IslandGameZoneServices::IsQuarryUnlocked(ResourceType type) {
    if (!OnIsland()) {
        return false;
    }
    // One match is enough: with two quarries for the resource, one locked and one unlocked, the
    // answer is true. With no quarry for it the answer is false.
    return std::ranges::any_of(IslandScenes::FindAll<AiResourceQuarryHandler>(),
                               [type](const Engine::Ref<AiResourceQuarryHandler>& quarry) {
                                   return quarry->ResoruceType() == type && quarry->IsUnlocked();
                               });
}

std::vector<std::string> IslandGameZoneServices::WaterCollectorStorageIds() {
    std::vector<std::string> ids;
    if (!OnIsland()) {
        return ids;
    }
    for (const auto& worker : IslandScenes::FindAll<AIResourceCollector>()) {
        // Can be null; such a collector has no id to report and is passed over.
        const ResourceStorage* storage = worker->CollectorResourceStorage();
        // Inactive ones are the factory's templates and pooled workers, which run no timer.
        if (worker->Type() == AIResourceCollectorType::WaterCollector && storage != nullptr
            && worker->SceneObject()->ActiveInHierarchy()) {
            // The conditions are tested from left to right, so Id is reached only when there is a
            // storage.
            ids.push_back(storage->Id());
        }
    }
    return ids;
}

ResourceType IslandGameZoneServices::CollectedResourceType(AIResourceCollectorType kind) {
    return AIResourceCollector::GetResourceTypeForCollector(kind);
}

int IslandGameZoneServices::AvailableEmitterCount(ResourceType type) {
    const auto set = IslandObjectsSet::Instance();
    return set ? set->GetAvailableResourceEmittersCount(type) : 0;
}

std::vector<std::string>
IslandGameZoneServices::UnlockableBlueprintsUnder(const Engine::SceneObject& root) {
    std::vector<std::string> blueprints;
    // The true argument includes inactive purchases, so a blueprint counts before its purchase is
    // shown.
    for (const auto& purchase : root.GetComponentsInChildren<UnlockableByResource>(true)) {
        // An empty name means that the purchase unlocks no blueprint. Repeated names are kept: two
        // purchases naming the same blueprint list it twice.
        if (!purchase->BlueprintToUnlock().empty()) {
            blueprints.push_back(purchase->BlueprintToUnlock());
        }
    }
    return blueprints;
}

void IslandGameZoneServices::ShowMuseumScreen() {
    BuildingScreens::Current().ShowScreen({"MuseumScreen"}, {});
}

void IslandGameZoneServices::CreateBlueprintResource(const std::string& id,
                                                     const Engine::Vector3& position) {
    // The pickup is not handed back, so the caller cannot learn from this call whether one was
    // made.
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
    // The controller looks up its offers by text, so the id is serialised first.
    return offers && offers->HasActive(CharacterPetSpawnPointId::Serialize(pet));
}

void IslandGameZoneServices::ShowSwimmingToolHint(PlayerCharacter& hero, bool shown) {
    const auto collector = hero.SceneObject()->GetComponent<ResourceCollector>();
    if (!collector) {
        return;
    }
    if (shown) {
        // The collector is the bubble's owner. Hiding passes nothing but the owner, so both
        // branches must use the same component for the bubble to be found again.
        ProductionServices::Current().ShowInfoBubble(*collector, {}, UpgradeType::SwimmingTool);
    } else {
        ProductionServices::Current().HideInfoBubble(*collector);
    }
}

void IslandGameZoneServices::QueueCameraFocus(const Engine::Ref<Engine::SceneObject>& target) {
    // Read when the action is built, so a later change of the setting does not alter a focus
    // already queued.
    const float focusTime = GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime();
    QueueIslandAction(std::make_shared<FocusCameraAction>(target, 0, focusTime));
}

std::optional<AIResourceCollectorType> IslandGameZoneServices::CurrentMissionWorkerKind() {
    const auto manager = MissionsManager::Instance();
    Mission* mission = manager ? manager->CurrentMission() : nullptr;
    // Casting a null pointer gives null, so a mission without a condition ends in nullopt just
    // like one whose condition is of another kind, or like having no mission or manager at all.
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
    // The caller learns only whether an animal was made, not which one; later news of it comes
    // through the callback, whose ownership moves on here.
    return static_cast<bool>(
        AIFarmAnimal::Create(type, position, rotation, false, std::move(returnedToFactory)));
}

// The icon takes floats, so the seconds are narrowed. Whole seconds stay exact up to 16,777,216,
// about 194 days; fractions are rounded sooner.
void IslandGameZoneServices::CreateWaterWorkerTimerIcon(double fullSeconds, double secondsLeft) {
    (void)TimerIcon::Create(TimerIconType::WarerWorker, {}, static_cast<float>(fullSeconds),
                            static_cast<float>(secondsLeft));
}

}  // namespace Game
