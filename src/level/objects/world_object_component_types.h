#pragma once

namespace Game {

// Registers the component types of the world's pickups and objects, so that scene and prefab
// files can name them and pooled copies can be made, and the built-in golden material.
void RegisterWorldObjectComponentTypes();

// The registrations of each file's components, which RegisterWorldObjectComponentTypes() calls in
// turn: each compiles in the file that defines its components, beside their fields' conversions. A
// file whose components the list registers in two runs has a function for each, so that the order
// of registration stays the list's.
void RegisterResourceComponentTypes();
void RegisterBlueprintResourceComponentTypes();
void RegisterResourceBehaviourComponentTypes();
void RegisterCurvedDropResourceBehaviourComponentTypes();
void RegisterFishResourceBehaviourComponentTypes();
void RegisterFishResourceComponentTypes();
void RegisterToolResourceComponentTypes();
void RegisterToolResourceFactoryComponentType();
void RegisterFakeResourceComponentTypes();
void RegisterEquipmentResourceComponentTypes();
void RegisterEquipmentResourceFactoryComponentType();
void RegisterPlayerUnlockDropsComponentTypes();
void RegisterResourceStorehouseComponentTypes();
void RegisterIslandEnemySetComponentTypes();
void RegisterSurfaceEnemySetComponentTypes();
void RegisterIslandObjectsSetComponentTypes();
void RegisterLocationMarkersControllerComponentTypes();
void RegisterLocationFocusPointsComponentTypes();
void RegisterLevelLockIndicatorComponentTypes();
void RegisterIslandCalculatorComponentTypes();
void RegisterTradePortComponentTypes();
void RegisterTradePortOrderContainerComponentTypes();
void RegisterTradePortShipComponentTypes();
void RegisterCrystalPortalComponentTypes();
void RegisterObjectViewComponentTypes();
void RegisterObjectViewTransfromModifierComponentType();
void RegisterObjectViewSkinComponentTypes();
void RegisterGameEventPropsObjectViewsComponentType();
void RegisterResourceHoleEmitterComponentTypes();
void RegisterTrashResourceEmitterComponentTypes();
void RegisterGrowEmittersComponentTypes();
void RegisterLevelFactorySetComponentTypes();
void RegisterIslandStepDataRecordersComponentTypes();
void RegisterHealthResourceComponentTypes();
void RegisterArenaRunComponentTypes();
void RegisterBoatFishingTriggerComponentType();
void RegisterFishingPlaceComponentTypes();
void RegisterWorldControlButtonsComponentTypes();
void RegisterBoatTriggersComponentTypes();
void RegisterAquariumComponentTypes();

// The boats and their spawn points, registered in the boat's file, which the travel area's list
// calls (RegisterTravelComponentTypes()).
void RegisterPlayerBoatComponentTypes();

}  // namespace Game
