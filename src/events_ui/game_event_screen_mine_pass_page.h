#pragma once

// The mine pass page of the main event screen: the row of mine carts, one per pass level with
// the current one centred, the rewards of the focused cart, the stock of the ore that loads the
// carts against the level's target, and the strip of everything received. The load button shows
// once the stock covers the whole target; it spends what the level still needs (never below
// nothing, also for a save holding more points than the target), gives the level's free rewards
// (and its premium ones once the event's premium is bought), advances the pass and fills the
// cart; the reward screen follows, and once it closes the row moves to the next cart while the
// prizes fly into the strip. Without the stock the get-more button leads to the owner screen's
// not-enough flow.
// An ad follows every `LevelsToInterstitial`-th load. A rewarded-ad row gives ore by the rewarded
// rate of the event's hint of the ore, its free uses and cooldown kept in the save. The page
// reports "event_pass_open" each time it shows. A page whose event has no mine pass, or whose save
// holds no record of it, stays inert with a log line: the events controller makes the record.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "events_ui/mine_pass_rewards_strip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;

namespace UI {
class CanvasGroup;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class BaseExchangeResourceItem;
class GameEventsController;
class MinePassConfig;
class MinePassContainer;
class MinePassViewAdapter;
class ProductViewItem;
class ResourceItemExchangeRate;

// What one load spends: the level's remaining need, never below 0, at most the stock.
[[nodiscard]] int MinePassLoadPrice(int target, int points, int stock);

class GameEventScreenMinePassPage final : public Engine::Behaviour {
public:
    static constexpr const char* kPlacement = "game_event_mine_pass";
    static constexpr const char* kInterstitialPlacement = "ad_interstitial_mine_pass_level";
    static constexpr const char* kRewardedPlacement = "ad_rewarded_notenough_event_resource";
    // Where the rewarded-ad row's ore comes from.
    static constexpr const char* kOrePlacement = "MineTournament_PassPage";

    GameEventScreenMinePassPage();
    ~GameEventScreenMinePassPage() override;

    // The load button's tap.
    void LoadCart();

    bool IsInitialized() const { return _isInitialized; }

    const std::shared_ptr<MinePassContainer>& Container() const { return _minePassContainer; }

    const std::vector<Engine::Ref<ProductViewItem>>& PrizePreview() const {
        return _currentProductViewPrizes;
    }

    const MinePassRewardsView* RewardsView() const { return _minePassRewardsView.Get(); }

    const Engine::Ref<Loomwork::UI::LoomButton>& LoadCartButton() const { return _loadCartButton; }

    const Engine::Ref<Loomwork::UI::LoomButton>& GetMoreOreButton() const {
        return _getMoreOreButton;
    }

    const Engine::Ref<Loomwork::UI::LoomButton>& UnlockPremiumButton() const {
        return _bntUnlockPremiumRewards;
    }

    const Engine::Ref<BaseExchangeResourceItem>& GetMineOreRewardButton() const {
        return _getMineOreRewardButton;
    }

    const Engine::Ref<Engine::UI::UIText>& LoadCartAmountIndicator() const {
        return _loadCartAmountIndicator;
    }

    // The prize copies in flight into the strip.
    // The carts' list; none before the page has its record.
    MinePassViewAdapter* CartList() const { return _previewScroll.get(); }

    // A guide's hold on the page: its controls take no tap while blocked.
    void SetInputBlocked(bool blocked);

    int FlyingPrizes() const { return static_cast<int>(_flyingProductViews.size()); }

    template <class Self = GameEventScreenMinePassPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_loadCartAmountIndicator", &Self::_loadCartAmountIndicator),
                          Field("_getMoreOreAmountIndicator", &Self::_getMoreOreAmountIndicator),
                          Field("_buttonsRoot", &Self::_buttonsRoot),
                          Field("_loadCartButton", &Self::_loadCartButton),
                          Field("_getMoreOreButton", &Self::_getMoreOreButton),
                          Field("_getMineOreRewardButton", &Self::_getMineOreRewardButton),
                          Field("_productViewItemTemplate", &Self::_productViewItemTemplate),
                          Field("_carriagesPrizeRoot", &Self::_carriagesPrizeRoot),
                          Field("_minePassRewardsView", &Self::_minePassRewardsView),
                          Field("_bntUnlockPremiumRewards", &Self::_bntUnlockPremiumRewards),
                          Field("_cartViewportSize", &Self::_cartViewportSize),
                          Field("_cartSize", &Self::_cartSize),
                          Field("_cartSpacing", &Self::_cartSpacing)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryInitializePage(GameEventsController& controller);
    void UpdateButtons();
    void SetupRewardButton();
    [[nodiscard]] const ResourceItemExchangeRate* RewardedOreRate() const;
    [[nodiscard]] bool IsRewardedOreOffered(const ResourceItemExchangeRate& rate) const;
    void CreatePrizePreview(bool isVisible);
    void UpdatePassContainer();
    void NextMineCart();
    void OnRewardScreenClosed();
    void OnItemFocused();
    void DoItemsFly();
    void FlyPrize(Engine::Ref<ProductViewItem> copy, MinePassRewardView& target);
    void ClearFlyingPrizes();
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);
    [[nodiscard]] int Stock() const;
    [[nodiscard]] int Target() const;

    Engine::Ref<Engine::UI::UIText> _loadCartAmountIndicator;
    Engine::Ref<Engine::UI::UIText> _getMoreOreAmountIndicator;
    Engine::Ref<Engine::UI::CanvasGroup> _buttonsRoot;
    Engine::Ref<Loomwork::UI::LoomButton> _loadCartButton;
    Engine::Ref<Loomwork::UI::LoomButton> _getMoreOreButton;
    Engine::Ref<BaseExchangeResourceItem> _getMineOreRewardButton;
    Engine::Ref<ProductViewItem> _productViewItemTemplate;
    Engine::Ref<Engine::SceneObject> _carriagesPrizeRoot;
    Engine::Ref<MinePassRewardsView> _minePassRewardsView;
    Engine::Ref<Loomwork::UI::LoomButton> _bntUnlockPremiumRewards;
    float _cartViewportSize = 0;
    float _cartSize = 1;
    float _cartSpacing = 0;

    MinePassPageAnimationConfig _animationConfig;
    std::unique_ptr<MinePassViewAdapter> _previewScroll;
    std::unique_ptr<MinePassRewardsController> _minePassRewardsController;
    const MinePassConfig* _minePassConfig = nullptr;
    std::shared_ptr<MinePassContainer> _minePassContainer;
    std::weak_ptr<GameEventsController> _gameEventsController;
    std::vector<Engine::Ref<Engine::SceneObject>> _flyingProductViews;
    std::vector<Engine::Ref<ProductViewItem>> _currentProductViewPrizes;
    bool _isInitialized = false;
    bool _isRewardedButtonInitialized = false;
    std::vector<Runtime::ScopedSubscription> _taps;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    Runtime::ScopedSubscription _premiumPurchased;
};

RUNTIME_TYPE_NAME(GameEventScreenMinePassPage, "Game.GameEventScreenMinePassPage");

// The conversions of the page's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenMinePassPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenMinePassPage);

}  // namespace Game
