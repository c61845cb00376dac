/*
 * Runs the workers' registrations in one fixed order, handing the work to a function beside each
 * group of components and registering a single type itself.
 */
#include "level/workers/workers_component_types.h"

#include "level/workers/water_for_ai_resource_collectors.h"
#include "level/zones/zones_component_types.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterWorkersComponentTypes() {
    using Engine::ComponentTypes;
    // Separate from the factory's registration further down: joining the two would move the
    // factory's types ahead of the houses' and the water worker's.
    RegisterAiResourceCollectorComponentTypes();
    // The settlement's houses and their worker controls, which the workers' templates carry.
    RegisterSettlementWorkersHandlerComponentTypes();
    RegisterWorkerControlHandlerComponentTypes();
    RegisterWorkerTypeSelectionScreenComponentTypes();
    RegisterResourceSpawnPointComponentTypes();
    RegisterSettlementMuseumComponentTypes();
    RegisterSettlementResearchLabComponentTypes();
    RegisterWaterWorkerComponentTypes();
    RegisterAiResourceCollectorFactoryComponentTypes();
    RegisterAiCollectorTargetsComponentTypes();
    RegisterAiResourceQuarryHandlerComponentTypes();
    RegisterOfflineLocationBehavioursComponentTypes();
    RegisterResourceProcessingGraphComponentTypes();
    RegisterConstructionTransportComponentTypes();
    // Has no registration function of its own, so its header is included here.
    ComponentTypes::Register<WaterForAIResourceCollectors>();
}

}  // namespace Game
