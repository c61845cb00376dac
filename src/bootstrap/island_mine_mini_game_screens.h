#pragma once

// The island's screens for its mine: a field chest's loot (island_mine_answers.cc).

#include "minigames/mine/mine_mini_game_screens.h"

namespace Game {

class IslandMineMiniGameScreens final : public MineMiniGameScreens {
public:
    // On the chest loot screen, granted by its counters as they land.
    void ShowChestLoot(MineChestLoot loot) override;
};

}  // namespace Game
