#pragma once

// The player's opening of the main event screen, in turn with the island's other actions: when
// its turn comes it asks the controller for the screen (as the player, on no particular section)
// and completes at once, whether the screen opened or not. `onExecute` runs once: when the
// action runs, or when it is dropped without running, so that a button waiting for it is never
// left waiting.

#include <functional>
#include <memory>

#include "game/play/game_session_action.h"

namespace Game {

class GameEventsController;

class ShowGameEventScreenAction final : public GameSessionAction {
public:
    ShowGameEventScreenAction(std::weak_ptr<GameEventsController> controller,
                              std::function<void()> onExecute);
    ~ShowGameEventScreenAction() override;

    void Execute() override;

private:
    void RunOnExecute();

    std::weak_ptr<GameEventsController> _controller;
    std::function<void()> _onExecute;
};

}  // namespace Game
