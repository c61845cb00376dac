#pragma once

// The texts of equipment: rarity keys and names, item names, and which items may not drop.

#include <string>
#include <string_view>

#include "resources/equipment_types.h"

namespace Game {

class EquipmentItem;

namespace EquipmentHelper {

// The rarity's member name in lower case followed by "_key" ("epicplus_key").
[[nodiscard]] std::string ToLocalizationKey(ItemRarity rarity);

// The localized rarity; EpicPlus and LegendaryPlus read as the text of Epic and Legendary
// followed by " +1".
[[nodiscard]] std::string ToLocalizedString(ItemRarity rarity);

// The localized text of the item's "<id>_name_key".
[[nodiscard]] std::string GetLocalizedName(const EquipmentItem& item);

// Retired items, the arena's default weapon, the first item a fresh save is given and the
// items listed as not to be sold.
[[nodiscard]] bool IsForbiddenToDrop(std::string_view itemId);

}  // namespace EquipmentHelper
}  // namespace Game
