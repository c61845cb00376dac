#include "bootstrap/island_pass_screen_services.h"

#include <memory>

#include "bootstrap/island_service_helpers.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "store/rewards/reward_utils.h"

namespace Game {

void IslandPassScreenServices::ShowMessage(const std::string& key, float seconds) {
    ShowIslandAlert(key, seconds);
}

void IslandPassScreenServices::GiveReward(const RewardSettings& reward,
                                          const std::string& placement) {
    std::shared_ptr<IProduct> product = ProductsHelper::GetProduct(
        reward.RewardType(), reward.ResourceType(), reward.Id(), reward.Amount(), reward.Level());
    if (product == nullptr) {
        Runtime::Console::LogWarning("A pass reward of kind "
                                     + Runtime::EnumName(reward.RewardType()) + " and id '"
                                     + reward.Id() + "' has no product (" + placement + ").");
        return;
    }
    const ProductList products{std::move(product)};
    RewardUtils::GiveReward(products, placement, nullptr, false);
}

void IslandPassScreenServices::GiveRewardChest(const std::string& chestId,
                                               const std::string& placement) {
    std::shared_ptr<IProduct> chest =
        ProductsHelper::GetProduct(RewardType::Chest, ResourceType::None, chestId, 1, 0);
    if (chest == nullptr) {
        Runtime::Console::LogError("The reward chest '" + chestId + "' is not in the settings ("
                                   + placement + ").");
        return;
    }
    const ProductList products{std::move(chest)};
    RewardUtils::GiveReward(products, placement, nullptr, false);
}

}  // namespace Game
