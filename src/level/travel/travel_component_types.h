#pragma once

namespace Game {

// Registers the gates', ship's, teleports' and event boat's scene components, so level scenes
// can name them.
void RegisterTravelComponentTypes();

// The registrations of each file's components, which RegisterTravelComponentTypes() calls in turn:
// each compiles in the file that defines its components, beside their fields' conversions.
void RegisterLevelReloadTriggerComponentTypes();
void RegisterCommonGateComponentTypes();
void RegisterIntroCastleGateComponentTypes();
void RegisterEventIslandGateComponentTypes();
void RegisterShipGateComponentTypes();
void RegisterTeleportComponentTypes();
void RegisterTeleportManagerComponentTypes();
void RegisterGameEventBoatSpawnerComponentTypes();
void RegisterPlayerActionNpcInteractionAnimationComponentTypes();
void RegisterVisitEventIslandTutorialTriggerComponentTypes();

}  // namespace Game
