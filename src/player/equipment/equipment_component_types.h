#pragma once

namespace Game {

// Registers the component types of what characters wear (inventories, skins, backpacks, the
// backpack stand and offers, outfits, per-level skins), so that scene and prefab files can name
// them and live copies can be made, and the built-in materials their content names.
void RegisterEquipmentComponentTypes();

}  // namespace Game
