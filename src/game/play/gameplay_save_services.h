#pragma once

// What the game answers the player save (its seam of "not there" defaults): the save's clock is
// the game clock, and currencies show on the game HUD. Further answers (the island session) join
// as their areas are built.

#include "save/game_save_services.h"

namespace Game {

class GameplaySaveServices : public GameSaveServices {
public:
    Runtime::DateTime UtcNow() const override;
    void SetHudCurrency(int index, int value) override;
};

}  // namespace Game
