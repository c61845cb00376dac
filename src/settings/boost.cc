/*
 * Turns a boost into the number it gives and the text that shows it. A multiplier boost takes the
 * number from its own multiplier part; any other passes its additive part through the loaded
 * inventory settings' formula. The overloads for an item take rarity, level and the legacy flag
 * from it and then follow the same path. Formatting picks percentage or additive text, and one
 * stat's additive text uses a localized pattern kept between calls.
 */
#include "settings/boost.h"

#include <optional>

#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// An empty optional means the pattern has not been read yet, which differs from a pattern that was
// read as empty text.
std::optional<std::string>& PerSecondString() {
    static std::optional<std::string> text;
    return text;
}

// Without this, a pattern read before a process reset would still be used after it.
RUNTIME_PROCESS_RESET(Game, [] { PerSecondString().reset(); });

}  // namespace

float GameSettings::Boost::GetBonusValue(ItemRarity rarity, int level, bool isLegacy) const {
    return GameSettings::Get().InventorySettingsData().RecalculateValue(_valueToAdd, rarity, level,
                                                                        isLegacy);
}

float GameSettings::Boost::GetBonusValue(const EquipmentItem& item) const {
    const InventorySettings& inventory = GameSettings::Get().InventorySettingsData();
    return inventory.RecalculateValue(_valueToAdd, item.Rarity(), inventory.GetItemLevel(item),
                                      item.IsLegacy());
}

float GameSettings::Boost::GetValue(ItemRarity rarity, int level, bool isLegacy) const {
    // The two parts are not combined: with 2.5 to add and a multiplier of 1.25 the value is 0.25.
    return IsMultiplier() ? GetMultiplier() : GetBonusValue(rarity, level, isLegacy);
}

float GameSettings::Boost::GetValue(const EquipmentItem& item) const {
    return IsMultiplier() ? GetMultiplier() : GetBonusValue(item);
}

std::string GameSettings::Boost::ToString(const EquipmentItem& item) const {
    const InventorySettings& inventory = GameSettings::Get().InventorySettingsData();
    return FormatValue(*this, item.Rarity(), inventory.GetItemLevel(item), item.IsLegacy());
}

std::string GameSettings::Boost::FormatValue(const Boost& boost, ItemRarity rarity, int level,
                                             bool isLegacy) {
    if (boost.IsMultiplier()) {
        return FormatPercentageValue(boost.GetMultiplier(), boost._boostType);
    }
    const float bonus = boost.GetBonusValue(rarity, level, isLegacy);
    return boost._showAsPercentageValue ? FormatPercentageValue(bonus, boost._boostType)
                                        : FormatAdditionalValue(bonus, boost._boostType);
}

std::string GameSettings::Boost::FormatValue(const Boost& boost, float value) {
    // The boost decides only the kind of text; the number shown is the caller's.
    return boost.IsMultiplier() || boost._showAsPercentageValue
               ? FormatPercentageValue(value, boost._boostType)
               : FormatAdditionalValue(value, boost._boostType);
}

std::string GameSettings::Boost::FormatPercentageValue(float value, StatType /*stat*/) {
    // The value is a fraction, so 0.125 becomes 12.5 and 0.5 becomes "+50%" without decimals.
    // Negative values fall under the limit and give empty text.
    return value < 0.0001f ? std::string() : Runtime::Format("+{0:0.##}%", value * 100);
}

std::string GameSettings::Boost::FormatAdditionalValue(float value, StatType stat) {
    // The limit applies before rounding, so 0.005 gives no text, and neither does a negative
    // value.
    if (value < 0.01f) {
        return {};
    }
    return stat == StatType::HealthRestoreBonus ? FormatPerSecondValue(value)
                                                : Runtime::Format("{0:0.##}", value);
}

std::string GameSettings::Boost::FormatPerSecondValue(float value) {
    std::optional<std::string>& text = PerSecondString();
    if (!text) {
        text = Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
            "per_seconds_key");
    }
    // The number is formatted first and then inserted as text: with the pattern "{0}/s", 1.5 gives
    // "1.5/s".
    return Runtime::Format(*text, Runtime::Format("{0:0.##}", value));
}

std::string GameSettings::Boost::FormatPlusCountValue(float value) {
    return Runtime::Format("+{0:0}", value);
}

}  // namespace Game
