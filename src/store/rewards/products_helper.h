#pragma once

// The store's product factory for one reward setting, as passes, chests and daily rewards name
// their rewards.

#include <memory>
#include <string>

#include "resources/resource_type.h"
#include "resources/reward_settings.h"

namespace Game {

class IProduct;

class ProductsHelper {
public:
    ProductsHelper() = delete;

    // A resource (and the currency kinds), a reward chest of the settings with its content
    // rolled now, a piece of equipment, a backpack or a locked pet of the settings; none for an
    // id the settings do not know or a kind without a product here.
    [[nodiscard]] static std::shared_ptr<IProduct> GetProduct(RewardType rewardType,
                                                              ResourceType resourceType,
                                                              const std::string& id, int amount,
                                                              int level);
};

}  // namespace Game
