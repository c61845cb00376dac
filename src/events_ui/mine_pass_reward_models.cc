/*
 * Turns reward settings into the models that the mine pass cells show, and gives out the rewards
 * behind them. Models of settings get their product through MinePassRewardModel::Of; settings that
 * make no product still yield a model, which callers tell apart by IsFake or a null Product. For
 * the strip, the factory collects the free and premium sides separately, marks what is new, evens
 * out their lengths and interleaves them. Its two cached counts carry over between builds, so one
 * factory object has to serve successive builds of the same strip.
 */
#include "events_ui/mine_pass_reward_models.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "settings/game_event_types.h"
#include "settings/mine_pass_settings.h"
#include "settings/sprite_reference.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products_helper.h"

namespace Game {

MinePassRewardModel MinePassRewardModel::Of(const RewardSettings& settings,
                                            MinePassRewardState state) {
    std::shared_ptr<const IProduct> product = ProductsHelper::GetProduct(settings);
    return {std::move(product), settings, state};
}

int MinePassRewardModel::Amount() const {
    return _product != nullptr ? _product->Amount() : 0;
}

std::optional<SpriteReference> MinePassRewardModel::Icon() const {
    // A product may exist without a view, so both are checked before the icon is read.
    if (_product == nullptr || _product->View() == nullptr) {
        return std::nullopt;
    }
    return _product->View()->Icon;
}

ProductViewItem::ProductViewState
MinePassRewardsUtils::ToProductViewState(MinePassRewardState state) {
    // The cast holds only while both enums share the values 1 to 4, so a renumbered state must
    // change in both. There is no default case: a value outside the four, such as 0, leaves the
    // switch and reaches the log and the fallback.
    switch (state) {
    case MinePassRewardState::Common:
    case MinePassRewardState::Premium:
    case MinePassRewardState::HiddenCommon:
    case MinePassRewardState::HiddenPremium:
        return static_cast<ProductViewItem::ProductViewState>(state);
    }
    Runtime::Console::LogError(
        Runtime::Format("Unknown reward state: {0}", static_cast<std::int32_t>(state)));
    return ProductViewItem::ProductViewState::HiddenCommon;
}

void MinePassRewardsUtils::OpenPremiumPopup(GameEventsController& controller) {
    if (controller.GetActiveEventPremiumSettings() != nullptr) {
        controller.OpenSuperPremiumPopup(controller.ActiveEventPremiumProductId(),
                                         IAPPremiumPassType::SinglePass);
    }
}

std::vector<RewardSettings>
MinePassRewardsUtils::GiveRewards(const std::vector<RewardSettings>& rewards,
                                  const std::string& placement) {
    std::vector<RewardSettings> given;
    for (const RewardSettings& reward : rewards) {
        // The state passed here does not affect the giving, since only the model's product is
        // used.
        const MinePassRewardModel model =
            MinePassRewardModel::Of(reward, MinePassRewardState::Common);
        if (model.Product() != nullptr) {
            // The model shares its product as const, so the cast is needed to call Give through a
            // non-const pointer.
            std::const_pointer_cast<IProduct>(model.Product())->Give(nullptr, placement, false);
            given.push_back(reward);
        }
    }
    return given;
}

std::vector<MinePassRewardModel>
MinePassRewardsModelFactory::CreateViewData(const std::vector<MinePassRewards>& history,
                                            bool playRefreshAnimation) {
    std::vector<MinePassRewardModel> common;
    std::vector<MinePassRewardModel> premium;
    for (const MinePassRewards& entry : history) {
        for (const RewardSettings& reward : entry.Rewards()) {
            common.push_back(MinePassRewardModel::Of(reward, MinePassRewardState::Common));
        }
        for (const RewardSettings& reward : entry.PremiumRewards()) {
            premium.push_back(MinePassRewardModel::Of(reward, MinePassRewardState::Premium));
        }
    }
    // Each side is marked against its own count while it is still a separate list; after the merge
    // below, its models have been moved away.
    FillUpAnimations(common, _cachedCommonModels, playRefreshAnimation);
    FillUpAnimations(premium, _cachedPremiumModels, playRefreshAnimation);
    // Models without a product count here too, so they keep their place and the later pairs do not
    // shift. With 5 free and 3 premium models, real is 5 and the premium side gets 2 hidden
    // placeholders.
    const std::size_t real = std::max(common.size(), premium.size());
    while (common.size() < real) {
        common.push_back(MinePassRewardModel::Placeholder(MinePassRewardState::HiddenCommon));
    }
    while (premium.size() < real) {
        premium.push_back(MinePassRewardModel::Placeholder(MinePassRewardState::HiddenPremium));
    }
    // With 5 real pairs, extra is 3, which gives 8 pairs or 16 models; with 7 it is max(2, 1) = 2,
    // which gives 9 pairs. The comparison comes first because the subtraction is unsigned and
    // would wrap once real exceeds the minimum.
    const std::size_t extra =
        std::max<std::size_t>(2, real < MinimalModelCount ? MinimalModelCount - real : 0);
    std::vector<MinePassRewardModel> merged;
    merged.reserve((real + extra) * 2);
    // Even indices hold the free side and odd ones the premium side; the strip's two-cell columns
    // depend on this order.
    for (std::size_t i = 0; i < real; ++i) {
        merged.push_back(std::move(common[i]));
        merged.push_back(std::move(premium[i]));
    }
    for (std::size_t i = 0; i < extra; ++i) {
        merged.push_back(MinePassRewardModel::Placeholder(MinePassRewardState::HiddenCommon));
        merged.push_back(MinePassRewardModel::Placeholder(MinePassRewardState::HiddenPremium));
    }
    return merged;
}

// A reward whose product cannot be made counts as a placeholder: it is neither new nor cached.
void MinePassRewardsModelFactory::FillUpAnimations(std::vector<MinePassRewardModel>& side,
                                                   std::size_t& cached, bool playRefreshAnimation) {
    std::size_t position = 0;
    for (MinePassRewardModel& model : side) {
        if (model.IsFake()) {
            continue;
        }
        // Position counts real models only. With 3 cached and 5 real models now, positions 3 and 4
        // become New and the cached count becomes 5.
        model.UpdateState(position >= cached && playRefreshAnimation
                              ? MinePassRewardAnimationType::New
                              : MinePassRewardAnimationType::None);
        ++position;
    }
    cached = position;
}

}  // namespace Game
