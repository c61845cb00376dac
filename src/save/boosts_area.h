#pragma once

// The stat boosts of the save: one accumulated boost per stat for the equipped items and one for
// the bought boost products (monuments with an upgradable level), the function that applies both
// to a base value, and one recalculation event per stat that the derived gameplay values listen
// to. It also holds the equipped weapon's ability, the hero's tool action count and the ability
// charge. Only the product levels, the bought products and the charge are stored; the bonuses
// are rebuilt after every load by the start-up of the derived values.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "resources/equipment_types.h"
#include "save/upgrade_level_container.h"
#include "settings/boost.h"
#include "settings/game_settings_fwd.h"
#include "settings/player_character_types.h"

namespace Game {

class BoostsArea {
public:
    using Boost = SettingsRecords::Boost;
    // Accumulated boosts by stat.
    using BonusMap = std::unordered_map<StatType, Boost>;

    Runtime::Event<AbilityAttackType> CurrentAbilityAttackTypeChanged;
    Runtime::Event<float> AbilityChargeChanged;

    BoostsArea() = default;
    BoostsArea(const BoostsArea&) = delete;
    BoostsArea& operator=(const BoostsArea&) = delete;

    // `value` raised by the equipment and product boosts of the stat: (value + their bonus
    // values) x (1 + their multiplier excesses) - decrement.
    float ApplyBoostStats(StatType type, float value, float decrement) const;

    static const Boost* GetBoost(StatType type, const BonusMap& bonus);
    // Adds the boost's value at the rarity and level and its multiplier excess to the bonus of its
    // stat (created at 0 and 1).
    static void AddBoost(const Boost& boostToAdd, ItemRarity rarity, int level, BonusMap& bonus,
                         bool isLegacy);

    // Rebuilds the equipment bonus from the equipped items, the ability of the equipped weapon
    // (announced when it changes) and the tool action count of the weapon's rarity. Raises no
    // stat events; its callers do.
    void RecalculateEquipmentBonus();
    // Rebuilds the product bonus from the bought products at their levels. Raises no events.
    void RecalculateMonumentsBonus();

    // One stat's recalculation event; None and values outside the stats are ignored.
    Runtime::ScopedSubscription SubscribeBoostRecalculationEvent(StatType type,
                                                                 std::function<void()> callback);
    void InvokeBonusRecalculationEvent(StatType type);
    // Each distinct stat once, in the order of first occurrence.
    void InvokeBonusRecalculatedEvents(std::span<const StatType> types);

    // Buys a boost product once (a monument id): its bonus counts and its stat is recalculated.
    void AddProductBoost(const std::string& id);
    // Raises a monument's product level (also before it is bought) and recalculates its stat.
    void IncrementProductBoost(const std::string& id);
    // The product's level, created at level index 0 when missing.
    UpgradeLevelContainer& GetBoostProductLevelContainer(const std::string& id);

    std::int32_t GetBoostProductLevelIndex(const std::string& id) {
        return GetBoostProductLevelContainer(id).LevelIndex();
    }

    bool IsBoostProductPurchased(const std::string& id) const {
        return _purchasedBoostProducts.contains(id);
    }

    AbilityAttackType CurrentAbilityAttackType() const { return _currentAbilityAttackType; }

    // A different value is stored and announced.
    void SetCurrentAbilityAttackType(AbilityAttackType value);

    float AbilityCharge() const { return _abilityCharge; }

    // The change is scaled by 1 + the derived ability-charge bonus, then stored and announced.
    void SetAbilityCharge(float value);

    // The hero's most tool actions, from the equipped weapon's rarity.
    std::int32_t CurrentWeaponItemRarityActionCount() const {
        return _currentWeaponItemRarityActionCount;
    }

    void SetCurrentWeaponItemRarityActionCount(std::int32_t value) {
        _currentWeaponItemRarityActionCount = value;
    }

    template <class Self = BoostsArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_boostProductLevelContainers", &Self::_boostProductLevelContainers),
            Field("_purchasedBoostProducts", &Self::_purchasedBoostProducts),
            Field("_abilityCharge", &Self::_abilityCharge),
        };
    }

private:
    // The recalculation event of a stat, or nothing for None and values outside the stats.
    Runtime::Event<>* RecalculationEvent(StatType type);

    Runtime::OrderedMap<std::string, std::shared_ptr<UpgradeLevelContainer>>
        _boostProductLevelContainers;
    Runtime::OrderedSet<std::string> _purchasedBoostProducts;
    float _abilityCharge = 0;
    BonusMap _equipmentBonus;
    BonusMap _monumentsBonus;
    std::array<Runtime::Event<>, static_cast<std::size_t>(StatType::Count)>
        _boostRecalculationEvents;
    AbilityAttackType _currentAbilityAttackType = AbilityAttackType::None;
    std::int32_t _currentWeaponItemRarityActionCount = 2;
};

// Compiled in boosts_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(BoostsArea);

}  // namespace Game
