#pragma once

// Ready-made answers for analytics and for other areas: the counters of item upgrades and of
// items from drops and from the shop, the special-mine level lookups, the equipped items as
// analytics maps, and the JSON contexts of dungeon, failed-dungeon and item-upgrade events.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/resource_type.h"
#include "save/dungeon_selection_analytics_data.h"

namespace Game {

enum class EnemyLevelMode : std::int32_t;

class ResourceLevelContainer;

// The special-mine upgrades.
enum class UpgradeMineType : std::int32_t {
    None = -1,
    Production = 0,
    Speed = 1,
    Capacity = 2,
    Count = 3,
};
RUNTIME_TYPE_NAME(UpgradeMineType, "Game.UpgradeMineType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(UpgradeMineType);

class AnalyticsContextsArea {
public:
    void TrackEquipmentUpgrade() { ++_equipmentUpgrades; }

    void TrackEquipmentDrop() { ++_equipmentFromDrop; }

    void TrackEquipmentBought() { ++_equipmentFromShop; }

    // The special mines' production, speed or capacity levels; null for any other type.
    ResourceLevelContainer* GetSpecialMineUpgradeLevelContainer(UpgradeMineType type);

    // The resource's level index + 1 in the container of `upgradeType`; -1 without one.
    std::int32_t GetUpgradeLevel(ResourceType resourceType, UpgradeMineType upgradeType);

    // Lower-cased kind name of each equipped slot to its item's clamped level or its id; slots
    // whose item is missing are left out.
    Runtime::OrderedMap<std::string, int> GetEquipmentLevelMap() const;
    Runtime::OrderedMap<std::string, std::string> GetEquipmentTypeMap() const;

    // The JSON contexts of analytics events. "kills" and "time" only with a completion time
    // above 0; the power block only while the gameplay values and the settings exist.
    std::string GetDungeonContext(const std::string& dungeonName, int totalMonsters,
                                  int monstersKilled, int completionTime);
    std::string GetDungeonFailedContext(const std::string& dungeonName, int totalMonsters,
                                        int monstersKilled, int completionTime, int wave);
    std::string GetItemUpgradeContext(const EquipmentItem& upgradedItem);
    // The shared dungeon part, then the raid's iteration and kind, potions and glyphs held,
    // potions used, revives, the selection's data, the selection switch and the boss (only
    // when named).
    std::string GetRaidDungeonContext(const std::string& dungeonName, EnemyLevelMode enemyLevelMode,
                                      const DungeonSelectionAnalyticsData& selectionData,
                                      int healthPotionsUsed, int reviveCount, int monstersKilled,
                                      int completionTime, const std::string& boss);

    template <class Self = AnalyticsContextsArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_equipmentUpgrades", &Self::_equipmentUpgrades),
                          Field("_equipmentFromDrop", &Self::_equipmentFromDrop),
                          Field("_equipmentFromShop", &Self::_equipmentFromShop)};
    }

private:
    std::int32_t _equipmentUpgrades = 0;
    std::int32_t _equipmentFromDrop = 0;
    std::int32_t _equipmentFromShop = 0;
};

// Compiled in analytics_contexts_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(AnalyticsContextsArea);

}  // namespace Game
