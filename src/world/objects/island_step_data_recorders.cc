/*
 * Registers the three island recorder components, the same three that
 * RegisterWorldObjectComponentTypes lists, so either call makes them known to the engine.
 */
#include "world/objects/island_step_data_recorders.h"

#include "platform/engine/component_types.h"
#include "world/objects/world_object_component_types.h"

namespace Game {

void RegisterIslandStepDataRecordersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<IslandInfoDataRecorder>();
    ComponentTypes::Register<IslandQuestStepDataRecorder>();
    ComponentTypes::Register<IslandStepDataRecorder>();
}

}  // namespace Game
