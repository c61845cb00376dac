/*
 * Enters the component types of the world's pickups and objects in the engine's registry, then
 * installs the pickup service and the built-in materials that go with them. Components with a
 * registration function in their own file go through it, while the others are registered here
 * directly, which is why their headers are included.
 */
#include "level/objects/world_object_component_types.h"

#include "hud/resource_revive_timer.h"
#include "level/objects/game_event_content_view_object.h"
#include "level/objects/game_event_object_visibility.h"
#include "level/objects/game_event_relative_resource_emitter.h"
#include "level/objects/island_battle_room_trigger.h"
#include "level/objects/resource_material.h"
#include "level/objects/sand.h"
#include "level/objects/world_resource_counter.h"
#include "level/objects/world_resource_pickups.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"

namespace Game {

// A new world component needs a line here or in one of the functions called, or scene and prefab
// files cannot name it. The sequence of calls is the registration order; the header's declarations
// are arranged differently and do not decide it.
void RegisterWorldObjectComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Engine::MeshFilter>();
    ComponentTypes::Register<Engine::MeshRenderer>();
    RegisterResourceComponentTypes();
    RegisterBlueprintResourceComponentTypes();
    RegisterResourceBehaviourComponentTypes();
    RegisterCurvedDropResourceBehaviourComponentTypes();
    RegisterFishResourceBehaviourComponentTypes();
    RegisterFishResourceComponentTypes();
    RegisterToolResourceComponentTypes();
    RegisterFakeResourceComponentTypes();
    RegisterEquipmentResourceComponentTypes();
    RegisterPlayerUnlockDropsComponentTypes();
    // Second run for the equipment and tool files: their resources are registered above, their
    // factories only after the fake resources and the unlock drops. Merging each pair into one
    // function would change the order.
    RegisterEquipmentResourceFactoryComponentType();
    RegisterToolResourceFactoryComponentType();
    RegisterResourceStorehouseComponentTypes();
    ComponentTypes::Register<WorldResourceCounter>();
    ComponentTypes::Register<GameEventObjectVisibility>();
    ComponentTypes::Register<GameEventContentViewObject>();
    ComponentTypes::Register<GameEventRelativeResourceEmitter>();
    ComponentTypes::Register<Sand>();
    RegisterIslandEnemySetComponentTypes();
    RegisterSurfaceEnemySetComponentTypes();
    ComponentTypes::Register<IslandBattleRoomTrigger>();
    RegisterIslandObjectsSetComponentTypes();
    RegisterLocationMarkersControllerComponentTypes();
    RegisterLocationFocusPointsComponentTypes();
    RegisterLevelLockIndicatorComponentTypes();
    RegisterIslandCalculatorComponentTypes();
    RegisterTradePortComponentTypes();
    RegisterTradePortOrderContainerComponentTypes();
    RegisterTradePortShipComponentTypes();
    ComponentTypes::Register<ResourceReviveTimer>();
    RegisterCrystalPortalComponentTypes();
    RegisterObjectViewComponentTypes();
    RegisterObjectViewSkinComponentTypes();
    RegisterObjectViewTransfromModifierComponentType();
    RegisterResourceHoleEmitterComponentTypes();
    RegisterTrashResourceEmitterComponentTypes();
    RegisterGrowEmittersComponentTypes();
    RegisterLevelFactorySetComponentTypes();
    RegisterIslandStepDataRecordersComponentTypes();
    RegisterHealthResourceComponentTypes();
    RegisterArenaRunComponentTypes();
    RegisterBoatFishingTriggerComponentType();
    RegisterFishingPlaceComponentTypes();
    RegisterWorldControlButtonsComponentTypes();
    RegisterBoatTriggersComponentTypes();
    RegisterAquariumComponentTypes();
    // Production (emitters, building stage rewards) drops the pickups of these templates.
    ResourcePickups::SetCurrent(std::make_shared<WorldResourcePickups>());
    // The built-in materials of the pickup templates.
    Engine::RegisterBuiltInMaterials(
        {ResourceMaterial::kGoldMaterial, "Object_Stroke", "PickupMaterial"});
}

}  // namespace Game
