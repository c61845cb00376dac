#pragma once

// What the level root asks of areas above the world layer or not built yet as it sets its level
// up and takes it down: the game camera, the HUD's header, the hero's creation, the default
// offline worker, upgrades, missions, the offer controllers, the island session's arena timer
// and the enemy content. Every answer of this base means "that part is not there" (nothing
// happens, no hero is made), except the enemy content, which the game's content helper
// downloads. Each area registers its part when it is built; tests register recorders.

#include <memory>
#include <string>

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

class LocationSetupServices {
public:
    virtual ~LocationSetupServices() = default;

    // The game camera.
    virtual void StopSeaRollen() {}

    virtual void MoveCameraToPosition(const Engine::Vector3& /*position*/) {}

    virtual void SetCameraBackgroundColor(const Engine::Color& /*color*/) {}

    virtual void StopFocusRoutine() {}

    // The HUD's level progress bar and header, hidden or shown for a new island.
    virtual void NewIslandWasLoaded(bool /*hideProgressBar*/, bool /*hideHeader*/) {}

    // The hero of the variant, placed for the level; none without the hero's area.
    virtual Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType /*type*/) {
        return {};
    }

    // Puts the production area's default offline worker on the root when it has none.
    virtual void AddDefaultOfflineWorker(Engine::SceneObject& /*root*/) {}

    virtual void UnlockUpgrade(UpgradeType /*type*/) {}

    // Missions: an island loads its own, other levels link the running ones; then the quest
    // mission of the level. The current story mission is unlinked as the level goes.
    virtual void LoadMissionsForCurrentLevel(bool /*useCameraFallback*/) {}

    virtual void LinkExistedMissionsToTheCurrentLevel() {}

    virtual void LoadQuestMissionForCurrentLevel(bool /*useCameraFallback*/) {}

    virtual void UnlinkCurrentMission() {}

    // The pet, boost and animal-form offer controllers hear that the level loaded.
    virtual void OfferControllersLevelLoaded() {}

    virtual void ShowArenaTimer(bool /*show*/) {}

    // True when the content of `key` is on the device after a background download.
    virtual Runtime::Task<bool> DownloadInBackground(std::string key);

    static LocationSetupServices& Current();
    // Registers `services` (nothing: back to the base answers). Outlives process resets.
    static void SetCurrent(std::shared_ptr<LocationSetupServices> services);
};

}  // namespace Game
