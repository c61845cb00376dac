#include "player/equipment/equipment_component_types.h"

#include "offers/offers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "player/equipment/character_inventory_item_vfx.h"

namespace Game {

void RegisterEquipmentComponentTypes() {
    using Engine::ComponentTypes;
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
    RegisterCharacterOutfitComponentTypes();
    // The built-in materials of the equipment skins, the backpack views and the villager's
    // looks that the built-in content names.
    for (const char* name :
         {"Skin_Hero", "Equipment_LeafCap", "Equipment_BarkVest", "Backpack_Pouch", "Backpack_Sack",
          "Object_Stroke", "Villager_Default", "Villager_Islander"}) {
        if (!Engine::Resources::IsRegistered(name)) {
            Engine::Resources::Register(name,
                                        [name] { return Engine::Material::Create(name).Shared(); });
        }
    }
}

}  // namespace Game
