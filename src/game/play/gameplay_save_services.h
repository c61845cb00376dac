#pragma once

// What the game answers the player save (its seam of "not there" defaults): the save's clock is
// the game clock, currencies show on the game HUD, and the island session queues the tickets
// store. Further answers join as their areas are built.

#include "save/game_save_services.h"

namespace Game {

class GameplaySaveServices : public GameSaveServices {
public:
    Runtime::DateTime UtcNow() const override;
    void SetHudCurrency(int index, int value) override;
    bool HasGameSession() const override;
    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                float delay) override;
};

}  // namespace Game
