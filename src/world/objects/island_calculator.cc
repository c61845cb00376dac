/*
 * Respaces island parts from one step size to another; CollectIslandParts must run first to record
 * their positions.
 */
#include "world/objects/island_calculator.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game {

void IslandCalculator::CollectIslandParts() {
    _islandParts.clear();
    for (const auto& part : SceneObject()->GetComponentsInChildren<IslandPart>(true)) {
        _islandParts.push_back({part, part->Transform().Position()});
    }
}

void IslandCalculator::MoveIslandParts() {
    for (const auto& [part, initialPosition] : _islandParts) {
        if (part) {
            // Scales the recorded position, so repeated calls do not accumulate: 10 with steps 5
            // and 2 gives 4.
            part->Transform().SetPosition(initialPosition / _sourceStep * _targeteStep);
        }
    }
}

}  // namespace Game
