#pragma once

// Production and world progress: the animal count of every farm, the saved timers of resource
// mines, which special (gem) mines are switched on and the levels of their three tracks, the
// re-balance of those levels when the designers change the tracks, the cave objects already
// collected, the story flags of the princess, the kraken and the portal stones, and the fisher's
// level.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "resources/resource_type.h"
#include "save/resource_level_container.h"
#include "save/resource_mine_container.h"
#include "save/resource_processing_farm_container.h"
#include "save/timers_save_data.h"

namespace Game {

enum class AIAnimalType : std::int32_t;

class ProductionArea {
public:
    // The animal count of one farm.
    class FarmData {
    public:
        std::int32_t Count() const { return _count; }

        void SetCount(std::int32_t value) { _count = value; }

        bool operator==(const FarmData&) const = default;

        template <class Self = FarmData>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_count", &Self::_count)};
        }

    private:
        std::int32_t _count = 0;
    };

    // (farm id, new count).
    Runtime::Event<const std::string&, std::int32_t> AnimalCountUpdated;
    // (mine id, active).
    Runtime::Event<const std::string&, bool> SpecialResourceMineStateChanged;
    Runtime::Event<> PrincessEscaped;
    Runtime::Event<> OnKrackenWasDefeated;
    // The stone's resource type.
    Runtime::Event<ResourceType> PortalStoneWasFound;

    ProductionArea() = default;
    ProductionArea(const ProductionArea&) = delete;
    ProductionArea& operator=(const ProductionArea&) = delete;

    // The farm's record, created (count 0) when missing.
    FarmData& GetFarmData(const std::string& id);

    const Runtime::OrderedMap<std::string, FarmData>& Farms() const { return _farms; }

    std::int32_t GetAnimalCount(const std::string& farmId) { return GetFarmData(farmId).Count(); }

    // The animals of the kind over the saved farms the settings give that kind; creates no
    // record.
    [[nodiscard]] std::int32_t GetAnimalCountFromAllFarms(AIAnimalType animal) const;

    // A different count is logged, stored and announced.
    void SetAnimalCount(const std::string& farmId, std::int32_t value);

    void TryClearMineContainer(const std::string& id) { _resourceMineContainers.erase(id); }

    // The mines' timers by id, for the data migrations that re-key them.
    Runtime::OrderedMap<std::string, ResourceMineContainer>& ResourceMineContainers() {
        return _resourceMineContainers;
    }

    // The mine's timer; a new one starts at the largest date-time, so that its elapsed time
    // reads 0 until the mine first restarts it.
    ResourceMineContainer& GetResourceMineContainer(const std::string& id);

    // The processing farm's record, created (earliest date, no counts) when missing.
    ResourceProcessingFarmContainer& GetRabbitHoleContainer(const std::string& id) {
        return _rabbitHoleContainers[id];
    }

    // The generic timer under `saveKey`, created with the store on first request; none for an
    // empty key.
    TimeContainer* GetTimeContainer(const std::string& saveKey);

    // Seconds from the level's stored last online time to the device clock's now, never below
    // 0; 0 when none is stored.
    double GetIslandOnlineTime(const std::string& level) const;

    // Stores the device clock's now as the level's last online time.
    void UpdateLastIslandOnlineTime(const std::string& level);

    // Moves the level's last online time `seconds` earlier (from now when none is stored), as
    // if the player had been away that much longer; the runner's --away.
    void DateBackIslandOnlineTime(const std::string& level, double seconds);

    bool IsSpecialResourceMineActive(const std::string& id) const;

    // A change is stored and announced.
    void SetSpecialResourceMineActive(const std::string& id, bool value);

    ResourceLevelContainer& SpecialMineProduction() { return _specialMineProduction; }

    ResourceLevelContainer& SpecialMineSpeed() { return _specialMineSpeed; }

    ResourceLevelContainer& SpecialMineCapacity() { return _specialMineCapacity; }

    // Moves the saved gem-mine levels onto the tracks of each settings migration not run yet
    // whose version range holds the save's special-mine data version, then records the
    // migration. A level beyond the new track's best takes its last level; a gem the target
    // preset lacks keeps its levels, with a warning.
    void ValidateSpecialResourceMines();

    // Appends the object to the location's list (no duplicate check).
    void CollectCaveObject(const std::string& location, const std::string& id);
    bool WasCaveObjectCollected(const std::string& location, const std::string& id) const;

    void ClearCollectCaveObjects(const std::string& location) {
        _colectedEnemyResourceEmitters.erase(location);
    }

    bool PrincessWasEscaped() const { return _princessWasEscaped; }

    // A change raises PrincessEscaped, reported to analytics when she is freed.
    void SetPrincessWasEscaped(bool value);

    bool PrincessCaveCompleted() const { return _princessCaveCompleted; }

    void SetPrincessCaveCompleted(bool value) { _princessCaveCompleted = value; }

    bool PrincessEscapedStoryWasShown() const { return _princessEscapedStoryWasShown; }

    void SetPrincessEscapedStoryWasShown(bool value) { _princessEscapedStoryWasShown = value; }

    bool KrackenWasDefeated() const { return _krackenWasDefeated; }

    // Raises OnKrackenWasDefeated whenever the value is true, also when it already was.
    void SetKrackenWasDefeated(bool value);

    bool BluePortalStoneWasFound() const { return _bluePortalStoneWasFound; }

    bool GreenPortalStoneWasFound() const { return _greenPortalStoneWasFound; }

    bool RedPortalStoneWasFound() const { return _redPortalStoneWasFound; }

    // A change raises PortalStoneWasFound, reported to analytics when the stone is found.
    void SetBluePortalStoneWasFound(bool value);
    void SetGreenPortalStoneWasFound(bool value);
    void SetRedPortalStoneWasFound(bool value);

    // Whether the hero has been to the farm island the level settings name.
    [[nodiscard]] bool IsDistantIslandsAvailable();

    std::int32_t FisherLevel() const { return _fisherLevel; }

    // The fisher level becomes the larger of itself and `level`.
    void UnlockFisherLevel(std::int32_t level);

    template <class Self = ProductionArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_farms", &Self::_farms),
            Field("_resourceMineContainers", &Self::_resourceMineContainers),
            Field("_activeSpecialResourceMines", &Self::_activeSpecialResourceMines),
            Field("_specialMineProduction", &Self::_specialMineProduction),
            Field("_specialMineSpeed", &Self::_specialMineSpeed),
            Field("_specialMineCapacity", &Self::_specialMineCapacity),
            Field("_completedSpecialMineSettingsMigration",
                  &Self::_completedSpecialMineSettingsMigration),
            Field("_colectedEnemyResourceEmitters", &Self::_colectedEnemyResourceEmitters),
            Field("_princessWasEscaped", &Self::_princessWasEscaped),
            Field("_princessCaveCompleted", &Self::_princessCaveCompleted),
            Field("_princessEscapedStoryWasShown", &Self::_princessEscapedStoryWasShown),
            Field("_krackenWasDefeated", &Self::_krackenWasDefeated),
            Field("_fisherLevel", &Self::_fisherLevel),
            Field("_bluePortalStoneWasFound", &Self::_bluePortalStoneWasFound),
            Field("_greenPortalStoneWasFound", &Self::_greenPortalStoneWasFound),
            Field("_redPortalStoneWasFound", &Self::_redPortalStoneWasFound),
            Field("_rabbitHoleContainers", &Self::_rabbitHoleContainers),
            Field("_timersSaveData", &Self::_timersSaveData, Runtime::kIgnoreNull),
            Field("_localionOnlineTimes", &Self::_localionOnlineTimes),
        };
    }

private:
    // Stores a portal stone's flag; a change is reported and announced with the stone's type.
    void SetPortalStoneWasFound(bool& flag, bool value, ResourceType stone);

    Runtime::OrderedMap<std::string, FarmData> _farms;
    Runtime::OrderedMap<std::string, ResourceMineContainer> _resourceMineContainers;
    std::vector<std::string> _activeSpecialResourceMines;
    ResourceLevelContainer _specialMineProduction;
    ResourceLevelContainer _specialMineSpeed;
    ResourceLevelContainer _specialMineCapacity;
    Runtime::OrderedSet<std::string> _completedSpecialMineSettingsMigration;
    Runtime::OrderedMap<std::string, std::vector<std::string>> _colectedEnemyResourceEmitters;
    bool _princessWasEscaped = false;
    bool _princessCaveCompleted = false;
    bool _princessEscapedStoryWasShown = false;
    bool _krackenWasDefeated = false;
    std::int32_t _fisherLevel = 1;
    bool _bluePortalStoneWasFound = false;
    bool _greenPortalStoneWasFound = false;
    bool _redPortalStoneWasFound = false;
    Runtime::OrderedMap<std::string, ResourceProcessingFarmContainer> _rabbitHoleContainers;
    // Left out of the document until a timer is asked for.
    std::optional<TimersSaveData> _timersSaveData;
    // Level name -> the last time the player was on it (device UTC).
    Runtime::OrderedMap<std::string, Runtime::DateTime> _localionOnlineTimes;
};

// Compiled in production_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(ProductionArea);

}  // namespace Game
