#pragma once

// The gameplay values' services of the island game: the boosts of the current save's equipment
// and monuments with their per-stat recalculation events, the save's rebuild of its bonuses and
// store reward step and its checks of the special mines and quests against the settings, and the
// level's upgrade controller; the game manager's live-events controller.

#include "world/gameplay_data_services.h"

namespace Game {

class IslandGameplayDataServices final : public GameplayDataServices {
public:
    // Without a save the value stays as it is, less the decrement.
    float ApplyBoostStats(StatType stat, float value, float decrement) override;

    Runtime::ScopedSubscription
    SubscribeBoostRecalculationEvent(StatType stat, std::function<void()> callback) override;

    void RecalculateBoosts() override;

    void ValidateSave() override;

    void InitializeUpgradeController() override;

    // The game manager's (island_game_events_controller.cc).
    IGameEventsController* GameEventsController() override;
};

}  // namespace Game
