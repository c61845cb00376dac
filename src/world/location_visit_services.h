#pragma once

// What the level and the objects on it ask over one visit of areas above the world layer or not
// built yet: the live event's music and tool pickup, the quest givers' points, the enemy content
// of caves, bosses and arenas, the dungeon's reports and the hero's death and revival, the level
// timer told the level was left, and the analytics of the island's entry and exit. Every answer
// of this base means "that part is not there": nothing happens, no music, pickup or enemy is
// there and the hero is not followed. Each area registers its part when it is built; tests
// register recorders.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/vector3.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Behaviour;
}  // namespace Engine

namespace Game {

// The running live event's music, from its view content.
struct LiveEventMusic {
    // Flags of `firstTrackMode`: the first track opens the playlist, ends it, or both.
    static constexpr int kIntro = 1;
    static constexpr int kPlaylist = 2;

    // The levels that play it; empty for every level.
    std::vector<std::string> locationsToPlayMusic;
    std::vector<std::string> music;
    int firstTrackMode = 0;
    bool loopFirstTrackOnEventStart = false;
};

// The dungeon reports of a battle zone's visit.
enum class DungeonReport {
    Started,
    Revive,
    Failed,
    ItemsRestored,
    Completed,
    Leaved,
};

struct DungeonStatistics {
    std::string level;
    int totalEnemies = 0;
    int enemiesKilled = 0;
    int seconds = 0;
    // The arena wave the hero died in (Failed only).
    int wave = 0;
};

class LocationVisitServices {
public:
    virtual ~LocationVisitServices() = default;

    // The cave's boss: whether its fight has begun (its spawn point was triggered); false for a
    // level without one.
    virtual bool IsBossFightStarted() { return false; }

    // Analytics.
    virtual void TrackIslandEvent(std::string_view /*event*/) {}

    virtual void RaidIslandOpen() {}

    // The running live event's music when an event runs and its view content is there.
    virtual std::optional<LiveEventMusic> ActiveEventMusic() { return std::nullopt; }

    // The island missions set's quest-giver points: duplicates removed; the points of every
    // owner not in `keep` cleared. Nothing without the set.
    virtual void RemoveQuestNPCPointsDuplicates() {}

    virtual void ClearNPCPoints(const std::set<std::string>& /*keep*/) {}

    // The live event's tool pickup of `type` at `position`; `collected` runs once when the hero
    // takes it. False when no pickup could be made.
    virtual bool CreateEventToolPickup(UpgradeType /*type*/, const Engine::Vector3& /*position*/,
                                       std::function<void()> /*collected*/) {
        return false;
    }

    // The dungeon: the enemy spawn points of the cave's enemy set (0 without one), the reports,
    // the wave the arena's wave counter stands at (none without one) and the level timer told
    // the level was left.
    virtual int CaveEnemySpawnPointCount() { return 0; }

    virtual void TrackDungeon(DungeonReport /*report*/, const DungeonStatistics& /*statistics*/) {}

    virtual std::optional<int> ArenaWaveNumber() { return std::nullopt; }

    virtual void OnLocationExit(const std::string& /*level*/) {}

    // Follows the hero's death and revival until the handle is released; none without the
    // hero's area.
    virtual std::shared_ptr<void> FollowPlayerCharacterLife(Engine::Behaviour& /*hero*/,
                                                            std::function<void()> /*killed*/,
                                                            std::function<void()> /*revived*/) {
        return nullptr;
    }

    static LocationVisitServices& Current();
    // Registers `services` (nothing: back to the base answers). Outlives process resets.
    static void SetCurrent(std::shared_ptr<LocationVisitServices> services);
};

}  // namespace Game
