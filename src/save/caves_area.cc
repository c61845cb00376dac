#include "save/caves_area.h"

#include <algorithm>

#include "platform/runtime/map_lookup.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"

namespace Game {

namespace {

// The value under `key`, created (default-constructed) when missing.
template <class T>
T& Ensure(Runtime::OrderedMap<std::string, std::shared_ptr<T>>& map, const std::string& key) {
    std::shared_ptr<T>& entry = map[key];
    if (entry == nullptr) {
        entry = std::make_shared<T>();
    }
    return *entry;
}

}  // namespace

IslandEnemySetContainer& CavesArea::GetIslandEnemySet(const std::string& id) {
    return Ensure(_islandEnemySets, id);
}

IslandCaveStateContainer& CavesArea::GetIslandCaveStateContainer(const std::string& name) {
    return Ensure(_islandCaveUpdateContainers, name);
}

void CavesArea::CompleteOneOfFirstCaves(const std::string& caveName) {
    if (std::find(_firstCaves.begin(), _firstCaves.end(), caveName) == _firstCaves.end()) {
        _firstCaves.push_back(caveName);
    }
}

bool CavesArea::AddCaveToRandomCollection(const std::string& cave,
                                          std::vector<std::string>& randomCaves) {
    if (Runtime::IsNullOrWhiteSpace(cave)) {
        return false;
    }
    if (std::find(randomCaves.begin(), randomCaves.end(), cave) == randomCaves.end()) {
        randomCaves.push_back(cave);
    }
    return true;
}

void CavesArea::IncreaseDungeonCompletionRate(const std::string& dungeonName) {
    std::int32_t& completions = _completedDungeons[dungeonName];
    completions = Runtime::SafePlus(completions, 1);
}

std::int32_t CavesArea::GetDungeonCompletedStat(const std::string& dungeonName) const {
    return Runtime::SafePlus(Runtime::GetValueOrDefault(_completedDungeons, dungeonName), 1);
}

void CavesArea::SetIsDungeonStoreResourceAvailable(bool value) {
    if (value == _isDungeonStoreResourceAvailable) {
        return;
    }
    _isDungeonStoreResourceAvailable = value;
    if (value) {
        GameSaveServices& services = GameSaveServices::Current();
        services.TryAddNewBankProduct("scrolls");
        services.TryAddNewBankProduct("gems");
    }
}

void CavesArea::SetZoneDontReviveResourceStatus(const std::string& zoneSceneName,
                                                const std::string& resourceId) {
    _zoneToDontReviveResourcesDictionary[zoneSceneName].push_back(resourceId);
}

bool CavesArea::TryGetDontReviveStatus(const std::string& zoneSceneName,
                                       const std::string& resourceId) const {
    auto found = _zoneToDontReviveResourcesDictionary.find(zoneSceneName);
    return found != _zoneToDontReviveResourcesDictionary.end()
           && std::find(found->second.begin(), found->second.end(), resourceId)
                  != found->second.end();
}

void CavesArea::SetArenaLevelIndex(std::int32_t value) {
    if (value != _arenaLevelIndex) {
        _arenaLevelIndex = value;
        SimpleArenaCompleted.Raise();
    }
}

void CavesArea::SetSpecialArenaLevelIndex(std::int32_t value) {
    if (value != _specialArenaLevelIndex) {
        _specialArenaLevelIndex = value;
        SpecialArenaCompleted.Raise();
    }
}

}  // namespace Game
