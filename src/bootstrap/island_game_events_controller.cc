#include "bootstrap/island_game_manager_services.h"
#include "events/game_events_controller.h"
#include "missions/story/missions_manager.h"

namespace Game {

std::shared_ptr<IGameEventsController>
IslandGameManagerServices::CreateGameEventsController(GameManager& manager) {
    const auto missions = MissionsManager::Instance();
    return GameEventsController::Create(manager, missions ? missions.Get() : nullptr);
}

}  // namespace Game
