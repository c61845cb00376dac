#pragma once

// The scripted characters' walk: a straight line to a point at a fixed speed, turned towards it.

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"

namespace Game {

// Turns `walker` towards `target` and moves it there at `speed` units per second (the frame's
// share of the way each frame); ends in the frame it arrives, or when the walker is gone.
Engine::Routine WalkStraightTo(Engine::Ref<Engine::SceneObject> walker, Engine::Vector3 target,
                               float speed);

}  // namespace Game
