#include "player/character_inventory_item.h"

#include "platform/engine/scene_object.h"

namespace Game {

void CharacterInventoryItem::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

}  // namespace Game
