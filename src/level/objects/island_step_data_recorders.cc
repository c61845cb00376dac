/*
 * Registers each island statistics recorder as a component type of its own, including the two that
 * fill the same type of record.
 */
#include "level/objects/island_step_data_recorders.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterIslandStepDataRecordersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<IslandInfoDataRecorder>();
    ComponentTypes::Register<IslandQuestStepDataRecorder>();
    ComponentTypes::Register<IslandStepDataRecorder>();
}

}  // namespace Game
