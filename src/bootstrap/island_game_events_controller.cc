#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_save_services.h"
#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "missions/story/missions_manager.h"

namespace Game {
namespace {

std::shared_ptr<GameEventsController> Controller() {
    const auto manager = GameManager::Instance();
    return manager
               ? std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController())
               : nullptr;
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

}  // namespace Game
