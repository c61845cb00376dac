/*
 * Drives one message card through a popup host. OnLoaded builds the card, listens to it and hands
 * it to the host; from then on the card's own events move the screen along: CloseStarted starts
 * the host's closing, and Closed ends the screen. The subscriptions in _wiring belong to one
 * opening, and _closed keeps its end from running twice.
 */
#include "events_ui/game_event_message_screen.h"

#include "events/game_event_view_content.h"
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

void GameEventMessageScreen::OnLoaded(const Parameters& parameters) {
    // State of an earlier load is dropped first; otherwise a second load would leave two handlers
    // on the touch blocker, and a set _closed would keep the screen from closing.
    _wiring.clear();
    _closed = false;
    if (_touchBlocker) {
        _wiring.push_back(_touchBlocker->OnClick.Subscribe([this] {
            if (_host.IsInteractable() && _popup) {
                _popup->Close();
            }
        }));
    }
    _host.Reset(_shade);
    if (_popup) {
        // Destroys the former card's whole scene object, so a reload does not leave two cards
        // under the root.
        Engine::Object::Destroy(_popup->SceneObject().Get());
        _popup = {};
    }
    if (parameters.ViewContent && parameters.ViewContent->MessagePopup()) {
        _popup = MakeEventPopup<GameEventMessagePopup>(*parameters.ViewContent->MessagePopup(),
                                                       _popupRoot, "GameEventMessageScreen");
    }
    UIScreen::OnLoaded(parameters);
    // Takes the same exit as a finished card, but after the base class has loaded, so the close
    // acts on a loaded screen.
    if (!_popup) {
        OnPopupClosed();
        return;
    }
    _popup->Initialize(parameters.HeaderKey, parameters.DescriptionKey);
    // Both events are wired before the show, so no close of the card can go unheard.
    _wiring.push_back(_popup->CloseStarted.Subscribe([this] { OnPopupCloseStarted(); }));
    _wiring.push_back(_popup->Closed.Subscribe([this] { OnPopupClosed(); }));
    _popup->PrepareElementsBeforeShow();
    _host.Show(*_popup, _shade, kShadeAlpha, Engine::Ref<GameEventMessageScreen>::From(this));
}

void GameEventMessageScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (_host.IsInteractable() && _popup) {
        _popup->Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// A second close of the card, while it goes, changes nothing here.
void GameEventMessageScreen::OnPopupCloseStarted() {
    if (_host.BeginClose(_shade, this)) {
        ClosingStarted();
    }
}

// Once per opening.
void GameEventMessageScreen::OnPopupClosed() {
    if (_closed) {
        return;
    }
    _closed = true;
    _wiring.clear();
    Engine::Tweens::Kill(this);
    Close({});
}

void GameEventMessageScreen::OnDestroy() {
    // The handlers hold a plain pointer to this screen, so they must go before it does.
    _wiring.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventMessageScreen)
ENGINE_COMPONENT_TYPE(GameEventMessageScreen)

}  // namespace Game
