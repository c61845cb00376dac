#pragma once

// The session of one loaded island (or any playable level): the scene singleton on the island's
// HUD canvas, made from the built-in template "LevelCanvas" for every level load. The game
// manager tells it when the level has loaded and when play starts and stops; it is destroyed
// with the island scene. So far its lifecycle: the load's parameters, the one-shot level-loaded
// callbacks and the running state; the HUD wiring and the flows build on it. The island action
// queue (GameSessionActionScheduler) sits on the same object: the session tells it when the
// level has loaded and when the game starts. The screens it opens for the queued actions open
// through GameSessionServices (the openers of the areas that own those screens).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/play/game_session_action_scheduler.h"
#include "game/play/game_session_services.h"
#include "host/framework/singleton.h"
#include "hud/splash_transition.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class EnemyLevelMode : std::int32_t {
    Default = 0,
    SpecialRaid = 1,
};

class GameSession : public Loomwork::Singleton<GameSession> {
public:
    // The options of one level load.
    struct Parameters {
        Game::EnemyLevelMode EnemyLevelMode = EnemyLevelMode::Default;
        // Whether and how a reload covers the screen; None shows nothing.
        SplashTransition::ViewStyle TransitionStyle = SplashTransition::ViewStyle::Default;
        // A level that is not downloaded is replaced by "Level" while it downloads.
        bool GoToLevelIfNotDownloaded = false;
    };

    // A copy of the built-in template "LevelCanvas"; a template without a session is an
    // invalid-operation error.
    static Engine::Ref<GameSession> Create();

    const Parameters& SessionParameters() const { return _parameters; }

    void SetSessionParameters(const Parameters& parameters) { _parameters = parameters; }

    bool IsLevelLoaded() const { return _levelLoaded; }

    // Stores the parameters and queues the new-version notice, then runs the waiting
    // level-loaded callbacks once each and lets the action queue start.
    void OnLevelLoaded(const Parameters& parameters);
    // Runs at once when the level has loaded, else once it has.
    void SubscribeLevelLoaded(std::function<void(const Parameters&)> callback);

    bool IsRunning() const { return _isRunning; }

    // Play starts (OnRunning is raised) or stops; nothing when already in that state.
    void RunLevel();
    void StopLevel();

    Runtime::Event<> OnRunning;

    // The island action queue on the session's canvas object; without one an action runs as it
    // is added.
    void AddAction(std::shared_ptr<GameSessionAction> action);
    bool CanAddAction(const GameSessionAction& action) const;
    bool HasGameSessionActions() const;
    void LogActions() const;

    // Queues the tickets store (the save asks for it when the tickets run out).
    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                float delay);

private:
    Engine::Ref<GameSessionActionScheduler> Scheduler() const {
        return SceneObject()->GetComponent<GameSessionActionScheduler>();
    }

    Parameters _parameters;
    bool _levelLoaded = false;
    bool _isRunning = false;
    std::vector<std::function<void(const Parameters&)>> _levelLoadedCallbacks;
};

RUNTIME_TYPE_NAME(GameSession, "GameSession")

}  // namespace Game
