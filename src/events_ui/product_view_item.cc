/*
 * Shows one product as an item with a view for its state, a lock, a received mark, an amount and
 * an icon. Init sets the state first, because the received step reads it, and fills in the product
 * last. Pass ownership is not stored but asked of the events controller when needed, and a
 * subscription made while locking reacts once to a purchase. Parts may be empty, so their uses are
 * guarded. The breathing and appear tweens share an id made from the item, which lets one kill end
 * both.
 */
#include "events_ui/product_view_item.h"

#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_manager.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "production/widget_helpers.h"
#include "settings/game_event_types.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// Null when there is no game manager as well as when it has no controller, so callers must check
// the result.
std::shared_ptr<IGameEventsController> ProductViewEventsController() {
    const auto manager = GameManager::Instance();
    return manager ? manager->GameEventsController() : nullptr;
}

}  // namespace

// With no controller to ask, the pass counts as not bought and premium items come up locked.
bool ProductViewItem::PremiumPurchased() {
    const auto controller = ProductViewEventsController();
    return controller != nullptr && controller->IsActiveEventPremiumPurchased();
}

// Stores the references without changing what is on screen, so it belongs before Init, which
// applies them.
void ProductViewItem::SetParts(Parts parts) {
    _isUseMutiplylSign = parts.isUseMutiplylSign;
    _icon = std::move(parts.icon);
    _counter = std::move(parts.counter);
    _countItem = std::move(parts.countItem);
    _commounState = std::move(parts.commonState);
    _premiumState = std::move(parts.premiumState);
    _hiddenState = std::move(parts.hiddenState);
    _hiddenStateCommon = std::move(parts.hiddenStateCommon);
    _hiddenStatePremium = std::move(parts.hiddenStatePremium);
    _lockedState = std::move(parts.lockedState);
    _receivedState = std::move(parts.receivedState);
    _lockedLayer = std::move(parts.lockedLayer);
    _backgroundPremiumLock = std::move(parts.backgroundPremiumLock);
    _rays = std::move(parts.rays);
    _layoutElement = std::move(parts.layoutElement);
    _lockedStateButton = std::move(parts.lockedStateButton);
}

// Takes the default formatter on first use and keeps only its address, so that object has to
// outlive the item.
Loomwork::BaseNumberFormatter& ProductViewItem::Formatter() {
    if (_formatter == nullptr) {
        _formatter = &Loomwork::AANotationNumberFormatter::Default();
    }
    return *_formatter;
}

void ProductViewItem::Init(std::shared_ptr<const IProduct> product, ProductViewState state) {
    _product = std::move(product);
    SetState(state);
    const bool premiumOwned = PremiumPurchased();
    // The lock covers both premium states, which is wider than IsLocked, where Premium alone
    // counts.
    SetLockedState(
        !premiumOwned
        && (state == ProductViewState::Premium || state == ProductViewState::HiddenPremium));
    const bool hasProduct = _product != nullptr;
    if (_icon) {
        _icon->SceneObject()->SetActive(hasProduct);
    }
    if (_counter) {
        _counter->SceneObject()->SetActive(hasProduct);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_countItem, hasProduct);
    TrySetReceivedState();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_backgroundPremiumLock,
                                                                  !premiumOwned);
    // An empty product ends here: state, lock and marks are set, while the amount, icon scale,
    // sprite and rays stay as they were.
    if (!hasProduct) {
        return;
    }
    _totalAmount = _product->Amount();
    const bool isResource = dynamic_cast<const ResourceProduct*>(_product.get()) != nullptr;
    // This scale is kept because breathing grows from it and KillAnimations returns to it.
    _iconInitialScale = Engine::Vector3::One() * (isResource ? kResourceIconScale : 1.0f);
    if (_icon) {
        _icon->Transform().SetLocalScale(_iconInitialScale);
    }
    // SetCounterValue can show the count object but not hide it, so hiding it for an amount of 1
    // has to happen here.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_countItem, _totalAmount > 1);
    SetCounterValue(_totalAmount);
    if (_icon) {
        const auto& view = _product->View();
        // A product without a view or an icon clears the sprite, so an item used again does not
        // keep the former picture.
        _icon->SetSprite(view && view->Icon ? Engine::Ref<Engine::Sprite>(view->Icon->Asset())
                                            : Engine::Ref<Engine::Sprite>());
    }
    SetShineActive(false);
}

void ProductViewItem::SetState(ProductViewState state) {
    _productState = state;
    UpdateStateView();
}

void ProductViewItem::UpdateStateView() {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _commounState, _productState == ProductViewState::Common);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _premiumState, _productState == ProductViewState::Premium);
    // The two inner hidden views are switched only together with their container; without
    // _hiddenState they are left alone.
    if (_hiddenState) {
        _hiddenState->SetActive(_productState == ProductViewState::HiddenCommon
                                || _productState == ProductViewState::HiddenPremium);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
            _hiddenStateCommon, _productState == ProductViewState::HiddenCommon);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
            _hiddenStatePremium, _productState == ProductViewState::HiddenPremium);
    }
}

// May be called repeatedly: the earlier tap is dropped first, so one press opens the popup once.
// Unlocking leaves the purchase subscription in place.
void ProductViewItem::SetLockedState(bool isLocked) {
    // Only this item's own tap is taken off the button: the designer's listeners stay.
    _lockedTap.Reset();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockedState, isLocked);
    if (!isLocked) {
        if (_lockedStateButton) {
            _lockedStateButton->SetInteractable(false);
        }
        return;
    }
    if (_lockedStateButton) {
        // An item unlocked before and locked again by a later Init takes taps again.
        _lockedStateButton->SetInteractable(true);
        _lockedTap = _lockedStateButton->OnClick.Subscribe([this] { OpenPremiumPopup(); });
    }
    ListenForPremium(true);
}

// The old subscription goes before a new one is made, so locking twice does not double the
// handler. If there is no controller at this moment, the item stays unsubscribed.
void ProductViewItem::ListenForPremium(bool listen) {
    _premiumPurchased.Reset();
    const auto controller = listen ? ProductViewEventsController() : nullptr;
    if (controller != nullptr) {
        _premiumPurchased =
            controller->PremiumPurchased.Subscribe([this] { OnPremiumPurchased(); });
    }
}

bool ProductViewItem::IsLocked() const {
    return _productState == ProductViewState::Premium && !PremiumPurchased();
}

void ProductViewItem::TrySetReceivedState() {
    if (!_receivedState || IsLocked()) {
        return;
    }
    // Premium gets this far only when the pass is owned, since IsLocked has turned the rest away.
    // The hidden states also arrive here and have their mark switched off.
    _receivedState->SetActive(_productState == ProductViewState::Common
                              || _productState == ProductViewState::Premium);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockedLayer, false);
}

void ProductViewItem::SetCounterValue(int value) {
    if (_countItem && !_countItem->ActiveSelf() && value > 1) {
        _countItem->SetActive(true);
    }
    if (_counter) {
        // With the sign on, 1500 reads x1.5K through the default formatter; with it off, the x is
        // left out.
        _counter->SetText((_isUseMutiplylSign ? "x" : "") + Formatter().FormatNumber(value));
    }
}

// Turning it on also starts the breathing, but turning it off only hides the rays; the icon
// breathes on until KillAnimations or OnDestroy. An item without rays does neither.
void ProductViewItem::SetShineActive(bool active) {
    if (!_rays) {
        return;
    }
    _rays->SetActive(active);
    if (active) {
        StartBreathingEffect(kShineBreathingSeconds);
    }
}

void ProductViewItem::StartBreathingEffect(float duration) {
    if (!_icon) {
        return;
    }
    // The loop has no end of its own and swings between the icon's current scale and the enlarged
    // one, so Init must have set _iconInitialScale first.
    Engine::TransformTweens::Scale(_icon->Transform(), _iconInitialScale * kBreathingScale,
                                   duration)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(Engine::TweenId(this));
}

void ProductViewItem::PlayAppearAnimation(float duration) {
    // The enlarged scale is set at once, so the item is already large before the first tween step
    // and then settles to 1.
    Transform().SetLocalScale(Engine::Vector3::One() * kAppearScale);
    Engine::TransformTweens::Scale(Transform(), 1.0f, duration)
        .SetEase(Engine::Ease::OutCubic)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(Engine::TweenId(this));
}

void ProductViewItem::KillAnimations() {
    // The kill comes first, or a breathing tween would overwrite the icon scale restored below.
    Engine::Tweens::Kill(Engine::TweenId(this));
    if (_icon) {
        _icon->Transform().SetLocalScale(_iconInitialScale);
        _icon->Transform().SetLocalPosition(Engine::Vector3::Zero());
    }
}

void ProductViewItem::OpenPremiumPopup() {
    // The bounce comes before the checks, so a tap is answered even when no event has a pass to
    // offer.
    Bounce(Transform(), 1, kPopupBounceSeconds);
    const auto controller =
        std::dynamic_pointer_cast<GameEventsController>(ProductViewEventsController());
    if (controller != nullptr && controller->GetActiveEventPremiumSettings() != nullptr) {
        controller->OpenSuperPremiumPopup(controller->ActiveEventPremiumProductId(),
                                          IAPPremiumPassType::SinglePass);
    }
}

void ProductViewItem::OnPremiumPurchased() {
    // Unsubscribing first makes this a one-time step: a second report finds no handler until the
    // item is locked again.
    _premiumPurchased.Reset();
    if (_lockedState && _lockedState->ActiveInHierarchy()) {
        SetLockedState(false);
    }
    // This relies on the controller already reporting the pass as bought when it raises the event;
    // otherwise IsLocked would still hold and a premium item would get no mark.
    TrySetReceivedState();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_backgroundPremiumLock, false);
}

// The tweens carry this item's id and both callbacks hold its address, so all of them must end
// before it goes.
void ProductViewItem::OnDestroy() {
    Engine::Tweens::Kill(Engine::TweenId(this));
    _premiumPurchased.Reset();
    _lockedTap.Reset();
}

RUNTIME_RECORD_CONVERSIONS(ProductViewItem)
ENGINE_COMPONENT_TYPE(ProductViewItem)

}  // namespace Game
