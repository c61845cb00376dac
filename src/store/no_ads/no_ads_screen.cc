/*
 * Runs a popup that offers to remove the ads, with an optional countdown, and closes with whether
 * the offer was accepted. Awake wires the buttons and the purchase control, then OnLoaded applies
 * the parameters and may start Countdown. Purchase locks the input and starts buying, and
 * OnPurchaseCompleted unlocks it again. The _purchasing flag links those two steps.
 */
#include "store/no_ads/no_ads_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "store/no_ads/no_ads_button_controller.h"
#include "store/no_ads/no_ads_pack.h"
#include "store/no_ads/store_no_ads_pack_screen.h"
#include "store/purchases/purchase_service.h"

namespace Game {

NoAdsScreen::NoAdsScreen() = default;
NoAdsScreen::~NoAdsScreen() = default;

std::optional<float> NoAdsScreen::Remaining() const {
    return _remaining;
}

bool NoAdsScreen::PurchaseShown() const {
    return _purchaseButton && _purchaseButton->SceneObject()->ActiveSelf();
}

void NoAdsScreen::Awake() {
    PopupScreen::Awake();
    _control = std::make_shared<IapPurchaseControl>();
    _wiring.clear();
    if (_purchaseButton) {
        _wiring.push_back(_purchaseButton->OnClick.Subscribe([this] { Purchase(); }));
    }
    if (_continueButton) {
        _wiring.push_back(
            _continueButton->OnClick.Subscribe([this] { Close(Result{.OfferAccepted = false}); }));
    }
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
}

void NoAdsScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _params = parameters;
    // A hostile setting (NaN, infinite) counts nothing down rather than forever.
    const bool counting = std::isfinite(_params.Duration) && _params.Duration > 0;
    if (_timerRoot) {
        _timerRoot->SceneObject()->SetActive(counting);
    }
    if (_purchaseButton) {
        // Without a product id the buy button is hidden and the control gets no product; Purchase
        // makes the same test before buying.
        _purchaseButton->SceneObject()->SetActive(_params.HasIapProductId());
    }
    if (_params.HasIapProductId()) {
        _control->SetProduct(_params.IapProductId, nullptr);
    }
    PopWindowIn();
    // A countdown that already has its time is left alone, so loading again does not start a
    // second routine beside it.
    if (counting && !_remaining) {
        _remaining = _params.Duration;
        StartRoutine(Countdown());
    }
}

Engine::Routine NoAdsScreen::Countdown() {
    while (*_remaining > 0) {
        if (_timerBar) {
            // With 4 of 10 seconds left the bar is filled to 0.4. The division is sound because
            // the routine starts only with a finite duration above zero.
            _timerBar->SetFillAmount(std::clamp(*_remaining / _params.Duration, 0.0f, 1.0f));
        }
        co_yield nullptr;
        // Time stands still while the screen takes no input, so the offer cannot run out during a
        // purchase. Unscaled time keeps it independent of the game's time scale.
        if (Interactable() && !IsClosing()) {
            *_remaining -= Engine::Time::UnscaledDeltaTime();
        }
    }
    if (_timerBar) {
        _timerBar->SetFillAmount(0);
    }
    _countdownEnded = true;
    Close(Result{.OfferAccepted = false});
}

void NoAdsScreen::Purchase() {
    if (_purchasing || IsClosing() || !Interactable() || !_params.HasIapProductId()) {
        return;
    }
    // Set before Buy, because OnPurchaseCompleted ignores results while the flag is clear, even
    // one that arrives during the call.
    _purchasing = true;
    SetInteractable(false);
    _control->Buy();
}

void NoAdsScreen::OnPurchaseCompleted(const PurchaseResult& result) {
    if (!_purchasing) {
        return;
    }
    // Whatever ended the purchase (paid, cancelled, failed), the screen takes input again.
    _purchasing = false;
    SetInteractable(true);
    if (result.IsPaid()) {
        // The purchase is given before the screen closes with its accepted result, so whoever
        // receives that result finds the ads already off.
        GiveNoAdsPurchase(result, RewardPlacement);
        Close(Result{.OfferAccepted = true});
    }
}

void NoAdsScreen::OnApplicationPause(bool paused) {
    if (!paused && _purchasing) {
        _purchasing = false;
        SetInteractable(true);
    }
}

void NoAdsScreen::OnClosing() {
    _remaining.reset();
}

void NoAdsScreen::OnDestroy() {
    // The handlers capture this screen, so they are dropped before the base class tears it down.
    _wiring.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(NoAdsScreen)

void RegisterNoAdsComponentTypes() {
    Engine::ComponentTypes::Register<NoAdsScreen>();
    Engine::ComponentTypes::Register<StoreNoAdsPackScreen>();
    Engine::ComponentTypes::Register<NoAdsButtonController>();
}

}  // namespace Game
