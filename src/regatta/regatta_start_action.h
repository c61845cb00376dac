#pragma once

// The island action that opens the race screen in its turn with the island's other actions,
// queued the first time the race is available to a player who never saw its info screen; the
// session keeps one at a time. It completes at once, and opens nothing while a race screen is
// open or loading already (the manager's own opening included).

#include "game/play/game_session_action.h"

namespace Game::Regatta {

class RegattaStartAction final : public GameSessionAction {
public:
    RegattaStartAction();
    void Execute() override;
};

}  // namespace Game::Regatta
