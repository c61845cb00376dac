#include "player/character_inventory_item.h"

#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {

void CharacterInventoryItem::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

void CharacterInventoryItem::Purchase() {
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->AddPurchasedPrincessInventory(_id);
    }
}

void CharacterInventoryItem::Select() {
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->SetPrincessInventory(_id);
    }
}

}  // namespace Game
