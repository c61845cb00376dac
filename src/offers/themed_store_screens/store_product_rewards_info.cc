/*
 * Unpacks a store product into the chest flag and reward list that the base panel's Initialize
 * takes; the qualified call selects the base version, and nothing is decided or stored here.
 */
#include "offers/themed_store_screens/store_product_rewards_info.h"

#include "platform/engine/scene_references.h"
#include "settings/store_descriptor.h"

namespace Game {

void StoreProductRewardsInfo::Initialize(
    const StoreProduct& product, const std::vector<std::shared_ptr<IProduct>>& rewardProducts,
    const GameEventProductColorSchemeData& colorScheme) {
    GameEventStoreProductRewardsInfo::Initialize(product.IsChestBehavior(), product.Rewards(),
                                                 rewardProducts, colorScheme);
}

RUNTIME_RECORD_CONVERSIONS(StoreProductRewardsInfo)

}  // namespace Game
