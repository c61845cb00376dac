/*
 * Folds the boosts of equipped items and of bought monuments into two maps with one total per
 * stat, which ApplyBoostStats combines into a single figure. Each rebuild clears its own map and
 * sums it afresh, so nothing has to be subtracted when an item comes off or a level changes. A map
 * must be rebuilt before a stat's event is raised, because a listener that calls ApplyBoostStats
 * reads whatever the maps hold then. The product methods take both steps in that order.
 */
#include "save/boosts_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/monument_settings.h"
#include "settings/player_character_settings.h"

namespace Game {

RUNTIME_RECORD_PART(BoostsArea)

namespace {

// The hero's most tool actions with a weapon of the rarity.
std::int32_t ActionCountOf(ItemRarity rarity) {
    // The plus rarities and Mythic share a step with a neighbour, and the default of 2 equals the
    // count the area starts with before any weapon is seen.
    switch (rarity) {
    case ItemRarity::Uncommon:
        return 3;
    case ItemRarity::Rare:
        return 4;
    case ItemRarity::Epic:
    case ItemRarity::EpicPlus:
        return 5;
    case ItemRarity::Legendary:
    case ItemRarity::LegendaryPlus:
    case ItemRarity::Mythic:
        return 6;
    default:
        return 2;
    }
}

}  // namespace

// Multipliers of the two sources add up instead of compounding. With value 100, equipment +10 and
// 0.2, monuments +5 and 0.1, and decrement 3, the result is 115 x 1.3 - 3 = 146.5. The decrement
// comes off last, so no boost scales it.
float BoostsArea::ApplyBoostStats(StatType type, float value, float decrement) const {
    float multiplier = 1;
    for (const BonusMap* bonus : {&_equipmentBonus, &_monumentsBonus}) {
        if (const Boost* boost = GetBoost(type, *bonus)) {
            // Rarity, level and legacy state were applied boost by boost in AddBoost, so the total
            // is read with fixed arguments.
            value += boost->GetBonusValue(ItemRarity::Common, 1, false);
            multiplier += boost->GetMultiplier();
        }
    }
    return multiplier * value - decrement;
}

const BoostsArea::Boost* BoostsArea::GetBoost(StatType type, const BonusMap& bonus) {
    auto found = bonus.find(type);
    return found == bonus.end() ? nullptr : &found->second;
}

void BoostsArea::AddBoost(const Boost& boostToAdd, ItemRarity rarity, int level, BonusMap& bonus,
                          bool isLegacy) {
    // try_emplace leaves an existing total alone, so several boosts of one stat pile up in the
    // same entry.
    Boost& total = bonus.try_emplace(boostToAdd.Stat(), boostToAdd.Stat()).first->second;
    total.AddBonusValue(boostToAdd.GetBonusValue(rarity, level, isLegacy));
    total.AddMultiplier(boostToAdd.GetMultiplier());
}

void BoostsArea::RecalculateEquipmentBonus() {
    _equipmentBonus.clear();
    AbilityAttackType ability = AbilityAttackType::None;
    const GameSaveData& save = OwningSave(*this);
    const GameSettings& settings = GameSettings::Get();
    for (const auto& [kind, key] : AreaOf<EquipmentArea>(save).GetEquippedItems()) {
        std::shared_ptr<EquipmentItem> item = AreaOf<EquipmentArea>(save).GetItemFromInventory(key);
        if (item == nullptr) {
            continue;
        }
        const GameSettings::InventoryItemEconomyDescriptor* descriptor =
            settings.GetEquipmentDescriptor(item->Id());
        if (descriptor == nullptr) {
            Runtime::Console::LogError("Can't find Inventory Item with id " + item->Id());
            continue;
        }
        int level = settings.InventorySettingsData().GetItemLevel(*item);
        for (const GameSettings::RarityBoost& boost : descriptor->GetBoosts(item->Rarity())) {
            AddBoost(boost.Boost(), item->Rarity(), level, _equipmentBonus, item->IsLegacy());
        }
        if (kind != EquipmentItemType::Weapon) {
            continue;
        }
        const WeaponDescriptor* weapon =
            settings.GetPlayerCharacterSettings().GetWeaponDescriptor(item->Id());
        // The item's own boosts were added above and still count; only the ability stays None.
        if (weapon == nullptr) {
            Runtime::Console::LogError("Can't find Weapon Item with id " + item->Id());
            continue;
        }
        _currentWeaponItemRarityActionCount = ActionCountOf(item->Rarity());
        ability = weapon->AbilityAttackType();
    }
    // Set once, after the loop, so listeners to the ability change find the equipment bonus
    // complete. Without a usable weapon the ability becomes None.
    SetCurrentAbilityAttackType(ability);
}

void BoostsArea::RecalculateMonumentsBonus() {
    _monumentsBonus.clear();
    const GameSettings& settings = GameSettings::Get();
    for (const std::string& id : _purchasedBoostProducts) {
        const MonumentDescriptor* monument = settings.GetMonumentDescriptor(id);
        if (monument == nullptr) {
            continue;
        }
        // The level lookup may create a missing level record, which goes into a different
        // container from the set being walked here.
        if (const Boost* boost = monument->GetBoost(GetBoostProductLevelIndex(id))) {
            // The product's level already chose which boost applies, so it is added at the fixed
            // level 1.
            AddBoost(boost->Clone(), ItemRarity::Common, 1, _monumentsBonus, false);
        }
    }
}

Runtime::Event<>* BoostsArea::RecalculationEvent(StatType type) {
    auto index = static_cast<std::int32_t>(type);
    // Guards the array index: only 0 up to one below StatType::Count has an event.
    if (index < 0 || index >= static_cast<std::int32_t>(_boostRecalculationEvents.size())) {
        return nullptr;
    }
    return &_boostRecalculationEvents[static_cast<std::size_t>(index)];
}

Runtime::ScopedSubscription
BoostsArea::SubscribeBoostRecalculationEvent(StatType type, std::function<void()> callback) {
    Runtime::Event<>* event = RecalculationEvent(type);
    return event == nullptr ? Runtime::ScopedSubscription() : event->Subscribe(std::move(callback));
}

void BoostsArea::InvokeBonusRecalculationEvent(StatType type) {
    if (Runtime::Event<>* event = RecalculationEvent(type)) {
        event->Raise();
    }
}

void BoostsArea::InvokeBonusRecalculatedEvents(std::span<const StatType> types) {
    std::vector<StatType> raised;
    for (StatType type : types) {
        if (std::find(raised.begin(), raised.end(), type) == raised.end()) {
            raised.push_back(type);
            InvokeBonusRecalculationEvent(type);
        }
    }
}

void BoostsArea::AddProductBoost(const std::string& id) {
    const MonumentDescriptor* monument = GameSettings::Get().GetMonumentDescriptor(id);
    // The order matters: an id without a monument is never stored as bought, and a repeated
    // purchase ends here without a rebuild or an event.
    if (monument == nullptr || !_purchasedBoostProducts.insert(id).second) {
        return;
    }
    RecalculateMonumentsBonus();
    if (const Boost* boost = monument->GetBoost(GetBoostProductLevelIndex(id))) {
        InvokeBonusRecalculationEvent(boost->Stat());
    }
}

void BoostsArea::IncrementProductBoost(const std::string& id) {
    const MonumentDescriptor* monument = GameSettings::Get().GetMonumentDescriptor(id);
    if (monument == nullptr) {
        return;
    }
    // The reference stays valid through the rebuild even if that adds level records, because the
    // container object is held by a shared pointer and does not move with the map.
    UpgradeLevelContainer& level = GetBoostProductLevelContainer(id);
    level.SetLevelIndex(level.LevelIndex() + 1);
    RecalculateMonumentsBonus();
    if (const Boost* boost = monument->GetBoost(level.LevelIndex())) {
        InvokeBonusRecalculationEvent(boost->Stat());
    }
}

UpgradeLevelContainer& BoostsArea::GetBoostProductLevelContainer(const std::string& id) {
    std::shared_ptr<UpgradeLevelContainer>& level = _boostProductLevelContainers[id];
    // The lookup above inserts a null pointer for a new id, so new and null entries are both
    // filled here.
    if (level == nullptr) {
        level = std::make_shared<UpgradeLevelContainer>(0);
    }
    return *level;
}

void BoostsArea::SetCurrentAbilityAttackType(AbilityAttackType value) {
    if (value == _currentAbilityAttackType) {
        return;
    }
    _currentAbilityAttackType = value;
    CurrentAbilityAttackTypeChanged.Raise(value);
}

// Scales falls as well as rises. With a bonus of 0.5, going from 10 to 14 stores 16, and going
// from 4 to 1 gives -0.5, stored as 0. Listeners receive the stored charge, not the requested one.
void BoostsArea::SetAbilityCharge(float value) {
    if (value == _abilityCharge) {
        return;
    }
    // NaN equals nothing, so it passes the check above and would spread through the sum below if
    // it were not reset.
    if (std::isnan(_abilityCharge)) {
        _abilityCharge = 0;
    }
    float scale = 1 + GameSaveServices::Current().AbilityChargeBonus().value_or(0);
    // The scaled change may overshoot below empty; a charge is never negative.
    _abilityCharge = std::max(0.0f, _abilityCharge + scale * (value - _abilityCharge));
    AbilityChargeChanged.Raise(_abilityCharge);
}

}  // namespace Game
