#pragma once

// The island action queue: a component on the island session's canvas that runs the queued
// island actions one at a time, highest priority first (arrival order among equals), each until
// it reports completion. Actions of the first phase run once the level has loaded, the others
// once the game has started; with the settings' switch off every action runs as it is added.
// The queue dies with the island: what it still holds is neither run nor completed.

#include <memory>
#include <string>

#include "game/play/game_session_action.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameSessionActionScheduler : public Engine::Behaviour {
public:
    // The island scene has loaded and the session is set up; never cleared.
    void SetLevelLoaded() { _levelLoaded = true; }

    bool IsLevelLoaded() const { return _levelLoaded; }

    // The island runs and its HUD shows; never cleared.
    void SetGameStarted() { _gameStarted = true; }

    bool IsGameStarted() const { return _gameStarted; }

    // Queued in its phase (the second once the game has started) after the actions of an equal
    // or higher priority, and the queue written to the log; a duplicate kind is dropped
    // silently.
    void AddAction(std::shared_ptr<GameSessionAction> action);
    // The running action counts: it stays in its list until it has completed.
    bool CanAddAction(const GameSessionAction& action) const;

    // From the first queued action until both phases have run empty.
    bool HasGameSessionActions() const { return _executeActionsRoutine.IsRunning(); }

    void LogActions() const;

private:
    Engine::Routine ExecuteActions();
    std::string QueueText() const;

    GameSessionActions _beforeGameplayStartsActions;
    GameSessionActions _afterGameplayStartsActions;
    bool _gameStarted = false;
    bool _levelLoaded = false;
    Engine::RoutineHandle _executeActionsRoutine;
    std::shared_ptr<GameSessionAction> _currentAction;
};

RUNTIME_TYPE_NAME(GameSessionActionScheduler, "GameSessionActionScheduler")

// The same one-at-a-time queue in a single list, for a screen of its own: it runs while the
// component is enabled, and an action running when it was disabled is not started again.
class LocalGameSessionActionScheduler : public Engine::Behaviour {
public:
    // Queued by priority unless a duplicate kind; then the queue runs.
    void AddAction(std::shared_ptr<GameSessionAction> action);
    bool CanAddAction(const GameSessionAction& action) const;

    void StartExecuteActions();
    // The list and the running action stay as they are.
    void StopExecuteActions();

protected:
    void OnEnable() override { StartExecuteActions(); }

    void OnDisable() override { StopExecuteActions(); }

private:
    Engine::Routine ExecuteActions();

    GameSessionActions _actions;
    Engine::RoutineHandle _executeActionsRoutine;
    std::shared_ptr<GameSessionAction> _currentAction;
};

RUNTIME_TYPE_NAME(LocalGameSessionActionScheduler, "LocalGameSessionActionScheduler")

}  // namespace Game
