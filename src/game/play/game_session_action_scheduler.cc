/*
 * Runs queued actions one at a time through two schedulers, each driven by a coroutine. Adding an
 * action places it by priority and starts the routine if none is running; the routine executes the
 * front action, waits until it reports completion, then erases it and takes the new front. The
 * first scheduler keeps two lists, one waiting for the level to load and the other for the game to
 * start, while the local one keeps a single list and can be stopped and started again. A running
 * action stays in its list until it completes, so it still counts as a duplicate.
 */
#include "game/play/game_session_action_scheduler.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/play/game_play_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

constexpr const char* kBeforeName = "Before Gameplay Starts Actions";
constexpr const char* kAfterName = "After Gameplay Starts Actions";

// Looks once a frame whether the action has completed.
Engine::WaitUntil Completion(const std::shared_ptr<GameSessionAction>& action) {
    // The lambda holds its own shared pointer, so the action stays alive for as long as the wait
    // does.
    return Engine::WaitUntil{[action] {
        return action->IsCompleted();
    }};
}

}  // namespace

// Both lists are checked because one kind can land in either, depending on whether the game had
// started when it was added.
bool GameSessionActionScheduler::CanAddAction(const GameSessionAction& action) const {
    using GameSessionActionQueue::HoldsKind;
    return action.AllowMultipleAction()
           || (!HoldsKind(_beforeGameplayStartsActions, action.Type())
               && !HoldsKind(_afterGameplayStartsActions, action.Type()));
}

void GameSessionActionScheduler::AddAction(std::shared_ptr<GameSessionAction> action) {
    // With the scheduler disabled the action runs at once, with no duplicate check, no ordering
    // and no wait for the level or for other actions.
    if (!GameSettings::Get().GameSessionSchedulerEnabled()) {
        action->Execute();
        return;
    }
    // Once the game has started, even an action meant for the first phase joins the second list.
    GameSessionActions& list = action->BeforeGameplayStarts() && !_gameStarted
                                   ? _beforeGameplayStartsActions
                                   : _afterGameplayStartsActions;
    if (!CanAddAction(*action)) {
        return;
    }
    // Read before the move below, which leaves the pointer empty for the log line.
    const GameSessionActionType type = action->Type();
    GameSessionActionQueue::Insert(list, std::move(action));
    Runtime::Console::Log(
        Runtime::Format("<color=yellow>Action</color>: {0}", Runtime::EnumName(type)) + "\n"
        + QueueText());
    if (!_executeActionsRoutine.IsRunning()) {
        _executeActionsRoutine = StartRoutine(ExecuteActions());
    }
}

std::string GameSessionActionScheduler::QueueText() const {
    std::string text;
    for (const auto& [name, list] : {std::pair{kBeforeName, &_beforeGameplayStartsActions},
                                     std::pair{kAfterName, &_afterGameplayStartsActions}}) {
        text += std::string(name) + ":";
        for (const auto& action : *list) {
            text += "\n" + Runtime::Format(" - {0}", Runtime::EnumName(action->Type()));
        }
        if (list == &_beforeGameplayStartsActions) {
            text += "\n";
        }
    }
    return text;
}

void GameSessionActionScheduler::LogActions() const {
    std::string text;
    for (const auto& [name, list] : {std::pair{kBeforeName, &_beforeGameplayStartsActions},
                                     std::pair{kAfterName, &_afterGameplayStartsActions}}) {
        if (list->empty()) {
            continue;
        }
        text += std::string(name) + "\n";
        for (std::size_t i = 0; i < list->size(); ++i) {
            text += Runtime::Format("{0}: {1}\n", i, Runtime::EnumName((*list)[i]->Type()));
        }
    }
    // The current action is also listed above, since it leaves its list only after completing.
    text += "Current: "
            + (_currentAction ? Runtime::EnumName(_currentAction->Type()) : std::string("Empty"));
    Runtime::Console::Log(text);
}

Engine::Routine GameSessionActionScheduler::ExecuteActions() {
    // Each wait is made in a statement of its own: this compiler mishandles a lambda made inside
    // a co_yield expression.
    for (GameSessionActions* list : {&_beforeGameplayStartsActions, &_afterGameplayStartsActions}) {
        const bool firstPhase = list == &_beforeGameplayStartsActions;
        Engine::WaitUntil ready{[this, firstPhase] {
            return firstPhase ? _levelLoaded : _gameStarted;
        }};
        // The wait applies even when the list is empty, so the second phase is never reached
        // before the level has loaded.
        co_yield std::move(ready);
        // The list is checked again after each action, so those added during a wait are run by
        // this same routine.
        while (!list->empty()) {
            _currentAction = list->front();
            _currentAction->Execute();
            Engine::WaitUntil completed = Completion(_currentAction);
            co_yield std::move(completed);
            // Removed wherever it now stands: actions may have been placed before it meanwhile.
            std::erase(*list, _currentAction);
            _currentAction.reset();
        }
    }
    // Clearing the handle lets the next AddAction start a new routine.
    _executeActionsRoutine = {};
}

bool LocalGameSessionActionScheduler::CanAddAction(const GameSessionAction& action) const {
    return GameSessionActionQueue::CanAdd(_actions, action);
}

void LocalGameSessionActionScheduler::AddAction(std::shared_ptr<GameSessionAction> action) {
    if (CanAddAction(*action)) {
        GameSessionActionQueue::Insert(_actions, std::move(action));
    }
    // Called even when the action was refused, so that a stopped queue resumes with what it
    // already holds.
    StartExecuteActions();
}

void LocalGameSessionActionScheduler::StartExecuteActions() {
    // While the component is inactive, actions only gather in the list.
    if (!_executeActionsRoutine.IsRunning() && IsActiveAndEnabled()) {
        _executeActionsRoutine = StartRoutine(ExecuteActions());
    }
}

void LocalGameSessionActionScheduler::StopExecuteActions() {
    if (_executeActionsRoutine.IsRunning()) {
        StopRoutine(_executeActionsRoutine);
    }
    _executeActionsRoutine = {};
}

Engine::Routine LocalGameSessionActionScheduler::ExecuteActions() {
    while (!_actions.empty()) {
        // Stopping leaves the current action set, so a restarted routine goes on waiting for it
        // instead of executing it twice.
        if (!_currentAction) {
            _currentAction = _actions.front();
            _currentAction->Execute();
        }
        Engine::WaitUntil completed = Completion(_currentAction);
        co_yield std::move(completed);
        std::erase(_actions, _currentAction);
        _currentAction.reset();
    }
    _executeActionsRoutine = {};
}

void RegisterGameSessionActionSchedulerComponentTypes() {
    Engine::ComponentTypes::Register<GameSessionActionScheduler>();
}

}  // namespace Game
