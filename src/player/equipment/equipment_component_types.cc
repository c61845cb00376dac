#include "player/equipment/equipment_component_types.h"

#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/resources.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "player/character_tool.h"
#include "player/equipment/character_backpack.h"
#include "player/equipment/character_backpack_offer.h"
#include "player/equipment/character_inventory.h"
#include "player/equipment/character_inventory_item_skin.h"
#include "player/equipment/character_inventory_item_vfx.h"
#include "player/equipment/character_outfit.h"
#include "player/equipment/npc_skin_change_by_level.h"
#include "player/equipment/player_character_backpack_controller.h"
#include "player/equipment/player_chiken_backpack.h"
#include "player/equipment/player_liquid_zone_collector.h"
#include "player/player_character_attack.h"

namespace Game {

void RegisterEquipmentComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Engine::SkinnedMeshRenderer>();
    ComponentTypes::Register<CharacterInventory>();
    ComponentTypes::Register<CharacterInventoryItemSkin>();
    ComponentTypes::Register<CharacterInventoryItemSkinFactory>();
    ComponentTypes::Register<CharacterInventoryItemVfx>();
    ComponentTypes::Register<CharacterBackpack>();
    ComponentTypes::Register<CharacterBackpackView>();
    ComponentTypes::Register<CharacterBackpackViewFactory>();
    ComponentTypes::Register<PlayerCharacterBackpackController>();
    ComponentTypes::Register<PlayerLiquidZoneCollector>();
    ComponentTypes::Register<CharacterBackpackOffer>();
    ComponentTypes::Register<CharacterBackpackOfferController>();
    ComponentTypes::Register<CharacterBackpackActiveOfferController>();
    ComponentTypes::Register<PlayerChikenBackpack>();
    ComponentTypes::Register<NPCSkinChangeByLevel>();
    ComponentTypes::Register<CharacterOutfit>();
    ComponentTypes::Register<CharacterOutfitMaterialItemsSet>();
    // The built-in materials of the equipment skins, the backpack views and the villager's
    // looks that the built-in content names.
    for (const char* name :
         {"Skin_Hero", "Equipment_LeafCap", "Equipment_BarkVest", "Backpack_Pouch",
          "Backpack_Sack", "Object_Stroke", "Villager_Default", "Villager_Islander"}) {
        if (!Engine::Resources::IsRegistered(name)) {
            Engine::Resources::Register(name,
                                        [name] { return Engine::Material::Create(name).Shared(); });
        }
    }
}

}  // namespace Game
