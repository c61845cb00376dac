#pragma once

// Whether the open mine is the island's (normal pickaxes) or a live event's (event pickaxes
// counted with the normal ones). The mine that initialises last sets it; the tool buttons and
// the field read it.

#include "settings/game_event_types.h"

namespace Game {

class MineMiniGameModeState {
public:
    MineMiniGameModeState() = delete;

    static MineMiniGameMode Current();
    static void Set(MineMiniGameMode mode);
};

}  // namespace Game
