/*
 * Chooses the cave behind each gate and keeps the islands' counters and flags. GetNextCave only
 * proposes a cave and notes it as handed out; SetCaveGate binds it, and ClearCaveGate frees it for
 * other gates. Every access to the bindings first drops those whose cave is gone from the
 * settings, so a stale cave cannot block a gate. The lists of handed-out caves make the draws run
 * in cycles, with a separate list for each distant-island type that has its own caves.
 */
#include "save/caves_area.h"

#include <algorithm>

#include "extensions/core/array_extensions.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/map_lookup.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/location_area.h"
#include "save/shared_entries.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

RUNTIME_RECORD_PART(CavesArea)

namespace {

// Removes the gates whose cave `matches`.
template <class Matches>
void RemoveGatesWhere(Runtime::OrderedMap<std::string, std::string>& gates, Matches matches) {
    // Collects copies of the keys first, since erasing inside the loop would disturb the
    // iteration.
    std::vector<std::string> removed;
    for (const auto& [gate, cave] : gates) {
        if (matches(cave)) {
            removed.push_back(gate);
        }
    }
    for (const std::string& gate : removed) {
        gates.erase(gate);
    }
}

}  // namespace

IslandEnemySetContainer& CavesArea::GetIslandEnemySet(const std::string& id) {
    return EnsureShared(_islandEnemySets, id);
}

IslandCaveStateContainer& CavesArea::GetIslandCaveStateContainer(const std::string& name) {
    return EnsureShared(_islandCaveUpdateContainers, name);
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
    // A cave already in the list still gives true; GetNextCave takes false to mean that no cave
    // was chosen.
    if (std::find(randomCaves.begin(), randomCaves.end(), cave) == randomCaves.end()) {
        randomCaves.push_back(cave);
    }
    return true;
}

void CavesArea::IncreaseDungeonCompletionRate(const std::string& dungeonName) {
    std::int32_t& completions = _completedDungeons[dungeonName];
    // The addition saturates, so a count at the maximum stays there instead of wrapping to a
    // negative number.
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
    // Only the change from unavailable to available marks the products; switching off just stores
    // the flag.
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
    // Uses find because this const lookup must not create a list for an unknown zone.
    auto found = _zoneToDontReviveResourcesDictionary.find(zoneSceneName);
    return found != _zoneToDontReviveResourcesDictionary.end()
           && std::find(found->second.begin(), found->second.end(), resourceId)
                  != found->second.end();
}

void CavesArea::SetArenaLevelIndex(std::int32_t value) {
    if (value != _arenaLevelIndex) {
        // Stored before the event, so a listener reads the new index. A lower value raises it too.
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

void CavesArea::PruneCaveGates() {
    // Checked against AllCaves, not the list GetCaves picks for the last island, so visiting one
    // island does not drop the gates of another.
    std::vector<std::string> caves = GameSettings::Get().AllCaves();
    RemoveGatesWhere(_caveGates,
                     [&](const std::string& cave) { return !ListContains(caves, cave); });
}

const Runtime::OrderedMap<std::string, std::string>& CavesArea::GetCaveGates() {
    PruneCaveGates();
    return _caveGates;
}

void CavesArea::ClearCaveGate(const std::string& caveName) {
    PruneCaveGates();
    // A blank name frees no gate, though the pruning above has still run.
    if (!Runtime::IsNullOrWhiteSpace(caveName)) {
        RemoveGatesWhere(_caveGates, [&](const std::string& cave) { return cave == caveName; });
    }
}

void CavesArea::GetCaves(std::vector<std::string>& caves, std::vector<std::string>*& randomCaves) {
    const GameSettings& settings = GameSettings::Get();
    IslandMapType type = settings.GetIslandMapTypeByLevelName(
        AreaOf<LocationArea>(OwningSave(*this)).LastIslandLocation());
    const std::vector<std::string>* distantCaves = settings.GetDistantIslandCaves(type);
    if (distantCaves != nullptr && !distantCaves->empty()) {
        // The caves are copied, but randomCaves points into this save's own list, so what
        // GetNextCave adds or clears there stays.
        caves = *distantCaves;
        randomCaves = &_randomDistantIslandCaves.try_emplace(type).first->second;
    } else {
        caves = settings.Caves();
        randomCaves = &_randomCaves;
    }
}

std::string CavesArea::GetNextCave(const std::string& id) {
    // This comes before the gate's binding is looked at, so each gate gets the same first cave
    // until CompleteOneOfFirstCaves records it. With first caves A, B, C and A completed, the
    // answer is B.
    if (AreaOf<LocationArea>(OwningSave(*this)).LastIslandLocation() == LocationArea::LevelName) {
        for (const std::string& cave : GameSettings::Get().FirstCaves()) {
            if (!ListContains(_firstCaves, cave)) {
                AddCaveToRandomCollection(cave, _randomCaves);
                return cave;
            }
        }
    }
    std::vector<std::string> caves;
    std::vector<std::string>* randomCaves = nullptr;
    GetCaves(caves, randomCaves);
    const Runtime::OrderedMap<std::string, std::string>& gates = GetCaveGates();
    auto bound = gates.find(id);
    if (bound != gates.end()) {
        return bound->second;
    }
    // Free means no gate leads there; fresh means also not handed out in this cycle. With caves A
    // to D, a gate on A, and A and B handed out, B, C and D are free but only C and D are fresh.
    std::vector<std::string> freeCaves;
    std::vector<std::string> freshCaves;
    for (const std::string& cave : caves) {
        bool used = std::any_of(gates.begin(), gates.end(),
                                [&](const auto& gate) { return gate.second == cave; });
        if (!used) {
            freeCaves.push_back(cave);
            if (!ListContains(*randomCaves, cave)) {
                freshCaves.push_back(cave);
            }
        }
    }
    using Tarn::Extensions::ArrayExtensions;
    std::string choice;
    if (!freshCaves.empty()) {
        choice = ArrayExtensions::GetRandom(freshCaves);
    } else {
        if (!freeCaves.empty()) {
            choice = ArrayExtensions::GetRandom(freeCaves);
        }
        // Cleared before the choice is added below, so the choice becomes the first entry of the
        // new cycle.
        randomCaves->clear();
    }
    // The choice is blank when gates hold every cave; then any cave is drawn, even one in use.
    // With no caves at all, the result is an empty string.
    if (!AddCaveToRandomCollection(choice, *randomCaves) && !caves.empty()) {
        choice = ArrayExtensions::GetRandom(caves);
        AddCaveToRandomCollection(choice, *randomCaves);
    }
    return choice;
}

void CavesArea::DistantIslandUpdateCollectedResource() {
    GameSaveData& save = OwningSave(*this);
    GameSaveServices& services = GameSaveServices::Current();
    const std::string& location = AreaOf<LocationArea>(save).CurrentLocation();
    if (location == LocationArea::LevelName || services.IsIntroSceneLoaded()) {
        return;
    }
    IslandCaveStateContainer& state = GetIslandCaveStateContainer(location);
    std::int32_t collected = state.CollectedResourceCounter();
    state.SetCollectedResourceCounter(collected + 1);
    // Compares the count from before the increment, so 14 means this is the 15th resource. Exact
    // equality makes the offer forced once at each mark, not on every later pickup.
    if (collected == 14 || collected == 114) {
        services.ForceToolOffer();
    }
}

}  // namespace Game
