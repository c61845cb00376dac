/*
 * Prepares the engine for the world's objects in three parts: it registers their component types,
 * installs a WorldResourcePickups as the current ResourcePickups, and gives the resource registry
 * makers for three pickup materials. The test fixture runs all this when it is built and again on
 * Restart, so each part has to bear being repeated within one process. The materials are guarded
 * by a lookup, while the pickup maker is simply replaced.
 */
#include "world/objects/world_object_component_types.h"

#include "hud/resource_revive_timer.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/resources.h"
#include "world/objects/blueprint_resource.h"
#include "world/objects/boat_triggers.h"
#include "world/objects/crystal_portal.h"
#include "world/objects/curved_drop_resource_behaviour.h"
#include "world/objects/equipment_resource.h"
#include "world/objects/fake_resource.h"
#include "world/objects/fish_resource.h"
#include "world/objects/fish_resource_behaviour.h"
#include "world/objects/fishing_place.h"
#include "world/objects/grow_emitters.h"
#include "world/objects/health_resource.h"
#include "world/objects/island_battle_room_trigger.h"
#include "world/objects/island_calculator.h"
#include "world/objects/island_enemy_set.h"
#include "world/objects/island_objects_set.h"
#include "world/objects/island_step_data_recorders.h"
#include "world/objects/level_factory_set.h"
#include "world/objects/level_lock_indicator.h"
#include "world/objects/location_focus_points.h"
#include "world/objects/location_markers_controller.h"
#include "world/objects/object_view.h"
#include "world/objects/player_boat.h"
#include "world/objects/player_unlock_drops.h"
#include "world/objects/resource.h"
#include "world/objects/resource_behaviour.h"
#include "world/objects/resource_hole_emitter.h"
#include "world/objects/resource_storehouse.h"
#include "world/objects/sand.h"
#include "world/objects/surface_enemy_set.h"
#include "world/objects/tool_resource.h"
#include "world/objects/trade_port.h"
#include "world/objects/trash_resource_emitter.h"
#include "world/objects/world_control_buttons.h"
#include "world/objects/world_resource_counter.h"
#include "world/objects/world_resource_pickups.h"

namespace Game {

// Run this before building objects that use these types: the test fixture calls it ahead of
// creating its ResourceFactory. UI component types are not covered, so LevelFactorySetTest adds
// them itself before copying the level template.
void RegisterWorldObjectComponentTypes() {
    using Engine::ComponentTypes;
    // These two are engine types, listed here because a pickup's model child carries a mesh filter
    // and a renderer.
    ComponentTypes::Register<Engine::MeshFilter>();
    ComponentTypes::Register<Engine::MeshRenderer>();
    ComponentTypes::Register<Resource>();
    ComponentTypes::Register<ResourceFactory>();
    ComponentTypes::Register<BlueprintResource>();
    ComponentTypes::Register<BlueprintResourceFactory>();
    // Motions are components of their own that sit beside Resource on the pickup object, so a
    // template with a motion needs both types registered.
    ComponentTypes::Register<BounceResourceBehaviour>();
    ComponentTypes::Register<DropDownResourceBehaviour>();
    ComponentTypes::Register<CurvedDropResourceBehaviour>();
    ComponentTypes::Register<FishResourceBehaviour>();
    ComponentTypes::Register<FishResource>();
    ComponentTypes::Register<FishResourceFactory>();
    ComponentTypes::Register<FishingTrigger>();
    ComponentTypes::Register<FishingInfoTrigger>();
    ComponentTypes::Register<ToolResource>();
    ComponentTypes::Register<FakeResourceFactory>();
    ComponentTypes::Register<XPResource>();
    ComponentTypes::Register<EquipmentResource>();
    ComponentTypes::Register<PlayerUnlockDrops>();
    ComponentTypes::Register<EquipmentResourceFactory>();
    ComponentTypes::Register<ToolResourceFactory>();
    ComponentTypes::Register<ResourceStorehouse>();
    ComponentTypes::Register<WorldResourceCounter>();
    ComponentTypes::Register<Sand>();
    ComponentTypes::Register<IslandEnemySet>();
    ComponentTypes::Register<SurfaceEnemySet>();
    ComponentTypes::Register<IslandBattleRoomTrigger>();
    ComponentTypes::Register<IslandObjectsSet>();
    ComponentTypes::Register<LocationMarkersController>();
    // Register takes a single type, so LocationFocusPoint does not stand in for the two kinds
    // after it; a new kind of focus point needs its own line.
    ComponentTypes::Register<LocationFocusPoint>();
    ComponentTypes::Register<ResourceFactoryFocusPoint>();
    ComponentTypes::Register<TradeShipFocusPoint>();
    ComponentTypes::Register<LevelLockIndicator>();
    ComponentTypes::Register<LevelLockIndicatorFactory>();
    ComponentTypes::Register<IslandPart>();
    ComponentTypes::Register<LocationTool>();
    ComponentTypes::Register<IslandCalculator>();
    ComponentTypes::Register<TradePort>();
    ComponentTypes::Register<TradePortOrderContainer>();
    ComponentTypes::Register<TradePortShip>();
    ComponentTypes::Register<ResourceReviveTimer>();
    ComponentTypes::Register<CrystalPortal>();
    ComponentTypes::Register<ObjectView>();
    ComponentTypes::Register<ObjectViewSkin>();
    ComponentTypes::Register<DynamicObjectViewSkin>();
    ComponentTypes::Register<ObjectAnimatedInteraction>();
    ComponentTypes::Register<ObjectInteractionTrigger>();
    ComponentTypes::Register<ObjectViewSkinTransformModifier>();
    ComponentTypes::Register<ObjectViewTransfromModifier>();
    ComponentTypes::Register<ResourceHoleEmitter>();
    ComponentTypes::Register<TrashResourceEmitter>();
    ComponentTypes::Register<GrowEmitter>();
    ComponentTypes::Register<MultiUnlockableGrowEmitter>();
    // LevelFactorySet::Create copies a template that holds factories such as
    // GetOnBoatButtonFactory, so those types have to be registered along with the set itself.
    ComponentTypes::Register<LevelFactorySet>();
    // RegisterIslandStepDataRecordersComponentTypes lists the same three recorders; a recorder
    // added to one list has to go into the other too if both calls are to stay equivalent.
    ComponentTypes::Register<IslandInfoDataRecorder>();
    ComponentTypes::Register<IslandQuestStepDataRecorder>();
    ComponentTypes::Register<IslandStepDataRecorder>();
    ComponentTypes::Register<HealthResource>();
    ComponentTypes::Register<BoatFishingTrigger>();
    ComponentTypes::Register<FishingPlace>();
    ComponentTypes::Register<SpecialFishingPlace>();
    ComponentTypes::Register<FishLock>();
    ComponentTypes::Register<FishLockFactory>();
    ComponentTypes::Register<ShipRewardButton>();
    ComponentTypes::Register<ShipRewardButtonFactory>();
    ComponentTypes::Register<ShipWaitingButton>();
    ComponentTypes::Register<ShipWaitingButtonFactory>();
    ComponentTypes::Register<GetOnBoatButton>();
    ComponentTypes::Register<GetOnBoatButtonFactory>();
    ComponentTypes::Register<BoatEnterTrigger>();
    ComponentTypes::Register<BoatExitTrigger>();
    // Production (emitters, building stage rewards) drops the pickups of these templates.
    ResourcePickups::SetCurrent(std::make_shared<WorldResourcePickups>());
    // The built-in materials of the pickup templates.
    for (const char* name : {ResourceMaterial::kGoldMaterial, "Object_Stroke", "PickupMaterial"}) {
        // A name that is already registered keeps its existing maker. Starting with none of them,
        // the first call registers three and a second call adds nothing.
        if (!Engine::Resources::IsRegistered(name)) {
            // The maker can run after the loop has ended, so it captures the pointer by value; a
            // reference to the loop variable would dangle. Only the pointer is copied, not the
            // text, so a name added to the list needs static storage, as a string literal has.
            Engine::Resources::Register(name,
                                        [name] { return Engine::Material::Create(name).Shared(); });
        }
    }
}

}  // namespace Game
