#pragma once

// The gem price of buying a missing resource at once, for the receiver or product that asks:
// the resource's unit price in gold times the count, rounded up in single precision (10 Wood at
// 0.2 cost 2 Gold), or -1 when it cannot be bought so: Gold itself, a count of 0 or less, buying
// for gems switched off or its mission not completed, a resource listed as not bought for gold,
// a black-listed receiver, a resource the player has not met yet, no positive unit price, a
// price above the gems limit while that limit applies, or a price beyond the int range.

#include <string>

#include "resources/resource_type.h"

namespace Game::ResourcePurchaseHelper {

[[nodiscard]] int GetConvertionPriceInGems(ResourceType resourceType, int count,
                                           const std::string& productId);

}  // namespace Game::ResourcePurchaseHelper
