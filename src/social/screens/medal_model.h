#pragma once

// The medal's shared model on a screen: placed under the screen's holder at its origin, at unit
// scale and tilted by the medal settings' rotation, and shown; hidden and untilted when the
// screen lets go of it.

#include "platform/engine/ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class Medal;

// The placed model, or none when the medal has no model.
Engine::Ref<Engine::SceneObject> PlaceMedalModel(Medal& medal, Engine::Transform& holder);

// Hides the model and takes its tilt off; nothing for a model already gone.
void ReleaseMedalModel(const Engine::Ref<Engine::SceneObject>& model);

}  // namespace Game
