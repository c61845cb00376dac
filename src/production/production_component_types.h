/*
 * Declares one entry point for registering production's components and the per-file functions it
 * calls. The functions take and return nothing, so this header needs no component headers, and a
 * change to a component does not reach those who include it. A component file includes it, defines
 * its own function in namespace Game, and the entry point in the .cc file calls that function.
 */
#pragma once

namespace Game {

// Registers resource production's component types, so that scene and prefab files can name
// them and live copies can be made.
void RegisterProductionComponentTypes();

// The registrations of each file's components, which RegisterProductionComponentTypes() calls in
// turn: each compiles in the file that defines its components, beside their fields' conversions.
void RegisterResourceStorageComponentTypes();
// The declarations stand in the order of the calls in the .cc file, which makes a left-out call
// easy to spot by comparing the two.
void RegisterResourceCollectorComponentTypes();
void RegisterResourceCollectorTriggerComponentTypes();
void RegisterPlayerContainerComponentTypes();
void RegisterResourceCollectorBoostComponentTypes();
void RegisterCollectResourceIndicatorComponentTypes();
void RegisterResourceIndicatorComponentTypes();
void RegisterSimpleCounterComponentTypes();
void RegisterCharacterLiquidTankComponentTypes();
void RegisterResourceProcessingFactoryComponentTypes();
void RegisterResourceGroupProcessingFactoryComponentTypes();
void RegisterResourceConvertingFactoryComponentTypes();
void RegisterPipelineProcessingFactoryComponentTypes();
// The spelling has to match the definition letter for letter: a definition under another name
// compiles, but the call to this one then fails to link.
void RegisterResourceSimultaniousProcessingFactoryComponentTypes();
void RegisterResourceSenderComponentTypes();
void RegisterResourceMineComponentTypes();
void RegisterSpecialResourceMineComponentTypes();
void RegisterResourceConverterComponentTypes();
void RegisterLimitedResourceReceiverComponentTypes();
void RegisterResourceSetsReceiverComponentTypes();
void RegisterMultyStageResourceReceiverComponentTypes();
void RegisterResourceReceiverComponentTypes();
void RegisterBlueprintViewsComponentTypes();
// Defined at the end of product_unlock_progress.cc, after the conversions of its components'
// fields.
void RegisterProductUnlockProgressComponentTypes();
void RegisterMultyStageUnlockableByResourceComponentTypes();
void RegisterMultyStageBuildingActionsComponentTypes();
void RegisterHeaderResourceCountersControllerComponentTypes();
void RegisterStorageFillViewsComponentTypes();
void RegisterSearchButtonHandlersComponentTypes();
void RegisterLootResourceIndicatorComponentTypes();
void RegisterResourceEmitterComponentTypes();
void RegisterGrassResourceEmitterComponentTypes();
void RegisterGrassAudioModuleComponentTypes();
void RegisterConstructionResourceEmitterComponentTypes();
void RegisterCaveResourceEmitterComponentTypes();
void RegisterDismantlableResourceEmitterGroupComponentTypes();
void RegisterFarmResourceRandomizerComponentTypes();
void RegisterResourceEmitterCoverComponentTypes();
void RegisterStaticResourceEmitterComponentTypes();
void RegisterResourceEmitterActionComponentTypes();
void RegisterResourceEmitterReviveStagesViewComponentTypes();
void RegisterMultyEmitterResourceBonusHandlerComponentTypes();
void RegisterEnemyDropControllersComponentTypes();
void RegisterHoleDropControllersComponentTypes();
void RegisterArenaDropControllerComponentTypes();
void RegisterFactoryResourceIndicatorComponentTypes();
void RegisterFisherUpgradeComponentTypes();

}  // namespace Game
