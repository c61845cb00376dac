#pragma once

// For the screen tests of the settings area: the process's start (the tweens, the shipped
// assets, the screens' component types and the built-in screen manager), and a shipped screen's
// scene, whose screen opens with the quiet parts after `adjust` has changed what the test needs
// on the loaded root; a press on a button by its path under a root.

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Game::Testing {

void SetUpScreenWorld();

void AddShippedScreenScene(const char* name,
                           std::function<void(Engine::SceneObject& root)> adjust = {});

void PressButton(const Engine::SceneObject& root, const std::string& path);

}  // namespace Game::Testing
