/*
 * Shows an info popup over a shade and turns the way it closed into the screen's result. OnLoaded
 * chooses the popup, subscribes to it and lets _host show it; CloseStarted begins the shade's
 * closing, and Closed brings the flag that ends the screen. Input goes through
 * _host.IsInteractable, so taps and back presses do nothing to the popup while it moves.
 */
#include "events_ui/game_event_info_screen.h"

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_popup.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

void GameEventInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _wiring.clear();
    if (_touchBlocker) {
        _wiring.push_back(_touchBlocker->OnClick.Subscribe([this] {
            if (_host.IsInteractable() && _popup) {
                // False marks a plain dismissal; the back button passes the same value.
                _popup->Close(false);
            }
        }));
    }
    _host.Reset(_shade);
    // Must come before the subscriptions below, or they would be bound to the scene's card after
    // it was replaced.
    UseEventPopup();
    UIScreen::OnLoaded(parameters);
    if (!_popup) {
        // With no popup there will be no Closed event, so the screen closes itself and reports no
        // focus press.
        OnPopupClosed(false);
        return;
    }
    _wiring.push_back(_popup->CloseStarted.Subscribe([this] { OnPopupCloseStarted(); }));
    _wiring.push_back(_popup->Closed.Subscribe([this](bool focus) { OnPopupClosed(focus); }));
    _popup->PrepareElementsBeforeShow();
    _host.Show(*_popup, _shade, kShadeAlpha, Engine::Ref<GameEventInfoScreen>::From(this));
}

void GameEventInfoScreen::UseEventPopup() {
    const auto controller = GameEventsController::Current();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ActiveEventViewContent() : Engine::Ref<GameEventViewContent>();
    if (!content || !content->InfoPopup()) {
        return;
    }
    // Created under _popupRoot; the scene's card is hidden only after this succeeds, so there is
    // still a card to show if it fails.
    const auto popup = MakeEventPopup<GameEventInfoPopup>(*content->InfoPopup(), _popupRoot,
                                                          "GameEventInfoScreen");
    if (!popup) {
        return;
    }
    if (_popup) {
        _popup->SceneObject()->SetActive(false);
    }
    _popup = popup;
}

void GameEventInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (_host.IsInteractable() && _popup) {
        _popup->Close(false);
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// A second close of the popup, while it goes, changes nothing here.
void GameEventInfoScreen::OnPopupCloseStarted() {
    if (_host.BeginClose(_shade, this)) {
        ClosingStarted();
    }
}

void GameEventInfoScreen::OnPopupClosed(bool focusPressed) {
    // Tweens are killed by target, so the popup's and the screen's own need separate calls. The
    // popup may be missing when OnLoaded comes here directly.
    if (_popup) {
        Engine::Tweens::Kill(_popup.Get());
    }
    Engine::Tweens::Kill(this);
    _wiring.clear();
    // The flag becomes FocusPressed in the result handed to whoever opened the screen.
    Close({focusPressed});
}

void GameEventInfoScreen::OnDestroy() {
    // Covers a screen destroyed without its popup having closed, when OnPopupClosed did not get to
    // clean up.
    _wiring.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventInfoScreen)
ENGINE_COMPONENT_TYPE(GameEventInfoScreen)

}  // namespace Game
