#pragma once

// The factories of one level: a copy of the built-in template "LevelFactorySet", which the game
// manager makes each time it loads a level and moves into the level's scene, so that they go
// with it.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LevelFactorySet : public Engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LevelFactorySet";

    // A new copy of the template, at the roots of the active scene. A missing template, or one
    // whose root has no LevelFactorySet, fails naming it.
    static Engine::Ref<LevelFactorySet> Create();
};

RUNTIME_TYPE_NAME(LevelFactorySet, "Game.LevelFactorySet")

}  // namespace Game
