#include "buildings/trade_port_info_screen.h"

#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/popup_animation.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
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
                     if (self && !self->_closing) {
                         if (self->_canvasGroup) {
                             self->_canvasGroup->SetInteractable(true);
                         }
                         self->SetInteractable(true);
                     }
                 });
}

void TradePortInfoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (_closing || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _closing = true;
    SetInteractable(false);
    Engine::Tweens::Kill(this);
    ClosingStarted();
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
        Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kStepSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_shade) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_shade, 0, kStepSeconds));
    } else {
        sequence.AppendInterval(kStepSeconds);
    }
    if (_canvasGroup) {
        sequence.Append(
            Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0.0f, kStepSeconds));
    } else {
        sequence.AppendInterval(kStepSeconds);
    }
    sequence
        .AppendCallback([self = Engine::Ref<TradePortInfoScreen>::From(this), result] {
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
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
