#pragma once

// A character model made for a preview (the wardrobe, a store's prize stage) shows the outfit and
// equipment it is dressed in, never a tool in hand nor the outline strokes of the world's models.

#include <cstdint>
#include <span>

namespace Engine {
class SceneObject;
}

namespace Game {

enum class EquipmentItemType : std::int32_t;

// Empties `hiddenSlots` in the character's inventory, takes its tool away and drops the strokes
// of the renderers below it.
void PreparePreviewCharacter(Engine::SceneObject& character,
                             std::span<const EquipmentItemType> hiddenSlots);

}  // namespace Game
