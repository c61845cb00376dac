/*
 * Runs the slot panel from opening to closing around one purchase control. OnLoaded creates the
 * control, ties it to the product and its content record, and pops the panel up; the purchase
 * button then asks the control to buy. A paid result gives the slot, acknowledges the order and
 * goes through CloseScreen, the same path the touch blocker and the close button take. The popup
 * animations use the screen as their id, so the opening one can be cancelled before the closing
 * one starts.
 */
#include "island_screens/purchase_upgrade_slot_screen.h"

#include <optional>
#include <utility>

#include "buildings/buildings_services.h"
#include "buildings/popup_animation.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/purchase_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The record the order keeps, which gives the slot whoever completes the purchase.
const UpgradeSlotIapContent kSlotContent;

}  // namespace

// Empty before OnLoaded creates the control and after OnDestroy drops it, as well as when the
// control has no price.
std::string PurchaseUpgradeSlotScreen::PriceText() const {
    return _control ? _control->PriceText().value_or(std::string()) : std::string();
}

void PurchaseUpgradeSlotScreen::Awake() {
    // Iterates over pointers to the members to avoid copying the Refs, so `*button` tests whether
    // the Ref itself is set.
    for (const auto* button : {&_touchBlocker, &_closeButton}) {
        if (*button) {
            _subscriptions.push_back((*button)->OnClick.Subscribe([this] { CloseScreen(); }));
        }
    }
    if (_purchaseButton) {
        _subscriptions.push_back(_purchaseButton->OnClick.Subscribe([this] {
            // The button is wired in Awake, before OnLoaded creates the control, so the control
            // may still be null. The closing check stops a new purchase from starting while the
            // panel fades out.
            if (_control && !IsClosing()) {
                _control->Buy();
            }
        }));
    }
}

void PurchaseUpgradeSlotScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _control = std::make_shared<IapPurchaseControl>();
    // The control receives a pointer to the record. The record has static storage, so the pointer
    // stays valid after this screen is destroyed.
    _control->SetProduct(_productId, &kSlotContent);
    _subscriptions.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
    if (_priceText) {
        _priceText->SetText(PriceText());
    }
    HidePopup(_shade, _canvasGroup);
    // The group takes no input while it pops in; the InteractableWhenPopped callback given to the
    // animation below turns it on.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    AnimatePopup(_shade, _canvasGroup, this, kShadeAlpha, 1, kAnimationSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<PurchaseUpgradeSlotScreen>::From(this),
                                        _canvasGroup, {}));
    UIScreen::OnLoaded(parameters);
}

// The slot is in the save before the order is confirmed, so a confirmed order always has its
// slot; the screen closes only when it is still open.
void PurchaseUpgradeSlotScreen::OnPurchaseCompleted(const PurchaseResult& result) {
    if (!result.IsPaid()) {
        return;
    }
    UpgradeSlotIapContent().Give(Placement);
    result.Acknowledge();
    CloseScreen();
}

// BeginClosing lets only the first request through, so a purchase completing during the fade-out
// does not restart the animation.
void PurchaseUpgradeSlotScreen::CloseScreen() {
    if (!BeginClosing()) {
        return;
    }
    for (const auto* button : {&_touchBlocker, &_closeButton}) {
        if (*button) {
            (*button)->SetInteractable(false);
        }
    }
    ClosingStarted();
    BuildingsServices::Current().HideTutorial();
    // Cancels an entrance still in progress, which would otherwise animate the same shade and
    // group against the closing animation. It has to precede AnimatePopup, whose tweens get the
    // same id.
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    // The screen can be destroyed before the 0.3 s fade ends, so the callback holds a Ref and
    // checks it before the real close.
    const auto self = Engine::Ref<PurchaseUpgradeSlotScreen>::From(this);
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, kAnimationSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset, [self] {
                     if (self) {
                         self->Close({});
                     }
                 });
}

void PurchaseUpgradeSlotScreen::OnDestroy() {
    // The handlers capture a raw `this`, so they are released first, before the control that one
    // of them listens to.
    _subscriptions.clear();
    // A result that comes after the screen is gone finds no control and gives the record.
    _control.reset();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(PurchaseUpgradeSlotScreen)

void RegisterPurchaseUpgradeSlotScreenComponentTypes() {
    Engine::ComponentTypes::Register<PurchaseUpgradeSlotScreen>();
}

}  // namespace Game
