/*
 * Runs one popup from load to close. OnLoaded picks the popup, wires it, then hands it to _host to
 * show. The touch blocker and the back button do no more than ask the popup to close, and the
 * popup's CloseStarted and Closed events drive the screen's own closing. Every subscription lives
 * in _wiring, so clearing that vector cuts the screen off from the popup and the blocker.
 */
#include "events_ui/game_event_forced_completion_screen.h"

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_popup.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

void GameEventForcedCompletionScreen::OnLoaded(const Parameters& parameters) {
    // Subscriptions, flags and host state from an earlier load are dropped first, so that a
    // repeated load does not answer one tap twice.
    _wiring.clear();
    _useAsEndScreen = parameters.UseAsEndScreen;
    _closed = false;
    if (_touchBlocker) {
        _wiring.push_back(_touchBlocker->OnClick.Subscribe([this] {
            if (_host.IsInteractable() && _popup) {
                _popup->Close();
            }
        }));
    }
    _host.Reset(_shade);
    // The swap comes before the null check and the subscriptions below, so they see the popup that
    // will really be shown.
    UseEventPopup();
    UIScreen::OnLoaded(parameters);
    if (!_popup) {
        OnPopupClosed();
        return;
    }
    _popup->Initialize(_useAsEndScreen);
    _wiring.push_back(_popup->CloseStarted.Subscribe([this] { OnPopupCloseStarted(); }));
    _wiring.push_back(_popup->Closed.Subscribe([this] { OnPopupClosed(); }));
    _popup->PrepareElementsBeforeShow();
    _host.Show(*_popup, _shade, kShadeAlpha,
               Engine::Ref<GameEventForcedCompletionScreen>::From(this));
}

void GameEventForcedCompletionScreen::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    if (_host.IsInteractable() && _popup) {
        _popup->Close();
    } else {
        // While the popup is still showing or already closing, the press is swallowed here.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// The event's looks may bring their own card; the scene's then stays hidden.
void GameEventForcedCompletionScreen::UseEventPopup() {
    const auto controller = CurrentGameEventsController();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ShownEventViewContent() : Engine::Ref<GameEventViewContent>();
    if (!content || !content->ForcedCompletionPopup()) {
        return;
    }
    const auto popup = MakeEventPopup<ForcedCompletionPopup>(
        *content->ForcedCompletionPopup(), _popupRoot, "GameEventForcedCompletionScreen");
    if (!popup) {
        return;
    }
    // Reached once the event's popup exists, so a failed creation leaves the scene's card active
    // and in use.
    if (_popup) {
        _popup->SceneObject()->SetActive(false);
    }
    _popup = popup;
}

// A second close of the popup, while it goes, changes nothing here.
void GameEventForcedCompletionScreen::OnPopupCloseStarted() {
    if (_host.BeginClose(_shade, this)) {
        ClosingStarted();
    }
}

// Once per opening: the finishing call runs on the controller, which outlives the screen.
void GameEventForcedCompletionScreen::OnPopupClosed() {
    if (_closed) {
        return;
    }
    // Set before anything else runs, so a call that comes back in here returns at the guard above.
    _closed = true;
    _wiring.clear();
    if (_useAsEndScreen) {
        // Without a controller no finish is scheduled, but the screen still closes.
        if (const auto controller = CurrentGameEventsController()) {
            controller->FinishEventActivityLater(kFinishDelaySeconds);
        }
    }
    Engine::Tweens::Kill(this);
    Close({});
}

void GameEventForcedCompletionScreen::OnDestroy() {
    _wiring.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventForcedCompletionScreen)
ENGINE_COMPONENT_TYPE(GameEventForcedCompletionScreen)

}  // namespace Game
