#pragma once

// For the preview bubbles' tests: the game's settings and a game manager with the game's input,
// whose any-click the bubbles listen to, and a tap anywhere on the screen.

#include <memory>

#include "game/play/play_test_support.h"
#include "platform/engine/ref.h"

namespace Game {
class GameInputActions;
class GameManager;
}  // namespace Game

namespace Game::Testing {

class GameInput {
public:
    GameInput();
    ~GameInput();
    GameInput(const GameInput&) = delete;
    GameInput& operator=(const GameInput&) = delete;

    // A press and release of the mouse's left button.
    static void Tap();

    TestGameSettings settings;
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameInputActions> input;
};

}  // namespace Game::Testing
