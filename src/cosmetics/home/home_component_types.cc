/*
 * Makes the home's components known to the engine by type, together with the physics material of
 * the pieces' tops and the named materials of the home's looks. Everything happens in one function
 * without parameters or a result. It is called before scenes with these components are opened, as
 * the fixtures of the farm house and flash screens do.
 */
#include "cosmetics/home/home_component_types.h"

#include "cosmetics/home/farm_house_screen.h"
#include "cosmetics/home/full_screen_blaid_effect_screen.h"
#include "cosmetics/home/home_door.h"
#include "cosmetics/home/home_level_controller.h"
#include "cosmetics/home/home_product_pack_resource.h"
#include "cosmetics/home/home_products.h"
#include "cosmetics/home/home_progress_bar.h"
#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_door.h"
#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/home_screen.h"
#include "cosmetics/home/home_shop_place.h"
#include "cosmetics/home/home_shop_purchase_button.h"
#include "cosmetics/home/home_upgrade_screen.h"
#include "cosmetics/home/interior_drag_camera.h"
#include "cosmetics/home/interior_drag_controller.h"
#include "cosmetics/home/interior_object.h"
#include "cosmetics/home/room_object_select.h"
#include "cosmetics/home/switch_home_editor_button.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physic_material.h"
#include "platform/engine/resources.h"
#include "platform/engine/scriptable_object.h"
#include "ui/widgets/currency_button_module.h"

namespace Game {

// May run more than once in a process: the farm house fixture calls it again whenever a test
// restarts with other settings. Whatever is added here has to bear that repetition. A new
// component of the home needs a line of its own, since types are listed one by one and not found
// by their headers.
void RegisterHomeComponentTypes() {
    Engine::ComponentTypes::Register<HomeProgressBar>();
    Engine::ComponentTypes::Register<HomeShopPurchaseButton>();
    Engine::ComponentTypes::Register<HomeShopPurchaseButtonFactory>();
    // The button's money module; the home's buttons are the first products to carry one.
    Engine::ComponentTypes::Register<Loomwork::UI::CurrencyButtonModule>();
    // The farm house's screen needs its parts as well as itself: the purchase views in its rows
    // and the tabs that switch its pages are separate components.
    Engine::ComponentTypes::Register<FarmHousePurchaseView>();
    Engine::ComponentTypes::Register<FarmHouseTabButton>();
    Engine::ComponentTypes::Register<FarmHouseScreen>();
    Engine::ComponentTypes::Register<FarmHouseScreenTrigger>();
    // The door and the house are registered separately because each is a component of its own; the
    // house refers to its door through a field.
    Engine::ComponentTypes::Register<HomeDoor>();
    Engine::ComponentTypes::Register<Home>();
    Engine::ComponentTypes::Register<HomeRoomDoor>();
    Engine::ComponentTypes::Register<HomeRoomSet>();
    Engine::ComponentTypes::Register<HomeRoom>();
    Engine::ComponentTypes::Register<HomeRoomStair>();
    Engine::ComponentTypes::Register<HomePlaceholder>();
    Engine::ComponentTypes::Register<HomeRoomFactorySet>();
    // The factories and the floors and walls are distinct types, so registering one does not cover
    // the other.
    Engine::ComponentTypes::Register<HomeFloorFactory>();
    Engine::ComponentTypes::Register<HomeWallFactory>();
    Engine::ComponentTypes::Register<HomeFloor>();
    Engine::ComponentTypes::Register<HomeWall>();
    Engine::ComponentTypes::Register<InteriorObject>();
    Engine::ComponentTypes::Register<InteriorObjectTrigger>();
    Engine::ComponentTypes::Register<InteriorObjectFactory>();
    Engine::ComponentTypes::Register<HomeProductPackResource>();
    Engine::ComponentTypes::Register<HomeShopPlace>();
    Engine::ComponentTypes::Register<HomeShop>();
    Engine::ComponentTypes::Register<SwitchHomeEditorButton>();
    Engine::ComponentTypes::Register<TouchZone>();
    Engine::ComponentTypes::Register<InteriorDragCamera>();
    Engine::ComponentTypes::Register<InteriorDragController>();
    Engine::ComponentTypes::Register<HomeScreenTab>();
    Engine::ComponentTypes::Register<HomeScreenPageContainer>();
    Engine::ComponentTypes::Register<HomeScreenPlaceButtonTutorialBounce>();
    Engine::ComponentTypes::Register<HomeScreen>();
    Engine::ComponentTypes::Register<HomePartIconAtlas>();
    Engine::ComponentTypes::Register<RoomObjectSelectButton>();
    Engine::ComponentTypes::Register<RoomObjectSelectButtonFactory>();
    Engine::ComponentTypes::Register<RoomObjectSelectTab>();
    // The one surface that tabletop pieces stand on: every piece with a top shares it.
    if (!Engine::Resources::IsRegistered(InteriorObject::kSurfaceMaterial)) {
        Engine::Resources::Register(InteriorObject::kSurfaceMaterial, [] {
            // No property is set on the new material, so it keeps the defaults of its type.
            return Engine::ScriptableObject::CreateInstance<Engine::PhysicMaterial>();
        });
    }
    // The rooms' coverings, their darkened look while closed, the stairs' and the trash's looks,
    // the pieces' and the shop's stands.
    Engine::RegisterBuiltInMaterials(
        {"HomeFloor_Wood", "HomeFloor_Bare", "HomeWalls_Plain", "HomeWalls_Bare", "HomeRoom_Dark",
         "HomeStair_Light", "HomeStair_Dark", "HomeTrash_Light", "HomeTrash_Dark", "HomePiece_Wood",
         "HomePiece_Fabric", "HomePiece_Clay", "HomeShop_Stand"});
    Engine::ComponentTypes::Register<HomeLevelController>();
    Engine::ComponentTypes::Register<House>();
    // Only the screen is registered here; the `UIBaid` that it plays as its shade is not part of
    // this list.
    Engine::ComponentTypes::Register<FullScreenBlaidEffectScreen>();
    // The road and its stops are components in their own right, so they are listed beside the
    // screen that shows them.
    Engine::ComponentTypes::Register<HomeUpgradeRoad>();
    Engine::ComponentTypes::Register<HomeUpgradeRoadLevel>();
    Engine::ComponentTypes::Register<HomeUpgradeScreen>();
}

}  // namespace Game
