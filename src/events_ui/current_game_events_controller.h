#pragma once

// The game's live-events controller for the event screens' parts, which the screens' scenes
// make without handing it over; none before the game has one.

#include <memory>

namespace Game {

class GameEventsController;

[[nodiscard]] std::shared_ptr<GameEventsController> CurrentGameEventsController();

}  // namespace Game
