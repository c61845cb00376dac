#pragma once

// What the resource widgets share: placing a screen widget over a world point, setting a
// graphic's alpha and bouncing a transform.

#include "platform/engine/vector3.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

// Puts the widget's rectangle where the game camera sees `point`; nothing for an object
// without a rectangle.
void PlaceOverWorldPoint(Engine::SceneObject& widget, const Engine::Vector3& point);

// The world objects' bounce: the transform's tweens stop, it shrinks to `minScale` at once,
// swells to 1.2 times its scale and settles back over `time`.
void Bounce(Engine::Transform& transform, float minScale, float time);

}  // namespace Game
