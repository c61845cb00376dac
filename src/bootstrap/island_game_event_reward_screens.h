#pragma once

// The live events' reward screens on the island: a chest an event gave opens on the chest loot
// screen. The event screens (the product preview, the full event screen) are not there yet.

#include <functional>

#include "events/game_event_reward_screens.h"

namespace Game {

class IslandGameEventRewardScreens : public GameEventRewardScreens {
public:
    bool ShowChestLoot(const GameEventChestLoot& loot, std::function<void()> continued) override;
};

}  // namespace Game
