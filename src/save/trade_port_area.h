#pragma once

// The trade port and the island workers: the ships' saved berths and the port's production
// level, each ship's next order drawn from the resources the player has collected, the reward of
// a delivered order, the one-time tutorials of the port, the workers, the library and the
// museum, the workers' custom names, the settlement workers of each level and the activity of
// water workers.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "save/settlement_worker_container.h"
#include "save/tolerant_enum_collections.h"
#include "save/trade_port_ship_container.h"
#include "save/upgrade_level_container.h"

namespace Game {

class TradePortArea {
public:
    using PortReward = TolerantEnumMap<ResourceType, int>;

    // Raised by CompleteTradePortOrder.
    Runtime::Event<> TradePortOrderCompleted;
    // The worker's id, after its activity time was stored.
    Runtime::Event<const std::string&> WaterWorkerTimeAdded;

    TradePortArea() = default;
    TradePortArea(const TradePortArea&) = delete;
    TradePortArea& operator=(const TradePortArea&) = delete;

    UpgradeLevelContainer& PortProduction() { return _portProduction; }

    // The ship's berth, created empty when missing.
    TradePortShipContainer& GetTradePortShipContainer(const std::string& id);

    // The ship's berth, or null.
    TradePortShipContainer* FindTradePortShipContainer(const std::string& id) const {
        auto found = _shipContainers.find(id);
        return found == _shipContainers.end() ? nullptr : found->second.get();
    }

    // The ladder values at the ship's capacity level, truncated.
    int GetOrderCapacity(const std::string& id);
    int GetOrderRewardSize(const std::string& id);

    // A new order for the ship: up to the settings' slot count of distinct resources the player
    // has collected, each taking its group's share of the ship's capacity (at least 1). Not
    // stored; the port makes it the ship's current order.
    std::vector<ResourceSet> GetNextPortOrder(const std::string& ship);

    // The reward of the ship's delivered order: the first reward item with the whole reward size
    // the very first time, weighted draws of the reward items afterwards (none, with a warning,
    // without reward items).
    PortReward GetPortReward(const std::string& id);

    void CompleteTradePortOrder() { TradePortOrderCompleted.Raise(); }

    bool TradePortInfoWasShown() const { return _tradePortInfoWasShown; }

    void SetTradePortInfoWasShown(bool value) { _tradePortInfoWasShown = value; }

    bool IsUpgradeTutorialShowed() const { return _isDedicatedUpgradeTutorialShowed; }

    void CompleteUpgradeTutorial() { _isDedicatedUpgradeTutorialShowed = true; }

    bool IsWorkerSetupTutorialShowed() const { return _isWorkerSetupTutorialShowed; }

    void CompleteWorkerSetupTutorial() { _isWorkerSetupTutorialShowed = true; }

    bool IsWorkerUpgradeTutorialShowed() const { return _isWorkerUpgradeTutorialShowed; }

    void CompleteWorkerUpgradeTutorial() { _isWorkerUpgradeTutorialShowed = true; }

    bool LibraryTutorialWasShown() const { return _libraryTutorialWasShown; }

    void SetLibraryTutorialWasShown(bool value) { _libraryTutorialWasShown = value; }

    bool MuseumTutorialWasShown() const { return _museumTutorialWasShown; }

    void SetMuseumTutorialWasShown(bool value) { _museumTutorialWasShown = value; }

    void SetWorkerName(const std::string& houseId, std::string name) {
        _resourceCollectorNames.insert_or_assign(houseId, std::move(name));
    }

    // The stored name; else the localized text of lower(houseId) + "_worker_name_key" in upper
    // case, stored from then on; else that key, not stored.
    std::string GetWorkerName(const std::string& houseId);

    // The level's record, created empty when missing.
    SettlementWorkerContainer& GetSettlementWorkerContainer(const std::string& level);

    // Extends the worker's activity by `seconds` from now (or from its running end) and raises
    // WaterWorkerTimeAdded.
    void AddWaterWorkerActivityTime(const std::string& id, float seconds);

    // Seconds of activity left, never below 0.
    double GetWorkerActivityTime(const std::string& id) const;

    // The whole activity ahead as stored by the last AddWaterWorkerActivityTime; 0 without one.
    float GetLastAddedWorkerActivityTime(const std::string& id) const;

    // (activity seconds left, negative once ended) + `secondsLeft`, never below 0.
    double GetWorkerOfflineTime(const std::string& id, float secondsLeft) const;

    template <class Self = TradePortArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shipContainers", &Self::_shipContainers),
            Field("_portProduction", &Self::_portProduction),
            Field("_tradePortInfoWasShown", &Self::_tradePortInfoWasShown),
            Field("_firstPortRewardReceived", &Self::_firstPortRewardReceived),
            Field("_isDedicatedUpgradeTutorialShowed", &Self::_isDedicatedUpgradeTutorialShowed),
            Field("_resourceCollectorNames", &Self::_resourceCollectorNames),
            Field("_isWorkerSetupTutorialShowed", &Self::_isWorkerSetupTutorialShowed),
            Field("_isWorkerUpgradeTutorialShowed", &Self::_isWorkerUpgradeTutorialShowed),
            Field("_levelSettlementWorkers", &Self::_levelSettlementWorkers),
            Field("_libraryTutorialWasShown", &Self::_libraryTutorialWasShown),
            Field("_museumTutorialWasShown", &Self::_museumTutorialWasShown),
            Field("_activeWaterWorkers", &Self::_activeWaterWorkers),
            Field("_waterWorkerLastAddedTime", &Self::_waterWorkerLastAddedTime),
        };
    }

private:
    // Seconds from now to the end of the worker's activity; from the earliest date-time for a
    // worker that never worked.
    double ActivitySecondsLeft(const std::string& id) const;

    Runtime::OrderedMap<std::string, std::shared_ptr<TradePortShipContainer>> _shipContainers;
    UpgradeLevelContainer _portProduction;
    bool _tradePortInfoWasShown = false;
    bool _firstPortRewardReceived = false;
    bool _isDedicatedUpgradeTutorialShowed = false;
    Runtime::OrderedMap<std::string, std::string> _resourceCollectorNames;
    bool _isWorkerSetupTutorialShowed = false;
    bool _isWorkerUpgradeTutorialShowed = false;
    Runtime::OrderedMap<std::string, std::shared_ptr<SettlementWorkerContainer>>
        _levelSettlementWorkers;
    bool _libraryTutorialWasShown = false;
    bool _museumTutorialWasShown = false;
    Runtime::OrderedMap<std::string, Runtime::DateTime> _activeWaterWorkers;
    Runtime::OrderedMap<std::string, float> _waterWorkerLastAddedTime;
};

// Compiled in trade_port_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(TradePortArea);

}  // namespace Game
