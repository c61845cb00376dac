#pragma once

// The upgrades section (an asset of its own): per upgrade type, and optionally per object id
// (the entity id of one factory), the value and price of each level, the build time of a level
// when upgrades take time, the upgrades that must be reached first, names and icons, which types
// each island and screen offers, and switches of the upgrade screen.
//
// A descriptor whose id list is empty is the generic one of its type. Remote configuration
// replaces the override lists whole; a type they do not mention keeps the main list's entry.

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_set_list.h"
#include "settings/sprite_reference.h"
#include "settings/upgrade_type.h"

namespace Game {

// An upgrade that must be reached first: a type, and an object id (empty for any object).
struct LockedUpgradeType {
    UpgradeType upgradeType = UpgradeType::None;
    std::string id;

    bool operator==(const LockedUpgradeType&) const = default;

    template <class Self = LockedUpgradeType>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("upgradeType", &Self::upgradeType, kAuthored),
                          Field("id", &Self::id, kAuthored)};
    }
};

class SettingsRecords::IslandUpgradeTypesList {
public:
    const std::vector<std::string>& IslandNames() const { return _islandNames; }

    void SetIslandNames(std::vector<std::string> names) { _islandNames = std::move(names); }

    const std::vector<UpgradeType>& Types() const { return _types; }

    void SetTypes(std::vector<UpgradeType> types) { _types = std::move(types); }

    template <class Self = IslandUpgradeTypesList>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_islandNames", &Self::_islandNames, kAuthored),
                          Field("_types", &Self::_types, kAuthored)};
    }

private:
    std::vector<std::string> _islandNames;
    std::vector<UpgradeType> _types;
};

class UpgradeContentDescriptor {
public:
    static constexpr const char* TitleProp = "_upgradeType";

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    const std::vector<std::string>& Ids() const { return _ids; }

    const SpriteReference& Icon() const { return _icon; }

    const std::string& NameKey() const { return _nameKey; }

    const std::string& DescriptionKey() const { return _descriptionKey; }

    template <class Self = UpgradeContentDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradeType", &Self::_upgradeType, kAuthoredNotRemote),
                          Field("_ids", &Self::_ids, kAuthoredNotRemote),
                          Field("_icon", &Self::_icon, kAuthoredNotRemote),
                          Field("_nameKey", &Self::_nameKey, kAuthoredNotRemote),
                          Field("_descriptionKey", &Self::_descriptionKey, kAuthoredNotRemote)};
    }

private:
    Game::UpgradeType _upgradeType = Game::UpgradeType::PlayerPower;
    std::vector<std::string> _ids;
    SpriteReference _icon;
    std::string _nameKey;
    std::string _descriptionKey;
};

class UpgradeEconomyDescriptor {
public:
    static constexpr const char* TitleProp = "_upgradeType";

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    const std::vector<std::string>& Ids() const { return _ids; }

    int InitialLevel() const { return _initialLevel; }

    int MaxLevel() const { return _maxLevel; }

    // The value at `level` (from 1; 0 at level 0 or below or without values). With three values
    // or more, levels past the list continue the last difference. Rounded to two decimals,
    // halves to even.
    float GetValue(int level) const;

    // The price of `level`, the last price repeating; free (empty) without prices.
    const std::vector<ResourceSet>& GetPrice(int level) const;

    template <class Self = UpgradeEconomyDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradeType", &Self::_upgradeType, kAuthored),
                          Field("_ids", &Self::_ids, kAuthored),
                          Field("_initialLevel", &Self::_initialLevel, kAuthored),
                          Field("_maxLevel", &Self::_maxLevel, kAuthored),
                          Field("_values", &Self::_values, kAuthored),
                          Field("_priceLists", &Self::_priceLists, kAuthored)};
    }

private:
    Game::UpgradeType _upgradeType = Game::UpgradeType::PlayerPower;
    std::vector<std::string> _ids;
    int _initialLevel = 0;
    int _maxLevel = INT_MAX;
    std::vector<float> _values;
    std::vector<ResourceSetList> _priceLists;
};

class DelayedUpgradeDescriptor {
public:
    class TimeSet {
    public:
        int Level() const { return _level; }

        float Time() const { return _time; }

        template <class Self = TimeSet>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_level", &Self::_level, kAuthored),
                              Field("_time", &Self::_time, kAuthored)};
        }

    private:
        int _level = 0;
        float _time = 0;
    };

    // False for an id that the descriptor does not list; otherwise whether it lists the type.
    bool IsValid(UpgradeType type, std::string_view id) const;

    // The seconds of the last time set whose level is at most `level`; 0 when none.
    float GetTime(int level) const;

    template <class Self = DelayedUpgradeDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgrades", &Self::_upgrades, kAuthored),
                          Field("_ids", &Self::_ids, kAuthored),
                          Field("_timeSets", &Self::_timeSets, kAuthored)};
    }

private:
    std::vector<UpgradeType> _upgrades;
    std::vector<std::string> _ids;
    std::vector<TimeSet> _timeSets;
};

class UpgradeTypeList {
public:
    const std::vector<UpgradeType>& List() const { return _list; }

    template <class Self = UpgradeTypeList>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_list", &Self::_list, kAuthored)};
    }

private:
    std::vector<UpgradeType> _list;
};

class TownHallUpgradeLockDescriptor {
public:
    // The types of the level clamped to the list; empty without levels.
    std::vector<UpgradeType> GetLocksForLevel(int level) const;

    template <class Self = TownHallUpgradeLockDescriptor>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_levelLocks", &Self::_levelLocks, kAuthored)};
    }

private:
    std::vector<UpgradeTypeList> _levelLocks;
};

class CommonUpgradeLockDescriptor {
public:
    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    int FromLevel() const { return _fromLevel; }

    const std::vector<std::string>& LockedIds() const { return lockedIds; }

    const Game::LockedUpgradeType& LockedUpgradeType() const { return _lockedUpgradeType; }

    template <class Self = CommonUpgradeLockDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradeType", &Self::_upgradeType, kAuthored),
                          Field("lockedIds", &Self::lockedIds, kAuthored),
                          Field("_lockedUpgradeType", &Self::_lockedUpgradeType, kAuthored),
                          Field("_fromLevel", &Self::_fromLevel, kAuthored)};
    }

private:
    Game::UpgradeType _upgradeType = Game::UpgradeType::PlayerPower;
    std::vector<std::string> lockedIds;
    Game::LockedUpgradeType _lockedUpgradeType;
    int _fromLevel = 0;
};

// The upgrade controls placed on the loaded island, which GetUpgradeTypes adds to an island's
// types. The island registers them while it is loaded.
class ILoadedIslandUpgradeControls {
public:
    virtual ~ILoadedIslandUpgradeControls() = default;

    virtual std::vector<UpgradeType> UpgradeControlTypes() const = 0;

    // The loaded island's controls; null while no island is loaded.
    static const ILoadedIslandUpgradeControls* Current();

    // Registers `controls` (null: none); the caller keeps them alive while registered.
    static void SetCurrent(const ILoadedIslandUpgradeControls* controls);
};

class UpgradeSettings : public Loomwork::GameSettingsExternalSection {
public:
    bool UpgradesForVideoEnable() const { return _upgradesForVideoEnable; }

    int UpgradesForVideoMax() const { return _upgradesForVideoMax; }

    int UpgradeScreenMoneyAmount() const { return _upgradeScreenMoneyAmount; }

    int UpgradeScreenMoneyAmountMax() const { return _upgradeScreenMoneyAmountMax; }

    int UpgradeScreenMoneyTime() const { return _upgradeScreenMoneyTime; }

    bool UpgradeScreenMoneyUseProgression() const { return _upgradeScreenMoneyUseProgression; }

    int UpgradeScreenMoneyProgressionStep() const { return _upgradeScreenMoneyProgressionStep; }

    int UpgradeScreenMoneyProgressionPeriod() const { return _upgradeScreenMoneyProgressionPeriod; }

    bool NewFactoryUpgradeMode() const { return _newFactoryUpgradeMode; }

    bool FactoryAsTargetForUpgradeMission() const { return _factoryAsTargetForUpgradeMission; }

    const std::vector<UpgradeType>& UpgradeScreenTypes() const { return _upgradeScreenTypes; }

    const std::vector<UpgradeType>& UpgradeFactoryTypes() const { return _upgradeFactoryTypes; }

    const std::vector<UpgradeType>& BlacksmithUpgradeTypes() const {
        return _blacksmithUpgradeTypes;
    }

    const std::vector<UpgradeType>& BathyscapheUpgradeTypes() const {
        return _bathyscapheUpgradeTypes;
    }

    const std::vector<UpgradeType>& BathyscaphePlayerUpgradeTypes() const {
        return _bathyscaphePlayerUpgradeTypes;
    }

    const std::vector<SettingsRecords::IslandUpgradeTypesList>& IslandUpgradeTypes() const {
        return _islandUpgradeTypes;
    }

    const std::vector<UpgradeEconomyDescriptor>& UpgradeEconomyDescriptors() const {
        return _upgradeEconomyDescriptors;
    }

    const std::vector<UpgradeContentDescriptor>& UpgradeContentDescriptors() const {
        return _upgradeContentDescriptors;
    }

    bool DelayedUpgradesEnabled() const { return _delayedUpgradesEnabled; }

    bool TownHallUpgradeEnabled() const { return _townHallUpgradeEnabled; }

    bool UpgradeLockEnabled() const { return _upgradeLockEnabled; }

    bool DisableUpgradeConstructions() const { return _disableUpgradeConstructions; }

    // The slot counts while slots are limited; 2147483647 otherwise.
    int InitialUpgradeSlotCount() const {
        return _enableUpgradeSlots ? _initialUpgradeSlotCount : INT_MAX;
    }

    int MaxUpgradeSlotCount() const { return _enableUpgradeSlots ? _maxUpgradeSlotCount : INT_MAX; }

    // The position of the type on the upgrade screen; -1 when it is not there.
    int UpgradeTypePosition(UpgradeType type) const;

    // The types an island offers: the default types, the first group that names the island
    // (for a distant island without a group of its own, the first group naming
    // "DistantIslands"), and the factory types among the loaded island's upgrade controls;
    // without duplicates, only types with a content descriptor, in content-descriptor order.
    // The factory types themselves without island groups or without a name.
    std::vector<UpgradeType> GetUpgradeTypes(std::string_view islandName) const;

    // The descriptor of the object `id` of the type, else the generic one; with `useOverride`
    // the overrides first (their generic entry only for an empty id). Null when none.
    const UpgradeEconomyDescriptor*
    GetUpgradeEconomyDescriptor(UpgradeType type, std::string_view id, bool useOverride) const;
    const UpgradeContentDescriptor* GetUpgradeContentDescriptor(UpgradeType type,
                                                                std::string_view id) const;

    // Build seconds of the level: overrides, then the main list, each the first descriptor valid
    // for (type, id), else for (type, no id); 0 when none applies.
    float GetUpgradeTime(UpgradeType type, std::string_view id, int level) const;

    // Whether the upgrade at `currentLevel` is locked, by which upgrades and up to which level.
    bool TryGetUpgradeLocks(UpgradeType type, std::string_view id, int currentLevel,
                            std::vector<LockedUpgradeType>& requiredUpgradeTypes,
                            int& requiredLevel) const;

    // Development check: logs, as one message, every type without a content or an economy
    // descriptor, then "Finished".
    void CheckUpgradeDescriptors() const;

    std::vector<UpgradeEconomyDescriptor>& EditUpgradeEconomyOverrides() {
        return _upgradeEconomyOverrideDescriptors;
    }

    const std::vector<UpgradeEconomyDescriptor>& UpgradeEconomyOverrides() const {
        return _upgradeEconomyOverrideDescriptors;
    }

    std::vector<DelayedUpgradeDescriptor>& EditDelayedUpgradeDescriptorOverrides() {
        return _delayedUpgradeDescriptorOverrides;
    }

    const std::vector<DelayedUpgradeDescriptor>& DelayedUpgradeDescriptorOverrides() const {
        return _delayedUpgradeDescriptorOverrides;
    }

    void SetDelayedUpgradesEnabled(bool value) { _delayedUpgradesEnabled = value; }

    // The public lists, which remote configuration and the island tools write.
    std::vector<UpgradeType> _islandDefaultUpgradeTypes;
    std::vector<SettingsRecords::IslandUpgradeTypesList> _islandUpgradeTypes;
    std::vector<CommonUpgradeLockDescriptor> _lockedUpgrades;

    template <class Self = UpgradeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_upgradesForVideoEnable", &Self::_upgradesForVideoEnable, kAuthored),
            Field("_upgradesForVideoMax", &Self::_upgradesForVideoMax, kAuthored),
            Field("_upgradeScreenMoneyAmount", &Self::_upgradeScreenMoneyAmount, kAuthored),
            Field("_upgradeScreenMoneyAmountMax", &Self::_upgradeScreenMoneyAmountMax, kAuthored),
            Field("_upgradeScreenMoneyTime", &Self::_upgradeScreenMoneyTime, kAuthored),
            Field("_upgradeScreenMoneyUseProgression", &Self::_upgradeScreenMoneyUseProgression,
                  kAuthored),
            Field("_upgradeScreenMoneyProgressionStep", &Self::_upgradeScreenMoneyProgressionStep,
                  kAuthored),
            Field("_upgradeScreenMoneyProgressionPeriod",
                  &Self::_upgradeScreenMoneyProgressionPeriod, kAuthored),
            Field("_newFactoryUpgradeMode", &Self::_newFactoryUpgradeMode, kAuthored),
            Field("_factoryAsTargetForUpgradeMission", &Self::_factoryAsTargetForUpgradeMission,
                  kAuthored),
            Field("_upgradeScreenTypes", &Self::_upgradeScreenTypes, kAuthored),
            Field("_upgradeFactoryTypes", &Self::_upgradeFactoryTypes, kAuthored),
            Field("_blacksmithUpgradeTypes", &Self::_blacksmithUpgradeTypes, kAuthored),
            Field("_bathyscapheUpgradeTypes", &Self::_bathyscapheUpgradeTypes, kAuthored),
            Field("_bathyscaphePlayerUpgradeTypes", &Self::_bathyscaphePlayerUpgradeTypes,
                  kAuthored),
            Field("_islandDefaultUpgradeTypes", &Self::_islandDefaultUpgradeTypes, kAuthored),
            Field("_islandUpgradeTypes", &Self::_islandUpgradeTypes, kAuthored),
            Field("_upgradeContentDescriptors", &Self::_upgradeContentDescriptors,
                  kAuthoredNotRemote),
            Field("_upgradeEconomyDescriptors", &Self::_upgradeEconomyDescriptors, kAuthored),
            Field("_upgradeEconomyOverrideDescriptors", &Self::_upgradeEconomyOverrideDescriptors,
                  kAuthored),
            Field("_delayedUpgradesEnabled", &Self::_delayedUpgradesEnabled, kAuthored),
            Field("_delayedUpgradeDescriptors", &Self::_delayedUpgradeDescriptors, kAuthored),
            Field("_delayedUpgradeDescriptorOverrides", &Self::_delayedUpgradeDescriptorOverrides,
                  kAuthored),
            Field("_townHallUpgradeEnabled", &Self::_townHallUpgradeEnabled, kAuthored),
            Field("_upgradeLockEnabled", &Self::_upgradeLockEnabled, kAuthored),
            Field("_townHallUpgradeLockDescriptor", &Self::_townHallUpgradeLockDescriptor,
                  kAuthored),
            Field("_lockedUpgrades", &Self::_lockedUpgrades, kAuthored),
            Field("_enableUpgradeSlots", &Self::_enableUpgradeSlots, kAuthored),
            Field("_initialUpgradeSlotCount", &Self::_initialUpgradeSlotCount, kAuthored),
            Field("_maxUpgradeSlotCount", &Self::_maxUpgradeSlotCount, kAuthored),
            Field("_disableUpgradeConstructions", &Self::_disableUpgradeConstructions, kAuthored),
        };
    }

private:
    bool _upgradesForVideoEnable = false;
    int _upgradesForVideoMax = 500;
    int _upgradeScreenMoneyAmount = 100;
    int _upgradeScreenMoneyAmountMax = 1000000;
    int _upgradeScreenMoneyTime = 60;
    bool _upgradeScreenMoneyUseProgression = true;
    int _upgradeScreenMoneyProgressionStep = 10;
    int _upgradeScreenMoneyProgressionPeriod = 10;
    bool _newFactoryUpgradeMode = false;
    bool _factoryAsTargetForUpgradeMission = true;
    std::vector<UpgradeType> _upgradeScreenTypes;
    std::vector<UpgradeType> _upgradeFactoryTypes;
    std::vector<UpgradeType> _blacksmithUpgradeTypes;
    std::vector<UpgradeType> _bathyscapheUpgradeTypes;
    std::vector<UpgradeType> _bathyscaphePlayerUpgradeTypes;
    std::vector<UpgradeContentDescriptor> _upgradeContentDescriptors;
    std::vector<UpgradeEconomyDescriptor> _upgradeEconomyDescriptors;
    std::vector<UpgradeEconomyDescriptor> _upgradeEconomyOverrideDescriptors;
    bool _delayedUpgradesEnabled = false;
    std::vector<DelayedUpgradeDescriptor> _delayedUpgradeDescriptors;
    std::vector<DelayedUpgradeDescriptor> _delayedUpgradeDescriptorOverrides;
    bool _townHallUpgradeEnabled = true;
    bool _upgradeLockEnabled = true;
    TownHallUpgradeLockDescriptor _townHallUpgradeLockDescriptor;
    bool _enableUpgradeSlots = false;
    int _initialUpgradeSlotCount = 1;
    int _maxUpgradeSlotCount = 2;
    bool _disableUpgradeConstructions = false;
};

RUNTIME_TYPE_NAME(UpgradeSettings, "Game.UpgradeSettings");

// The section's conversions compile once, in upgrade_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeSettings);

}  // namespace Game
