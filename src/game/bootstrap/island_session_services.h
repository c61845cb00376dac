#pragma once

// The island session's services of the island game: what the island still needs, from the
// level's missions catalogue (none while the level has none), what the loaded level's root says
// of the level, and the quest givers the level root offers on this visit.

#include <optional>
#include <string>

#include "game/play/game_session_services.h"

namespace Game {

class IslandSessionServices : public GameSessionServices {
public:
    std::optional<IslandResourceRequirements> GetIslandResourceRequirements() override;
    LoadedLevel GetLoadedLevel() const override;
    bool IsQuestOwnerInPriority(const std::string& owner) const override;
};

}  // namespace Game
