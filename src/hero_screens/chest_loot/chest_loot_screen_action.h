#pragma once

// The chest loot screen as an island action: it opens when its turn comes and completes when
// the screen's result arrives. Several may wait in the queue at once (one per chest).

#include "game/play/game_session_action.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"

namespace Game {

class ChestLootScreenAction final : public GameSessionAction {
public:
    explicit ChestLootScreenAction(ChestLootScreen::Parameters parameters);

    bool AllowMultipleAction() const override { return true; }

    void Execute() override;

private:
    ChestLootScreen::Parameters _parameters;
};

}  // namespace Game
