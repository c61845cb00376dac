#pragma once

// The island action that opens the clans screen in its turn with the island's other actions; it
// completes as soon as it has asked, without waiting for the screen.

#include "game/play/game_session_action.h"

namespace Game::Clans {

class ClanScreenOpenAction final : public GameSessionAction {
public:
    ClanScreenOpenAction();

    void Execute() override;
};

}  // namespace Game::Clans
