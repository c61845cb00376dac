#pragma once

// How island zones refill and what drops: the respawn periods of holes, spawn points, big trees,
// surface enemies and animals; the drop tables of holes, fossil holes, enemies, enemy emitters
// and shells; the amounts dropped per resource; resource chest contents; the chance that an
// enemy drops equipment.

#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// The drop multiplier of the game-play data, which scales every drop chance but Money's. The
// game-play data registers it while the game plays; outside play there is none and chances are
// the authored ones.
class IDropMultiplier {
public:
    virtual ~IDropMultiplier() = default;

    virtual float DropMultiplier() const = 0;

    // Null outside play.
    static const IDropMultiplier* Current();

    // Registers `multiplier` (null: none); the caller keeps it alive while registered.
    static void SetCurrent(const IDropMultiplier* multiplier);
};

class SettingsRecords::ResourceDropChance {
public:
    static ResourceDropChance Create(Game::ResourceType type, float weight) {
        ResourceDropChance chance;
        chance._type = type;
        chance._weight = weight;
        return chance;
    }

    Game::ResourceType Type() const { return _type; }

    float Weight() const { return _weight; }

    template <class Self = ResourceDropChance>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_weight", &Self::_weight, kAuthored)};
    }

private:
    Game::ResourceType _type = Game::ResourceType::Money;
    float _weight = 0;
};

// One entry of a drop table; its chance is the entry's weight in the table's draw.
class SettingsRecords::ResourceSpawnChance {
public:
    Game::ResourceType Type() const { return _type; }

    // The authored chance, times the drop multiplier during play unless the entry is Money.
    float Chance() const;

    template <class Self = ResourceSpawnChance>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_chance", &Self::_chance, kAuthored),
                          Field("_type", &Self::_type, kAuthored)};
    }

private:
    float _chance = 0;
    Game::ResourceType _type = Game::ResourceType::Money;
};

// A uniformly random amount from a minimum to a maximum, both included, by the engine's random.
class SettingsRecords::ResourceSpawnAmount {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    int MinValue() const { return _minValue; }

    int MaxValue() const { return _maxValue; }

    int GetAmount() const;

    template <class Self = ResourceSpawnAmount>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_minValue", &Self::_minValue, kAuthored),
                          Field("_maxValue", &Self::_maxValue, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    int _minValue = 0;
    int _maxValue = 0;
};

// What a resource chest holds: a resource with its chance and a random amount.
class SettingsRecords::ResourceChestSpawnPreset {
public:
    float Chance() const { return _chance; }

    Game::ResourceType Type() const { return _type; }

    int GetAmount() const;

    template <class Self = ResourceChestSpawnPreset>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_chance", &Self::_chance, kAuthored),
                          Field("_type", &Self::_type, kAuthored),
                          Field("_minValue", &Self::_minValue, kAuthored),
                          Field("_maxValue", &Self::_maxValue, kAuthored)};
    }

private:
    float _chance = 0;
    Game::ResourceType _type = Game::ResourceType::Money;
    int _minValue = 0;
    int _maxValue = 0;
};

class SettingsRecords::ZoneSetting {
public:
    // Seconds.
    float HoleRespawnTime() const { return _holeRespawnTime; }

    float ResourceSpawnPointRespawnTime() const { return _resourceSpawnPointRespawnTime; }

    float BigTreeRespawnTime() const { return _bigTreeRespawnTime; }

    float SurfaceEnemyRespawnTime() const { return _surfaceEnemyRespawnTime; }

    float AnimalRespawnTime() const { return _animalRespawnTime; }

    // The item the first opened resource hole drops instead of its contents.
    const std::string& FirstInventoryItemToSpawn() const { return _firstInventoryItemToSpawn; }

    const std::vector<ResourceSpawnChance>& HoleSpawnChances() const { return _holeSpawnChances; }

    float FossilHoleSpawnChance() const { return _fossilHoleSpawnChance; }

    const std::vector<ResourceDropChance>& StartResourceHoleDropChances() const {
        return _startResourceHoleDropChances;
    }

    const std::vector<ResourceType>& FirstFossils() const { return _firstFossils; }

    const std::vector<ResourceSpawnChance>& EnemyResourceSpawnChances() const {
        return _enemyResourceSpawnChances;
    }

    const std::vector<ResourceSpawnChance>& EnemyResourceEmitterSpawnChances() const {
        return _enemyResourceEmitterSpawnChances;
    }

    const std::vector<ResourceSpawnChance>& ShellSpawnChances() const { return _shellSpawnChances; }

    const std::vector<ResourceSpawnAmount>& HoleSpawnAmounts() const { return _holeSpawnAmounts; }

    bool AllSpawnAmounts() const { return _allHoleSpawnAmounts; }

    const std::vector<ResourceSpawnAmount>& EnemyDropSpawnAmounts() const {
        return _enemyDropSpawnAmounts;
    }

    const std::vector<ResourceSpawnAmount>& BossDropSpawnAmounts() const {
        return _bossDropSpawnAmounts;
    }

    const std::vector<ResourceSpawnAmount>& BossChestDropSpawnAmounts() const {
        return _bossChestDropSpawnAmounts;
    }

    const std::vector<ResourceChestSpawnPreset>& ResourceChestSpawnPresets() const {
        return _resourceChestSpawnPresets;
    }

    bool ResourceChestsAlwaysActive() const { return _resourceChestsAlwaysActive; }

    bool EnemyResourceEmittersAlwaysActive() const { return _enemyResourceEmittersAlwaysActive; }

    // A killed enemy drops equipment when a uniform draw from 0 to 1 is below this.
    float EquipmentDropChance() const { return _equipmentDropChance; }

    template <class Self = ZoneSetting>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_holeRespawnTime", &Self::_holeRespawnTime, kAuthored),
            Field("_resourceSpawnPointRespawnTime", &Self::_resourceSpawnPointRespawnTime,
                  kAuthored),
            Field("_bigTreeRespawnTime", &Self::_bigTreeRespawnTime, kAuthored),
            Field("_surfaceEnemyRespawnTime", &Self::_surfaceEnemyRespawnTime, kAuthored),
            Field("_animalRespawnTime", &Self::_animalRespawnTime, kAuthored),
            Field("_firstInventoryItemToSpawn", &Self::_firstInventoryItemToSpawn, kAuthored),
            Field("_holeSpawnChances", &Self::_holeSpawnChances, kAuthored),
            Field("_fossilHoleSpawnChance", &Self::_fossilHoleSpawnChance, kAuthored),
            Field("_startResourceHoleDropChances", &Self::_startResourceHoleDropChances, kAuthored),
            Field("_firstFossils", &Self::_firstFossils, kAuthored),
            Field("_enemyResourceSpawnChances", &Self::_enemyResourceSpawnChances, kAuthored),
            Field("_enemyResourceEmitterSpawnChances", &Self::_enemyResourceEmitterSpawnChances,
                  kAuthored),
            Field("_shellSpawnChances", &Self::_shellSpawnChances, kAuthored),
            Field("_holeSpawnAmounts", &Self::_holeSpawnAmounts, kAuthored),
            Field("_allHoleSpawnAmounts", &Self::_allHoleSpawnAmounts, kAuthored),
            Field("_enemyDropSpawnAmounts", &Self::_enemyDropSpawnAmounts, kAuthored),
            Field("_bossDropSpawnAmounts", &Self::_bossDropSpawnAmounts, kAuthored),
            Field("_bossChestDropSpawnAmounts", &Self::_bossChestDropSpawnAmounts, kAuthored),
            Field("_resourceChestSpawnPresets", &Self::_resourceChestSpawnPresets, kAuthored),
            Field("_resourceChestsAlwaysActive", &Self::_resourceChestsAlwaysActive, kAuthored),
            Field("_enemyResourceEmittersAlwaysActive", &Self::_enemyResourceEmittersAlwaysActive,
                  kAuthored),
            Field("_equipmentDropChance", &Self::_equipmentDropChance, kAuthored),
        };
    }

private:
    float _holeRespawnTime = 0;
    float _resourceSpawnPointRespawnTime = 0;
    float _bigTreeRespawnTime = 0;
    float _surfaceEnemyRespawnTime = 0;
    float _animalRespawnTime = 0;
    std::string _firstInventoryItemToSpawn;
    std::vector<ResourceSpawnChance> _holeSpawnChances;
    float _fossilHoleSpawnChance = 0.5f;
    std::vector<ResourceDropChance> _startResourceHoleDropChances;
    std::vector<ResourceType> _firstFossils;
    std::vector<ResourceSpawnChance> _enemyResourceSpawnChances;
    std::vector<ResourceSpawnChance> _enemyResourceEmitterSpawnChances;
    std::vector<ResourceSpawnChance> _shellSpawnChances;
    std::vector<ResourceSpawnAmount> _holeSpawnAmounts;
    bool _allHoleSpawnAmounts = false;
    std::vector<ResourceSpawnAmount> _enemyDropSpawnAmounts;
    std::vector<ResourceSpawnAmount> _bossDropSpawnAmounts;
    std::vector<ResourceSpawnAmount> _bossChestDropSpawnAmounts;
    std::vector<ResourceChestSpawnPreset> _resourceChestSpawnPresets;
    bool _resourceChestsAlwaysActive = false;
    bool _enemyResourceEmittersAlwaysActive = false;
    float _equipmentDropChance = 0.025f;
};

// The section's conversions compile once, in zone_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ZoneSetting);

}  // namespace Game
