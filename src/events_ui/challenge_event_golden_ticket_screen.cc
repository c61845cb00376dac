/*
 * Runs the golden ticket popup from load to close. OnLoaded wires the buttons and the purchase
 * control, hides the panel and starts the opening animation, which turns input on at its end. The
 * close buttons, a purchase and the back button all lead to InternalClose, which lets the first
 * call through and plays the closing animation before the screen is really closed. Subscriptions
 * live in one list and the tweens share the screen as their id, so both can be dropped together.
 */
#include "events_ui/challenge_event_golden_ticket_screen.h"

#include "buildings/popup_animation.h"
#include "events/game_event_challenge.h"
#include "events/game_event_challenge_slots.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_premium_popups.h"
#include "game/clock/time_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

using Engine::TimeMode;

// The canvas group's own flag serves as the state: OnLoaded clears it, the end of the opening sets
// it, and InternalClose clears it again. Without a canvas group the answer is false.
bool ChallengeEventGoldenTicketScreen::IsInteractable() const {
    return !IsClosing() && _canvasGroup && _canvasGroup->Interactable();
}

void ChallengeEventGoldenTicketScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    // Dropping earlier subscriptions keeps a second load from wiring each button twice.
    _wiring.clear();
    if (_closeButton) {
        _wiring.push_back(_closeButton->OnClick.Subscribe([this] { InternalClose(); }));
    }
    if (_touchBlocker) {
        _wiring.push_back(_touchBlocker->OnClick.Subscribe([this] { InternalClose(); }));
    }
    const auto controller = CurrentGameEventsController();
    if (controller != nullptr) {
        if (const auto challenge = controller->Challenge().Record()) {
            ChallengeSlots::UpdatePremiumPopupTime(*challenge, TimeManager::UTCNow());
        }
    }
    if (_unlockControl) {
        // With no controller the control is still prepared, with an empty product id.
        _unlockControl->Prepare(controller != nullptr ? controller->ActiveEventPremiumProductId()
                                                      : std::string(),
                                PremiumType);
        // Only a completed purchase reaches here.
        _wiring.push_back(_unlockControl->TierObtained.Subscribe([this] {
            // The controller is looked up again because the purchase may complete long after
            // loading; if it is gone, the screen still closes.
            if (const auto events = CurrentGameEventsController()) {
                events->SetActiveEventPremiumTypePurchased(PremiumType);
            }
            InternalClose();
        }));
    }
    // Hidden and without input before the base class loads, so the panel is neither seen at full
    // size nor clickable ahead of its animation.
    HidePopup(_shade, _canvasGroup);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    UIScreen::OnLoaded(parameters);
    AnimatePopup(_shade, _canvasGroup, this, kShadeAlpha, 1, kSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<ChallengeEventGoldenTicketScreen>::From(this),
                                        _canvasGroup, {}));
}

void ChallengeEventGoldenTicketScreen::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    // During the opening or closing animation the press is suppressed rather than left to its
    // default handling.
    if (IsInteractable()) {
        InternalClose();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Once: the offer stops listening, the opener hears of the close, then the panel fades while
// the shade goes and the panel shrinks after it.
void ChallengeEventGoldenTicketScreen::InternalClose() {
    if (!BeginClosing()) {
        return;
    }
    _wiring.clear();
    if (_parameters.onClose) {
        // The local copy keeps the callback alive while it runs, even if the call leads to
        // _parameters being changed.
        const auto onClose = _parameters.onClose;
        onClose();
    }
    ClosingStarted();
    // Stops the opening tweens so they do not pull against the closing ones. It has to come before
    // those are made, since they take the same id and would be killed too.
    Engine::Tweens::Kill(this);
    Engine::Sequence closing = Engine::Tweens::Sequence();
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
        // This fade stands outside the sequence and runs beside it. With both parts present, panel
        // and shade fade from 0 to 0.2 s, the panel shrinks from 0.2 to 0.4 s, and then Close
        // runs. Without a shade the shrink starts at once and Close comes at 0.2 s.
        Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
    }
    if (_shade) {
        closing.Append(Engine::UI::UiTweens::Fade(*_shade, 0, kSeconds));
    }
    if (_canvasGroup) {
        closing.Append(Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0, kSeconds));
    }
    closing
        .AppendCallback([self = Engine::Ref<ChallengeEventGoldenTicketScreen>::From(this)] {
            // The screen may be destroyed before the sequence ends, so the reference is checked
            // first.
            if (self) {
                self->Close({});
            }
        })
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
}

void ChallengeEventGoldenTicketScreen::OnDestroy() {
    _wiring.clear();
    // Tweens still running under this id would otherwise go on working on a destroyed screen.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ChallengeEventGoldenTicketScreen)
ENGINE_COMPONENT_TYPE(ChallengeEventGoldenTicketScreen)

}  // namespace Game
