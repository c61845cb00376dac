#pragma once

// The live events' view of the island's mini-games: the lottery board of the save, played under
// the game settings' reward presets.

#include <string>

#include "events/game_event_mini_games.h"

namespace Game {

class IslandGameEventMiniGames : public GameEventMiniGames {
public:
    int AvailableLotterySteps(const std::string& lotteryId) override;
};

}  // namespace Game
