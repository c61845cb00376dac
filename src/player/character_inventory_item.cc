#include "player/character_inventory_item.h"

#include "platform/engine/scene_object.h"
#include "save/game_save_data.h"

namespace Game {

void CharacterInventoryItem::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

void CharacterInventoryItem::Purchase() {
    if (const auto save = GameSaveData::Instance()) {
        save->AddPurchasedPrincessInventory(_id);
    }
}

void CharacterInventoryItem::Select() {
    if (const auto save = GameSaveData::Instance()) {
        save->SetPrincessInventory(_id);
    }
}

}  // namespace Game
