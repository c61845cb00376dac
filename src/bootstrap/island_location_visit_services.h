#pragma once

// The level's visit services of the island game: the hero's (its death and revival followed),
// the live event's tool and music, a tool pickup of the level's factory, the dungeon lock that
// starts as the hero leaves an arena, and the island catalogue's quest points kept to the givers
// in priority.

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "player/player_location_visit_services.h"

namespace Game {

class IslandLocationVisitServices : public PlayerLocationVisitServices {
public:
    bool CreateEventToolPickup(UpgradeType type, const Engine::Vector3& position,
                               std::function<void()> collected) override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    void TrackIslandEvent(std::string_view event) override;
    void RaidIslandOpen() override;
    // Each report by its event, with the dungeon context of the visit.
    void TrackDungeon(DungeonReport report, const DungeonStatistics& statistics) override;
    void OnLocationExit(const std::string& level) override;
    void RemoveQuestNPCPointsDuplicates() override;
    void ClearNPCPoints(const std::set<std::string>& keep) override;
    // The running event's tracks from its UI content (island_game_events_controller.cc).
    std::optional<LiveEventMusic> ActiveEventMusic() override;
};

}  // namespace Game
