#pragma once

// A stat boost, of a monument level, an equipment rarity or a boost product: an additive part
// and a multiplier part (above 1 makes the boost a multiplier), with the texts that show them.

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_item.h"
#include "resources/equipment_types.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::Boost {
public:
    Boost() = default;

    explicit Boost(StatType stat) : _boostType(stat) {}

    static Boost Create(StatType stat, float valueToAdd, float valueToMul) {
        Boost boost(stat);
        boost._valueToAdd = valueToAdd;
        boost._valueToMul = valueToMul;
        return boost;
    }

    // The stat and both parts; the percentage switch keeps its default.
    Boost Clone() const { return Create(_boostType, _valueToAdd, _valueToMul); }

    StatType Stat() const { return _boostType; }

    float ValueToAdd() const { return _valueToAdd; }

    float ValueToMul() const { return _valueToMul; }

    bool ShowAsPercentageValue() const { return _showAsPercentageValue; }

    bool IsMultiplier() const { return _valueToMul > 1; }

    // The multiplier part above 1; never negative.
    float GetMultiplier() const { return _valueToMul - 1 > 0 ? _valueToMul - 1 : 0; }

    // The additive part at a rarity and level, by the loaded equipment settings' formula; without
    // arguments at Common, level 1, not retired.
    float GetBonusValue(ItemRarity rarity, int level, bool isLegacy) const;
    float GetBonusValue(const EquipmentItem& item) const;

    float GetBonusValue() const { return GetBonusValue(ItemRarity::Common, 1, false); }

    // GetMultiplier() for a multiplier boost, else GetBonusValue.
    float GetValue(ItemRarity rarity, int level, bool isLegacy) const;
    float GetValue(const EquipmentItem& item) const;

    // FormatValue at a rarity and level (without arguments at Common, level 1, not retired).
    std::string ToString(ItemRarity rarity, int level, bool isLegacy) const {
        return FormatValue(*this, rarity, level, isLegacy);
    }

    std::string ToString(const EquipmentItem& item) const;

    std::string ToString() const { return ToString(ItemRarity::Common, 1, false); }

    void AddBonusValue(float value) { _valueToAdd += value; }

    void AddMultiplier(float value) { _valueToMul += value; }

    // A multiplier boost: the percentage text of its multiplier; else the bonus value, as a
    // percentage when the boost shows percentages, else as additive text.
    static std::string FormatValue(const Boost& boost, ItemRarity rarity, int level, bool isLegacy);

    // Percentage text of `value` for a multiplier or a boost shown in percent, else additive
    // text.
    static std::string FormatValue(const Boost& boost, float value);

    // Empty below 0.0001, else "+12.5%" for 0.125.
    static std::string FormatPercentageValue(float value, StatType stat);

    // Empty below 0.01; the per-second text for health restoring; else the value with at most
    // two decimals.
    static std::string FormatAdditionalValue(float value, StatType stat);

    // The localized "per_seconds_key" text with the value (at most two decimals) as its
    // argument. The text is read once and kept for the run.
    static std::string FormatPerSecondValue(float value);

    // "+3" for 3.
    static std::string FormatPlusCountValue(float value);

    template <class Self = Boost>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_boostType", &Self::_boostType, kAuthored),
            Field("_valueToAdd", &Self::_valueToAdd, kAuthored),
            Field("_valueToMul", &Self::_valueToMul, kAuthored),
            Field("_showAsPercentageValue", &Self::_showAsPercentageValue, kAuthored)};
    }

private:
    StatType _boostType = StatType::HealthBonus;
    float _valueToAdd = 0;
    float _valueToMul = 1;
    bool _showAsPercentageValue = false;
};

}  // namespace Game
