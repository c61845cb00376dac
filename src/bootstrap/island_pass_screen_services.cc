#include "bootstrap/island_pass_screen_services.h"

#include <memory>

#include "bootstrap/island_service_helpers.h"
#include "hero_screens/loot/loot_screen.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "store/rewards/reward_utils.h"
#include "ui/widgets/localization/localization_service.h"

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

void IslandPassScreenServices::ShowLootScreen(const RewardSettings& reward,
                                              const std::string& titleKey) {
    LootScreen::Parameters parameters;
    parameters.Title =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(titleKey);
    parameters.Product = ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(),
                                                    reward.Id(), reward.Amount(), reward.Level());
    LootScreen::Show(std::move(parameters));
}

}  // namespace Game
