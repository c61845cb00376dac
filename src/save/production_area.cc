/*
 * Changes and queries the saved production and world progress, and carries gem-mine levels over
 * when their settings change. Most setters compare with the stored value first, so that a repeated
 * call stays silent, then store, report to the current GameSaveServices where needed, and raise an
 * event last, when listeners can already read the new state. The level migration and the island
 * check reach other parts of the save through OwningSave, so they need an area that belongs to a
 * whole save. Several lookups create the record they are asked for, while the const queries leave
 * the save unchanged.
 */
#include "save/production_area.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "settings/farm_settings.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/special_mine_upgrade_settings.h"

namespace Game {

RUNTIME_RECORD_PART(ProductionArea)

namespace {

using Mine = GameSettings::SpecialMineSettings;
using MineStep = GameSettings::SpecialMineUpgradeSettings;

// One upgrade track of the gem mines: its saved levels and its ladder in the settings.
struct MineTrack {
    // Member pointers let one loop handle the three tracks: `saved` is applied to the area, the
    // other three to a mine's settings.
    ResourceLevelContainer& (ProductionArea::*saved)();
    const std::vector<MineStep>& (Mine::*levels)() const;
    const MineStep* (Mine::*at)(int) const;
    int (Mine::*indexOf)(const MineStep&) const;
    // Speed levels are mining times: a better level has a smaller value.
    bool smallerIsBetter;
};

// Capacity, speed, production: the order the levels move in.
constexpr MineTrack kMineTracks[] = {
    {&ProductionArea::SpecialMineCapacity, &Mine::CapacityLevels, &Mine::GetCapacitySettings,
     &Mine::GetCapacityLevelIndex, false},
    {&ProductionArea::SpecialMineSpeed, &Mine::SpeedLevels, &Mine::GetSpeedSettings,
     &Mine::GetSpeedLevelIndex, true},
    {&ProductionArea::SpecialMineProduction, &Mine::ProductionLevels, &Mine::GetProductionSettings,
     &Mine::GetProductionLevelIndex, false},
};

// The level of `to` that reaches `old`; the last level when none does (a saved level above the
// new track's best keeps the best instead of falling back to the first).
int MovedLevelIndex(const Mine& to, const MineTrack& track, const MineStep& old) {
    const std::vector<MineStep>& levels = (to.*track.levels)();
    // With no levels there is nothing to index, and the fallback below would give -1.
    if (levels.empty()) {
        return 0;
    }
    // The index found may still point at a level worse than the old one, so its value is checked.
    // Production 4 on a new track {2, 3} is reached by no level and takes the last index, 1. Speed
    // 45 on {50, 40} gives index 1, because 40 is at least as fast.
    const int index = (to.*track.indexOf)(old);
    const float value = levels[static_cast<std::size_t>(index)].Value();
    const bool reaches = track.smallerIsBetter ? value <= old.Value() : value >= old.Value();
    return reaches ? index : static_cast<int>(levels.size()) - 1;
}

void MoveSpecialMineLevels(ProductionArea& area,
                           const GameSettings::SpecialMineSettingsPreset& from,
                           const GameSettings::SpecialMineSettingsPreset& to,
                           const std::string& migrationId) {
    for (const Mine& old : from.Settings()) {
        // Mines are paired by resource type, not by position, so the two presets may list them in
        // different orders.
        const Mine* moved = FirstMatch(to.Settings(), [&old](const Mine& mine) {
            return mine.ResourceType() == old.ResourceType();
        });
        if (moved == nullptr) {
            Runtime::Console::LogWarning("The special-mine migration " + migrationId + " has no "
                                         + Runtime::EnumName(old.ResourceType())
                                         + " mine in its target preset; its levels stay.");
            continue;
        }
        for (const MineTrack& track : kMineTracks) {
            ResourceLevelContainer& saved = (area.*track.saved)();
            // The saved index means something only on the old track, so it is first turned into
            // that track's step. When the old track has no step for it, the saved index stays as
            // it is.
            const MineStep* step = (old.*track.at)(saved.GetLevelIndex(old.ResourceType()));
            if (step != nullptr) {
                saved.SetLevelIndex(old.ResourceType(), MovedLevelIndex(*moved, track, *step));
            }
        }
    }
}

}  // namespace

void ProductionArea::ValidateSpecialResourceMines() {
    CoreSaveArea& core = OwningSave(*this);
    const ResourceFactoryAndMineSettings& mines =
        GameSettings::Get().GetResourceFactoryAndMineSettings();
    for (const GameSettings::SpecialMineSettingsMigration& migration :
         mines.SpecialMineSettingsMigrations()) {
        if (_completedSpecialMineSettingsMigration.contains(migration.Id())) {
            continue;
        }
        // Read again for each migration, because an earlier one in this loop may have moved the
        // version. A save at 5 that is taken to 26 is tested against the next range as 26.
        const int version = core.SpecialMineDataVersion();
        if (migration.MinVersion() <= version && version <= migration.MaxVersion()) {
            // The cap keeps a save from being marked newer than the structure version: with a
            // target of 40 and a structure version of 26, the save gets 26 and the preset for 26.
            const int target = std::min(migration.TargetVersion(), CoreSaveArea::StructureVersion);
            const auto* from = mines.GetSpecialMineSettingsPreset(version);
            const auto* to = mines.GetSpecialMineSettingsPreset(target);
            if (from != nullptr && to != nullptr) {
                MoveSpecialMineLevels(*this, *from, *to, migration.Id());
            }
            // The version advances even when a preset was not found and no level moved.
            core.SetSpecialMineDataVersion(target);
        }
        // Recorded also when the version was out of range, so a migration passed over once is not
        // tried again, whatever version the save has later.
        _completedSpecialMineSettingsMigration.insert(migration.Id());
    }
}

ProductionArea::FarmData& ProductionArea::GetFarmData(const std::string& id) {
    return _farms[id];
}

std::int32_t ProductionArea::GetAnimalCountFromAllFarms(AIAnimalType animal) const {
    std::vector<const std::string*> farmIds;
    for (const GameSettings::FarmDescriptor& farm : GameSettings::Get().FarmDescriptors()) {
        // The settings may list a farm more than once; without this check its animals would be
        // added once per listing.
        if (farm.Type() == animal && std::ranges::none_of(farmIds, [&](const std::string* id) {
                return *id == farm.FarmId();
            })) {
            farmIds.push_back(&farm.FarmId());
        }
    }
    std::int32_t count = 0;
    for (const std::string* id : farmIds) {
        // find is used because indexing the map would add a record for each farm that is only
        // being counted.
        if (const auto found = _farms.find(*id); found != _farms.end()) {
            count += found->second.Count();
        }
    }
    return count;
}

void ProductionArea::SetAnimalCount(const std::string& farmId, std::int32_t value) {
    // This creates a missing record with count 0, so setting 0 on an unknown farm leaves a record
    // behind but logs and announces nothing.
    FarmData& farm = GetFarmData(farmId);
    if (farm.Count() == value) {
        return;
    }
    GameSaveServices::Current().LogGameEvent(GameEventType::AnimalPurchase, farmId, "");
    farm.SetCount(value);
    AnimalCountUpdated.Raise(farmId, value);
}

ResourceMineContainer& ProductionArea::GetResourceMineContainer(const std::string& id) {
    // try_emplace leaves an existing container untouched, so the largest date-time is given only
    // to a new one.
    auto [entry, added] = _resourceMineContainers.try_emplace(
        id, ResourceMineContainer(TimeContainer(0, Runtime::DateTime::MaxValue())));
    return entry->second;
}

TimeContainer* ProductionArea::GetTimeContainer(const std::string& saveKey) {
    if (saveKey.empty()) {
        return nullptr;
    }
    // The store comes into being with the first non-empty key; until then the optional stays empty
    // and is left out of the document.
    if (!_timersSaveData) {
        _timersSaveData.emplace();
    }
    return &_timersSaveData->Containers()[saveKey];
}

double ProductionArea::GetIslandOnlineTime(const std::string& level) const {
    auto found = _localionOnlineTimes.find(level);
    if (found == _localionOnlineTimes.end()) {
        return 0;
    }
    // A device clock set back behind the stored time gives a negative span, which is read as 0.
    return std::max(0.0,
                    (GameSaveServices::Current().DeviceUtcNow() - found->second).TotalSeconds());
}

void ProductionArea::UpdateLastIslandOnlineTime(const std::string& level) {
    // Never earlier than the stored time: a device clock set back and then right again would
    // otherwise count the same hours away twice.
    const Runtime::DateTime now = GameSaveServices::Current().DeviceUtcNow().ToUniversalTime();
    auto [entry, added] = _localionOnlineTimes.try_emplace(level, now);
    if (!added && entry->second < now) {
        entry->second = now;
    }
}

void ProductionArea::DateBackIslandOnlineTime(const std::string& level, double seconds) {
    // A level with no stored time first gets the current one, so going back 3600 seconds makes
    // GetIslandOnlineTime read about 3600. A later UpdateLastIslandOnlineTime moves the time
    // forward to now again, so the time away has to be read before that call.
    if (!_localionOnlineTimes.contains(level)) {
        UpdateLastIslandOnlineTime(level);
    }
    _localionOnlineTimes[level] = _localionOnlineTimes[level].AddSeconds(-seconds);
}

bool ProductionArea::IsSpecialResourceMineActive(const std::string& id) const {
    return std::find(_activeSpecialResourceMines.begin(), _activeSpecialResourceMines.end(), id)
           != _activeSpecialResourceMines.end();
}

void ProductionArea::SetSpecialResourceMineActive(const std::string& id, bool value) {
    // This comparison also keeps an id from being added to the list twice.
    if (IsSpecialResourceMineActive(id) == value) {
        return;
    }
    if (value) {
        _activeSpecialResourceMines.push_back(id);
    } else {
        std::erase(_activeSpecialResourceMines, id);
    }
    SpecialResourceMineStateChanged.Raise(id, value);
}

void ProductionArea::CollectCaveObject(const std::string& location, const std::string& id) {
    _colectedEnemyResourceEmitters[location].push_back(id);
}

bool ProductionArea::WasCaveObjectCollected(const std::string& location,
                                            const std::string& id) const {
    // Looks the location up without adding an empty list for it.
    auto found = _colectedEnemyResourceEmitters.find(location);
    return found != _colectedEnemyResourceEmitters.end()
           && std::find(found->second.begin(), found->second.end(), id) != found->second.end();
}

void ProductionArea::SetPrincessWasEscaped(bool value) {
    // Both directions count as a change: true is reported and announced, while going back to false
    // is only announced.
    if (value == _princessWasEscaped) {
        return;
    }
    _princessWasEscaped = value;
    if (value) {
        GameSaveServices::Current().PrincessWasSaved();
    }
    PrincessEscaped.Raise();
}

void ProductionArea::SetKrackenWasDefeated(bool value) {
    _krackenWasDefeated = value;
    if (value) {
        OnKrackenWasDefeated.Raise();
    }
}

void ProductionArea::SetBluePortalStoneWasFound(bool value) {
    SetPortalStoneWasFound(_bluePortalStoneWasFound, value, ResourceType::PortalStoneBlue);
}

void ProductionArea::SetGreenPortalStoneWasFound(bool value) {
    SetPortalStoneWasFound(_greenPortalStoneWasFound, value, ResourceType::PortalStoneGreen);
}

void ProductionArea::SetRedPortalStoneWasFound(bool value) {
    SetPortalStoneWasFound(_redPortalStoneWasFound, value, ResourceType::PortalStoneRed);
}

// `flag` refers to one of the three saved portal stone fields, so the caller must pass the stone
// that belongs to it; the report and the event carry only `stone`.
void ProductionArea::SetPortalStoneWasFound(bool& flag, bool value, ResourceType stone) {
    if (value == flag) {
        return;
    }
    flag = value;
    if (value) {
        GameSaveServices::Current().PortalStoneWasFount(stone);
    }
    PortalStoneWasFound.Raise(stone);
}

bool ProductionArea::IsDistantIslandsAvailable() {
    return OwningSave(*this).LocationWasVisited(GameSettings::Get().FarmIsland());
}

void ProductionArea::UnlockFisherLevel(std::int32_t level) {
    // Taking the maximum means a level once reached is not lowered: from 3, a call with 2 leaves
    // 3.
    _fisherLevel = std::max(_fisherLevel, level);
}

}  // namespace Game
