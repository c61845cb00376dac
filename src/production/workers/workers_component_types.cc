/*
 * Holds the single list through which the workers' components, their targets, the settlement's
 * worker controls, the offline behaviours and the processing graph become known to the engine's
 * component registry.
 */
#include "production/workers/workers_component_types.h"

#include "platform/engine/component_types.h"
#include "player/character_tool.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/base_resource_emitter.h"
#include "production/dismantlable_resource_emitter_group.h"
#include "production/workers/ai_collector_targets.h"
#include "production/workers/ai_resource_collector.h"
#include "production/workers/ai_resource_quarry_handler.h"
#include "production/workers/offline_location_behaviours.h"
#include "production/workers/resource_processing_graph.h"
#include "production/workers/water_for_ai_resource_collectors.h"
#include "production/workers/water_worker.h"
#include "world/zones/settlement_workers_handler.h"
#include "world/zones/worker_control_handler.h"
#include "world/zones/worker_type_selection_screen.h"

namespace Game {

// Has to run before a scene or prefab that names one of these types is loaded. The workers' test
// fixture calls it again on each restart, so it must stay repeatable within one process. A new
// component type of this area needs its own line here.
void RegisterWorkersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AIResourceCollector>();
    // The settlement's houses and their worker controls, which the workers' templates carry.
    ComponentTypes::Register<SettlementWorkersHandler>();
    ComponentTypes::Register<WorkerControlHandler>();
    ComponentTypes::Register<WorkerControlButton>();
    ComponentTypes::Register<WorkerControlButtonFactory>();
    ComponentTypes::Register<WorkerTypeItem>();
    ComponentTypes::Register<WorkerTypeItemFactory>();
    ComponentTypes::Register<UnlockableWaterWorker>();
    ComponentTypes::Register<WaterWorkerScreenTrigger>();
    ComponentTypes::Register<WaterWorkerButton>();
    ComponentTypes::Register<WaterWorkerButtonFactory>();
    ComponentTypes::Register<AIResourceCollectorFactory>();
    ComponentTypes::Register<AIResourceCollectorSpawnPoint>();
    ComponentTypes::Register<AIStorage>();
    ComponentTypes::Register<AIResourceMine>();
    ComponentTypes::Register<AIResourceSource>();
    ComponentTypes::Register<AIResourcePoint>();
    ComponentTypes::Register<AIResourceTarget>();
    ComponentTypes::Register<AiResourceQuarryHandler>();
    ComponentTypes::Register<DefaultOfflineLocationBehaviour>();
    ComponentTypes::Register<MoveResourcesOfflineLocationBehaviour>();
    ComponentTypes::Register<QuarryOfflineLocationBehaviour>();
    ComponentTypes::Register<MineProcessingGraphElement>();
    ComponentTypes::Register<WorkerProcessingGraphElement>();
    ComponentTypes::Register<WorkerHouseProcessingGraphElement>();
    // The graph's element is registered here but ConstructionTransport is not: that class is
    // abstract, so a scene can only hold a conveyor type derived from it.
    ComponentTypes::Register<ConveyorProcessingGraphElement>();
    ComponentTypes::Register<StorageProcessingGraphElement>();
    ComponentTypes::Register<FactoryProcessingGraphElement>();
    // The graph and its elements are separate components, so registering the graph does not cover
    // the element types above.
    ComponentTypes::Register<ResourceProcessingGraph>();
    ComponentTypes::Register<WaterForAIResourceCollectors>();
}

}  // namespace Game
