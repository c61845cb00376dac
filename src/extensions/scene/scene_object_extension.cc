/*
 * Builds an object's path by collecting names from the object up to its root and joining them in
 * reverse.
 */
#include "extensions/scene/scene_object_extension.h"

#include <vector>

#include "platform/engine/transform.h"

namespace Game {

std::string SceneObjectExtension::GetFullPath(const Engine::SceneObject* object) {
    if (object == nullptr) {
        return {};
    }
    std::vector<const std::string*> names;
    for (const Engine::Transform* each = &object->Transform(); each != nullptr;
         each = each->Parent()) {
        names.push_back(&each->SceneObject()->Name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // The slash depends on the text so far, so a root with an empty name adds no leading
        // slash.
        path += (path.empty() ? "" : "/") + **name;
    }
    return path;
}

}  // namespace Game
