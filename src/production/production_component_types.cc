/*
 * Gathers the component registrations of resource production behind one call. Most lines hand over
 * to a function defined beside the components it registers, while a few types are registered here
 * directly, which is why their headers are included. The calls pass nothing to one another and
 * return nothing, so a failure would not be reported through this function.
 */
#include "production/production_component_types.h"

#include "platform/engine/clip_player.h"
#include "platform/engine/component_types.h"
#include "production/placeholder_storehouse.h"
#include "ui/widgets/ui_int_text_value.h"
#include "world/entity_id.h"

namespace Game {

// A new component file needs its registration function declared in the header and called here.
// Forgetting the call still compiles and links, but the types of that file stay unregistered.
void RegisterProductionComponentTypes() {
    using Engine::ComponentTypes;
    // The entity id types are registered directly, from their own header, with no registration
    // function in between.
    ComponentTypes::Register<EntityId>();
    ComponentTypes::Register<DynamicEntityId>();
    ComponentTypes::Register<DynamicEntityIdsController>();
    RegisterResourceStorageComponentTypes();
    RegisterResourceCollectorComponentTypes();
    RegisterResourceCollectorTriggerComponentTypes();
    RegisterPlayerContainerComponentTypes();
    RegisterResourceCollectorBoostComponentTypes();
    RegisterCollectResourceIndicatorComponentTypes();
    RegisterResourceIndicatorComponentTypes();
    RegisterSimpleCounterComponentTypes();
    ComponentTypes::Register<PlaceholderStorehouse>();
    RegisterCharacterLiquidTankComponentTypes();
    // A widget from another namespace, registered by its concrete type just like the production
    // components.
    ComponentTypes::Register<Loomwork::UI::UIIntTextValue>();
    RegisterResourceProcessingFactoryComponentTypes();
    RegisterResourceGroupProcessingFactoryComponentTypes();
    RegisterResourceConvertingFactoryComponentTypes();
    RegisterPipelineProcessingFactoryComponentTypes();
    RegisterResourceSimultaniousProcessingFactoryComponentTypes();
    RegisterResourceSenderComponentTypes();
    RegisterResourceMineComponentTypes();
    RegisterSpecialResourceMineComponentTypes();
    RegisterResourceConverterComponentTypes();
    RegisterLimitedResourceReceiverComponentTypes();
    RegisterResourceSetsReceiverComponentTypes();
    RegisterMultyStageResourceReceiverComponentTypes();
    RegisterResourceReceiverComponentTypes();
    RegisterBlueprintViewsComponentTypes();
    // Leads to the end of product_unlock_progress.cc, which registers seven types, the icon view's
    // factory among them.
    RegisterProductUnlockProgressComponentTypes();
    RegisterMultyStageUnlockableByResourceComponentTypes();
    RegisterMultyStageBuildingActionsComponentTypes();
    RegisterHeaderResourceCountersControllerComponentTypes();
    RegisterStorageFillViewsComponentTypes();
    RegisterSearchButtonHandlersComponentTypes();
    RegisterLootResourceIndicatorComponentTypes();
    RegisterResourceEmitterComponentTypes();
    RegisterGrassResourceEmitterComponentTypes();
    RegisterGrassAudioModuleComponentTypes();
    // An engine component rather than a game one; it needs no more than its header and this line.
    ComponentTypes::Register<Engine::ClipPlayer>();
    RegisterConstructionResourceEmitterComponentTypes();
    RegisterCaveResourceEmitterComponentTypes();
    RegisterDismantlableResourceEmitterGroupComponentTypes();
    RegisterFarmResourceRandomizerComponentTypes();
    RegisterResourceEmitterCoverComponentTypes();
    RegisterStaticResourceEmitterComponentTypes();
    RegisterResourceEmitterActionComponentTypes();
    RegisterResourceEmitterReviveStagesViewComponentTypes();
    RegisterMultyEmitterResourceBonusHandlerComponentTypes();
    // The drop controllers of a level and the fishing upgrades.
    RegisterEnemyDropControllersComponentTypes();
    RegisterHoleDropControllersComponentTypes();
    RegisterArenaDropControllerComponentTypes();
    RegisterFactoryResourceIndicatorComponentTypes();
    RegisterFisherUpgradeComponentTypes();
}

}  // namespace Game
