/*
 * Gathers the registration of the equipment components in one call, so that content can name them
 * by type. Most of it is passed on to functions that sit beside the components; what remains is
 * registered here directly, followed by the built-in materials.
 */
#include "player/equipment/equipment_component_types.h"

#include "offers/offers_component_types.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "player/equipment/character_inventory_item_vfx.h"

namespace Game {

void RegisterEquipmentComponentTypes() {
    using Engine::ComponentTypes;
    // Skin bundles list this renderer next to the skin component that refers to it, so its type
    // has to be known as well.
    ComponentTypes::Register<Engine::SkinnedMeshRenderer>();
    RegisterCharacterInventoryComponentTypes();
    RegisterCharacterInventoryItemSkinComponentTypes();
    ComponentTypes::Register<CharacterInventoryItemVfx>();
    RegisterCharacterBackpackComponentTypes();
    RegisterPlayerCharacterBackpackControllerComponentTypes();
    RegisterCharacterBackpackOfferComponentTypes();
    RegisterBackpackOfferControllersComponentTypes();
    RegisterPlayerChikenBackpackComponentTypes();
    RegisterNpcSkinChangeByLevelComponentTypes();
    // Covers the outfit and its colour sets; a single colour is a plain record inside a set and
    // needs no registration as a component.
    RegisterCharacterOutfitComponentTypes();
    // The built-in materials of the equipment skins, the backpack views and the villager's
    // looks that the built-in content names.
    Engine::RegisterBuiltInMaterials({"Skin_Hero", "Equipment_LeafCap", "Equipment_BarkVest",
                                      "Backpack_Pouch", "Backpack_Sack", "Object_Stroke",
                                      "Villager_Default", "Villager_Islander"});
}

}  // namespace Game
