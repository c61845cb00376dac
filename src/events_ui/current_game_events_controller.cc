/*
 * Looks up the live-events controller through the game manager on each call, giving null when
 * there is no manager or its controller is of another type.
 */
#include "events_ui/current_game_events_controller.h"

#include "events/game_events_controller.h"
#include "game/play/game_manager.h"

namespace Game {

std::shared_ptr<GameEventsController> CurrentGameEventsController() {
    const auto manager = GameManager::Instance();
    return manager
               ? std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController())
               : nullptr;
}

}  // namespace Game
