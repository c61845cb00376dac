#pragma once

// The application-level manager: a scene singleton of the persistent first scene that fixes the
// order in which the game's managers start and stop. LaunchAsync runs once per process (the
// host's "GameManager" run action); InitAsync starts the game world and loads the island, and
// DeinitAsync tears it down so that InitAsync can run again after a cloud save replaced the
// local save. Each step named by a text logs that text to the bootstrap log first. While the
// game initialises, the start-up splash moves through its bands on real time.
//
// Every playable place is a scene of its own, loaded beside "Main" through a scene handle; the
// manager loads the save's current location, creates the island session for it, and replaces
// both on every travel (callers store the new location with SetCurrentLevelName, then call
// RestartLevel).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/play/game_input_actions.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_session_parameters.h"
#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "save/travel_type.h"

namespace Game {

class TutorialController;

class GameSession;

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

    // For a front end or a test that drives the island without the launch.
    void SetInputActions(std::shared_ptr<GameInputActions> input) { _input = std::move(input); }

    // Loads the current location and starts its session: the Player map is off until the level
    // runs; the session and the factory set move into the island scene; the session hears that
    // the level loaded, then OnLevelLoaded is raised. A location that is not downloaded (when
    // the parameters ask) starts its download in the background and "Level" is loaded instead;
    // a failed load falls back to "Level" once. A failure leaves no session or factory set.
    Runtime::Task<> LoadLevelAsync(GameSessionParameters parameters,
                                   Runtime::CancellationToken cancellation);
    // The island scene's unload; a failure keeps the handle and the session.
    Runtime::Task<> UnloadLevelAsync();
    // Under the transition splash of the parameters' style (none for None): stop, unload, load.
    // A failure hides the splash before it passes on.
    Runtime::Task<> ReloadLevelAsync(GameSessionParameters parameters,
                                     Runtime::CancellationToken cancellation);
    // ReloadLevelAsync on the global token; a failure is logged as an error, then `callback`
    // runs whether the reload succeeded or not. A reload asked for while one runs is refused with
    // a warning, and its callback runs at once.
    void ReloadLevel(GameSessionParameters parameters, std::function<void()> callback = nullptr);
    // The island's progress from its purchases, a safe save, then the reload; the settings
    // button returns to its Settings mode after it.
    void RestartLevel(GameSessionParameters parameters);
    // Unless a level runs: the settings button in Pause mode, the Player map on, the session runs.
    void RunLevel();
    // If a level runs: the Player map off, the session stops.
    void StopLevel(bool isWin = false);

    bool IsLevelRunning() const;

    const Engine::Ref<GameSession>& CurrentSession() const { return _currentSession; }

    // The HUD's tutorial layer for the run, or none; hidden at once when the game shuts down.
    static const Engine::Ref<Game::TutorialController>& TutorialController();

    // Raised after each island load, and when the transition splash covers a reload.
    Runtime::Event<> OnLevelLoaded;
    Runtime::Event<> OnTransitSplashFullCover;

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

    void SetWardrobeController(std::shared_ptr<Runtime::IDisposable> controller) {
        _wardrobeController = std::move(controller);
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

    // The current location's scene through its handle, with the fallbacks to "Level".
    Runtime::Task<> LoadCurrentLocationAsync(const GameSessionParameters& parameters,
                                             Runtime::CancellationToken cancellation);
    // The session and the factory set into the loaded island scene; fails for a session that is
    // gone or a scene that is not there.
    void MoveIntoLevelScene(const Engine::Ref<Engine::SceneObject>& factorySet);
    // ReloadLevel's run: the failure logged, then the callback.
    Runtime::Task<> ReloadAndReportAsync(GameSessionParameters parameters,
                                         std::function<void()> callback);

    // Every scene but "Main" unloaded, one at a time.
    static Runtime::Task<> UnloadScenesAsync(Runtime::CancellationToken cancellation);

    std::int32_t _uiCullingMask = -1;
    std::shared_ptr<GameInputActions> _input;
    std::shared_ptr<ISceneHandle> _levelSceneHandle;
    Engine::Ref<GameSession> _currentSession;
    bool _reloading = false;
    std::shared_ptr<ICheatsActions> _debugHandler;
    std::shared_ptr<IGameEventsController> _gameEventController;
    std::shared_ptr<Runtime::IDisposable> _wardrobeController;
    std::shared_ptr<Runtime::IDisposable> _buildingsViewController;
};

RUNTIME_TYPE_NAME(GameManager, "GameManager")

}  // namespace Game
