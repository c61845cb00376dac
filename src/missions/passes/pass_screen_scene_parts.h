#pragma once

// What the pass screens' scenes built in code are made of beside the screen's root: named UI
// objects.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Game {
class OutfitOwnerIconSelector;
}

namespace Game::PassScenes {

// A UI object named `name` under `parent`.
Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent);

// An outfit reward's owner mark named `name` under `parent`: its icons "HeroMark",
// "PrincessMark" and "BothMark", each hidden until the mark is given an owner.
Engine::Ref<OutfitOwnerIconSelector> OutfitOwnerMark(const std::string& name,
                                                     Engine::Transform& parent);

}  // namespace Game::PassScenes
