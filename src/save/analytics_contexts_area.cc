/*
 * Turns the state of the owning save into JSON strings for analytics events and answers a few
 * lookups on mines and equipment. The area is a part of GameSaveData and reaches the rest of the
 * save through OwningSave; only the three equipment counters are its own. The dungeon and raid
 * contexts begin with the shared DungeonContext and then append their own keys, while the item
 * upgrade context is built separately. The JSON type keeps insertion order, so the order of the
 * assignments is the order of the keys in the output.
 */
#include "save/analytics_contexts_area.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "settings/arena_settings.h"
#include "settings/boost.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"

namespace Game {

RUNTIME_RECORD_PART(AnalyticsContextsArea)

namespace {

std::string LowerName(EquipmentItemType kind) {
    return Runtime::CultureInfo::InvariantCulture()->ToLower(Runtime::EnumName(kind));
}

// Every equipped slot with its item, in slot order; slots whose item is missing are skipped.
template <class Visit>
void ForEachEquipped(const GameSaveData& save, Visit visit) {
    // A slot stores only the key of its item; the item itself is looked up in the inventory.
    for (const auto& [kind, key] : save.GetEquippedItems()) {
        if (auto item = save.GetItemFromInventory(key)) {
            visit(kind, *item);
        }
    }
}

template <class Map>
nlohmann::ordered_json ContextsJson(const Map& map) {
    // Starts as an object because a default JSON value is null: an empty map must come out as {}.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) {
        json[key] = value;
    }
    return json;
}

}  // namespace

// The result points into the owning save, so a change made through it changes the save, and the
// caller must not delete it. None, Count and values outside the enum all end in the default
// branch.
ResourceLevelContainer*
AnalyticsContextsArea::GetSpecialMineUpgradeLevelContainer(UpgradeMineType type) {
    GameSaveData& save = OwningSave(*this);
    switch (type) {
    case UpgradeMineType::Production:
        return &save.SpecialMineProduction();
    case UpgradeMineType::Speed:
        return &save.SpecialMineSpeed();
    case UpgradeMineType::Capacity:
        return &save.SpecialMineCapacity();
    default:
        return nullptr;
    }
}

std::int32_t AnalyticsContextsArea::GetUpgradeLevel(ResourceType resourceType,
                                                    UpgradeMineType upgradeType) {
    const ResourceLevelContainer* container = GetSpecialMineUpgradeLevelContainer(upgradeType);
    // Index 0 reads as level 1 and index 2 as level 3, so -1 stays distinct from the level of a
    // mine that has not been upgraded.
    return container == nullptr ? -1 : container->GetLevelIndex(resourceType) + 1;
}

Runtime::OrderedMap<std::string, int> AnalyticsContextsArea::GetEquipmentLevelMap() const {
    Runtime::OrderedMap<std::string, int> levels;
    // Item levels are worked out from the inventory settings, so the settings must be ready before
    // this is called; DungeonContext checks that first.
    const auto& inventory = GameSettings::Get().InventorySettingsData();
    ForEachEquipped(OwningSave(*this), [&](EquipmentItemType kind, const EquipmentItem& item) {
        levels.insert_or_assign(LowerName(kind), inventory.GetItemLevel(item));
    });
    return levels;
}

// Uses the same walk as GetEquipmentLevelMap, so for an unchanged save both maps have the same
// keys in the same order and can be matched slot by slot.
Runtime::OrderedMap<std::string, std::string> AnalyticsContextsArea::GetEquipmentTypeMap() const {
    Runtime::OrderedMap<std::string, std::string> ids;
    ForEachEquipped(OwningSave(*this), [&](EquipmentItemType kind, const EquipmentItem& item) {
        ids.insert_or_assign(LowerName(kind), item.Id());
    });
    return ids;
}

namespace {

// The part every dungeon context shares.
nlohmann::ordered_json DungeonContext(AnalyticsContextsArea& area, GameSaveData& save,
                                      const std::string& dungeonName, int monstersKilled,
                                      int completionTime) {
    nlohmann::ordered_json context = nlohmann::ordered_json::object();
    context["enter_location"] = save.LastIslandLocation();
    std::optional<GameplayPowerValues> power = GameSaveServices::Current().GameplayPower();
    // The block is written whole or not at all, so absent power values are not reported as zeros.
    // The check on the settings also covers GetEquipmentLevelMap below, which reads them.
    if (power && GameSettings::IsReady()) {
        using Boost = GameSettings::Boost;
        context["power_level"] = save.PlayerXPLevel();
        // The casts cut off the fraction instead of rounding: 120.9 is sent as 120 and 15.5 as 15.
        context["health"] = static_cast<int>(power->health);
        context["attack"] = static_cast<int>(power->attackPower);
        // Recovery and critical chance are sent as formatted text, not as numbers. A chance of
        // 0.25 gives "0.25", while a recovery of 0.005 comes out as an empty string.
        context["recovery"] = Boost::FormatAdditionalValue(power->healthRestore, StatType::None);
        context["crit_chance"] =
            Boost::FormatAdditionalValue(power->criticalChance, StatType::None);
        context["passage"] = save.GetDungeonCompletedStat(dungeonName);
        // Monsters are reported one level below the player, so a player of level 1 gives 0.
        context["monsters_level"] = save.PlayerXPLevel() - 1;
        context["equipment_levels"] = ContextsJson(area.GetEquipmentLevelMap());
        context["equipment_type"] = ContextsJson(area.GetEquipmentTypeMap());
    }
    // Kills depend on the time as well: with a time of 0, seven kills are left out, so a context
    // without "kills" does not mean that nothing was killed.
    if (completionTime > 0) {
        context["kills"] = monstersKilled;
        context["time"] = completionTime;
    }
    return context;
}

}  // namespace

std::string AnalyticsContextsArea::GetDungeonContext(const std::string& dungeonName,
                                                     int totalMonsters, int monstersKilled,
                                                     int completionTime) {
    nlohmann::ordered_json context =
        DungeonContext(*this, OwningSave(*this), dungeonName, monstersKilled, completionTime);
    context["monsters_available"] = totalMonsters;
    return context.dump();
}

std::string AnalyticsContextsArea::GetDungeonFailedContext(const std::string& dungeonName,
                                                           int totalMonsters, int monstersKilled,
                                                           int completionTime, int wave) {
    nlohmann::ordered_json context =
        DungeonContext(*this, OwningSave(*this), dungeonName, monstersKilled, completionTime);
    // Written before "monsters_available", which stays the last key as in GetDungeonContext.
    context["Wave"] = wave;
    context["monsters_available"] = totalMonsters;
    return context.dump();
}

std::string AnalyticsContextsArea::GetRaidDungeonContext(
    const std::string& dungeonName, EnemyLevelMode enemyLevelMode,
    const DungeonSelectionAnalyticsData& selectionData, int healthPotionsUsed, int reviveCount,
    int monstersKilled, int completionTime, const std::string& boss) {
    GameSaveData& save = OwningSave(*this);
    nlohmann::ordered_json context =
        DungeonContext(*this, save, dungeonName, monstersKilled, completionTime);
    // Only SpecialRaid counts as special; every other mode is reported as a common raid with the
    // common arena's level index.
    const bool special = enemyLevelMode == EnemyLevelMode::SpecialRaid;
    // The index is sent as stored, without the + 1 that the item upgrade context adds to its
    // level, so a fresh save reports 0.
    context["raid_iteration"] = special ? save.SpecialArenaLevelIndex() : save.ArenaLevelIndex();
    context["raid_type"] = special ? "special_raid" : "common_raid";
    const std::string player(PlayerStorage::kPlayerStorageId);
    // These three are the amounts held at the moment of the call, potions from the player's
    // storage and glyphs from the arena's. Potions used during the raid come in as a parameter.
    context["health_poitons"] = save.GetResource(player, ResourceType::HealthPotion);
    context["common_glyphs"] = save.GetResource("ArenaStorage", ResourceType::GlyphCommon);
    context["legendary_glyphs"] = save.GetResource("ArenaStorage", ResourceType::GlyphSpecial);
    context["health_potions_used"] = healthPotionsUsed;
    context["revive_count"] = reviveCount;
    context["skip"] = selectionData.Skip;
    context["skip_time"] = selectionData.SkipTime;
    context["skip_price"] = selectionData.SkipPrice;
    context["raid_id"] = dungeonName;
    context["random"] = selectionData.IsRandom;
    context["raid_mission"] = selectionData.ActiveHubMission;
    context["raid_quest"] = selectionData.ActiveHubQuest;
    context["raid_quest_sequence"] = selectionData.ActiveHubQuestSequence;
    // Read outside the check in DungeonContext, so a raid context needs the settings even when the
    // power block is left out.
    context["is_select_dungeon_enable"] =
        GameSettings::Get().GetArenaSettings().IsDungeonSelectionAvailable();
    if (!boss.empty()) {
        context["boss_name"] = boss;
    }
    return context.dump();
}

std::string AnalyticsContextsArea::GetItemUpgradeContext(const EquipmentItem& upgradedItem) {
    GameSaveData& save = OwningSave(*this);
    nlohmann::ordered_json context = nlohmann::ordered_json::object();
    // The category is looked up in the settings by item id, while the rarity is taken from the
    // item.
    context["item_category"] =
        Runtime::EnumName(GameSettings::Get().GetEquipmentType(upgradedItem.Id()));
    context["item_rarity"] = Runtime::EnumName(upgradedItem.Rarity());
    // The counter is only read here, so the current upgrade is included only if
    // TrackEquipmentUpgrade ran before this call.
    context["upgrades_count"] = _equipmentUpgrades;
    context["level"] = save.LevelIndex() + 1;
    for (auto [key, gem] : {std::pair{"crystals_mine_level", ResourceType::Crystal},
                            std::pair{"ruby_mine_level", ResourceType::Ruby},
                            std::pair{"emerald_mine_level", ResourceType::Emerald},
                            std::pair{"sapphire_mine_level", ResourceType::Sapphire}}) {
        // Adds the raw level indexes of the three upgrades. Ruby at production 2, speed 0 and
        // capacity 1 gives 3, and an untouched mine gives 0.
        context[key] = save.SpecialMineProduction().GetLevelIndex(gem)
                       + save.SpecialMineSpeed().GetLevelIndex(gem)
                       + save.SpecialMineCapacity().GetLevelIndex(gem);
    }
    // Counts completions, not different dungeons: one dungeon completed twice adds 2.
    int dungeons = 0;
    for (const auto& [name, count] : save.CompletedDungeons()) {
        dungeons += count;
    }
    context["dungeons_completed"] = dungeons;
    context["items_from_drop"] = _equipmentFromDrop;
    context["items_from_shop"] = _equipmentFromShop;
    context["iaps_count"] = save.TotalSuccessfulIAPs();
    return context.dump();
}

RUNTIME_ENUM_MEMBERS(UpgradeMineType, None, Production, Speed, Capacity, Count)

}  // namespace Game
