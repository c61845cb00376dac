#pragma once

namespace Game {

// Registers the component types of what characters wear (inventories, skins, backpacks, the
// backpack stand and offers, outfits, per-level skins), so that scene and prefab files can name
// them and live copies can be made, and the built-in materials their content names.
void RegisterEquipmentComponentTypes();

// The registrations of each file's components, which RegisterEquipmentComponentTypes() calls in
// turn: each compiles in the file that defines its components, beside their fields' conversions.
void RegisterCharacterInventoryComponentTypes();
void RegisterCharacterInventoryItemSkinComponentTypes();
void RegisterCharacterBackpackComponentTypes();
void RegisterPlayerCharacterBackpackControllerComponentTypes();
void RegisterCharacterBackpackOfferComponentTypes();
void RegisterPlayerChikenBackpackComponentTypes();
void RegisterNpcSkinChangeByLevelComponentTypes();
void RegisterCharacterOutfitComponentTypes();

}  // namespace Game
