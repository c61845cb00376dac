#pragma once

// The members of older documents that only the data-version migrations read: the upgrade levels,
// items, tutorials, factory levels, worker links and premium flag lists of earlier layouts. They
// are kept as they were read and written back unchanged (left out while they hold nothing).

#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/raw_value.h"

namespace Game {

class LegacySaveArea {
public:
    static constexpr auto Fields() {
        using Self = LegacySaveArea;
        using Runtime::Field, Runtime::kIgnoreNull;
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
    Runtime::RawValue _upgradeLevels;
    Runtime::RawValue _collectedItems;
    Runtime::RawValue _equippedItems;
    Runtime::RawValue _newCollectedItems;
    Runtime::RawValue _upgradedItems;
    Runtime::RawValue _playerCharacterBackpack;
    Runtime::RawValue _playerBackpackGetSkinCount;
    Runtime::RawValue _completedTutorials;
    Runtime::RawValue _trackedTutorials;
    Runtime::RawValue _tutorialStates;
    Runtime::RawValue _tutorialAdditionalStates;
    Runtime::RawValue _dedicatedFactoryLevelContainers;
    Runtime::RawValue _resourceCollectorToHouseLinks;
    Runtime::RawValue _settlementWorkers;
    Runtime::RawValue _unlockedPremiumColors;
    Runtime::RawValue _unlockedPremiumEmblems;
    Runtime::RawValue _unlockedPremiumPatterns;
};

// Compiled in legacy_save_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(LegacySaveArea);

}  // namespace Game
