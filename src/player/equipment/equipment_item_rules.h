#pragma once

// The rules of an equipment item that need the settings and the save: its level within the cap
// of its rarity, whether it is worn, whether its next level or rarity can be paid for from the
// player's storage, and the changes the hero screens make to it (each one recomputes the
// equipment bonuses when the item is the one worn in its slot). The record itself is
// resources/equipment_item.h; these are free functions because that layer is below the settings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/equipment_item.h"
#include "resources/equipment_types.h"
#include "resources/resource_price.h"

namespace Game::EquipmentItemRules {

// The storage whose resources pay for levels and ascensions.
inline constexpr std::string_view kPriceStorage = "PlayerStorage";

// The settings' cap of the item's rarity; at least 1.
[[nodiscard]] int MaxLevel(const EquipmentItem& item);

// The stored level kept to 1 ... MaxLevel.
[[nodiscard]] int Level(const EquipmentItem& item);

// Common at level 1.
[[nodiscard]] bool IsBasic(const EquipmentItem& item);

// The other's stored level minus this one's: sorts the highest level first.
[[nodiscard]] int CompareByLevelTo(const EquipmentItem& item, const EquipmentItem& other);

// "<id>_name_key".
[[nodiscard]] std::string GetLocalizationKey(const EquipmentItem& item);

// The save's slot table names the item's key.
[[nodiscard]] bool IsEquipped(const EquipmentItem& item);

// The price of the item's next level: its weapon kind's for a weapon, else its equipment kind's;
// none without a price for its level (or a weapon without a descriptor).
[[nodiscard]] std::optional<std::vector<ResourcePrice>> NextLevelPrice(const EquipmentItem& item);

// Not a retired item, below its cap, and the price of the next level (the weapon kind's price
// for a weapon) covered by the player's storage.
[[nodiscard]] bool IsLevelUpAvailable(const EquipmentItem& item);

// Not a retired item, below the top rarity, and the ascension price covered.
[[nodiscard]] bool IsAscensionAvailable(const EquipmentItem& item);

// One rarity up with the stored level `newLevel`; nothing from the top rarity on.
void Reforge(EquipmentItem& item, int newLevel);

void ReforgeTo(EquipmentItem& item, ItemRarity rarity, int level, bool markAsNew);

// One level up, never past the cap. The upgrade is reported also when the item stood at its cap
// already: the hero screens ask IsLevelUpAvailable first.
void LevelUp(EquipmentItem& item);

// The stored level becomes `level`, never past the cap.
void SetLevel(EquipmentItem& item, int level);

// Common at level 1.
void ResetAllUpgrades(EquipmentItem& item);

// Overwrite the field, nothing else.
void InjectRarity(EquipmentItem& item, ItemRarity rarity);
void InjectNewID(EquipmentItem& item, const std::string& id);

// The save recomputes the equipment bonuses when this copy is worn in its slot.
void UpdateItemIfEquipped(const EquipmentItem& item);

}  // namespace Game::EquipmentItemRules
