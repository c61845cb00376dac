/*
 * Reads the current mission's level name afresh on each call, giving no value when there is no
 * missions manager or no current mission.
 */
#include "bootstrap/island_game_event_log_services.h"

#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"

namespace Game {

std::optional<std::string> IslandGameEventLogServices::CurrentMissionLevelName() const {
    const auto manager = MissionsManager::Instance();
    const Mission* mission = manager ? manager->CurrentMission() : nullptr;
    if (mission == nullptr) {
        return std::nullopt;
    }
    return mission->LevelName();
}

}  // namespace Game
