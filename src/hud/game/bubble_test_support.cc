/*
 * Builds a game manager with enabled input actions on top of installed settings, disposes the
 * actions again on destruction, and fakes a left click through the input system.
 */
#include "hud/game/bubble_test_support.h"

#include "game/play/game_input_actions.h"
#include "game/play/game_manager.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/scene_object.h"

namespace Game::Testing {

GameInput::GameInput() {
    settings.Install();
    manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    input = std::make_shared<GameInputActions>();
    input->Enable();
    manager->SetInputActions(input);
}

GameInput::~GameInput() {
    input->Dispose();
}

void GameInput::Tap() {
    // Both happen in one call; no frame is stepped in between.
    Engine::Input::InputSystem::Press("<Mouse>/leftButton");
    Engine::Input::InputSystem::Release("<Mouse>/leftButton");
}

}  // namespace Game::Testing
