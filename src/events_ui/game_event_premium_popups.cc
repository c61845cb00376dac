/*
 * Runs three premium offers from opening to closing, plus the buy control, choice card and reward
 * tile they are built from. The screen calls Initialize, which binds a store product to the buy
 * control, then Show; Close sends a closing-started notice followed by a closed notice. A tap on
 * the buy control starts a purchase, a paid result raises TierObtained, and the popup's listener
 * records the tier with the events controller before the order is acknowledged. Popups hold the
 * controller weakly and look it up at each use. Subscriptions capture raw `this`, so OnDestroy
 * drops them.
 */
#include "events_ui/game_event_premium_popups.h"

#include <utility>

#include "events/game_event_challenge.h"
#include "events/game_event_challenge_slots.h"
#include "events/game_events_controller.h"
#include "events_ui/event_countdown.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/transform_ex.h"
#include "game/clock/time_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "settings/sprite_reference.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/purchase_service.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {
namespace {

// Translates the pass type of a store offer into the event's premium flag. Whatever is neither
// MegaPass nor SuperPass, None included, counts as plain Premium.
GameEventPremiumType PremiumPopupFlagOf(IAPPremiumPassType type) {
    switch (type) {
    case IAPPremiumPassType::MegaPass:
        return GameEventPremiumType::MegaPremium;
    case IAPPremiumPassType::SuperPass:
        return GameEventPremiumType::SuperPremium;
    default:
        return GameEventPremiumType::Premium;
    }
}

// Takes the pointer by reference and empties it, so a second call does nothing. Close and
// OnDestroy can therefore both call it.
void DisposePremiumPopupTimer(std::shared_ptr<Loomwork::Timer::TweenTimerController>& timer) {
    if (timer) {
        timer->Dispose();
        timer.reset();
    }
}

// A popup shown on a challenge event holds the challenge's own premium popup back a day.
void RecordPremiumPopupShown(const std::weak_ptr<GameEventsController>& controller) {
    // Nothing is recorded when the controller is gone or the challenge has no record. The time is
    // stored in UTC, so a change of the device's time zone does not shift the wait.
    if (const auto events = controller.lock()) {
        if (const auto challenge = events->Challenge().Record()) {
            ChallengeSlots::UpdatePremiumPopupTime(*challenge, TimeManager::UTCNow());
        }
    }
}

// A tier obtained through `control` is recorded on the running event, then `then` runs.
Runtime::ScopedSubscription RecordTierWhenObtained(GameEventPremiumUnlockControl& control,
                                                   std::weak_ptr<GameEventsController> controller,
                                                   IAPPremiumPassType type,
                                                   std::function<void()> then) {
    // The caller must keep the returned subscription, since dropping it ends the listening. The
    // tier is recorded before `then` runs because `then` closes the popup. The weak pointer keeps
    // this listener from extending the controller's life.
    return control.TierObtained.Subscribe(
        [controller = std::move(controller), type, then = std::move(then)] {
            if (const auto events = controller.lock()) {
                events->SetActiveEventPremiumTypePurchased(type);
            }
            then();
        });
}

void ShowPremiumPopupPart(const Engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->SceneObject()->SetActive(shown);
    }
}

}  // namespace

GameEventPremiumUnlockControl::GameEventPremiumUnlockControl() = default;

GameEventPremiumUnlockControl::~GameEventPremiumUnlockControl() = default;

// Creates the purchase control that Prepare depends on, so Awake has to run before a product can
// be bound.
void GameEventPremiumUnlockControl::Awake() {
    _control = std::make_shared<IapPurchaseControl>();
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
    if (_buyButton) {
        _wiring.push_back(_buyButton->OnClick.Subscribe([this] {
            // Taps are ignored while a purchase is running and until Prepare has bound a product
            // with a non-empty id. The flag goes up before Buy, so a result delivered during that
            // call still finds it set and lowers it; raised afterwards, it would stay up and block
            // later taps.
            if (!_purchasing && !_control->ProductId().empty()) {
                _purchasing = true;
                _control->Buy();
            }
        }));
    }
}

void GameEventPremiumUnlockControl::Prepare(const std::string& productId, IAPPremiumPassType type,
                                            std::optional<int> upgradeLevel) {
    if (!_control) {
        return;
    }
    // The content travels with the product and says what the purchase grants: the event, the
    // premium flag as an integer, and the upgrade level. The level stays unset for an ordinary
    // tier and is 1 for the upgradable popup's maximum tier. With no current controller the event
    // id is empty.
    GameEventPremiumIapContent content;
    const auto controller = GameEventsController::Current();
    content.EventId = controller ? controller->ActiveEventId() : std::string();
    content.PremiumTypes = static_cast<int>(PremiumPopupFlagOf(type));
    content.UpgradeLevel = upgradeLevel;
    _control->SetProduct(productId, &content);
}

void GameEventPremiumUnlockControl::OnPurchaseCompleted(const PurchaseResult& result) {
    // Lowered for every outcome, so the player can try again after a purchase that was not paid.
    // Such a result leaves here without raising TierObtained or being acknowledged.
    _purchasing = false;
    if (!result.IsPaid()) {
        return;
    }
    // The listener records the tier before the store forgets the order.
    TierObtained.Raise();
    result.Acknowledge();
}

void GameEventPremiumUnlockControl::SetShown(bool shown) {
    SceneObject()->SetActive(shown);
}

bool GameEventPremiumUnlockControl::IsShown() const {
    return SceneObject()->ActiveSelf();
}

void GameEventPremiumUnlockControl::OnDestroy() {
    _wiring.clear();
}

GameEventSuperPremiumColumnPopup::GameEventSuperPremiumColumnPopup() = default;

GameEventSuperPremiumColumnPopup::~GameEventSuperPremiumColumnPopup() = default;

void GameEventSuperPremiumColumnPopup::Initialize(
    const GameEventSuperPremiumScreenParameters& parameters) {
    RecordPremiumPopupShown(_gameEventsController);
    // Dropping earlier subscriptions first keeps a repeated Initialize from running Close or the
    // tier recording twice for one event.
    _wiring.clear();
    for (const auto& button : {_btnClose, _btnNotNow}) {
        if (button) {
            _wiring.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    _premiumType = parameters.PremiumType;
    if (_unlockControl) {
        _unlockControl->Prepare(parameters.ProductId, parameters.PremiumType);
        // Kept in the same list as the button taps, so Close stops listening for the tier and for
        // taps in one step.
        _wiring.push_back(RecordTierWhenObtained(*_unlockControl, _gameEventsController,
                                                 _premiumType, [this] { Close(); }));
    }
    _timer = StartEventCountdown(_timerView, _gameEventsController);
}

// Opens by fading and growing the card together over 0.2 seconds. Without a canvas group there is
// nothing to animate, and `onShown` is called straight away.
void GameEventSuperPremiumColumnPopup::Show(std::function<void()> onShown) {
    if (!_canvasGroup) {
        if (onShown) {
            onShown();
        }
        return;
    }
    const Engine::TweenId id(this);
    // The growth starts from zero; a card already at scale 1 would have nothing to grow. OutBack
    // carries it slightly past 1 before it settles.
    _canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
    Engine::UI::UiTweens::Fade(*_canvasGroup, 1, AnimationDuration)
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled);
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), 1, AnimationDuration)
        .SetEase(Engine::Ease::OutBack)
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .OnComplete([this, onShown = std::move(onShown)] {
            // Input is enabled only when the growth has finished, just before the caller hears
            // that the popup is shown.
            _canvasGroup->SetInteractable(true);
            if (onShown) {
                onShown();
            }
        });
}

// Shuts the card with the opening's motion reversed and reports the popup closed when the
// shrinking ends. `_isClosing` is never lowered again, so an instance sends its closing notices
// once, however many buttons or purchases ask for it.
void GameEventSuperPremiumColumnPopup::Close() {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    _wiring.clear();
    NotifyScreenClosingStarted();
    DisposePremiumPopupTimer(_timer);
    const Engine::TweenId id(this);
    // The opening may still be running. Its tweens share this id and pull alpha and scale towards
    // 1, so they are stopped before the closing ones pull the same values to 0.
    Engine::Tweens::Kill(id);
    if (!_canvasGroup) {
        NotifyScreenClosed();
        return;
    }
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, AnimationDuration)
        .SetEase(Engine::Ease::OutExpo)
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled);
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0, AnimationDuration)
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .OnComplete([this] { NotifyScreenClosed(); });
}

void GameEventSuperPremiumColumnPopup::OnDestroy() {
    _wiring.clear();
    DisposePremiumPopupTimer(_timer);
    Engine::Tweens::Kill(Engine::TweenId(this));
}

GameEventUpgradePremiumChoice::GameEventUpgradePremiumChoice() = default;

GameEventUpgradePremiumChoice::~GameEventUpgradePremiumChoice() = default;

Runtime::Event<>& GameEventUpgradePremiumChoice::OnClick() {
    // A card without a button hands out its own event, which this class does not raise. Callers
    // can subscribe without checking, and no tap arrives.
    return _bntSelect ? _bntSelect->OnClick : _noButton;
}

// The checkmark flag outranks selection: a selected card whose tier is owned, Apply(true, true),
// shows no cap and takes no taps. That holds even if the card has no checkmark object to show.
void GameEventUpgradePremiumChoice::Apply(bool selected, bool checkmark) {
    if (_selectionCap) {
        _selectionCap->SetActive(selected && !checkmark);
    }
    if (_checkmark) {
        _checkmark->SetActive(checkmark);
    }
    if (_bntSelect) {
        _bntSelect->SetInteractable(!checkmark);
    }
}

bool GameEventUpgradePremiumChoice::IsCapShown() const {
    return _selectionCap && _selectionCap->ActiveSelf();
}

bool GameEventUpgradePremiumChoice::IsCheckmarkShown() const {
    return _checkmark && _checkmark->ActiveSelf();
}

GameEventUpgradablePremiumPopup::GameEventUpgradablePremiumPopup() = default;

GameEventUpgradablePremiumPopup::~GameEventUpgradablePremiumPopup() = default;

// Taps are wired once per instance and last until OnDestroy, unlike the unlock subscriptions,
// which each successful Initialize renews.
void GameEventUpgradablePremiumPopup::Awake() {
    GameEventSuperPremiumPopupBase::Awake();
    if (_btnClose) {
        _taps.push_back(_btnClose->OnClick.Subscribe([this] { Close(); }));
    }
    if (_premiumChoice) {
        _taps.push_back(_premiumChoice->OnClick().Subscribe([this] { ChooseTier(Tier::Premium); }));
    }
    if (_maxPremiumChoice) {
        _taps.push_back(
            _maxPremiumChoice->OnClick().Subscribe([this] { ChooseTier(Tier::Maximum); }));
    }
    // Each bonus reads its text with the doubled amount.
    const auto formatter = Loomwork::Localization::MakeTextFormatter(
        [](const Runtime::CulturePtr&, const std::string& text) {
            try {
                return Runtime::Format(text, 2);
            } catch (...) {
                return text;  // a translation with a broken placeholder reads as written
            }
        });
    for (const auto& text : _bonusTexts) {
        if (text) {
            text->SetFormatter(formatter);
            text->UpdateView(true);
        }
    }
}

// Each early return for a missing event or missing upgrade data leaves `_isInitialized` false,
// which Show treats as a failure. While the popup is initialized, further calls change nothing
// until Close lowers the flag.
void GameEventUpgradablePremiumPopup::Initialize(
    const GameEventSuperPremiumScreenParameters& parameters) {
    if (_isInitialized) {
        return;
    }
    _premiumType = parameters.PremiumType;
    const auto controller = _gameEventsController.lock();
    _activeGameEvent = controller ? controller->GetActiveGameEvent() : nullptr;
    if (_activeGameEvent == nullptr) {
        return;
    }
    const GameEventPremiumSettings* premium = controller->GetActiveEventPremiumSettings();
    // The level-1 entry supplies both product ids of the maximum tier. The same level, 1, is
    // passed to Prepare below and must stay in step with it.
    const PremiumUpgradeData* upgrade = premium ? premium->GetForLevel(1) : nullptr;
    if (upgrade == nullptr) {
        return;
    }
    // An empty key in the settings leaves the text as the scene has it.
    const auto setKey = [](const auto& text, const std::string& key) {
        if (text && !key.empty()) {
            text->SetKey(key);
        }
    };
    setKey(_premiumActiveText, premium->PremiumPassActiveNameKey());
    setKey(_premiumText, premium->PremiumPassButtonNameKey());
    setKey(_maximumPremiumText, premium->MaximumPremiumPassButtonNameKey());
    if (_iapPremiumButton) {
        _iapPremiumButton->Prepare(parameters.ProductId, parameters.PremiumType);
    }
    if (_iapMaxPremiumButton) {
        // Owners of the tier pay the discounted upgrade.
        const std::string& product = _activeGameEvent->IsAnyPremiumPurchased()
                                         ? upgrade->_discountedIapId
                                         : upgrade->_fullPriceIapId;
        _iapMaxPremiumButton->Prepare(product, parameters.PremiumType, 1);
    }
    _timer = StartEventCountdown(_timerView, _gameEventsController);
    // The popup opens on the maximum card. With nothing owned, that shows the maximum tier's buy
    // control and hides the premium one.
    ChooseTier(Tier::Maximum);
    // Close leaves these subscriptions in place, so they are cleared before new ones are added;
    // otherwise one purchase after reopening would be handled twice.
    _unlocks.clear();
    if (_iapPremiumButton) {
        _unlocks.push_back(
            _iapPremiumButton->TierObtained.Subscribe([this] { OnTierObtained(false); }));
    }
    if (_iapMaxPremiumButton) {
        _unlocks.push_back(
            _iapMaxPremiumButton->TierObtained.Subscribe([this] { OnTierObtained(true); }));
    }
    // Set last, so that Show accepts the popup only after every step above has run.
    _isInitialized = true;
}

// There is no opening motion, so `onShown` runs within the call. After a failed Initialize it is
// not called; the screen gets the two closing notices instead.
void GameEventUpgradablePremiumPopup::Show(std::function<void()> onShown) {
    if (!_isInitialized) {
        Runtime::Console::LogError(
            "GameEventUpgradablePremiumPopup is not initialized or it's initialization failed.");
        Close();
        return;
    }
    if (onShown) {
        onShown();
    }
}

// Both notices go out back to back because nothing is animated. Lowering the flag lets the next
// Initialize read the event and settings afresh.
void GameEventUpgradablePremiumPopup::Close() {
    NotifyScreenClosingStarted();
    NotifyScreenClosed();
    DisposePremiumPopupTimer(_timer);
    _isInitialized = false;
}

// Derives every control from the chosen card, ownership and upgrade level. Not owned: the chosen
// card's own buy control shows. Owned at level 0: the maximum buy control shows whichever card is
// chosen. Owned at level 1: both buy controls hide and the all-bought button shows. Without an
// event, the state reads as not owned at level 0.
void GameEventUpgradablePremiumPopup::ChooseTier(Tier tier) {
    const bool owned = _activeGameEvent != nullptr && _activeGameEvent->IsAnyPremiumPurchased();
    const int level = _activeGameEvent != nullptr ? _activeGameEvent->PremiumUpgradeLevel() : 0;
    const bool premium = tier == Tier::Premium;
    if (_premiumChoice) {
        _premiumChoice->Apply(premium, owned);
    }
    if (_maxPremiumChoice) {
        _maxPremiumChoice->Apply(!premium, owned && level > 0);
    }
    ShowPremiumPopupPart(_iapPremiumButton.Get(), premium && !owned);
    ShowPremiumPopupPart(_iapMaxPremiumButton.Get(),
                         premium ? owned && level == 0 : !owned || level == 0);
    ShowPremiumPopupPart(_btnAllBought.Get(), owned && level > 0);
}

// Keeps the popup open and redraws it, where the other two popups close. After the premium tier is
// bought at level 0, the premium card gets its checkmark and the maximum tier's buy control shows.
void GameEventUpgradablePremiumPopup::OnTierObtained(bool maximum) {
    const auto controller = _gameEventsController.lock();
    if (controller == nullptr || _activeGameEvent == nullptr) {
        return;
    }
    const int levelBefore = _activeGameEvent->PremiumUpgradeLevel();
    // Only the maximum tier raises the upgrade level, but both purchases record the pass itself.
    // Someone who owned nothing and buys the maximum tier thus gets both at once.
    if (maximum) {
        _activeGameEvent->UpgradePremium();
    }
    controller->SetActiveEventPremiumTypePurchased(_premiumType);
    const bool owned = _activeGameEvent->IsAnyPremiumPurchased();
    ShowPremiumPopupPart(_iapPremiumButton.Get(), !owned);
    ShowPremiumPopupPart(_iapMaxPremiumButton.Get(), !owned || levelBefore < 1);
    ChooseTier(Tier::Maximum);
}

void GameEventUpgradablePremiumPopup::OnDestroy() {
    _taps.clear();
    _unlocks.clear();
    DisposePremiumPopupTimer(_timer);
}

void GameEventPremiumPopupRewardView::Init(const std::optional<SpriteReference>& icon,
                                           Engine::Color tintColor, Engine::Color backColor) {
    if (_tint) {
        _tint->SetColor(tintColor);
    }
    if (_back) {
        _back->SetColor(backColor);
    }
    // The name is kept even when the tile has no icon image. Without an icon the sprite is set to
    // an empty reference, so the template's own picture does not remain.
    _iconName = icon ? icon->Name() : std::string();
    if (_icon) {
        _icon->SetSprite(icon ? Engine::Ref<Engine::Sprite>(icon->Asset())
                              : Engine::Ref<Engine::Sprite>());
    }
}

GameEventSuperPremiumPopup::GameEventSuperPremiumPopup() = default;

GameEventSuperPremiumPopup::~GameEventSuperPremiumPopup() = default;

void GameEventSuperPremiumPopup::Awake() {
    GameEventSuperPremiumPopupBase::Awake();
    if (_gotItButton) {
        _gotIt = _gotItButton->OnClick.Subscribe([this] { Close(); });
    }
}

// The island's screen passes no downloaded looks, so the popup keeps its scene's colours.
void GameEventSuperPremiumPopup::Initialize(
    const GameEventSuperPremiumScreenParameters& parameters) {
    _productId = parameters.ProductId;
    _premiumType = parameters.PremiumType;
    Fill();
}

// Rebuilds the tiles from the active event's settings and binds the offer. Without settings or a
// template no tiles are made, yet the buy control is still prepared.
void GameEventSuperPremiumPopup::Fill() {
    RecordPremiumPopupShown(_gameEventsController);
    const auto controller = _gameEventsController.lock();
    const GameEventPremiumSettings* premium =
        controller ? controller->GetActiveEventPremiumSettings() : nullptr;
    if (_rewardsRoot) {
        // Tiles of an earlier fill are removed from the scene and from the list together, so a
        // second Initialize does not add to them.
        TransformEx::Clear(_rewardsRoot->Transform());
    }
    _rewardViews.clear();
    if (premium != nullptr && _rewardTemplate) {
        const SuperPremiumPopupSettings& popup = premium->GetSuperPremiumPopupSettings();
        for (const RewardSettings& reward : popup._rewards) {
            const std::shared_ptr<IProduct> product = ProductsHelper::GetProduct(reward);
            if (product == nullptr) {
                continue;
            }
            const Engine::Ref<GameEventPremiumPopupRewardView> view =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_rewardTemplate, _rewardsRoot ? &_rewardsRoot->Transform() : nullptr);
            const std::shared_ptr<const ProductView>& look = product->View();
            view->Init(look ? look->Icon : std::nullopt, popup._rewardTintColor,
                       popup._rewardBackColor);
            // Activated after Init, so the tile appears with its icon and colours already set,
            // even if the template is kept inactive.
            view->SceneObject()->SetActive(true);
            _rewardViews.push_back(view);
        }
    }
    if (_unlockControl) {
        _unlockControl->Prepare(_productId, _premiumType);
        // A single slot rather than a list: filling again replaces the previous listener, so one
        // purchase is recorded once.
        _tierObtained = RecordTierWhenObtained(*_unlockControl, _gameEventsController, _premiumType,
                                               [this] { Close(); });
    }
}

void GameEventSuperPremiumPopup::Show(std::function<void()> onShown) {
    // The card is put in its starting state before the motion begins. Passing `this` to the motion
    // matches the id that OnDestroy uses to stop tweens.
    PrepareGameEventPopupCard(_canvasGroup, _animatedElements);
    ShowGameEventPopupCard(_canvasGroup, _animatedElements, _animateElementsInterval,
                           _animateElementDuration, this, std::move(onShown));
}

// The closing-started notice goes out before the exit motion, and the closed notice waits for the
// callback at its end.
void GameEventSuperPremiumPopup::Close() {
    NotifyScreenClosingStarted();
    CloseGameEventPopupCard(_canvasGroup, this, [this] { NotifyScreenClosed(); });
}

void GameEventSuperPremiumPopup::OnDestroy() {
    _gotIt.Reset();
    _tierObtained.Reset();
    Engine::Tweens::Kill(Engine::TweenId(this));
}

// These pair with the header's ELSEWHERE lines. A component added to this group needs both its
// declaration there and its two lines here.
RUNTIME_RECORD_CONVERSIONS(GameEventPremiumPopupRewardView)
ENGINE_COMPONENT_TYPE(GameEventPremiumPopupRewardView)
RUNTIME_RECORD_CONVERSIONS(GameEventSuperPremiumPopup)
ENGINE_COMPONENT_TYPE(GameEventSuperPremiumPopup)
RUNTIME_RECORD_CONVERSIONS(GameEventPremiumUnlockControl)
ENGINE_COMPONENT_TYPE(GameEventPremiumUnlockControl)
RUNTIME_RECORD_CONVERSIONS(GameEventSuperPremiumColumnPopup)
ENGINE_COMPONENT_TYPE(GameEventSuperPremiumColumnPopup)
RUNTIME_RECORD_CONVERSIONS(GameEventUpgradePremiumChoice)
ENGINE_COMPONENT_TYPE(GameEventUpgradePremiumChoice)
RUNTIME_RECORD_CONVERSIONS(GameEventUpgradablePremiumPopup)
ENGINE_COMPONENT_TYPE(GameEventUpgradablePremiumPopup)

}  // namespace Game
