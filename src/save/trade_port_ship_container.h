#pragma once

// The saved state of one trade-port berth: its delivery timer (a mine timer), the order the ship
// asks for, the reward waiting, and the ship's capacity and delivery levels.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "save/resource_mine_container.h"
#include "save/tolerant_enum_collections.h"
#include "save/upgrade_level_container.h"

namespace Game {

class TradePortShipContainer : public ResourceMineContainer {
public:
    // An empty order and reward; both levels at index 0.
    TradePortShipContainer() = default;

    const std::vector<ResourceSet>& CurrentOrderSet() const { return _currentOrderSet; }

    void SetCurrentOrderSet(std::vector<ResourceSet> value) { _currentOrderSet = std::move(value); }

    const TolerantEnumMap<ResourceType, int>& CurrentReward() const { return _currentreward; }

    void SetCurrentReward(TolerantEnumMap<ResourceType, int> value) {
        _currentreward = std::move(value);
    }

    UpgradeLevelContainer& Capacity() { return _capacity; }

    UpgradeLevelContainer& Delivery() { return _delivery; }

    bool HasOrder() const { return !_currentOrderSet.empty(); }

    bool HasReward() const { return !_currentreward.empty(); }

    template <class Self = TradePortShipContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceMineContainer, Self>(),
                              std::tuple{
                                  Field("_currentOrderSet", &Self::_currentOrderSet),
                                  Field("_currentreward", &Self::_currentreward),
                                  Field("_capacity", &Self::_capacity),
                                  Field("_delivery", &Self::_delivery),
                              });
    }

private:
    std::vector<ResourceSet> _currentOrderSet;
    TolerantEnumMap<ResourceType, int> _currentreward;
    UpgradeLevelContainer _capacity;
    UpgradeLevelContainer _delivery;
};

}  // namespace Game
