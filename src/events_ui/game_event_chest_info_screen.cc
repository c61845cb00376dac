/*
 * Implements the chest info popup as a template frame shared by two screens; the challenge screen
 * adds its own content and its own place for the prices. OnLoaded copies the parameters, wires the
 * buttons, fills in the texts and collapses the panel, and Present then animates it in. The panel
 * takes input only once its scale tween has completed. The close button, the blocker, the purchase
 * button and an accepted back press all end in CloseAfter, which lets one closing through and
 * passes the purchase callback and the final Close to CloseHandingOver.
 */
#include "events_ui/game_event_chest_info_screen.h"

#include <algorithm>
#include <utility>

#include "buildings/popup_animation.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_resource_counters.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/transform_ex.h"
#include "island_screens/item_info_summary.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "settings/game_event_settings.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/layout_text_loom_button.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

using Engine::TimeMode;

template <class TScreen, class TParameters>
int GameEventChestInfoFrame<TScreen, TParameters>::RemainingCount() const {
    if (_screenParameters.Product == nullptr) {
        return 0;
    }
    // A negative purchase count is read as 0, and more purchases than the product allows give 0
    // and not a negative number. A count of 5 with 2 purchases leaves 3; with 7 purchases, 5 - 7 =
    // -2 becomes 0.
    return std::max(0, Runtime::SafeMinus(_screenParameters.Product->Count(),
                                          std::max(0, _screenParameters.PurchasesCount)));
}

template <class TScreen, class TParameters>
bool GameEventChestInfoFrame<TScreen, TParameters>::IsPanelInteractable() const {
    // The canvas group becomes interactable when the scale-in completes and stops being so in
    // CloseAfter, so this is true just for a panel that has settled.
    return !this->IsClosing() && _canvasGroup && _canvasGroup->Interactable();
}

template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::OnLoaded(const TParameters& parameters) {
    _screenParameters = parameters;
    // Old subscriptions go first, so a repeated load does not make one tap run its handler twice.
    _taps.clear();
    if (_closeButton) {
        _taps.push_back(_closeButton->OnClick.Subscribe([this] { CloseWithoutPurchase(); }));
    }
    if (_touchBlocker) {
        _taps.push_back(_touchBlocker->OnClick.Subscribe([this] { CloseWithoutPurchase(); }));
    }
    if (_purchaseButton) {
        _taps.push_back(_purchaseButton->OnClick.Subscribe([this] { Purchase(); }));
    }
    SetUpElements();
    SetUpContent();
    if (_canvasGroup) {
        // The starting pose for Present: x and y grow from 0, while z already has its final value
        // of 1. It is set before the base class loads, so the panel is collapsed by then.
        _canvasGroup->Transform().SetLocalScale({0, 0, 1});
        _canvasGroup->SetInteractable(false);
    }
    if (_shade) {
        // Only the alpha is cleared; the shade keeps its own colour for the fade up to
        // kShadeAlpha.
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
    }
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnLoaded(parameters);
    Present();
}

template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::SetUpElements() {
    const GameEventProduct* product = _screenParameters.Product.get();
    if (product == nullptr) {
        return;
    }
    const auto& strings = Loomwork::Localization::LocalizationService::Instance();
    if (_chestName) {
        _chestName->SetText(strings.GetLocalizedString(product->NameKey()));
    }
    // With an empty key there is no text to format, so the counter label is left as it is.
    if (_counter && !_counterKey.empty()) {
        _counter->SetText(
            strings.GetLocalizedString(_counterKey, Runtime::FormatArg::From(RemainingCount())));
    }
    if (!_priceItemTemplate) {
        return;
    }
    for (const ResourcePrice& price : product->Prices()) {
        // PricesParent decides where the labels go, which lets the challenge screen place them
        // inside its purchase button.
        Engine::Ref<GameEventResourceCounter> label =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_priceItemTemplate,
                                                                   PricesParent());
        label->SceneObject()->SetActive(true);
        label->Configure(price.Type(), price.Amount(), false, {});
        _prices.push_back(label);
    }
}

template <class TScreen, class TParameters>
Engine::Transform* GameEventChestInfoFrame<TScreen, TParameters>::PricesParent() const {
    return _priceItemsRoot ? &_priceItemsRoot->Transform() : nullptr;
}

template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::Present() {
    if (_shade) {
        // Unscaled time keeps the panel opening even while the game's time scale is 0. The id lets
        // CloseAfter and OnDestroy kill all the opening tweens together.
        Engine::UI::UiTweens::Fade(*_shade, kShadeAlpha, kShowSeconds)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
    }
    if (!_canvasGroup) {
        return;
    }
    _canvasGroup->SetAlpha(0);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 1, kShowSeconds)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
    // OutBack overshoots the full size a little and settles back, so the panel pops in. Input
    // waits for the end of this tween.
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), {1, 1, 1}, kShowSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this))] {
            // The screen may have been destroyed or begun closing while the tween ran, and a
            // closing panel must not become interactable again.
            if (self && !self->IsClosing()) {
                self->_canvasGroup->SetInteractable(true);
            }
        });
}

template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::CloseWithoutPurchase() {
    CloseAfter(kCloseDelaySeconds, false);
}

template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::Purchase() {
    const auto controller = CurrentGameEventsController();
    const bool covered =
        controller != nullptr && _screenParameters.Product != nullptr
        && controller->IsEnoughResourcesForPurchaseProduct(*_screenParameters.Product);
    // The purchase callback runs in both cases; whether the resources cover the price changes only
    // the wait before it. A missing controller or product counts as not covered.
    CloseAfter(covered ? kGoAheadDelaySeconds : kCloseDelaySeconds, true);
}

template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    if (IsPanelInteractable()) {
        CloseWithoutPurchase();
    } else {
        // While the panel is still opening or already closing, the press is suppressed so that it
        // does not act on a half-shown screen.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Once per opening: the panel shrinks away, the purchase callback runs after `delay`, then the
// shade fades and the screen closes.
template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::CloseAfter(float delay, bool purchase) {
    // The first caller wins: a tap on the blocker right after the purchase button finds the
    // closing already begun and is dropped, so the callback cannot run a second time.
    if (!this->BeginClosing()) {
        return;
    }
    this->ClosingStarted();
    // The opening tweens would otherwise go on growing the panel while it shrinks. The Kill has to
    // stay ahead of CloseHandingOver, which is given the same this.
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    // Both callbacks below run later, so they hold an engine reference and test it in case the
    // screen has been destroyed during the delay.
    const auto self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this));
    CloseHandingOver(
        _shade, _canvasGroup, this, kShowSeconds, delay,
        [self, purchase] {
            if (self && purchase && self->_screenParameters.PurchaseCallback) {
                // The callback may open the next screen: it runs from a copy.
                const auto callback = self->_screenParameters.PurchaseCallback;
                callback();
            }
        },
        [self] {
            if (self) {
                self->Close({});
            }
        });
}

template <class TScreen, class TParameters>
void GameEventChestInfoFrame<TScreen, TParameters>::OnDestroy() {
    _taps.clear();
    Engine::Tweens::Kill(this);
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnDestroy();
}

// The frame's member functions are defined in this .cc, so each screen's version is instantiated
// here; another screen built on the frame needs its own line, or it will not link.
template class GameEventChestInfoFrame<GameEventChestInfoScreen,
                                       GameEventChestInfoScreenParameters>;
template class GameEventChestInfoFrame<GameEventChallengeChestInfoScreen,
                                       GameEventChallengeChestInfoScreenParameters>;

bool GameEventChallengeChestInfoScreen::IsPurchasedShown() const {
    return _purchasedLabel && _purchasedLabel->ActiveSelf();
}

RewardType GameEventChallengeChestInfoScreen::ShownSpecialReward() const {
    // An inactive layer means that SwitchSpecialReward found no match, so the icons are not looked
    // at.
    if (!_specialRewardIconsLayer || !_specialRewardIconsLayer->ActiveSelf()) {
        return RewardType::None;
    }
    for (const GameEventSpecialRewardIcon& entry : _specialRewardIcons) {
        if (entry.Icon && entry.Icon->ActiveSelf()) {
            return entry.Reward;
        }
    }
    return RewardType::None;
}

Engine::Transform* GameEventChallengeChestInfoScreen::PricesParent() const {
    const auto button =
        PurchaseButton()
            ? PurchaseButton()->SceneObject()->GetComponent<Loomwork::UI::LayoutTextLoomButton>()
            : Engine::Ref<Loomwork::UI::LayoutTextLoomButton>();
    // The prices sit in the purchase button's text layout when it has one, and otherwise under the
    // frame's own root.
    if (button && button->TextLayoutGroup()) {
        return &button->TextLayoutGroup()->Transform();
    }
    return GameEventChestInfoFrame::PricesParent();
}

void GameEventChallengeChestInfoScreen::SetUpContent() {
    const GameEventProduct* product = ScreenParameters().Product.get();
    // SetUpContents and UpdateItemInfo use the product without a check of their own, so they rely
    // on this return.
    if (product == nullptr) {
        return;
    }
    if (_mainRewardPercentageText) {
        // A share of one eighth reads "12.5", a quarter "25".
        const std::string percent =
            Runtime::Format("{0:0.########}", product->GetMainRewardPercentage() * 100);
        _mainRewardPercentageText->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                kMainRewardPercentLocalKey, Runtime::FormatArg::From(percent)));
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _purchasedLabel, ScreenParameters().IsMainPurchased);
    SetUpContents();
    // Only the first reward chooses the special icon. A product without rewards passes None, which
    // hides the icons and their layer.
    SwitchSpecialReward(product->Rewards().empty() ? RewardType::None
                                                   : product->Rewards().front().RewardType());
    UpdateItemInfo();
}

void GameEventChallengeChestInfoScreen::UpdateItemInfo() {
    if (!_itemInfoSummary) {
        return;
    }
    // Hidden first, so that both a product without rewards and a first reward that is not
    // equipment leave the summary off.
    _itemInfoSummary->SceneObject()->SetActive(false);
    const GameEventProduct& product = *ScreenParameters().Product;
    if (product.Rewards().empty()) {
        return;
    }
    // The cast gives null for a product of another kind, and the summary then stays hidden.
    if (const auto item = std::dynamic_pointer_cast<const EquipmentProduct>(
            ProductsHelper::GetProduct(product.Rewards().front()))) {
        _itemInfoSummary->Init(item);
        _itemInfoSummary->SceneObject()->SetActive(true);
    }
}

// The product's fake previews when it lists any, else the chest's resources; never an amount.
void GameEventChallengeChestInfoScreen::SetUpContents() {
    // Items of an earlier setup are removed before the new ones are added under the same root.
    if (_rewardsRoot) {
        TransformEx::Clear(_rewardsRoot->Transform());
    }
    _contentTypes = ScreenParameters().Product->FakeRewardPreviews();
    if (_contentTypes.empty() && ScreenParameters().TierChestProduct != nullptr) {
        // Chest content of 50 Gold and 20 Wood adds the types Gold and Wood; the amounts are
        // dropped.
        for (const auto& [type, amount] : ScreenParameters().TierChestProduct->Content()) {
            _contentTypes.push_back(type);
        }
    }
    // The types are gathered before this check, so _contentTypes is filled even when there is no
    // template to draw them with.
    if (!_rewardItemTemplate) {
        return;
    }
    for (const ResourceType type : _contentTypes) {
        Engine::Ref<Engine::UI::Image> item =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_rewardItemTemplate, _rewardsRoot ? &_rewardsRoot->Transform() : nullptr);
        item->SceneObject()->SetActive(true);
        // The icon is looked up through a product, so a resource product with an amount of 1 is
        // requested for each type; the amount is not shown.
        item->SetSprite(ProductsHelper::GetProductIcon(
            ProductsHelper::GetProduct(RewardType::Resource, type, "", 1, 0)));
        if (const auto layout = item->SceneObject()->GetComponent<Engine::UI::LayoutElement>()) {
            layout->SetPreferredWidth(kContentItemSize);
            layout->SetPreferredHeight(kContentItemSize);
        }
    }
}

void GameEventChallengeChestInfoScreen::SwitchSpecialReward(RewardType reward) {
    bool any = false;
    for (const GameEventSpecialRewardIcon& entry : _specialRewardIcons) {
        // None is ruled out explicitly, so an entry that itself carries None does not light up for
        // a chest without a special reward.
        const bool shown = reward != RewardType::None && entry.Reward == reward;
        any = any || shown;
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(entry.Icon, shown);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_specialRewardIconsLayer, any);
}

RUNTIME_RECORD_CONVERSIONS(GameEventChestInfoScreen)
ENGINE_COMPONENT_TYPE(GameEventChestInfoScreen)
RUNTIME_RECORD_CONVERSIONS(GameEventChallengeChestInfoScreen)
ENGINE_COMPONENT_TYPE(GameEventChallengeChestInfoScreen)

}  // namespace Game
