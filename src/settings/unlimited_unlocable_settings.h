#pragma once

// The unlimited resource receivers: world objects fed resources again and again. Each completed
// stage unlocks a reward; after the authored stages a receiver keeps asking for new orders,
// drawn from a loop of fixed prices or generated from the resources the player knows.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/rewards.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/product_descriptors.h"
#include "settings/product_price.h"

namespace Game {

class UnlimitedUnlocableSettings;

class WeightedProductPrice {
public:
    float Weight() const { return _weight; }

    const SettingsRecords::ProductPrice& PriceDescription() const { return _price; }

    template <class Self = WeightedProductPrice>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_weight", &Self::_weight, kAuthored),
                          Field("_price", &Self::_price, kAuthored)};
    }

private:
    float _weight = 1;
    SettingsRecords::ProductPrice _price;
};

// A resource an order slot may ask for, with its weight and an optional amount range (x to y,
// used when y is positive).
class WeightedResourceType {
public:
    ResourceType Resource() const { return _resource; }

    const Engine::Vector2Int& MinMaxValue() const { return _minMaxValue; }

    float Weight() const { return _weight; }

    template <class Self = WeightedResourceType>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resource", &Self::_resource, kAuthored),
                          Field("_minMaxValue", &Self::_minMaxValue, kAuthored),
                          Field("_weight", &Self::_weight, kAuthored)};
    }

private:
    ResourceType _resource = ResourceType::Money;
    Engine::Vector2Int _minMaxValue;
    float _weight = 0;
};

class ResourceInfoDescriptor {
public:
    ResourceType Resource() const { return _resource; }

    bool IsValuable() const { return _isValuable; }

    template <class Self = ResourceInfoDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resource", &Self::_resource, kAuthored),
                          Field("_isValuable", &Self::_isValuable, kAuthored)};
    }

private:
    ResourceType _resource = ResourceType::Money;
    bool _isValuable = false;
};

// One line of a generated order: worth `_cost` in gold, of a valuable resource when the slot
// lists some (the tier is then ignored), else of a known resource of its tier.
class OrderSlot {
public:
    int Tier() const { return _tier; }

    float Cost() const { return _cost; }

    const std::vector<WeightedResourceType>& ValuableResources() const {
        return _valuableResources;
    }

    bool IsValuable() const { return !_valuableResources.empty(); }

    // The count of the resource worth the slot's cost, halves to even and at least 1; 0, with a
    // warning, when the resource has no settings descriptor or its gold price is not positive.
    int GetAmount(ResourceType resourceType) const;

    // The known resources whose descriptor has the slot's tier, in descriptor order.
    std::vector<ResourceType> GetKnownByTier() const;

    template <class Self = OrderSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tier", &Self::_tier, kAuthored),
                          Field("_cost", &Self::_cost, kAuthored),
                          Field("_valuableResources", &Self::_valuableResources, kAuthored)};
    }

private:
    int _tier = 0;
    float _cost = 0;
    std::vector<WeightedResourceType> _valuableResources;
};

class UnlimitedOrdersGenratorSettings;

class Order {
public:
    const std::vector<OrderSlot>& Slots() const { return _slots; }

    // A new price: one resource per slot, none twice in the order (see the .cc).
    std::vector<ResourceSet> GeneratePrice(const UnlimitedOrdersGenratorSettings& generator) const;

    template <class Self = Order>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_slots", &Self::_slots, kAuthored)};
    }

private:
    std::vector<OrderSlot> _slots;
};

class UnlimitedOrdersGenratorSettings {
public:
    int KnownCount() const { return _knownCount; }

    bool PickOnlyKnowResourceInValuable() const { return _pickOnlyKnownInValuables; }

    const std::vector<ResourceInfoDescriptor>& WhitelistResources() const {
        return _whitelistResources;
    }

    // The stage's order, or past them a loop order drawn uniformly, as a generated price; none,
    // with a warning, past the orders without loop orders.
    std::optional<std::vector<ResourceSet>> GetPrice(int stage) const;

    template <class Self = UnlimitedOrdersGenratorSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_knownCount", &Self::_knownCount, kAuthored),
            Field("_pickOnlyKnownInValuables", &Self::_pickOnlyKnownInValuables, kAuthored),
            Field("_orders", &Self::_orders, kAuthored),
            Field("_loopOrders", &Self::_loopOrders, kAuthored),
            Field("_whitelistResources", &Self::_whitelistResources, kAuthored)};
    }

private:
    int _knownCount = 0;
    bool _pickOnlyKnownInValuables = false;
    std::vector<Order> _orders;
    std::vector<Order> _loopOrders;
    std::vector<ResourceInfoDescriptor> _whitelistResources;
};

class UnlimitedStageProductEconomyDescriptor : public SettingsRecords::ProductDescriptor {
public:
    bool IsResourcesSearchEnabled() const { return _isResourcesSearchEnabled; }

    int MaxOrdersPerEventInterval() const { return _maxOrdersPerEventInterval; }

    int RefreshInterval() const { return _refreshIntervalSeconds; }

    int RewardProductionTimeSeconds() const { return _rewardProductionTimeSeconds; }

    int StagesWithoutCooldown() const { return _stagesWithoutCooldown; }

    const UnlimitedOrdersGenratorSettings& OrdersGeneratorSettings() const {
        return _ordersGeneratorSettings;
    }

    bool IsEventPremiumResetsCooldown() const { return _isEventPremiumResetsCooldown; }

    int PremiumResetCooldownLevelRequired() const { return _premiumResetCooldownLevelRequired; }

    // With the generator: the save's open order of this receiver, else a new order stored as
    // the open order (calling `onNewPriceCreated`). Without it: the stage's authored price, or
    // past them the open order, else a loop price drawn by weight and stored as the open order
    // (calling `onNewPriceCreated`). None when there is nothing to ask.
    std::optional<std::vector<ResourceSet>>
    GetPrice(int stage, const std::function<void()>& onNewPriceCreated = {}) const;

    // Everywhere when the list is empty.
    bool IsAvailableForLevel(std::string_view levelName) const;

    bool UseLoop(int stage) const {
        return stage > static_cast<int>(_progressionRewards.size()) - 1;
    }

    int MaxLoopRewardsIdx() const { return static_cast<int>(_loopRewards.size()) - 1; }

    // The stage's authored reward (a negative stage counts as 0); past them the loop reward at
    // `loopIndex` clamped to the loop; null without loop rewards.
    const Rewards* GetRewardPerStage(int stage, int loopIndex) const;

    template <class Self = UnlimitedStageProductEconomyDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ProductDescriptor, Self>(),
            std::tuple{
                Field("_isResourcesSearchEnabled", &Self::_isResourcesSearchEnabled, kAuthored),
                Field("_maxOrdersPerEventInterval", &Self::_maxOrdersPerEventInterval, kAuthored),
                Field("_refreshIntervalSeconds", &Self::_refreshIntervalSeconds, kAuthored),
                Field("_rewardProductionTimeSeconds", &Self::_rewardProductionTimeSeconds,
                      kAuthored),
                Field("_stagesWithoutCooldown", &Self::_stagesWithoutCooldown, kAuthored),
                Field("_prices", &Self::_prices, kAuthored),
                Field("_loopPrices", &Self::_loopPrices, kAuthored),
                Field("_useKnownResourcesPriceGenerator", &Self::_useKnownResourcesPriceGenerator,
                      kAuthored),
                Field("_levelsAvailable", &Self::_levelsAvailable, kAuthored),
                Field("_ordersGeneratorSettings", &Self::_ordersGeneratorSettings, kAuthored),
                Field("_progressionRewards", &Self::_progressionRewards, kAuthored),
                Field("_loopRewards", &Self::_loopRewards, kAuthored),
                Field("_isEventPremiumResetsCooldown", &Self::_isEventPremiumResetsCooldown,
                      kAuthored),
                Field("_premiumResetCooldownLevelRequired",
                      &Self::_premiumResetCooldownLevelRequired, kAuthored),
            });
    }

private:
    bool _isResourcesSearchEnabled = false;
    int _maxOrdersPerEventInterval = 0;
    int _refreshIntervalSeconds = 86400;
    int _rewardProductionTimeSeconds = 0;
    int _stagesWithoutCooldown = 0;
    std::vector<SettingsRecords::ProductPrice> _prices;
    std::vector<WeightedProductPrice> _loopPrices;
    bool _useKnownResourcesPriceGenerator = false;
    std::vector<std::string> _levelsAvailable;
    UnlimitedOrdersGenratorSettings _ordersGeneratorSettings;
    std::vector<Rewards> _progressionRewards;
    std::vector<Rewards> _loopRewards;
    bool _isEventPremiumResetsCooldown = false;
    int _premiumResetCooldownLevelRequired = 0;
};

class UnlimitedUnlocableSettings : public Loomwork::GameSettingsExternalSection {
public:
    using UnlimitedStageProductEconomyDescriptor = Game::UnlimitedStageProductEconomyDescriptor;

    const std::vector<UnlimitedStageProductEconomyDescriptor>& Descriptors() const {
        return _unlimitedStagePriceDescriptors;
    }

    bool ContainsUnlitedStageProductPriceDescriptor(std::string_view id) const {
        return GetUnlitedStageProductPriceDescriptor(id) != nullptr;
    }

    // The first descriptor of the id, or null.
    const UnlimitedStageProductEconomyDescriptor*
    GetUnlitedStageProductPriceDescriptor(std::string_view id) const;

    // That descriptor's price of the level; none without a descriptor.
    std::optional<std::vector<ResourceSet>>
    GetUnlimitedStageProductPrice(std::string_view id, int productLevel,
                                  const std::function<void()>& onNewOrderCreated = {}) const;

    template <class Self = UnlimitedUnlocableSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_unlimitedStagePriceDescriptors",
                                         &Self::_unlimitedStagePriceDescriptors, kAuthored)};
    }

private:
    std::vector<UnlimitedStageProductEconomyDescriptor> _unlimitedStagePriceDescriptors;
};

RUNTIME_TYPE_NAME(UnlimitedUnlocableSettings, "Game.UnlimitedUnlocableSettings");

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedUnlocableSettings);

}  // namespace Game
