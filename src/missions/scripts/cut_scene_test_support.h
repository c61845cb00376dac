#pragma once

// For the cut scenes' tests: a part of a scene built from a prefab, found by name below a root.

#include <string>

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game::Testing {

// The first object named `name` below `under`, depth first; none without one.
Engine::SceneObject* FindPart(const Engine::Transform& under, const std::string& name);

}  // namespace Game::Testing
