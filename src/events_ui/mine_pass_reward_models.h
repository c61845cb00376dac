#pragma once

// The mine pass's received rewards as display models: one model per strip cell or screen slot,
// built from the pass's reward history. The strip pairs the i-th free reward of the whole
// history with the i-th premium one, pads the shorter side with hidden placeholders and adds at
// least two placeholder pairs after the last real pair, never fewer than eight pairs in all. The
// factory remembers how many real models each side had at its previous build, so a build marks
// as new exactly the rewards received since then.
//
//     MinePassRewardsModelFactory factory;
//     std::vector<MinePassRewardModel> strip = factory.CreateViewData(history, true);

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events_ui/product_view_item.h"
#include "resources/reward_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

class GameEventsController;
class IProduct;
class MinePassRewards;

// The values 1 to 4 equal the product view item's states of the same names.
enum class MinePassRewardState : std::int32_t {
    Common = 1,
    Premium = 2,
    HiddenCommon = 3,
    HiddenPremium = 4,
};

enum class MinePassRewardAnimationType : std::int32_t {
    None = 0,
    PremiumPurchased = 1,
    New = 2,
};

class MinePassRewardModel {
public:
    MinePassRewardModel(std::shared_ptr<const IProduct> product,
                        std::optional<RewardSettings> rewardSettings, MinePassRewardState state)
        : _rewardSettings(std::move(rewardSettings))
        , _product(std::move(product))
        , _state(state) {}

    // A placeholder: no settings, no product.
    [[nodiscard]] static MinePassRewardModel Placeholder(MinePassRewardState state) {
        return {nullptr, std::nullopt, state};
    }

    // A model of `settings` with the product made from them (none when none can be made).
    [[nodiscard]] static MinePassRewardModel Of(const RewardSettings& settings,
                                                MinePassRewardState state);

    MinePassRewardAnimationType AnimationType() const { return _animationType; }

    void UpdateState(MinePassRewardAnimationType type) { _animationType = type; }

    const std::optional<RewardSettings>& Settings() const { return _rewardSettings; }

    MinePassRewardState State() const { return _state; }

    const std::shared_ptr<const IProduct>& Product() const { return _product; }

    bool IsPremium() const {
        return _state == MinePassRewardState::Premium
               || _state == MinePassRewardState::HiddenPremium;
    }

    // The product's amount; 0 without one.
    [[nodiscard]] int Amount() const;

    // The product's icon; none without a product.
    [[nodiscard]] std::optional<SpriteReference> Icon() const;

    // No product or no settings: a placeholder.
    bool IsFake() const { return _product == nullptr || !_rewardSettings.has_value(); }

    // A premium slot while the event's premium is not bought.
    bool IsLocked(bool premiumPurchased) const { return IsPremium() && !premiumPurchased; }

    bool IsClaimed() const {
        return !IsFake()
               && (_state == MinePassRewardState::Common || _state == MinePassRewardState::Premium);
    }

private:
    MinePassRewardAnimationType _animationType = MinePassRewardAnimationType::None;
    std::optional<RewardSettings> _rewardSettings;
    std::shared_ptr<const IProduct> _product;
    MinePassRewardState _state;
};

namespace MinePassRewardsUtils {

// The product view item's state of the same value; any other value logs "Unknown reward state:
// {0}" and shows as a hidden free slot.
[[nodiscard]] ProductViewItem::ProductViewState ToProductViewState(MinePassRewardState state);

// Offers the running event's premium pass (single pass); nothing without premium settings.
void OpenPremiumPopup(GameEventsController& controller);

// Gives each reward that makes a product with `placement` and answers those given; one that
// makes none is left out.
std::vector<RewardSettings> GiveRewards(const std::vector<RewardSettings>& rewards,
                                        const std::string& placement);

}  // namespace MinePassRewardsUtils

class MinePassRewardsModelFactory {
public:
    static constexpr int MinimalModelCount = 8;

    // The strip's models of `history` in display order; the rewards received since the previous
    // build are marked New when `playRefreshAnimation`, and every build moves the counts on.
    [[nodiscard]] std::vector<MinePassRewardModel>
    CreateViewData(const std::vector<MinePassRewards>& history, bool playRefreshAnimation);

private:
    static void FillUpAnimations(std::vector<MinePassRewardModel>& side, std::size_t& cached,
                                 bool playRefreshAnimation);

    // The real models of each side at the previous build.
    std::size_t _cachedCommonModels = 0;
    std::size_t _cachedPremiumModels = 0;
};

}  // namespace Game
