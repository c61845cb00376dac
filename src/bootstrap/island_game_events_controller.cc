#include "bootstrap/island_animal_services.h"
#include "bootstrap/island_daily_mission_services.h"
#include "bootstrap/island_feedbacks.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_game_zone_services.h"
#include "bootstrap/island_production_services.h"
#include "bootstrap/island_save_services.h"
#include "bootstrap/island_world_object_services.h"
#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "missions/story/missions_manager.h"
#include "save/game_events_data.h"
#include "settings/ai_enemy_type.h"
#include "settings/game_event_settings.h"

namespace Game {
namespace {

std::shared_ptr<GameEventsController> Controller() {
    const auto manager = GameManager::Instance();
    return manager
               ? std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController())
               : nullptr;
}

// The running event's drops at an occasion of `source`; none without a controller.
std::vector<ResourceType> EventDrops(GameEventResourceSource source, int tier = -1,
                                     ResourceType linkedType = ResourceType::None,
                                     AIEnemyClass enemyClass = AIEnemyClass::None) {
    const auto controller = Controller();
    if (controller == nullptr) {
        return {};
    }
    return controller->GetEventResources(source, tier, linkedType, enemyClass)
        .value_or(std::vector<ResourceType>());
}

}  // namespace

std::shared_ptr<IGameEventsController>
IslandGameManagerServices::CreateGameEventsController(GameManager& manager) {
    const auto missions = MissionsManager::Instance();
    return GameEventsController::Create(manager, missions ? missions.Get() : nullptr);
}

std::string IslandSaveServices::ActiveGameEventId() const {
    const auto controller = Controller();
    return controller ? controller->ActiveEventId() : std::string();
}

double IslandSaveServices::ActiveGameEventMinutesLeft() const {
    const auto controller = Controller();
    return controller && !controller->ActiveEventId().empty()
               ? static_cast<double>(controller->GetTimeToEventEndInMinutes())
               : 0;
}

std::vector<ResourceType>
IslandProductionServices::GetEmitterEventResources(ResourceType linkedType) {
    return EventDrops(GameEventResourceSource::ResourceEmitter, -1, linkedType);
}

// The world's pass bridges feed the running event's pass.
std::optional<std::string> IslandProductionServices::ActiveGameEventId() {
    const auto controller = Controller();
    return controller && controller->IsEventActive()
               ? std::optional<std::string>(controller->ActiveEventId())
               : std::nullopt;
}

std::optional<std::string> IslandProductionServices::ActiveGameEventIsland() {
    const auto controller = Controller();
    std::string island = controller ? controller->GetActiveEventIslandName() : std::string();
    return island.empty() ? std::nullopt : std::optional<std::string>(std::move(island));
}

void IslandProductionServices::AddGameEventPassPoints(int points) {
    if (const auto controller = Controller()) {
        controller->AddActiveEventPassPoints(points);
    }
}

void IslandProductionServices::InvokeGameEventPassLevelChanged() {
    if (const auto controller = Controller()) {
        controller->InvokePassLevelChanged();
    }
}

std::optional<std::string> IslandDailyMissionServices::ActiveEventMinePassId() {
    const auto controller = Controller();
    return controller ? controller->ActiveEventMinePassId() : std::nullopt;
}

std::vector<ResourceType> IslandAnimalServices::GetHuntEventResources() {
    return EventDrops(GameEventResourceSource::Hunt);
}

// A boss asks with the boss source and without its class.
std::vector<ResourceType> IslandDropServices::GetEnemyEventResources(AIEnemyClass enemyClass) {
    return enemyClass == AIEnemyClass::Boss
               ? EventDrops(GameEventResourceSource::EnemyBoss)
               : EventDrops(GameEventResourceSource::Enemy, -1, ResourceType::None, enemyClass);
}

std::vector<ResourceType> IslandWorldObjectServices::PortTradeEventResources() {
    std::vector<ResourceType> resources;
    if (const auto controller = Controller()) {
        controller->AddActiveEventRewards([&](ResourceType type) { resources.push_back(type); });
    }
    return resources;
}

bool IslandWorldObjectServices::IsPastEventResource(ResourceType type) {
    bool past = false;
    if (const auto controller = Controller()) {
        controller->RemoveInactiveEventRewards([&](ResourceType other) { past |= other == type; });
    }
    return past;
}

std::string IslandGameZoneServices::ActiveGameEventId() {
    const auto controller = Controller();
    return controller && controller->IsEventActive() ? controller->ActiveEventId() : std::string();
}

std::optional<GameEventSpawnCondition> IslandGameZoneServices::GetSpawnPointCondition(int tier) {
    const auto controller = Controller();
    if (controller == nullptr) {
        return std::nullopt;
    }
    const GameEventResourceCondition* condition =
        controller->GetEventResourceCondition(tier, GameEventResourceSource::SpawnPoint);
    GameEventResourceConditionData* data =
        controller->GetEventResourceConditionData(tier, GameEventResourceSource::SpawnPoint);
    if (condition == nullptr) {
        return std::nullopt;
    }
    return GameEventSpawnCondition{condition->Cooldown(),
                                   data != nullptr ? &data->UpdateContainer() : nullptr};
}

std::vector<ResourceType> IslandGameZoneServices::GetSpawnPointEventResources(int tier) {
    return EventDrops(GameEventResourceSource::SpawnPoint, tier);
}

}  // namespace Game
