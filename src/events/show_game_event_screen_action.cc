/*
 * Opens the event screen as a session action and reports back through a one-shot callback. Execute
 * and the destructor both go through RunOnExecute, so whichever comes first does the reporting.
 */
#include "events/show_game_event_screen_action.h"

#include <optional>
#include <utility>

#include "events/game_events_controller.h"

namespace Game {

ShowGameEventScreenAction::ShowGameEventScreenAction(std::weak_ptr<GameEventsController> controller,
                                                     std::function<void()> onExecute)
    : GameSessionAction(GameSessionActionType::ShowGameEventScreenAction)
    , _controller(std::move(controller))
    , _onExecute(std::move(onExecute)) {}

ShowGameEventScreenAction::~ShowGameEventScreenAction() {
    RunOnExecute();
}

void ShowGameEventScreenAction::Execute() {
    // A controller that is already gone skips the opening, but the callback and the completion
    // still follow.
    if (const auto controller = _controller.lock()) {
        (void)controller->OpenEventScreen(false, false, false, std::nullopt, {}, {}, {});
    }
    RunOnExecute();
    SetCompleted();
}

void ShowGameEventScreenAction::RunOnExecute() {
    // The member is emptied before the call, so a callback that leads back here finds nothing left
    // to run.
    if (auto onExecute = std::exchange(_onExecute, {})) {
        onExecute();
    }
}

}  // namespace Game
