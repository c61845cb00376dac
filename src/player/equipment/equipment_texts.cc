/*
 * Turns rarities and items into localization keys and shown texts, and decides which item ids may
 * not drop. Keys are built here or by the item rules and then looked up through Localized.
 */
#include "player/equipment/equipment_texts.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/enum_traits.h"
#include "player/equipment/equipment_item_rules.h"
#include "resources/equipment_item.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game::EquipmentHelper {

namespace {

std::string Localized(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

}  // namespace

std::string ToLocalizationKey(ItemRarity rarity) {
    std::string name(Runtime::EnumName(rarity));
    // The unsigned char parameter matters: std::tolower is undefined for a negative char value.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + "_key";
}

std::string ToLocalizedString(ItemRarity rarity) {
    // A plus tier is shown with its base tier's text and a suffix, so EpicPlus looks up "epic_key"
    // and adds " +1"; its own "epicplus_key" is not used here.
    switch (rarity) {
    case ItemRarity::EpicPlus:
        return Localized(ToLocalizationKey(ItemRarity::Epic)) + " +1";
    case ItemRarity::LegendaryPlus:
        return Localized(ToLocalizationKey(ItemRarity::Legendary)) + " +1";
    default:
        return Localized(ToLocalizationKey(rarity));
    }
}

std::string GetLocalizedName(const EquipmentItem& item) {
    return Localized(EquipmentItemRules::GetLocalizationKey(item));
}

bool IsForbiddenToDrop(std::string_view itemId) {
    // Decided from the id alone, before the settings are read.
    if (IsEquipmentLegacy(itemId)) {
        return true;
    }
    const GameSettings& settings = GameSettings::Get();
    const std::vector<std::string>& forbidden = settings.ForbiddenToSellEquipment();
    return itemId == settings.DefaultArenaWeapon() || itemId == settings.FirstInventoryItemToSpawn()
           || std::find(forbidden.begin(), forbidden.end(), itemId) != forbidden.end();
}

}  // namespace Game::EquipmentHelper
