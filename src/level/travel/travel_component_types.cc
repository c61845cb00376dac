/*
 * Runs the registrations of the travel components in turn, so that one call made before level
 * scenes are read covers them all. A registration function newly declared in the header has no
 * effect through this entry point until it is called here as well.
 */
#include "level/travel/travel_component_types.h"

#include "buildings/ship_resource_collector.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterTravelComponentTypes() {
    RegisterLevelReloadTriggerComponentTypes();
    RegisterCommonGateComponentTypes();
    RegisterIntroCastleGateComponentTypes();
    RegisterEventIslandGateComponentTypes();
    RegisterShipGateComponentTypes();
    RegisterTeleportComponentTypes();
    RegisterTeleportManagerComponentTypes();
    RegisterGameEventBoatSpawnerComponentTypes();
    RegisterPlayerActionNpcInteractionAnimationComponentTypes();
    RegisterVisitEventIslandTutorialTriggerComponentTypes();
    // The hero's and the buildings' areas place no boats and ship holders themselves yet.
    Engine::ComponentTypes::Register<ShipResourceCollector>();
    RegisterPlayerBoatComponentTypes();
}

}  // namespace Game
