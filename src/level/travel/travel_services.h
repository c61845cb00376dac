#pragma once

// What gates, the ship, teleports and the event boat ask of areas above the world layer or not
// built yet: the download of a level's content, the restart into the new level, analytics, the
// portal feedback, the islands map and the teleport selection screen, interstitial ads, the
// raid's loot log on the way out, the not-enough hint, the camera's focus actions and the current
// mission's wish to leave the island. Every answer of this base means "that part is not there",
// except the download (the downloading screen over the content service) and the restart (the game
// manager's): no screen opens (a screen's callback hears "no choice" at once, the loot log's at
// once), no ad shows (its callback runs at once), a focus runs its callbacks at once, so no caller
// waits for ever. The game registers its part; tests
// register recorders.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/play/game_session_parameters.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

class PlayerCharacterTarget;

class TravelServices {
public:
    virtual ~TravelServices() = default;

    // `callback(true)` once the content of `key` is on the device (at once when it is), false when
    // the download failed or the player closed its screen.
    virtual void WaitForDownloadComplete(const std::string& key,
                                         std::function<void(bool)> callback);

    // Saves and reloads the level, which the save's current location now names.
    virtual void RestartLevel(const GameSessionParameters& parameters);

    // Analytics.
    virtual void TrackUseEventPortal(const std::string& /*from*/, const std::string& /*to*/,
                                     const std::string& /*eventId*/) {}

    virtual void TrackShipUsedInEvent(const std::string& /*source*/,
                                      const std::string& /*target*/) {}

    virtual void TeleportUseEvent(const std::string& /*source*/, const std::string& /*target*/) {}

    // The feedbacks library's portal use, with its haptic.
    virtual void PlayEventUsePortal() {}

    // The islands map behind the transition splash; `closed` hears the chosen island id (blank
    // for none) and the trip price the player paid on the map (none when the trip was free).
    virtual void
    ShowIslandsMap(std::function<void(const std::string&, const ResourceSet& paidTrip)> closed) {
        closed({}, {});
    }

    // The teleport selection screen of the level's pads; `closed` hears the chosen pad id, none
    // when the screen closed without a choice.
    virtual void ShowTeleportScreen(const std::string& /*level*/,
                                    const std::string& /*currentTeleportId*/,
                                    std::function<void(std::optional<std::string>)> closed) {
        closed(std::nullopt);
    }

    // Closes the teleport selection screen when it is open.
    virtual void CloseTeleportScreen() {}

    // An interstitial ad for the placement; `finished` runs when the ad flow ends.
    virtual void ShowInterstitial(const std::string& /*placement*/,
                                  std::function<void()> finished) {
        finished();
    }

    // The level's loot log, shown as the hero leaves through the way out; `closed` runs once it
    // was shown (at once when the level logs nothing).
    virtual void ShowLootLog(std::function<void()> closed) { closed(); }

    // The not-enough hint for `count` of `type`.
    virtual void ShowNotEnough(ResourceType /*type*/, int /*count*/,
                               const std::string& /*placement*/) {}

    // A camera focus on `target` queued on the island's action queue: `focused` when the camera
    // has arrived, `finished` when it is back.
    virtual void QueueFocusCamera(Engine::Transform& /*target*/, float /*delay*/, float /*time*/,
                                  std::function<void()> focused, std::function<void()> finished) {
        if (focused) {
            focused();
        }
        if (finished) {
            finished();
        }
    }

    // The teleport manager's move of the hero to the enabled pad with that id (which then waits
    // for the hero to step off); "SpawnPointTeleport" only plays the teleport effect at the hero.
    // Nothing happens without the manager.
    virtual void TeleportPlayer(PlayerCharacterTarget& hero, const std::string& teleportId);

    // The current story mission asks the player to leave the island.
    virtual bool CurrentMissionLeavesIsland() { return false; }

    static TravelServices& Current();
    // Registers `services` (nothing: back to the base answers). Outlives process resets.
    static void SetCurrent(std::shared_ptr<TravelServices> services);
};

}  // namespace Game
