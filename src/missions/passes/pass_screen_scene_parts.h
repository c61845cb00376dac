#pragma once

// What the pass screens' scenes built in code are made of beside the screen's root: named UI
// objects.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Game::PassScenes {

// A UI object named `name` under `parent`.
Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent);

}  // namespace Game::PassScenes
