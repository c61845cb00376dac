/*
 * Registers the travel components with the engine type by type; the function keeps no state of its
 * own.
 */
#include "world/travel/travel_component_types.h"

#include "platform/engine/component_types.h"
#include "world/travel/common_gate.h"
#include "world/travel/event_island_gate.h"
#include "world/travel/game_event_boat_spawner.h"
#include "world/travel/intro_castle_gate.h"
#include "world/travel/level_reload_trigger.h"
#include "world/travel/player_action_npc_interaction_animation.h"
#include "world/travel/ship_gate.h"
#include "world/travel/teleport.h"

namespace Game {

// A new travel component needs its own line here, as nothing in this function finds types by
// itself. The travel tests call this after each restart and before they add components.
// Registration also matters at teardown: registered types then let go of their handles, which
// frees a gate and its trigger although they point at each other.
void RegisterTravelComponentTypes() {
    Engine::ComponentTypes::Register<LevelReloadTrigger>();
    Engine::ComponentTypes::Register<CommonGate>();
    Engine::ComponentTypes::Register<CommonEventGate>();
    Engine::ComponentTypes::Register<PrincessCaveCompleteGate>();
    Engine::ComponentTypes::Register<IntroCastleGate>();
    Engine::ComponentTypes::Register<EventIslandGate>();
    Engine::ComponentTypes::Register<EventLevelGatePoint>();
    Engine::ComponentTypes::Register<ShipGate>();
    Engine::ComponentTypes::Register<Ship>();
    Engine::ComponentTypes::Register<RaidHubShipMarker>();
    Engine::ComponentTypes::Register<ShipIncomingAction>();
    Engine::ComponentTypes::Register<Teleport>();
    Engine::ComponentTypes::Register<TeleportTarget>();
    Engine::ComponentTypes::Register<GameEventBoatSpawner>();
    Engine::ComponentTypes::Register<PlayerActionNPCInteractionAnimation>();
    // The hero's and the buildings' areas place no boats and ship holders themselves yet.
    Engine::ComponentTypes::Register<ShipResourceCollector>();
    Engine::ComponentTypes::Register<PlayerBoat>();
    Engine::ComponentTypes::Register<PlayerBoatSpawnPoint>();
}

}  // namespace Game
