/*
 * Rescales a layout in two steps: CollectIslandParts records where the parts stand, and
 * MoveIslandParts places them from that record. Collecting must come first, as moving works on the
 * recorded list alone.
 */
#include "level/objects/island_calculator.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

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
            // Starting from the recorded position keeps repeated moves from adding up. With steps
            // 4 and 6, a coordinate of 8 becomes 12.
            part->Transform().SetPosition(initialPosition / _sourceStep * _targeteStep);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandCalculator)

void RegisterIslandCalculatorComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<IslandPart>();
    ComponentTypes::Register<LocationTool>();
    ComponentTypes::Register<IslandCalculator>();
}

}  // namespace Game
