/*
 * Switches an item's object on or off, and passes the item's id to the pets-and-backpacks save
 * area when it is bought or chosen. The two sides are independent: Purchase and Select write to
 * the save and leave the object's visibility alone.
 */
#include "player/character_inventory_item.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {

void CharacterInventoryItem::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

void CharacterInventoryItem::Purchase() {
    // With no such save area at hand, nothing is recorded.
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->AddPurchasedPrincessInventory(_id);
    }
}

void CharacterInventoryItem::Select() {
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->SetPrincessInventory(_id);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterInventoryItem)

void RegisterCharacterInventoryItemComponentTypes() {
    Engine::ComponentTypes::Register<CharacterInventoryItem>();
}

}  // namespace Game
