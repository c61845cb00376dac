/*
 * Finds an object in a scene tree by its exact name.
 */
#include "missions/scripts/cut_scene_test_support.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game::Testing {

Engine::SceneObject* FindPart(const Engine::Transform& under, const std::string& name) {
    for (int i = 0; i < under.ChildCount(); ++i) {
        Engine::Transform& child = under.GetChild(i);
        if (child.SceneObject()->Name() == name) {
            return child.SceneObject().Get();
        }
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over the second child itself.
        if (Engine::SceneObject* found = FindPart(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Game::Testing
