/*
 * Finds an object's zone by walking up its transform parents, starting at the object itself, so
 * the nearest zone wins.
 */
#include "world/zone.h"

namespace Game {

Engine::Ref<Zone> Zone::FindAbove(const Engine::SceneObject& object) {
    for (const Engine::Transform* at = &object.Transform(); at != nullptr; at = at->Parent()) {
        if (Engine::Ref<Zone> zone = at->SceneObject()->GetComponent<Zone>()) {
            return zone;
        }
    }
    return nullptr;
}

}  // namespace Game
