/*
 * Asks the player to confirm an exchange and hands back a single yes-or-no result. Awake ties the
 * buttons to Close and the toggle to a process-wide switch; OnLoaded reads that switch and either
 * pops the window in or answers yes at once. Close lets the first answer through, plays the
 * closing motion and only then passes the result to the base screen.
 */
#include "hero_screens/confirm_exchange_screen.h"

#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/popup_motion.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

bool& DontShow() {
    static bool dontShow = false;
    return dontShow;
}

RUNTIME_PROCESS_RESET(Game, [] { DontShow() = false; });

}  // namespace

bool ConfirmExchangeScreen::DontShowConfirmPopup() {
    return DontShow();
}

void ConfirmExchangeScreen::SetDontShowConfirmPopup(bool value) {
    DontShow() = value;
}

void ConfirmExchangeScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _confirmButton = std::move(views.confirmButton);
    _closeButton = std::move(views.closeButton);
    _dontShowConfirmPopupToggle = std::move(views.dontShowConfirmPopupToggle);
    _touchBlocker = std::move(views.touchBlocker);
    _message = std::move(views.message);
}

void ConfirmExchangeScreen::Awake() {
    if (_confirmButton) {
        _subscriptions.push_back(
            _confirmButton->OnClick.Subscribe([this] { Close(Result{.Confirm = true}); }));
    }
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(Result{}); }));
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] {
            _touchBlocker->SetInteractable(false);
            Close(Result{});
        }));
    }
    if (_dontShowConfirmPopupToggle) {
        _subscriptions.push_back(_dontShowConfirmPopupToggle->OnValueChanged.Subscribe(
            [](bool isOn) { SetDontShowConfirmPopup(isOn); }));
    }
}

void ConfirmExchangeScreen::OnLoaded(const Input& input) {
    if (DontShowConfirmPopup()) {
        // The base load runs before Close, which does nothing unless the state is Active.
        UIScreen::OnLoaded(input);
        Close(Result{.Confirm = true});
        return;
    }
    if (_dontShowConfirmPopupToggle) {
        // The switch is false on this path, so a change event raised here would only write the
        // same false back.
        _dontShowConfirmPopupToggle->SetIsOn(false);
    }
    _input = input;
    if (_message) {
        _message->SetKey(MarketSellMessageKey);
    }
    UIScreen::OnLoaded(input);
    PopIn(Engine::Ref<Engine::Object>::From(this), this, _shade, _canvasGroup, ShadeAlpha,
          OpenSeconds);
}

void ConfirmExchangeScreen::Close(const Result& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // The result is copied because the buttons pass temporaries that are gone before the motion of
    // CloseSeconds (0.2) ends; the Ref is tested in case the screen was destroyed meanwhile.
    PopOut(this, _shade, _canvasGroup, CloseSeconds,
           [self = Engine::Ref<ConfirmExchangeScreen>::From(this), result] {
               if (self) {
                   // Qualified with the base so that the call skips this class's override and its
                   // guard.
                   self->UIScreen::Close(result);
               }
           });
}

void ConfirmExchangeScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ConfirmExchangeScreen)

void RegisterConfirmExchangeScreenComponentTypes() {
    Engine::ComponentTypes::Register<ConfirmExchangeScreen>();
}

}  // namespace Game
