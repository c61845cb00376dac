#pragma once

// For the cut scenes' tests: a part of a scene built from a prefab, found by name below a root.

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game::Testing {

// The first object named `name` below `under`, depth first; none without one.
inline Engine::SceneObject* FindPart(const Engine::Transform& under, const std::string& name) {
    for (int i = 0; i < under.ChildCount(); ++i) {
        Engine::Transform& child = under.GetChild(i);
        if (child.SceneObject()->Name() == name) {
            return child.SceneObject().Get();
        }
        if (Engine::SceneObject* found = FindPart(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Game::Testing
