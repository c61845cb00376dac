#pragma once

// The game manager's services of the island game: its start and stop of the game camera of the
// first scene, the table of gameplay values made and initialised at its start, the farm pass's
// notifier started with the save and the game's pass missions manager, that manager stopped,
// then the base's managers; the store's start gives the paid orders an earlier run never
// completed; the level's factory set from its built-in template; the island's
// purchase-based progress recomputed by its missions set; every open screen taken off the screen
// layout at the teardown; the cloud save started after the first island.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/play/game_manager_services.h"

namespace Game {

class IslandGameManagerServices : public GameManagerServices {
public:
    void Initialize(std::string_view manager) override;
    // The banner, when the game's rules allow it.
    void ShowAdsBanner() override;
    void Deinitialize(std::string_view manager) override;
    Engine::Ref<Engine::SceneObject> CreateLevelFactorySet() override;
    void CalculatePurchaseBasedLevelProgress() override;
    // The live-events controller (island_game_events_controller.cc).
    std::shared_ptr<IGameEventsController>
    CreateGameEventsController(GameManager& manager) override;
    // The wardrobe controller (island_wardrobe.cc).
    std::shared_ptr<Runtime::IDisposable> CreateWardrobeController(GameManager& manager) override;
    // The building skins controller (island_building_skins.cc).
    std::shared_ptr<Runtime::IDisposable>
    CreateBuildingsViewController(GameManager& manager) override;
    // To the scene's gamepad controller, which listens from then on; nothing without one.
    void SetGamepadInputActions(const std::shared_ptr<GameInputActions>& input) override;
    void RemoveOpenScreens() override;
    // The island's server offers are queued no more (island_remote_offers.cc).
    void ForbidRemoteOffersSync() override;
    // The cloud-save service has run (it runs with the game server's client).
    bool IsCloudSaveReady() const override;
    // The game's first-sync hook and the automatic sync.
    void RunCloudSaves() override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    // Only while a level-tracking run is open.
    void TrackLevelFailed() override;

    // The tutorial layer of the HUD.
    void SetTutorialsCamera() override;
    void HideTutorials() override;
    bool AnyTutorialActive() const override;
    void SetTutorialsVisible(bool visible) override;

    // The meta screens (island_meta_screens.cc): the story dialog a level asks for, the
    // update-info letter while the mail settings show it, the inbox (one at a time) and the
    // HUD's pop-up menu.
    void ShowStoryDialogIfRequired(const std::string& sceneName) override;
    void ComposeUpdateInfoMail() override;
    void OpenSettingsScreen(SettingsScreenMode mode) override;
    void OpenMailScreen() override;
    void OpenMailScreenOnRaceLetter(RaceRewardLetter letter) override;
    void ShowLootScreen(std::shared_ptr<IProduct> product, std::function<void()> closed) override;
    void ShowPopupMenu() override;
};

}  // namespace Game
