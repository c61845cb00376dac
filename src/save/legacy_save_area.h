/*
 * Keeps each older member in an optional, so that "not in the document" and "there but empty"
 * remain different states. Fields() ties the document's keys to these optionals for reading and
 * writing. Migrations read through the Legacy getters, which turn a missing member into an empty
 * or default value, then empty what they have consumed through the Clear methods. GameSaveData
 * takes all of this in as one of its record parts.
 */
#pragma once

// The members of older documents that only the data-version migrations read: the upgrade levels,
// items, tutorials, factory levels, worker links, the backpack skin and the premium flag lists of
// earlier layouts. Each is read as it was stored and written back with what it holds; a member
// the document did not have stays out of the document.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"
#include "save/tolerant_enum_collections.h"
#include "save/upgrade_level_container.h"
#include "settings/resource_collector_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

// The backpack skins of older saves, by their stored numbers.
enum class BackpackType : std::int32_t {
    Default = 0,
    Aqualang = 1,
    Unicorn = 2,
    Chacker = 3,
    Forester = 4,
    Heart = 5,
    Hipster = 6,
    MadMax = 7,
    NASA = 8,
    Panda = 9,
    Tourist = 10,
    Avacado = 11,
    Fox = 12,
    Kitty = 13,
    Kitty_02 = 14,
    Modern = 15,
    Shark = 16,
    // Listed as a member in the .cc file too, so 17 is a named value although it is not a skin.
    Count = 17,
};

RUNTIME_TYPE_NAME(BackpackType, "Game.BackpackType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BackpackType);

class LegacySaveArea {
public:
    using UpgradeLevels = TolerantEnumMap<UpgradeType, std::int32_t>;
    using Counts = Runtime::OrderedMap<std::string, std::int32_t>;
    using Ids = Runtime::OrderedSet<std::string>;
    using FactoryLevels = Runtime::OrderedMap<std::string, std::shared_ptr<UpgradeLevelContainer>>;
    using HouseLinks = Runtime::OrderedMap<std::string, ResourceCollectorContainer>;
    using Workers = TolerantEnumMap<AIResourceCollectorType, std::int32_t>;

    // What the document held; empty when it did not hold the member.
    const UpgradeLevels& LegacyUpgradeLevels() const { return OrEmpty(_upgradeLevels); }

    const Counts& LegacyCollectedItems() const { return OrEmpty(_collectedItems); }

    const TolerantEnumMap<EquipmentItemType, std::string>& LegacyEquippedItems() const {
        return OrEmpty(_equippedItems);
    }

    // A document without a skin and one that stored Default both give Default here; the difference
    // shows only when the save is written.
    BackpackType LegacyPlayerCharacterBackpack() const {
        return _playerCharacterBackpack.value_or(BackpackType::Default);
    }

    std::int32_t LegacyPlayerBackpackGetSkinCount() const {
        return _playerBackpackGetSkinCount.value_or(0);
    }

    const Ids& LegacyCompletedTutorials() const { return OrEmpty(_completedTutorials); }

    const Ids& LegacyTrackedTutorials() const { return OrEmpty(_trackedTutorials); }

    const Counts& LegacyTutorialStates() const { return OrEmpty(_tutorialStates); }

    const Counts& LegacyTutorialAdditionalStates() const {
        return OrEmpty(_tutorialAdditionalStates);
    }

    // The map is const but its containers are shared pointers, so a change made through one of
    // them changes this save's data.
    const FactoryLevels& LegacyDedicatedFactoryLevels() const {
        return OrEmpty(_dedicatedFactoryLevelContainers);
    }

    const HouseLinks& LegacyCollectorToHouseLinks() const {
        return OrEmpty(_resourceCollectorToHouseLinks);
    }

    const Workers& LegacySettlementWorkers() const { return OrEmpty(_settlementWorkers); }

    const std::vector<std::string>& LegacyUnlockedPremiumColors() const {
        return OrEmpty(_unlockedPremiumColors);
    }

    const std::vector<std::string>& LegacyUnlockedPremiumEmblems() const {
        return OrEmpty(_unlockedPremiumEmblems);
    }

    const std::vector<std::string>& LegacyUnlockedPremiumPatterns() const {
        return OrEmpty(_unlockedPremiumPatterns);
    }

    // The changes the migrations make: a consumed member is emptied (and written empty), a
    // member the document did not hold stays out of it.
    void SetLegacyUpgradeLevel(UpgradeType type, std::int32_t level) {
        // Unlike the Clear methods, this creates the map when the document had none, and the
        // member is written from then on.
        if (!_upgradeLevels) {
            _upgradeLevels.emplace();
        }
        _upgradeLevels->insert_or_assign(type, level);
    }

    // Removing the last level leaves an empty map, not a missing member. LegacyUpgradeLevels()
    // returns a reference to this same map, so a loop over it must not call this and then go on
    // with the erased entry.
    void RemoveLegacyUpgradeLevel(UpgradeType type) {
        if (_upgradeLevels) {
            _upgradeLevels->erase(type);
        }
    }

    // The four tutorial members are emptied together, so no tracked id or state outlives the
    // completed list it belongs with.
    void ClearLegacyTutorials() {
        ClearIfHeld(_completedTutorials);
        ClearIfHeld(_trackedTutorials);
        ClearIfHeld(_tutorialStates);
        ClearIfHeld(_tutorialAdditionalStates);
    }

    void ClearLegacyDedicatedFactoryLevels() { ClearIfHeld(_dedicatedFactoryLevelContainers); }

    void ClearLegacySettlementWorkers() { ClearIfHeld(_settlementWorkers); }

    void ClearLegacyCollectorToHouseLinks() { ClearIfHeld(_resourceCollectorToHouseLinks); }

    // Self is a template parameter so that the member pointers are resolved only when the function
    // is instantiated, and a class joining this part can be passed in place of the default.
    template <class Self = LegacySaveArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        // The strings are the keys in stored documents, so renaming one would lose the data saved
        // under it. kIgnoreNull is on every field and keeps an empty optional out of the written
        // document.
        return std::tuple{
            Field("_upgradeLevels", &Self::_upgradeLevels, kIgnoreNull),
            Field("_collectedItems", &Self::_collectedItems, kIgnoreNull),
            Field("_equippedItems", &Self::_equippedItems, kIgnoreNull),
            Field("_newCollectedItems", &Self::_newCollectedItems, kIgnoreNull),
            Field("_upgradedItems", &Self::_upgradedItems, kIgnoreNull),
            Field("_playerCharacterBackpack", &Self::_playerCharacterBackpack, kIgnoreNull),
            Field("_playerBackpackGetSkinCount", &Self::_playerBackpackGetSkinCount, kIgnoreNull),
            Field("_completedTutorials", &Self::_completedTutorials, kIgnoreNull),
            Field("_trackedTutorials", &Self::_trackedTutorials, kIgnoreNull),
            Field("_tutorialStates", &Self::_tutorialStates, kIgnoreNull),
            Field("_tutorialAdditionalStates", &Self::_tutorialAdditionalStates, kIgnoreNull),
            Field("_dedicatedFactoryLevelContainers", &Self::_dedicatedFactoryLevelContainers,
                  kIgnoreNull),
            Field("_resourceCollectorToHouseLinks", &Self::_resourceCollectorToHouseLinks,
                  kIgnoreNull),
            Field("_settlementWorkers", &Self::_settlementWorkers, kIgnoreNull),
            Field("_unlockedPremiumColors", &Self::_unlockedPremiumColors, kIgnoreNull),
            Field("_unlockedPremiumEmblems", &Self::_unlockedPremiumEmblems, kIgnoreNull),
            Field("_unlockedPremiumPatterns", &Self::_unlockedPremiumPatterns, kIgnoreNull),
        };
    }

private:
    // Returns a reference in both cases. The fallback is a static, one for each type, so it
    // outlives the call; a reference to a held member shows later changes to that member.
    template <class T>
    static const T& OrEmpty(const std::optional<T>& member) {
        static const T kEmpty;
        return member ? *member : kEmpty;
    }

    // Calls clear() on the value and not reset() on the optional: a held {"a": 1} becomes {} and
    // is still written, while a member that was never held stays out.
    template <class T>
    static void ClearIfHeld(std::optional<T>& member) {
        if (member) {
            member->clear();
        }
    }

    // An empty optional means the document had no such member; an optional holding an empty
    // container means it had one.
    std::optional<UpgradeLevels> _upgradeLevels;
    std::optional<Counts> _collectedItems;
    std::optional<TolerantEnumMap<EquipmentItemType, std::string>> _equippedItems;
    // This member and _upgradedItems have no getter or setter; they are only carried from the
    // document read to the document written.
    std::optional<Counts> _newCollectedItems;
    std::optional<Runtime::OrderedMap<std::string, ItemRarity>> _upgradedItems;
    std::optional<BackpackType> _playerCharacterBackpack;
    std::optional<std::int32_t> _playerBackpackGetSkinCount;
    std::optional<Ids> _completedTutorials;
    std::optional<Ids> _trackedTutorials;
    std::optional<Counts> _tutorialStates;
    std::optional<Counts> _tutorialAdditionalStates;
    std::optional<FactoryLevels> _dedicatedFactoryLevelContainers;
    std::optional<HouseLinks> _resourceCollectorToHouseLinks;
    std::optional<Workers> _settlementWorkers;
    std::optional<std::vector<std::string>> _unlockedPremiumColors;
    std::optional<std::vector<std::string>> _unlockedPremiumEmblems;
    std::optional<std::vector<std::string>> _unlockedPremiumPatterns;
};

// Compiled in legacy_save_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(LegacySaveArea);

}  // namespace Game
