#include "player/character_inventory_item.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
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

RUNTIME_RECORD_CONVERSIONS(CharacterInventoryItem)

void RegisterCharacterInventoryItemComponentTypes() {
    Engine::ComponentTypes::Register<CharacterInventoryItem>();
}

}  // namespace Game
