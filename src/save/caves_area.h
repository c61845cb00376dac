#pragma once

// The fighting and refilling side of the islands: which cave each cave gate leads to and which
// caves were already handed out, the first caves completed, the state of each cave, the enemy
// sets of island zones, the refresh state of zone elements, the resources of a zone that must
// not revive, the progress through simple and special arenas, the cave and ship gate timers, the
// dungeon completions and the dungeon-store flag. Nothing here saves or reports by itself.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/raw_value.h"
#include "save/island_cave_state_container.h"
#include "save/island_enemy_set_container.h"
#include "save/island_zone_update_container.h"
#include "save/time_container.h"
#include "save/tolerant_enum_collections.h"
#include "settings/island_map_type.h"

namespace Game {

class CavesArea {
public:
    // Raised when ArenaLevelIndex changes.
    Runtime::Event<> SimpleArenaCompleted;
    // Raised when SpecialArenaLevelIndex changes.
    Runtime::Event<> SpecialArenaCompleted;

    CavesArea() = default;
    CavesArea(const CavesArea&) = delete;
    CavesArea& operator=(const CavesArea&) = delete;

    IslandZoneUpdateContainer& HoleUpdate() { return _holeUpdate; }

    IslandZoneUpdateContainer& BigTreeUpdate() { return _bigTreeUpdate; }

    IslandZoneUpdateContainer& ResourceSpawnPointUpdate() { return _resourceSpawnPointUpdate; }

    IslandZoneUpdateContainer& SurfaceEnemyUpdate() { return _surfaceEnemyUpdate; }

    IslandZoneUpdateContainer& AnimalUpdate() { return _animalUpdate; }

    // The zone's enemy set, created empty when missing.
    IslandEnemySetContainer& GetIslandEnemySet(const std::string& id);

    // The cave's state, created empty when missing.
    IslandCaveStateContainer& GetIslandCaveStateContainer(const std::string& name);

    // Adds a first cave once completed.
    void CompleteOneOfFirstCaves(const std::string& caveName);

    // The cave each gate leads to, after the gates whose cave left the level settings' caves
    // were dropped.
    const Runtime::OrderedMap<std::string, std::string>& GetCaveGates();

    void SetCaveGate(const std::string& id, std::string caveName) {
        PruneCaveGates();
        _caveGates.insert_or_assign(id, std::move(caveName));
    }

    bool IsCaveGateUsed(const std::string& id) { return GetCaveGates().contains(id); }

    // Frees every gate that leads to the cave.
    void ClearCaveGate(const std::string& caveName);

    // The caves the last island's gates draw from (its distant-island map type's caves, else the
    // level settings' caves) and the list of those handed out in the current cycle.
    void GetCaves(std::vector<std::string>& caves, std::vector<std::string>*& randomCaves);

    // The cave gate `id` leads to next: on the main island the first caves in their order until
    // each was completed; else the gate's cave, a cave not handed out in this cycle, or a free
    // cave starting a new cycle. Does not bind the gate.
    std::string GetNextCave(const std::string& id);

    // Counts a resource collected in the current location (not the main island nor the intro);
    // the 15th and the 115th force the next world offer to be a tool.
    void DistantIslandUpdateCollectedResource();

    // False for a blank cave; otherwise the cave is handed out (once) and true.
    static bool AddCaveToRandomCollection(const std::string& cave,
                                          std::vector<std::string>& randomCaves);

    // One more completion of the dungeon.
    void IncreaseDungeonCompletionRate(const std::string& dungeonName);

    // The completions of the dungeon + 1; 1 when it was never completed.
    std::int32_t GetDungeonCompletedStat(const std::string& dungeonName) const;

    const Runtime::OrderedMap<std::string, std::int32_t>& CompletedDungeons() const {
        return _completedDungeons;
    }

    bool IsDungeonStoreResourceAvailable() const { return _isDungeonStoreResourceAvailable; }

    // When the resources become available, the store marks its "scrolls" and "gems" bank
    // products as new.
    void SetIsDungeonStoreResourceAvailable(bool value);

    TimeContainer& IslandCaveGateContainer() { return _islandCaveGateContainer; }

    TimeContainer& ShipGateContainer() { return _shipGateContainer; }

    // Appends the resource to the zone's list (an id may be listed twice).
    void SetZoneDontReviveResourceStatus(const std::string& zoneSceneName,
                                         const std::string& resourceId);

    void ClearDontReviveZoneResources(const std::string& zoneSceneName) {
        _zoneToDontReviveResourcesDictionary.erase(zoneSceneName);
    }

    bool TryGetDontReviveStatus(const std::string& zoneSceneName,
                                const std::string& resourceId) const;

    std::int32_t ArenaLevelIndex() const { return _arenaLevelIndex; }

    // Raises SimpleArenaCompleted when the value changes.
    void SetArenaLevelIndex(std::int32_t value);

    std::int32_t SpecialArenaLevelIndex() const { return _specialArenaLevelIndex; }

    // Raises SpecialArenaCompleted when the value changes.
    void SetSpecialArenaLevelIndex(std::int32_t value);

    template <class Self = CavesArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("_holeUpdate", &Self::_holeUpdate),
            Field("_bigTreeUpdate", &Self::_bigTreeUpdate),
            Field("_resourceSpawnPointUpdate", &Self::_resourceSpawnPointUpdate),
            Field("_surfaceEnemyUpdate", &Self::_surfaceEnemyUpdate),
            Field("_animalUpdate", &Self::_animalUpdate),
            Field("_islandEnemySets", &Self::_islandEnemySets),
            Field("_caveGates", &Self::_caveGates),
            Field("_randomDistantIslandCaves", &Self::_randomDistantIslandCaves),
            Field("_randomCaves", &Self::_randomCaves),
            Field("_firstCaves", &Self::_firstCaves),
            Field("_isDungeonStoreResourceAvailable", &Self::_isDungeonStoreResourceAvailable),
            Field("_zoneToDontReviveResourcesDictionary",
                  &Self::_zoneToDontReviveResourcesDictionary),
            Field("_islandCaveUpdateContainers", &Self::_islandCaveUpdateContainers),
            Field("_arenaLevelIndex", &Self::_arenaLevelIndex),
            Field("_specialArenaLevelIndex", &Self::_specialArenaLevelIndex),
            Field("_islandCaveGateContainer", &Self::_islandCaveGateContainer),
            Field("_shipGateContainer", &Self::_shipGateContainer),
            Field("_completedDungeons", &Self::_completedDungeons),
        };
    }

private:
    void PruneCaveGates();

    IslandZoneUpdateContainer _holeUpdate;
    IslandZoneUpdateContainer _bigTreeUpdate;
    IslandZoneUpdateContainer _resourceSpawnPointUpdate;
    IslandZoneUpdateContainer _surfaceEnemyUpdate;
    IslandZoneUpdateContainer _animalUpdate;
    Runtime::OrderedMap<std::string, std::shared_ptr<IslandEnemySetContainer>> _islandEnemySets;
    Runtime::OrderedMap<std::string, std::string> _caveGates;
    TolerantEnumMap<IslandMapType, std::vector<std::string>> _randomDistantIslandCaves;
    std::vector<std::string> _randomCaves;
    std::vector<std::string> _firstCaves;
    bool _isDungeonStoreResourceAvailable = false;
    Runtime::OrderedMap<std::string, std::vector<std::string>> _zoneToDontReviveResourcesDictionary;
    Runtime::OrderedMap<std::string, std::shared_ptr<IslandCaveStateContainer>>
        _islandCaveUpdateContainers;
    std::int32_t _arenaLevelIndex = 0;
    std::int32_t _specialArenaLevelIndex = 0;
    TimeContainer _islandCaveGateContainer;
    TimeContainer _shipGateContainer;
    Runtime::OrderedMap<std::string, std::int32_t> _completedDungeons;
};

// Compiled in caves_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(CavesArea);

}  // namespace Game
