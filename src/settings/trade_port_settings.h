#pragma once

// The trade port: ships with their prices, the capacity and reward ladders of ships, the resource
// groups orders are drawn from with each group's share of the cargo, the fallback order
// resource, the reward items with their weights, the first delivery's reward and the delivery
// times.

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/random_source.h"
#include "settings/special_mine_upgrade_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

class SettingsRecords::TradePortShipDescriptor {
public:
    const std::string& Id() const { return _id; }

    const ResourceSet& Price() const { return _price; }

    template <class Self = TradePortShipDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_price", &Self::_price, kAuthored)};
    }

private:
    std::string _id;
    ResourceSet _price;
};

class SettingsRecords::TradePortShipContentDescriptor {
public:
    const std::string& Id() const { return _id; }

    const SpriteReference& ShipIcon() const { return _shipIcon; }

    template <class Self = TradePortShipContentDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthoredNotRemote),
                          Field("_shipIcon", &Self::_shipIcon, kAuthoredNotRemote)};
    }

private:
    std::string _id;
    SpriteReference _shipIcon;
};

class SettingsRecords::TradePortShipUpgradeSettings {
public:
    const std::vector<SpecialMineUpgradeSettings>& CapacityLevels() const {
        return _capacityLevels;
    }

    const std::vector<SpecialMineUpgradeSettings>& RewardLevels() const { return _rewardLevels; }

    // The step's value at the level kept to the ladder; 0, with a warning, for an empty ladder.
    float GetCapacityValue(int levelIndex) const;
    float GetRewardValue(int levelIndex) const;

    template <class Self = TradePortShipUpgradeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_capacityLevels", &Self::_capacityLevels, kAuthored),
                          Field("_rewardLevels", &Self::_rewardLevels, kAuthored)};
    }

private:
    std::vector<SpecialMineUpgradeSettings> _capacityLevels;
    std::vector<SpecialMineUpgradeSettings> _rewardLevels;
};

class SettingsRecords::TradePortRewardItem {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    float ResourceWeight() const { return _resourceWeight; }

    template <class Self = TradePortRewardItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_resourceWeight", &Self::_resourceWeight, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    float _resourceWeight = 1;
};

// The resources one slot of an order is drawn from, and the slot's share of the cargo.
class SettingsRecords::TradePortVolumeResourceGroup {
public:
    float Volume() const { return _volume; }

    const std::vector<Game::ResourceType>& ResourceTypes() const { return _resourceTypes; }

    template <class Set>
    bool HasOneOf(const Set& types) const {
        for (Game::ResourceType type : _resourceTypes) {
            if (types.contains(type)) {
                return true;
            }
        }
        return false;
    }

    // A new list of the group's types that are in `types`, in the group's order.
    template <class Set>
    std::vector<Game::ResourceType> GetAllResourcesOf(const Set& types) const {
        std::vector<Game::ResourceType> found;
        for (Game::ResourceType type : _resourceTypes) {
            if (types.contains(type)) {
                found.push_back(type);
            }
        }
        return found;
    }

    template <class Self = TradePortVolumeResourceGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_volume", &Self::_volume, kAuthored),
                          Field("_resourceTypes", &Self::_resourceTypes, kAuthored)};
    }

private:
    float _volume = 1;
    std::vector<Game::ResourceType> _resourceTypes;
};

// An order of the port; no section holds these.
class SettingsRecords::TradePortOrderDescriptor {
public:
    const std::string& Id() const { return _id; }

    const std::string& Owner() const { return _owner; }

    Game::ResourceType OrderResource() const { return _orderResource; }

    int Reward() const { return _reward; }

    bool IsValid() const { return !_id.empty(); }

    template <class Self = TradePortOrderDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_owner", &Self::_owner, kAuthored),
                          Field("_orderResource", &Self::_orderResource, kAuthored),
                          Field("_reward", &Self::_reward, kAuthored)};
    }

private:
    std::string _id;
    std::string _owner;
    Game::ResourceType _orderResource = Game::ResourceType::None;
    int _reward = 0;
};

// How a port delivery's waiting time may be skipped; no section holds these.
class SettingsRecords::TradePortSkipTimePreset {
public:
    bool EnableSkipAllButton() const { return _enableSkipAllButton; }

    bool UseGemsTimeSkip() const { return _useGemsTimeSkip; }

    bool UseRewardedTimeSkip() const { return _useRewardedTimeSkip; }

    int MinutesSkipPerReward() const { return _minutesSkipPerReward; }

    int MinutesSkipPerSkipTime() const { return _minutesSkipPerSkipTime; }

    bool DisplaySkipAllInExtraCase() const { return _displaySkipAllInExtraCase; }

    template <class Self = TradePortSkipTimePreset>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_enableSkipAllButton", &Self::_enableSkipAllButton, kAuthored),
            Field("_useGemsTimeSkip", &Self::_useGemsTimeSkip, kAuthored),
            Field("_useRewardedTimeSkip", &Self::_useRewardedTimeSkip, kAuthored),
            Field("_minutesSkipPerReward", &Self::_minutesSkipPerReward, kAuthored),
            Field("_minutesSkipPerSkipTime", &Self::_minutesSkipPerSkipTime, kAuthored),
            Field("_displaySkipAllInExtraCase", &Self::_displaySkipAllInExtraCase, kAuthored)};
    }

private:
    bool _enableSkipAllButton = false;
    bool _useGemsTimeSkip = false;
    bool _useRewardedTimeSkip = false;
    int _minutesSkipPerReward = 0;
    int _minutesSkipPerSkipTime = 0;
    bool _displaySkipAllInExtraCase = false;
};

class SettingsRecords::TradePortSettings {
public:
    const std::vector<TradePortShipDescriptor>& GetShipSettings() const { return _shipSettings; }

    // The ship of the id, or null.
    const TradePortShipDescriptor* GetShipSettings(std::string_view id) const;

    const TradePortShipUpgradeSettings& GetShipUpgradeSettings() const {
        return _shipUpgradeSettings;
    }

    // The icon of the ship's content entry; null without one.
    const SpriteReference* GetTradeShipIcon(std::string_view id) const;

    // Reward points per unit of the resource; 1 without an entry.
    int GetPortRewardAmount(Game::ResourceType resourceType) const;

    // n = min(reward resource count, reward items) distinct reward types drawn by weight, each
    // with the order's value (the sum of units x points) / n, at least 1. Empty for n <= 0; the
    // draws stop, with a warning, when the remaining candidates weigh nothing.
    std::map<Game::ResourceType, int> GetPortReward(const std::vector<ResourceSet>& order,
                                                    RandomSource& random) const;
    std::map<Game::ResourceType, int> GetPortReward(const std::vector<ResourceSet>& order) const;

    Game::ResourceType FirstPortRewardItem() const { return _firstRewardItem; }

    Game::ResourceType PortOrderResourceFallback() const { return _orderResourceFallback; }

    const std::vector<ResourceSet>& PortRewardAmounts() const { return _orderResourceAmounts; }

    int TradePortOrderResourceCount() const { return _tradePortOrderResourceCount; }

    // Seconds.
    float PortOrderCooldownAfterReward() const { return _portOrderCooldownAfterReward; }

    const std::vector<TradePortVolumeResourceGroup>& TradePortVolumeResourceGroups() const {
        return _volumeResourceGroups;
    }

    const std::vector<TradePortRewardItem>& TradePortRewardItems() const { return _rewardItems; }

    // Minutes.
    float PortOrderInitialDeliveryTime() const { return _initialDeliveryTime; }

    float PortOrderIncreaseDeliveryTime() const { return _increaseDeliveryTime; }

    float PortOrderMaxDeliveryTime() const { return _maxDeliveryTime; }

    // Minutes a delivery lasts at a ship's delivery level: one increase more per level, up to
    // the maximum.
    float GetDeliveryMinutes(int deliveryLevel) const;

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = TradePortSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shipSettings", &Self::_shipSettings, kAuthored),
            Field("_shipUpgradeSettings", &Self::_shipUpgradeSettings, kAuthored),
            Field("_shipContentSettings", &Self::_shipContentSettings, kAuthoredNotRemote),
            Field("_volumeResourceGroups", &Self::_volumeResourceGroups, kAuthored),
            Field("_orderResourceAmounts", &Self::_orderResourceAmounts, kAuthored),
            Field("_rewardItems", &Self::_rewardItems, kAuthored),
            Field("_firstRewardItem", &Self::_firstRewardItem, kAuthored),
            Field("_orderResourceFallback", &Self::_orderResourceFallback, kAuthored),
            Field("_tradePortOrderResourceCount", &Self::_tradePortOrderResourceCount, kAuthored),
            Field("_tradePortRewardResourceCount", &Self::_tradePortRewardResourceCount, kAuthored),
            Field("_portOrderCooldownAfterReward", &Self::_portOrderCooldownAfterReward, kAuthored),
            Field("_initialDeliveryTime", &Self::_initialDeliveryTime, kAuthored),
            Field("_increaseDeliveryTime", &Self::_increaseDeliveryTime, kAuthored),
            Field("_maxDeliveryTime", &Self::_maxDeliveryTime, kAuthored),
        };
    }

private:
    std::vector<TradePortShipDescriptor> _shipSettings;
    TradePortShipUpgradeSettings _shipUpgradeSettings;
    std::vector<TradePortShipContentDescriptor> _shipContentSettings;
    std::vector<TradePortVolumeResourceGroup> _volumeResourceGroups;
    std::vector<ResourceSet> _orderResourceAmounts;
    std::vector<TradePortRewardItem> _rewardItems;
    Game::ResourceType _firstRewardItem = Game::ResourceType::Gear;
    Game::ResourceType _orderResourceFallback = Game::ResourceType::Milk;
    int _tradePortOrderResourceCount = 2;
    int _tradePortRewardResourceCount = 2;
    float _portOrderCooldownAfterReward = 3;
    float _initialDeliveryTime = 10;
    float _increaseDeliveryTime = 1;
    float _maxDeliveryTime = 240;
};

// The section's conversions compile once, in trade_port_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::TradePortSettings);

}  // namespace Game
