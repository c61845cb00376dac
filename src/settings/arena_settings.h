#pragma once

// Generated arenas and raids (dungeons): the rewards of a finished raid by glyph count, the bonus
// loot, the spheres and their merge counts, the arena score per enemy class, the arena levels,
// the dungeon lock timer and its skip price, room layouts and their difficulty, the enemy sets
// and classes the cave generator fills rooms with, boss companions, the waves of special raids,
// the health-potion and orb-shard shops, sphere rebirth, the ability demo and the hero raids.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "extensions/core/min_max.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/manaded_random_data.h"
#include "resources/resource_pairs.h"
#include "resources/resource_price.h"
#include "resources/resource_set.h"
#include "settings/cave_enemy_records.h"
#include "settings/enemy_level_mode.h"
#include "settings/game_settings_fwd.h"
#include "settings/player_character_types.h"
#include "settings/random_by_weight.h"

namespace Game {

enum class CaveChunkType : std::int32_t {
    Empty = 0,
    Room4x4 = 1,
    Entering = 2,
    Exit = 3,
    HorizontalCorridor = 4,
    VerticalCorridor = 5,
    Dealer = 6,
    Room6x4 = 7,
    Room6x6 = 8,
    Count = 9,
};
RUNTIME_TYPE_NAME(CaveChunkType, "Game.CaveChunkType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CaveChunkType);

enum class CaveChunkDirection : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};
RUNTIME_TYPE_NAME(CaveChunkDirection, "Game.CaveChunkDirection");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CaveChunkDirection);

// What a finished raid gives: one sphere kind per sphere, dust and runes. Made at run time.
class SettingsRecords::ArenaReward {
public:
    ArenaReward() = default;

    ArenaReward(std::vector<ResourceType> spheres, int dustCount, int runeCount)
        : _spheres(std::move(spheres))
        , _dustCount(dustCount)
        , _runeCount(runeCount) {}

    const std::vector<ResourceType>& Spheres() const { return _spheres; }

    int DustCount() const { return _dustCount; }

    int RuneCount() const { return _runeCount; }

    bool IsEmpty() const { return _spheres.empty() && _dustCount == 0 && _runeCount == 0; }

    // Appends the other reward's spheres and adds its dust and runes.
    void Add(const ArenaReward& reward);

private:
    std::vector<ResourceType> _spheres;
    int _dustCount = 0;
    int _runeCount = 0;
};

// The ranges a raid reward is drawn from.
class SettingsRecords::ArenaRewardSetup {
public:
    const Tarn::MinMaxInt& SphereCount() const { return _sphereCount; }

    const Tarn::MinMaxInt& DustCount() const { return _dustCount; }

    const Tarn::MinMaxInt& RuneCount() const { return _runeCount; }

    // Dust, runes and the sphere count drawn in that order, each within its range (both ends
    // included); then each sphere's kind: the save's next sphere drop while a save is loaded,
    // else a pick by weight from the sphere drop table with `random`. An empty drop table gives
    // no spheres, with a warning.
    ArenaReward GenerateReward(RandomSource& random = Helpers::SharedRandom()) const;

    // The type at which the running sum of the values reaches a draw from 0 to their sum (both
    // ends included); the last type when rounding leaves the draw above every sum; OrbUncommon
    // for no pairs.
    static ResourceType SelectFrom(std::span<const ResourceFloatPair> weights);

    template <class Self = ArenaRewardSetup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_sphereCount", &Self::_sphereCount, kAuthored),
                          Field("_dustCount", &Self::_dustCount, kAuthored),
                          Field("_runeCount", &Self::_runeCount, kAuthored)};
    }

private:
    Tarn::MinMaxInt _sphereCount;
    Tarn::MinMaxInt _dustCount;
    Tarn::MinMaxInt _runeCount;
};

// A resource and the range of its amount.
class SettingsRecords::LootData {
public:
    Game::ResourceType Resource() const { return _resource; }

    const Tarn::MinMaxInt& Count() const { return _count; }

    // A draw within Count, both ends included.
    int RandomCount() const { return _count.GetRandomBetween(); }

    template <class Self = LootData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resource", &Self::_resource, kAuthored),
                          Field("_count", &Self::_count, kAuthored)};
    }

private:
    Game::ResourceType _resource = Game::ResourceType::Money;
    Tarn::MinMaxInt _count;
};

// A lucky extra: loot with the chance (0 to 1) that it joins.
class SettingsRecords::OddsLootData : public SettingsRecords::LootData {
public:
    float Chance() const { return _chance; }

    template <class Self = OddsLootData>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<LootData, Self>(),
                              std::tuple{Runtime::Field("_chance", &Self::_chance, kAuthored)});
    }

private:
    float _chance = 0;
};

// The bonus loot: what is always given and the queue of lucky extras.
class SettingsRecords::LootSetup {
public:
    const std::vector<LootData>& Resources() const { return _resources; }

    const std::vector<OddsLootData>& ResourcesQueue() const { return _resourcesQueue; }

    // The resource of every queue entry, in order.
    std::vector<ResourceType> LuckyResources() const;

    bool IsLootExists() const { return !_resources.empty() || !_resourcesQueue.empty(); }

    // The fixed loot with at most one lucky extra in front: the first queue entry while the
    // save's bonus-loot flag is not set (which it then sets), else the first entry whose draw
    // from 0 to 1 is not above its chance.
    std::vector<LootData> GetLootData() const;

    template <class Self = LootSetup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resources", &Self::_resources, kAuthored),
                          Field("_resourcesQueue", &Self::_resourcesQueue, kAuthored)};
    }

private:
    std::vector<LootData> _resources;
    std::vector<OddsLootData> _resourcesQueue;
};

class SettingsRecords::ArenaLevel {
public:
    const std::string& SceneName() const { return _sceneName; }

    const std::string& LocalizationKey() const { return _localizationKey; }

    const std::string& SettingPreview() const { return _settingPreview; }

    template <class Self = ArenaLevel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_sceneName", &Self::_sceneName, kAuthored),
                          Field("_localizationKey", &Self::_localizationKey, kAuthored),
                          Field("_settingPreview", &Self::_settingPreview, kAuthored)};
    }

private:
    std::string _sceneName;
    std::string _localizationKey;
    std::string _settingPreview;
};

// A room layout: the rooms and the way from room to room.
class SettingsRecords::ArenaRoomSet {
public:
    const std::vector<CaveChunkDirection>& Way() const { return _way; }

    const std::vector<CaveChunkType>& Rooms() const { return _rooms; }

    template <class Self = ArenaRoomSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_way", &Self::_way, kAuthored),
                          Field("_rooms", &Self::_rooms, kAuthored)};
    }

private:
    std::vector<CaveChunkDirection> _way;
    std::vector<CaveChunkType> _rooms;
};

// The difficulty of a chunk type per tier (index = tier - 1).
struct SettingsRecords::ChunkDifficulty {
    CaveChunkType Type = CaveChunkType::Empty;
    std::vector<int> Difficulties;

    // The difficulty of the tier kept to the list; 0, with a warning, for an empty list.
    int GetDifficulty(int tier) const;

    template <class Self = ChunkDifficulty>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::Type, kAuthored),
                          Field("_difficulties", &Self::Difficulties, kAuthored)};
    }
};

// An entry of a sphere table: a managed random entry and the sphere kind it gives.
struct SettingsRecords::SphereChanceData : ManadedRandomData {
    ResourceType resourceType = ResourceType::Money;

    template <class Self = SphereChanceData>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<ManadedRandomData, Self>(),
            std::tuple{Runtime::Field("resourceType", &Self::resourceType, kAuthored)});
    }
};

// The price of skipping a dungeon's lock.
class SettingsRecords::SkipTimePriceConfig {
public:
    int PricePerTimeStep() const { return _pricePerTimeStep; }

    int PriceTimeStep() const { return _priceTimeStep; }

    Game::ResourceType ResourceType() const { return _resourceType; }

    const std::vector<int>& ManualTimeProgression() const { return _manualTimeProgression; }

    int MaxSkipCooldownPrice() const { return _maxSkipCooldownPrice; }

    template <class Self = SkipTimePriceConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_pricePerTimeStep", &Self::_pricePerTimeStep, kAuthored),
                          Field("_priceTimeStep", &Self::_priceTimeStep, kAuthored),
                          Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_manualTimeProgression", &Self::_manualTimeProgression, kAuthored),
                          Field("_maxSkipCooldownPrice", &Self::_maxSkipCooldownPrice, kAuthored)};
    }

private:
    int _pricePerTimeStep = 0;
    int _priceTimeStep = 0;
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    std::vector<int> _manualTimeProgression;
    int _maxSkipCooldownPrice = 0;
};

// The lock timer a dungeon gets after a visit (seconds) and the price of skipping it.
class SettingsRecords::ArenaSkipTimeSettings {
public:
    int StartCooldown() const { return _startCooldown; }

    int CooldownIncrement() const { return _cooldownIncrement; }

    int MaxSteps() const { return _maxSteps; }

    const Game::SettingsRecords::SkipTimePriceConfig& SkipTimePriceConfig() const {
        return _skipTimePriceConfig;
    }

    int PricePerTimeStep() const { return _skipTimePriceConfig.PricePerTimeStep(); }

    int PriceTimeStep() const { return _skipTimePriceConfig.PriceTimeStep(); }

    Game::ResourceType ResourceType() const { return _skipTimePriceConfig.ResourceType(); }

    const std::vector<int>& ManualTimeProgression() const {
        return _skipTimePriceConfig.ManualTimeProgression();
    }

    int MaxSkipCooldownPrice() const { return _skipTimePriceConfig.MaxSkipCooldownPrice(); }

    // The interval after the visit: the start cooldown for a visit count of 1 or less; then,
    // with n = visitCount - 1, the start cooldown plus the increment times min(n, MaxSteps), or,
    // with a manual progression, its entry at n kept to the list.
    int GetCooldown(int visitCount) const;

    // The price of skipping `remainingSeconds` of the lock, paid in ResourceType: whole time
    // steps times the price per step, at most the maximum price; without a time step, the price
    // per step times MaxSteps, at least 1.
    int GetSkipPrice(double remainingSeconds) const;

    template <class Self = ArenaSkipTimeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_startCooldown", &Self::_startCooldown, kAuthored),
                          Field("_cooldownIncrement", &Self::_cooldownIncrement, kAuthored),
                          Field("_maxSteps", &Self::_maxSteps, kAuthored),
                          Field("_skipTimePriceConfig", &Self::_skipTimePriceConfig, kAuthored)};
    }

private:
    int _startCooldown = 0;
    int _cooldownIncrement = 0;
    int _maxSteps = 0;
    Game::SettingsRecords::SkipTimePriceConfig _skipTimePriceConfig;
};

class SettingsRecords::ArenaSettings {
public:
    const ArenaRewardSetup& DefaultArenaReward() const { return _defaultArenaReward; }

    const ArenaRewardSetup& BaseGlyphArenaReward() const { return _baseGlyphArenaReward; }

    const ArenaRewardSetup& SpecialGlyphArenaReward() const { return _specialGlyphArenaReward; }

    bool EnableBonusLoot() const { return _enableBonusLoot; }

    const Game::SettingsRecords::LootSetup& BonusLootSetup() const { return _bonusLootSetup; }

    const std::vector<ResourceIntPair>& SpheresMergeData() const { return _spheresMergeData; }

    const std::vector<EnemyClassFloatValueDescriptor>& EnemyClassArenaScore() const {
        return _enemyClassArenaScore;
    }

    float ArenaScoreValue() const { return _arenaScoreValue; }

    float ArenaEnemyRespawnTime() const { return _arenaEnemyRespawnTime; }

    const std::vector<ArenaLevel>& ArenaLevelList() const { return _arenaLevelList; }

    const Game::SettingsRecords::ArenaSkipTimeSettings& ArenaSkipTimeSettings() const {
        return _arenaSkipTimeSettings;
    }

    const std::string& DungeonSelectionUnlockMission() const {
        return _dungeonSelectionUnlockMission;
    }

    bool IsDungeonSelectionAvailable() const { return _isDungeonSelectionAvailable; }

    const std::vector<ArenaRoomSet>& ArenaRoomSets() const { return _arenaRoomSets; }

    const std::vector<int>& ArenaRoomDifficulty() const { return _arenaRoomDifficulty; }

    const std::vector<ArenaRoomSet>& FirstArenaRoomSets() const { return _firstArenaRoomSets; }

    const std::vector<int>& FirstArenaRoomDifficulty() const { return _firstArenaRoomDifficulty; }

    const std::vector<ArenaEmemySet>& EnemySets() const { return _ememySets; }

    const std::vector<CaveEnemyClassDescriptor>& EnemyClasses() const { return _enemyClasses; }

    const std::vector<ChunkDifficulty>& ChunkDifficulties() const { return _chunkDifficulties; }

    const std::vector<AIEnemyClass>& ArenaBossCompanionClasses() const {
        return _arenaBossCompanionClasses;
    }

    int ArenaBossCompanionCount() const { return _arenaBossCompanionCount; }

    const std::vector<AIEnemyType>& EnemyTypes() const { return _enemyTypes; }

    int PotionsForReward() const { return _potionsForReward; }

    float PotionRewardCooldown() const { return _potionRewardCooldown; }

    int PotionsSmallPack() const { return _potionsSmallPack; }

    const ResourcePrice& PotionsSmallPackPrice() const { return _potionsSmallPackPrice; }

    int PotionsBigPack() const { return _potionsBigPack; }

    const ResourcePrice& PotionsBigPackPrice() const { return _potionsBigPackPrice; }

    const std::vector<SphereChanceData>& SphereRebornData() const { return _sphereRebornData; }

    const std::vector<SphereChanceData>& SphereDropData() const { return _sphereDropData; }

    const std::vector<float>& FakeSpheresFromShardsOdds() const {
        return _fakeSpheresFromShardsOdds;
    }

    int MultiSphereRebornCount() const { return _multiSphereRebornCount; }

    const std::vector<ResourceSet>& RebornPrice() const { return _rebornPrice; }

    const std::vector<ResourceSet>& RebornPriceX10() const { return _rebornPriceX10; }

    int OrbsShardsForReward() const { return _orbsShardsForReward; }

    float OrbsShardsRewardCooldown() const { return _orbsShardsRewardCooldown; }

    int OrbsShardsSmallPack() const { return _orbsShardsSmallPack; }

    const ResourcePrice& OrbsShardsSmallPackPrice() const { return _orbsShardsSmallPackPrice; }

    int OrbsShardsBigPack() const { return _orbsShardsBigPack; }

    const ResourcePrice& OrbsShardsBigPackPrice() const { return _orbsShardsBigPackPrice; }

    const std::vector<AbilityAttackType>& AbilityDemoList() const { return _abilityDemoList; }

    int RecommendedLevel() const { return _recommendedLevel; }

    int HeroRaidsArenaLevelIndexToUnlock() const { return _heroRaidsArenaLevelIndexToUnlock; }

    // The id of a weapon descriptor.
    const std::string& DefaultWeapon() const { return _defaultWeapon; }

    bool Is7GlyphsEnabled() const { return _is7GlyphsEnabled; }

    // None without demos; otherwise the demo at `index` (0 or more) modulo their count.
    AbilityAttackType GetAbilityDemo(int index) const;

    // The value of the first merge pair of the kind; 0 without one.
    int GetSpheresMergeCountFor(ResourceType sphereType) const;

    // The value of the first score entry of the class; 0 without one.
    float GetArenaScore(AIEnemyClass enemyClass) const;

    // The first set of the name (exact comparison), or null.
    const ArenaEmemySet* GetArenaEmemySet(std::string_view name) const;

    // The difficulty at `tier` of the first entry of the type, else the first entry's first
    // difficulty; 0, with a warning, without entries.
    int GetChunkDifficulty(CaveChunkType type, int tier) const;

    // The special-raid wave count in special raids, else 1.
    int GetChunkWaveCount(EnemyLevelMode mode) const {
        return mode == EnemyLevelMode::SpecialRaid ? _specialRaidWaweCount : 1;
    }

    // One default reward, then one base-glyph reward per common glyph and one special-glyph
    // reward per special glyph, added in that order.
    ArenaReward GetArenaReward(int commonGlyphs, int specialGlyphs,
                               RandomSource& random = Helpers::SharedRandom()) const;

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = ArenaSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_defaultArenaReward", &Self::_defaultArenaReward, kAuthored),
            Field("_baseGlyphArenaReward", &Self::_baseGlyphArenaReward, kAuthored),
            Field("_specialGlyphArenaReward", &Self::_specialGlyphArenaReward, kAuthored),
            Field("_enableBonusLoot", &Self::_enableBonusLoot, kAuthored),
            Field("_bonusLootSetup", &Self::_bonusLootSetup, kAuthored),
            Field("_spheresMergeData", &Self::_spheresMergeData, kAuthored),
            Field("_enemyClassArenaScore", &Self::_enemyClassArenaScore, kAuthored),
            Field("_arenaScoreValue", &Self::_arenaScoreValue, kAuthored),
            Field("_arenaEnemyRespawnTime", &Self::_arenaEnemyRespawnTime, kAuthored),
            Field("_arenaLevelList", &Self::_arenaLevelList, kAuthored),
            Field("_arenaSkipTimeSettings", &Self::_arenaSkipTimeSettings, kAuthored),
            Field("_dungeonSelectionUnlockMission", &Self::_dungeonSelectionUnlockMission,
                  kAuthored),
            Field("_isDungeonSelectionAvailable", &Self::_isDungeonSelectionAvailable, kAuthored),
            Field("_arenaRoomSets", &Self::_arenaRoomSets, kAuthored),
            Field("_arenaRoomDifficulty", &Self::_arenaRoomDifficulty, kAuthored),
            Field("_firstArenaRoomSets", &Self::_firstArenaRoomSets, kAuthored),
            Field("_firstArenaRoomDifficulty", &Self::_firstArenaRoomDifficulty, kAuthored),
            Field("_ememySets", &Self::_ememySets, kAuthored),
            Field("_enemyClasses", &Self::_enemyClasses, kAuthored),
            Field("_chunkDifficulties", &Self::_chunkDifficulties, kAuthored),
            Field("_arenaBossCompanionClasses", &Self::_arenaBossCompanionClasses, kAuthored),
            Field("_specialRaidWaweCount", &Self::_specialRaidWaweCount, kAuthored),
            Field("_arenaBossCompanionCount", &Self::_arenaBossCompanionCount, kAuthored),
            Field("_enemyTypes", &Self::_enemyTypes, kAuthored),
            Field("_potionsForReward", &Self::_potionsForReward, kAuthored),
            Field("_potionRewardCooldown", &Self::_potionRewardCooldown, kAuthored),
            Field("_potionsSmallPack", &Self::_potionsSmallPack, kAuthored),
            Field("_potionsSmallPackPrice", &Self::_potionsSmallPackPrice, kAuthored),
            Field("_potionsBigPack", &Self::_potionsBigPack, kAuthored),
            Field("_potionsBigPackPrice", &Self::_potionsBigPackPrice, kAuthored),
            Field("_sphereRebornData", &Self::_sphereRebornData, kAuthored),
            Field("_sphereDropData", &Self::_sphereDropData, kAuthored),
            Field("_fakeSpheresFromShardsOdds", &Self::_fakeSpheresFromShardsOdds, kAuthored),
            Field("_multiSphereRebornCount", &Self::_multiSphereRebornCount, kAuthored),
            Field("_rebornPrice", &Self::_rebornPrice, kAuthored),
            Field("_rebornPriceX10", &Self::_rebornPriceX10, kAuthored),
            Field("_orbsShardsForReward", &Self::_orbsShardsForReward, kAuthored),
            Field("_orbsShardsRewardCooldown", &Self::_orbsShardsRewardCooldown, kAuthored),
            Field("_orbsShardsSmallPack", &Self::_orbsShardsSmallPack, kAuthored),
            Field("_orbsShardsSmallPackPrice", &Self::_orbsShardsSmallPackPrice, kAuthored),
            Field("_orbsShardsBigPack", &Self::_orbsShardsBigPack, kAuthored),
            Field("_orbsShardsBigPackPrice", &Self::_orbsShardsBigPackPrice, kAuthored),
            Field("_abilityDemoList", &Self::_abilityDemoList, kAuthored),
            Field("_recommendedLevel", &Self::_recommendedLevel, kAuthored),
            Field("_heroRaidsArenaLevelIndexToUnlock", &Self::_heroRaidsArenaLevelIndexToUnlock,
                  kAuthored),
            Field("_defaultWeapon", &Self::_defaultWeapon, kAuthored),
            Field("_is7GlyphsEnabled", &Self::_is7GlyphsEnabled, kAuthored),
        };
    }

private:
    ArenaRewardSetup _defaultArenaReward;
    ArenaRewardSetup _baseGlyphArenaReward;
    ArenaRewardSetup _specialGlyphArenaReward;
    bool _enableBonusLoot = true;
    Game::SettingsRecords::LootSetup _bonusLootSetup;
    std::vector<ResourceIntPair> _spheresMergeData;
    std::vector<EnemyClassFloatValueDescriptor> _enemyClassArenaScore;
    float _arenaScoreValue = 1000;
    float _arenaEnemyRespawnTime = 60;
    std::vector<ArenaLevel> _arenaLevelList;
    Game::SettingsRecords::ArenaSkipTimeSettings _arenaSkipTimeSettings;
    std::string _dungeonSelectionUnlockMission;
    bool _isDungeonSelectionAvailable = false;
    std::vector<ArenaRoomSet> _arenaRoomSets;
    std::vector<int> _arenaRoomDifficulty;
    std::vector<ArenaRoomSet> _firstArenaRoomSets;
    std::vector<int> _firstArenaRoomDifficulty;
    std::vector<ArenaEmemySet> _ememySets;
    std::vector<CaveEnemyClassDescriptor> _enemyClasses;
    std::vector<ChunkDifficulty> _chunkDifficulties;
    std::vector<AIEnemyClass> _arenaBossCompanionClasses;
    int _specialRaidWaweCount = 3;
    int _arenaBossCompanionCount = 4;
    std::vector<AIEnemyType> _enemyTypes;
    int _potionsForReward = 1;
    float _potionRewardCooldown = 360;
    int _potionsSmallPack = 1;
    ResourcePrice _potionsSmallPackPrice;
    int _potionsBigPack = 3;
    ResourcePrice _potionsBigPackPrice;
    std::vector<SphereChanceData> _sphereRebornData;
    std::vector<SphereChanceData> _sphereDropData;
    std::vector<float> _fakeSpheresFromShardsOdds;
    int _multiSphereRebornCount = 10;
    std::vector<ResourceSet> _rebornPrice;
    std::vector<ResourceSet> _rebornPriceX10;
    int _orbsShardsForReward = 25;
    float _orbsShardsRewardCooldown = 360;
    int _orbsShardsSmallPack = 125;
    ResourcePrice _orbsShardsSmallPackPrice;
    int _orbsShardsBigPack = 600;
    ResourcePrice _orbsShardsBigPackPrice;
    std::vector<AbilityAttackType> _abilityDemoList;
    int _recommendedLevel = 20;
    int _heroRaidsArenaLevelIndexToUnlock = 2;
    std::string _defaultWeapon = "steel_sword_new";
    bool _is7GlyphsEnabled = true;
};

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ArenaSettings);

}  // namespace Game
