/*
 * Runs the opening and closing of the screen around its interactable flag: input is off from
 * loading until the opening animation completes, and off again from the first accepted Close. The
 * next button and the back button both go through Close, which hands the result to the base class
 * once the closing steps are done.
 */
#include "buildings/trade_port_info_screen.h"

#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/popup_animation.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kStepSeconds = 0.2f;

}  // namespace

void TradePortInfoScreen::Awake() {
    if (_nextButton) {
        _nextClicked = _nextButton->OnClick.Subscribe([this] { Close(); });
    }
}

void TradePortInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    SetInteractable(false);
    HidePopup(_shade, _canvasGroup);
    AnimatePopup(_shade, _canvasGroup, this, ShadeAlpha, 1, kStepSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack, [self = Engine::Ref<TradePortInfoScreen>::From(this)] {
                     // Runs when the animation ends, so the screen is held by a Ref and tested
                     // first. The closing test keeps a late completion from giving input back to a
                     // screen on its way out.
                     if (self && !self->IsClosing()) {
                         if (self->_canvasGroup) {
                             self->_canvasGroup->SetInteractable(true);
                         }
                         self->SetInteractable(true);
                     }
                 });
}

void TradePortInfoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing is asked only in the Active state. A call that fails either test is dropped
    // along with its result, so two quick presses still deliver one result.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    SetInteractable(false);
    // Ends an opening still under way. It must come before CloseInSteps, whose tweens run under
    // the same id and would be killed too.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    CloseInSteps(_shade, _canvasGroup, this, kStepSeconds,
                 [self = Engine::Ref<TradePortInfoScreen>::From(this), result] {
                     if (self) {
                         // The qualified name reaches the base class; a plain Close would come
                         // back to this override.
                         self->UIScreen::Close(result);
                     }
                 });
}

void TradePortInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

RUNTIME_RECORD_CONVERSIONS(TradePortInfoScreen)

void RegisterTradePortInfoScreenComponentTypes() {
    Engine::ComponentTypes::Register<TradePortInfoScreen>();
}

}  // namespace Game
