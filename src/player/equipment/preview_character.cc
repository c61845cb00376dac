/*
 * Strips a character model down to what a preview should show, skipping the inventory or tool step
 * when that component is absent.
 */
#include "player/equipment/preview_character.h"

#include "platform/engine/scene_object.h"
#include "player/character_tool.h"
#include "player/equipment/character_inventory.h"
#include "world/renderer_strokes.h"

namespace Game {

void PreparePreviewCharacter(Engine::SceneObject& character,
                             std::span<const EquipmentItemType> hiddenSlots) {
    // With no slots to hide, the inventory is not even looked up.
    if (!hiddenSlots.empty()) {
        if (const auto inventory = character.GetComponent<CharacterInventory>()) {
            inventory->HideInventoryItems(hiddenSlots);
        }
    }
    if (const auto tools = character.GetComponent<CharacterToolController>()) {
        tools->RemoveTool();
    }
    Helpers::RemoveRendererStrokesBelow(character);
}

}  // namespace Game
