/*
 * Holds a plain value: Create works out the bought flag from price and videos, and SetPurchased is
 * the only setter afterwards. Fields() ties the members to their saved keys, so a loaded flag is
 * the saved one and is not worked out again: a product priced at 50 can load as bought.
 */
#pragma once

// One product of the store's daily section as the save keeps it: what it gives, what it costs
// and how many rewarded videos it needs, and whether it was bought.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/resource_type.h"

namespace Game {

class StoreScreenDailyProductDescriptor {
public:
    // A product that is free (no price and no video) counts as bought.
    static StoreScreenDailyProductDescriptor Create(ResourceType resourceType, int resourceAmount,
                                                    ResourceType priceResourceType,
                                                    int priceResourceAmount,
                                                    int rewardedVideoCount) {
        StoreScreenDailyProductDescriptor descriptor;
        descriptor._resourceType = resourceType;
        descriptor._resourceAmount = resourceAmount;
        descriptor._priceResourceType = priceResourceType;
        descriptor._priceResourceAmount = priceResourceAmount;
        descriptor._rewardedVideoCount = rewardedVideoCount;
        // Values below 1 mean no cost. Price 0 with 0 videos is bought at once; price 5 with 0
        // videos, or price 0 with 2 videos, is not.
        descriptor._purchased = priceResourceAmount < 1 && rewardedVideoCount < 1;
        return descriptor;
    }

    ResourceType GetResourceType() const { return _resourceType; }

    int ResourceAmount() const { return _resourceAmount; }

    ResourceType PriceResourceType() const { return _priceResourceType; }

    int PriceResourceAmount() const { return _priceResourceAmount; }

    int RewardedVideoCount() const { return _rewardedVideoCount; }

    bool Purchased() const { return _purchased; }

    void SetPurchased(bool value) { _purchased = value; }

    // Compares the bought flag too, so a product differs from its own bought copy.
    bool operator==(const StoreScreenDailyProductDescriptor&) const = default;

    template <class Self = StoreScreenDailyProductDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        // These strings are keys in existing saves; a renamed key would no longer find its old
        // value.
        return std::tuple{Field("_resourceType", &Self::_resourceType),
                          Field("_resourceAmount", &Self::_resourceAmount),
                          Field("_priceResourceType", &Self::_priceResourceType),
                          Field("_priceResourceAmount", &Self::_priceResourceAmount),
                          Field("_rewardedVideoCount", &Self::_rewardedVideoCount),
                          Field("_purchased", &Self::_purchased)};
    }

private:
    ResourceType _resourceType = ResourceType::None;
    int _resourceAmount = 0;
    ResourceType _priceResourceType = ResourceType::None;
    int _priceResourceAmount = 0;
    int _rewardedVideoCount = 0;
    // A default-constructed product is not bought although it costs nothing; only Create applies
    // the rule for free products.
    bool _purchased = false;
};

}  // namespace Game
