/*
 * Tests item ids against a fixed list of retired ids and repairs an item's level and key. An item
 * asks through the same helper that takes a bare id, so both answers come from one list.
 */
#include "resources/equipment_item.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

// The size must match the number of entries: one too many does not compile, while one too few
// leaves an empty view at the end, and the empty id would then count as retired.
constexpr std::array<std::string_view, 47> kLegacyIDs = {
    "foresters_hat",
    "robin_hoods_hat",
    "wooden_helmet",
    "miners_helmet",
    "iron_helmet_01",
    "iron_helmet_02",
    "knights_helmet",
    "golden_helmet",
    "weak_leather_armor",
    "hunter_protection",
    "fishermans_clothes",
    "farmers_clothes",
    "miner_protection",
    "medium_leather_armor",
    "heavy_armor",
    "golden_armor",
    "leather_light_shield",
    "wooden_weak_shield",
    "light_durable_shield_round",
    "steel_shield_01",
    "steel_shield_02",
    "steel_shield_03",
    "wooden_sword",
    "steel_sword",
    "silver_sword",
    "battle_ax",
    "battle_mace",
    "wooden_bow",
    "crossbow",
    "shuriken",
    "cotton_cape",
    "leather_cape",
    "farmers_cape",
    "fishermans_cloak",
    "mantle_green",
    "mantle_purple",
    "mantle_blue",
    "health_bottle",
    "mandrake_root",
    "fish_bait",
    "scarecrow",
    "stone_runes_red_01",
    "stone_runes_blue_02",
    "stone_runes_green_03",
    "stone_runes_yellow_04",
    "stone_runes_purple_05",
    "totem",
};

}  // namespace

bool EquipmentHelper::IsEquipmentLegacy(std::string_view id) {
    return std::find(kLegacyIDs.begin(), kLegacyIDs.end(), id) != kLegacyIDs.end();
}

bool EquipmentItem::IsLegacy() const {
    return EquipmentHelper::IsEquipmentLegacy(_id);
}

// Leaves a valid level and an existing key alone, so a second call changes nothing. There is no
// upper limit on the level here.
void EquipmentItem::Validate() {
    if (_level < 1) {
        _level = 1;
    }
    if (_key == Runtime::Guid::Empty()) {
        _key = Runtime::Guid::NewGuid();
    }
}

}  // namespace Game
