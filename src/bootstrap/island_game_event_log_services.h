#pragma once

// The game event log's level: that of the missions manager's current mission.

#include <optional>
#include <string>

#include "devconsole/debug/game_event_log_services.h"

namespace Game {

class IslandGameEventLogServices final : public GameEventLogServices {
public:
    std::optional<std::string> CurrentMissionLevelName() const override;
};

}  // namespace Game
