#include "save/production_area.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"

namespace Game {

RUNTIME_RECORD_PART(ProductionArea)

ProductionArea::FarmData& ProductionArea::GetFarmData(const std::string& id) {
    return _farms[id];
}

void ProductionArea::SetAnimalCount(const std::string& farmId, std::int32_t value) {
    FarmData& farm = GetFarmData(farmId);
    if (farm.Count() == value) {
        return;
    }
    GameSaveServices::Current().LogGameEvent(GameEventType::AnimalPurchase, farmId, "");
    farm.SetCount(value);
    AnimalCountUpdated.Raise(farmId, value);
}

ResourceMineContainer& ProductionArea::GetResourceMineContainer(const std::string& id) {
    auto [entry, added] = _resourceMineContainers.try_emplace(
        id, ResourceMineContainer(TimeContainer(0, Runtime::DateTime::MaxValue())));
    return entry->second;
}

TimeContainer* ProductionArea::GetTimeContainer(const std::string& saveKey) {
    if (saveKey.empty()) {
        return nullptr;
    }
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
    return std::max(0.0,
                    (GameSaveServices::Current().DeviceUtcNow() - found->second).TotalSeconds());
}

void ProductionArea::UpdateLastIslandOnlineTime(const std::string& level) {
    _localionOnlineTimes[level] = GameSaveServices::Current().DeviceUtcNow().ToUniversalTime();
}

bool ProductionArea::IsSpecialResourceMineActive(const std::string& id) const {
    return std::find(_activeSpecialResourceMines.begin(), _activeSpecialResourceMines.end(), id)
           != _activeSpecialResourceMines.end();
}

void ProductionArea::SetSpecialResourceMineActive(const std::string& id, bool value) {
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
    auto found = _colectedEnemyResourceEmitters.find(location);
    return found != _colectedEnemyResourceEmitters.end()
           && std::find(found->second.begin(), found->second.end(), id) != found->second.end();
}

void ProductionArea::SetPrincessWasEscaped(bool value) {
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

void ProductionArea::UnlockFisherLevel(std::int32_t level) {
    _fisherLevel = std::max(_fisherLevel, level);
}

}  // namespace Game
