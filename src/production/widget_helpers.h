#pragma once

// What the resource widgets share: placing a screen widget over a world point and setting a
// graphic's alpha.

#include "platform/engine/vector3.h"

namespace Engine {
class SceneObject;

namespace UI {
class Graphic;
}
}  // namespace Engine

namespace Game {

// Puts the widget's rectangle where the game camera sees `point`; nothing for an object
// without a rectangle.
void PlaceOverWorldPoint(Engine::SceneObject& widget, const Engine::Vector3& point);

void SetAlpha(Engine::UI::Graphic& graphic, float alpha);

}  // namespace Game
