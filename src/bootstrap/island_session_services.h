#pragma once

// The island session's services of the island game: what the island still needs, from the
// level's missions catalogue (none while the level has none), what the loaded level's root says
// of the level, the quest givers the level root offers on this visit, and the pass screens
// (a season the save does not hold, or a screen that cannot open, closes at once).

#include <optional>
#include <string>

#include "game/play/game_session_services.h"

namespace Game {

class IslandSessionServices : public GameSessionServices {
public:
    std::optional<IslandResourceRequirements> GetIslandResourceRequirements() override;
    LoadedLevel GetLoadedLevel() const override;
    bool IsQuestOwnerInPriority(const std::string& owner) const override;
    bool IsSeasonPassScreenOpen() const override;
    void ShowSeasonPassScreen(const GameSettings::BattlePassSet& set, BattlePassSeason& season,
                              Closed closed) override;
    bool IsFarmPassScreenOpen() const override;
    void ShowFarmPassScreen(const FarmPassSet& set, FarmPassSeason& season,
                            const std::optional<std::string>& focusRewardId,
                            Closed closed) override;
};

}  // namespace Game
