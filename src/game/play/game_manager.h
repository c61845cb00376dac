#pragma once

// The application-level manager: a scene singleton of the persistent first scene that fixes the
// order in which the game's managers start and stop. LaunchAsync runs once per process (the
// host's "GameManager" run action); InitAsync starts the game world and loads the island, and
// DeinitAsync tears it down so that InitAsync can run again after a cloud save replaced the
// local save. Each step named by a text logs that text to the bootstrap log first. While the
// game initialises, the start-up splash moves through its bands on real time.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/play/game_input_actions.h"
#include "game/play/game_manager_services.h"
#include "host/framework/singleton.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "save/travel_type.h"

namespace Game {

enum class GameReinitSource {
    None = 0,
    Launch = 1,
    CloudSaveApplying = 2,
};

class GameManager : public Loomwork::Singleton<GameManager> {
public:
    Runtime::Task<> LaunchAsync(Runtime::CancellationToken cancellation);
    Runtime::Task<> InitAsync(GameReinitSource source, Runtime::CancellationToken cancellation);
    Runtime::Task<> DeinitAsync(Runtime::CancellationToken cancellation);

    // True while the UI camera's culling mask differs from the one captured at launch; true hides
    // every layer from it, false restores the launch mask.
    bool HideUI() const;
    void SetHideUI(bool hide);

    // The input action set, created at launch.
    const std::shared_ptr<GameInputActions>& InputActions() const { return _input; }

    // The player save's current location.
    static const std::string& CurrentLevelName();
    // Nothing for the current location itself; otherwise OnStartLocationChange is raised before
    // the save stores the location, the travel type and the spawn point.
    void SetCurrentLevelName(const std::string& location, TravelType travelType,
                             std::string_view spawnPoint = {});
    Runtime::Event<const std::string&> OnStartLocationChange;

    // The HUD's settings button back in its Settings mode (after every load and restart).
    static void SetSettingsButtonState();

    // Forward to the start-up splash while there is one.
    static void SetLoadingProgress(float progress);
    static void AnimateLoadingProgerssTo(float target);

    // The live-events controller; a different value raises GameEventsControllerChanged.
    const std::shared_ptr<IGameEventsController>& GameEventsController() const {
        return _gameEventController;
    }

    void SetGameEventsController(std::shared_ptr<IGameEventsController> controller);
    Runtime::Event<const std::shared_ptr<IGameEventsController>&> GameEventsControllerChanged;

    const std::shared_ptr<Runtime::IDisposable>& WardrobeController() const {
        return _wardrobeController;
    }

    const std::shared_ptr<Runtime::IDisposable>& BuildingsViewController() const {
        return _buildingsViewController;
    }

    // Run-time tutorial flags, never saved.
    bool IsGetRewardTutorialWasShown = false;
    bool IsMapIslandTutorialWasShown = false;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Development builds: Alt with I marks every test offer as shown.
    class OffersDebugHandler;

    // Every scene but "Main" unloaded, one at a time.
    static Runtime::Task<> UnloadScenesAsync(Runtime::CancellationToken cancellation);

    std::int32_t _uiCullingMask = -1;
    std::shared_ptr<GameInputActions> _input;
    std::shared_ptr<ICheatsActions> _debugHandler;
    std::shared_ptr<IGameEventsController> _gameEventController;
    std::shared_ptr<Runtime::IDisposable> _wardrobeController;
    std::shared_ptr<Runtime::IDisposable> _buildingsViewController;
};

RUNTIME_TYPE_NAME(GameManager, "GameManager")

}  // namespace Game
