/*
 * Finds the place in the world a daily mission's hint points at, and the task cards its arrows
 * point at. FindMissionTarget picks a search by mission type, and each search returns the
 * transform nearest to the player or null. Nothing is kept between calls, so a result reflects the
 * scenes as they are at that moment.
 */
#include "bootstrap/island_daily_mission_services.h"

#include <algorithm>
#include <utility>

#include "bootstrap/island_scene_search.h"
#include "buildings/upgrade_screen_trigger.h"
#include "level/pets/character_pet_spawn_point.h"
#include "level/travel/teleport.h"
#include "meta_screens/task_cards/show_available_quests_action.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "missions/guidance/nearest_selection.h"
#include "platform/engine/scene_object.h"
#include "production/resource_emitter.h"

namespace Game {

namespace {

using IslandScenes::FindAll;
using NearestSelection::NearestToPlayer;

Engine::Transform* NearestGoldenEmitter(const std::vector<ResourceType>& resources) {
    const auto emitters = FindAll<ResourceEmitter>();
    // An empty list accepts every emitter, even one that is not ready. With a used-up tree at 1, a
    // rock at 2 and a ready tree at 3, asking for wood gives the tree at 3, while naming nothing
    // gives the one at 1.
    auto listed = [&](const ResourceEmitter& emitter) {
        return resources.empty()
               || (emitter.IsReady()
                   && std::find(resources.begin(), resources.end(), emitter.GetResourceType())
                          != resources.end());
    };
    Engine::Transform* golden = NearestToPlayer(emitters, [&](const ResourceEmitter& emitter) {
        return listed(emitter) && emitter.IsGolden();
    });
    // A golden emitter wins even when a plain one is nearer; the plain search runs only if no
    // golden one fits.
    return golden != nullptr ? golden : NearestToPlayer(emitters, listed);
}

}  // namespace

Engine::Transform*
IslandDailyMissionServices::FindMissionTarget(DailyMission::MissionType type,
                                              const std::vector<ResourceType>& resources,
                                              AIAnimalType, AIEnemyType) {
    using Type = DailyMission::MissionType;
    switch (type) {
    case Type::UseFastTravel: {
        Teleport* nearest = Teleport::GetNearest();
        return nearest != nullptr ? &nearest->Transform() : nullptr;
    }
    case Type::UseMountAnimal:
        return NearestToPlayer(FindAll<CharacterPetSpawnPoint>(),
                               [](const CharacterPetSpawnPoint& point) {
                                   // The search also returns inactive objects, so they have to be
                                   // filtered out here.
                                   return point.SceneObject()->ActiveInHierarchy();
                               });
    case Type::UpgradeTool:
        return NearestToPlayer(FindAll<UpgradeScreenTrigger>(),
                               [](const UpgradeScreenTrigger& trigger) {
                                   return trigger.Type() == UpgradeScreenTriggerType::Blacksmith;
                               });
    case Type::CollectGoldenEmitters:
        return NearestGoldenEmitter(resources);
    default:
        return nullptr;
    }
}

// Null until the task-card panel exists, so callers must check.
Engine::UI::RectTransform* IslandDailyMissionServices::MissionTaskCardRect() {
    const auto& cards = TaskCardsHandler::Instance();
    return cards ? cards->TaskCardTransform() : nullptr;
}

Engine::UI::RectTransform* IslandDailyMissionServices::QuestTaskCardRect() {
    const auto& cards = TaskCardsHandler::Instance();
    return cards ? cards->AdditionalTaskCardTransform() : nullptr;
}

void IslandDailyMissionServices::QueueShowAvailableQuests(std::function<void()> done) {
    ShowAvailableQuestsAction::Queue(true, std::move(done));
}

}  // namespace Game
