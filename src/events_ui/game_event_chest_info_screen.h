#pragma once

// The info screens of an event store chest, shown before the player buys it. The plain one
// describes a product whose first reward is a chest: the product's name, the purchases left and
// the prices. The challenge one describes a product that behaves as a chest (a purchase may yield
// the chest instead of the main reward): besides those it shows the main reward's chance, the
// chest's contents without amounts, the purchased mark and the main reward's special badge.
//
// Neither buys anything: the purchase button closes the screen and runs the opener's purchase
// callback on the way out (0.2 s after the close starts when the storage cannot cover the prices,
// at once otherwise), before the shade has faded. The close button, the shade and the back button
// close without it; the back button does nothing while the panel opens.
//
//     GameEventChestInfoScreen::Show({.Product = product, .PurchasesCount = made,
//                                     .PurchaseCallback = buy});
//     GameEventChallengeChestInfoScreen::Show({.Product = product, .PurchasesCount = made,
//                                              .TierChestProduct = chest,
//                                              .PurchaseCallback = buy});

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class Button;
class CanvasGroup;
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class ChestProduct;
class GameEventProduct;
class GameEventResourceCounter;
class ItemInfoSummary;

struct GameEventChestInfoScreenParameters {
    std::shared_ptr<const GameEventProduct> Product;
    // The product's purchases made; no record reads 0.
    int PurchasesCount = 0;
    std::function<void()> PurchaseCallback;
};

struct GameEventChallengeChestInfoScreenParameters {
    std::shared_ptr<const GameEventProduct> Product;
    // The product's purchases made and whether its main reward was bought; no record reads 0 and
    // not bought.
    int PurchasesCount = 0;
    bool IsMainPurchased = false;
    // The chest a purchase may yield: its contents are listed.
    std::shared_ptr<const ChestProduct> TierChestProduct;
    std::function<void()> PurchaseCallback;
};

// What both chest info screens share: the panel's opening and closing, the name, the purchases
// left, the prices and the purchase's hand-over.
template <class TScreen, class TParameters>
class GameEventChestInfoFrame : public Loomwork::UI::UIScreen<TScreen, TParameters> {
public:
    using Parameters = TParameters;

    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kShadeAlpha = 0.8f;
    static constexpr float kCloseDelaySeconds = 0.2f;
    static constexpr float kGoAheadDelaySeconds = 0.01f;

    // Purchases left, never below 0.
    [[nodiscard]] int RemainingCount() const;

    const std::vector<Engine::Ref<GameEventResourceCounter>>& Prices() const { return _prices; }

    const Engine::Ref<Engine::UI::UIText>& ChestName() const { return _chestName; }

    const Engine::Ref<Engine::UI::UIText>& Counter() const { return _counter; }

    const Engine::Ref<Loomwork::UI::LoomButton>& PurchaseButton() const { return _purchaseButton; }

    // Once the panel has opened.
    [[nodiscard]] bool IsPanelInteractable() const;

    // The close button's and the shade's tap.
    void CloseWithoutPurchase();
    // The purchase button's tap.
    void Purchase();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_chestName", &Self::_chestName),
                          Field("_counter", &Self::_counter),
                          Field("_counterKey", &Self::_counterKey),
                          Field("_priceItemsRoot", &Self::_priceItemsRoot),
                          Field("_priceItemTemplate", &Self::_priceItemTemplate),
                          Field("_purchaseButton", &Self::_purchaseButton)};
    }

protected:
    void OnLoaded(const TParameters& parameters) override;
    void OnDestroy() override;

    // The screen's own elements, after the name, the counter and the prices.
    virtual void SetUpContent() {}

    // Where the price labels are made: the scene's prices root.
    [[nodiscard]] virtual Engine::Transform* PricesParent() const;

    const TParameters& ScreenParameters() const { return _screenParameters; }

private:
    void SetUpElements();
    void Present();
    void CloseAfter(float delay, bool purchase);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _chestName;
    Engine::Ref<Engine::UI::UIText> _counter;
    std::string _counterKey;
    Engine::Ref<Engine::SceneObject> _priceItemsRoot;
    Engine::Ref<GameEventResourceCounter> _priceItemTemplate;
    Engine::Ref<Loomwork::UI::LoomButton> _purchaseButton;

    TParameters _screenParameters;
    std::vector<Engine::Ref<GameEventResourceCounter>> _prices;
    std::vector<Runtime::ScopedSubscription> _taps;
};

class GameEventChestInfoScreen final
    : public GameEventChestInfoFrame<GameEventChestInfoScreen, GameEventChestInfoScreenParameters> {
public:
    template <class Self = GameEventChestInfoScreen>
    static constexpr auto Fields() {
        return GameEventChestInfoFrame::Fields<Self>();
    }
};

// A reward type's badge on the challenge screen.
struct GameEventSpecialRewardIcon {
    RewardType Reward = RewardType::None;
    Engine::Ref<Engine::SceneObject> Icon;

    template <class Self = GameEventSpecialRewardIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Reward", &Self::Reward), Field("Icon", &Self::Icon)};
    }
};

class GameEventChallengeChestInfoScreen final
    : public GameEventChestInfoFrame<GameEventChallengeChestInfoScreen,
                                     GameEventChallengeChestInfoScreenParameters> {
public:
    static constexpr const char* kMainRewardPercentLocalKey = "event_store_main_reward_chance_key";
    static constexpr float kContentItemSize = 157;

    const Engine::Ref<Engine::UI::UIText>& MainRewardPercentageText() const {
        return _mainRewardPercentageText;
    }

    // The resources the contents list shows an icon of, in the list's order.
    const std::vector<ResourceType>& ContentTypes() const { return _contentTypes; }

    // Whether the purchased mark shows.
    [[nodiscard]] bool IsPurchasedShown() const;

    // The reward type whose badge shows; None when no badge shows.
    [[nodiscard]] RewardType ShownSpecialReward() const;

    // The stat summary of an equipment main reward; hidden for any other.
    const Engine::Ref<ItemInfoSummary>& ItemSummary() const { return _itemInfoSummary; }

    template <class Self = GameEventChallengeChestInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            GameEventChestInfoFrame::Fields<Self>(),
            std::tuple{Field("_mainRewardPercentageText", &Self::_mainRewardPercentageText),
                       Field("_rewardsRoot", &Self::_rewardsRoot),
                       Field("_rewardItemTemplate", &Self::_rewardItemTemplate),
                       Field("_purchasedLabel", &Self::_purchasedLabel),
                       Field("_specialRewardIconsLayer", &Self::_specialRewardIconsLayer),
                       Field("_specialRewardIcons", &Self::_specialRewardIcons),
                       Field("_itemInfoSummary", &Self::_itemInfoSummary)});
    }

protected:
    void SetUpContent() override;
    // Inside the purchase button's face, its text layout group, when it has one.
    [[nodiscard]] Engine::Transform* PricesParent() const override;

private:
    void SetUpContents();
    void SwitchSpecialReward(RewardType reward);
    void UpdateItemInfo();

    Engine::Ref<Engine::UI::UIText> _mainRewardPercentageText;
    Engine::Ref<Engine::SceneObject> _rewardsRoot;
    Engine::Ref<Engine::UI::Image> _rewardItemTemplate;
    Engine::Ref<Engine::SceneObject> _purchasedLabel;
    Engine::Ref<Engine::SceneObject> _specialRewardIconsLayer;
    std::vector<GameEventSpecialRewardIcon> _specialRewardIcons;
    Engine::Ref<ItemInfoSummary> _itemInfoSummary;

    std::vector<ResourceType> _contentTypes;
};

// The frame's members compile once, in its .cc file, for both screens.
extern template class GameEventChestInfoFrame<GameEventChestInfoScreen,
                                              GameEventChestInfoScreenParameters>;
extern template class GameEventChestInfoFrame<GameEventChallengeChestInfoScreen,
                                              GameEventChallengeChestInfoScreenParameters>;

RUNTIME_TYPE_NAME(GameEventChestInfoScreen, "Game.GameEventChestInfoScreen");
RUNTIME_TYPE_NAME(GameEventChallengeChestInfoScreen, "Game.GameEventChallengeChestInfoScreen");
RUNTIME_TYPE_NAME(GameEventSpecialRewardIcon, "Game.SpecialRewardIcons");

// The conversions of the screens' fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventChestInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventChestInfoScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventChallengeChestInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventChallengeChestInfoScreen);

}  // namespace Game
