#pragma once

// What the pass screens' scenes built in code are made of: named UI objects, the screen's
// root and the screen's quiet opening.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "ui/screens/ui_screen.h"

namespace Game::PassScenes {

// A UI object named `name` under `parent`.
Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent);

// A screen's root with its canvas, inactive so that its screen wakes once its views are set.
Engine::Ref<Engine::SceneObject> ScreenRoot(const std::string& name, Engine::Scene scene);

// A screen that opens without a sound or haptic feedback.
Loomwork::UI::UIScreenBase::Parts QuietParts();

}  // namespace Game::PassScenes
