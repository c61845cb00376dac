#pragma once

// The level root's setup services of the island game: the hero's (followed by the game camera
// once it is made), the game camera's sea roll, position, clear colour and focus, the axe unlock
// through the level's upgrade controller and the story missions through the main scene's
// missions manager. Each part does nothing while its scene singleton is absent (a run without the
// camera, a level without upgrades, a run without the story). At level start the tool boosts
// show their timers, a running pet offer is ridden on, and the offer screens of the level before
// are forgotten. The level's default offline worker is the workers' own (settlement and water
// workers). The quest missions follow the save's current quest from the first level start and
// load the level's quest at each. The arena timer is the island session's (nothing without a
// session). The background downloads keep the base's content helper.

#include "player/player_location_setup_services.h"

namespace Game {

class IslandLocationSetupServices : public PlayerLocationSetupServices {
public:
    void StopSeaRollen() override;
    void MoveCameraToPosition(const Engine::Vector3& position) override;
    void SetCameraBackgroundColor(const Engine::Color& color) override;
    void StopFocusRoutine() override;
    // The HUD header and its level bar hide for an island that asks so (the intro).
    void NewIslandWasLoaded(bool hideProgressBar, bool hideHeader) override;
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType type) override;
    void UnlockUpgrade(UpgradeType type) override;
    void LoadMissionsForCurrentLevel(bool useCameraFallback) override;
    void LinkExistedMissionsToTheCurrentLevel() override;
    void LoadQuestMissionForCurrentLevel(bool useCameraFallback) override;
    void UnlinkCurrentMission() override;
    void AddDefaultOfflineWorker(Engine::SceneObject& root) override;
    void OfferControllersLevelLoaded() override;
    void ShowArenaTimer(bool show) override;
};

}  // namespace Game
