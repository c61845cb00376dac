#pragma once

// The themed store card's reward details: the event store cards' panel over a store product.

#include <memory>
#include <vector>

#include "events_ui/game_event_store_product_rewards_info.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IProduct;
class StoreProduct;
struct GameEventProductColorSchemeData;

class StoreProductRewardsInfo final : public GameEventStoreProductRewardsInfo {
public:
    using GameEventStoreProductRewardsInfo::Initialize;

    // The product's rewards, none when it behaves as a chest.
    void Initialize(const StoreProduct& product,
                    const std::vector<std::shared_ptr<IProduct>>& rewardProducts,
                    const GameEventProductColorSchemeData& colorScheme);

    template <class Self = StoreProductRewardsInfo>
    static constexpr auto Fields() {
        return Runtime::InheritedFields<GameEventStoreProductRewardsInfo, Self>();
    }
};

RUNTIME_TYPE_NAME(StoreProductRewardsInfo, "Game.StoreProductRewardsInfo");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreProductRewardsInfo);

}  // namespace Game
