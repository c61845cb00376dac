#pragma once

// What the game answers the player save (its seam of "not there" defaults): the save's clock is
// the game clock, the pass seasons run on the server's time (or the game clock's local time in
// development builds that ask for it), currencies show on the game HUD, and the island session
// queues the tickets store and shows the season pass tier. Further answers join as their areas
// are built.

#include "save/game_save_services.h"

namespace Game {

class GameplaySaveServices : public GameSaveServices {
public:
    Runtime::DateTime UtcNow() const override;
    void SetHudCurrency(int index, int value) override;
    bool HasGameSession() const override;
    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                float delay) override;
    void UpdateSeasonPassButtonView(const std::string& seasonId) override;
    bool ShouldUseLocalTime() const override;
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override;
    bool IsDevelopmentBuild() const override;
};

}  // namespace Game
