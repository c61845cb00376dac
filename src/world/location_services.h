#pragma once

// What the level root asks of areas above the world layer or not built yet: the game camera,
// the HUD's header, analytics, the hero's creation, the default offline worker, upgrades,
// missions, the offer controllers, the island session's arena timer, the enemy content, the live
// event's music and tool pickup, the quest givers' points and the dungeon's neighbours.
// Every answer of this base means "that part is not there" (nothing happens, no hero is made),
// except the enemy content, which the game's content helper downloads. Each area registers its
// part when it is built; tests register recorders.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/task.h"
#include "settings/upgrade_type.h"
#include "world/player_character_type.h"

namespace Engine {
class Behaviour;
class SceneObject;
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

class LocationServices {
public:
    virtual ~LocationServices() = default;

    // The game camera.
    virtual void StopSeaRollen() {}

    virtual void MoveCameraToPosition(const Engine::Vector3& /*position*/) {}

    virtual void SetCameraBackgroundColor(const Engine::Color& /*color*/) {}

    virtual void StopFocusRoutine() {}

    // The cave's boss: whether its fight has begun (its spawn point was triggered); false for a
    // level without one.
    virtual bool IsBossFightStarted() { return false; }

    // The HUD's level progress bar and header, hidden or shown for a new island.
    virtual void NewIslandWasLoaded(bool /*hideProgressBar*/, bool /*hideHeader*/) {}

    // Analytics.
    virtual void TrackIslandEvent(std::string_view /*event*/) {}

    virtual void RaidIslandOpen() {}

    // The hero of the variant, placed for the level; none without the hero's area.
    virtual Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType /*type*/) {
        return {};
    }

    // Puts the production area's default offline worker on the root when it has none.
    virtual void AddDefaultOfflineWorker(Engine::SceneObject& /*root*/) {}

    virtual void UnlockUpgrade(UpgradeType /*type*/) {}

    // Missions: an island loads its own, other levels link the running ones; then the quest
    // mission of the level.
    virtual void LoadMissionsForCurrentLevel(bool /*useCameraFallback*/) {}

    virtual void LinkExistedMissionsToTheCurrentLevel() {}

    virtual void LoadQuestMissionForCurrentLevel(bool /*useCameraFallback*/) {}

    // The pet, boost and animal-form offer controllers hear that the level loaded.
    virtual void OfferControllersLevelLoaded() {}

    virtual void ShowArenaTimer(bool /*show*/) {}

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
    // the wave the arena's wave counter stands at (none without one), the level timer told the
    // level was left, and the current story mission unlinked from the level.
    virtual int CaveEnemySpawnPointCount() { return 0; }

    virtual void TrackDungeon(DungeonReport /*report*/, const DungeonStatistics& /*statistics*/) {}

    virtual std::optional<int> ArenaWaveNumber() { return std::nullopt; }

    virtual void OnLocationExit(const std::string& /*level*/) {}

    virtual void UnlinkCurrentMission() {}

    // Follows the hero's death and revival until the handle is released; none without the
    // hero's area.
    virtual std::shared_ptr<void> FollowPlayerCharacterLife(Engine::Behaviour& /*hero*/,
                                                            std::function<void()> /*killed*/,
                                                            std::function<void()> /*revived*/) {
        return nullptr;
    }

    // True when the content of `key` is on the device after a background download.
    virtual Runtime::Task<bool> DownloadInBackground(std::string key);

    static LocationServices& Current();
    // Registers `services` (nothing: back to the base answers). Outlives process resets.
    static void SetCurrent(std::shared_ptr<LocationServices> services);
};

}  // namespace Game
