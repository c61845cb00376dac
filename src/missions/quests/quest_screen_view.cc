/*
 * Wires the buttons to a QuestScreen model and shows what that model decides. Awake subscribes the
 * clicks, OnLoaded builds the model and fills the texts and buttons, and the model's callback
 * brings the result back into Close. Leave goes through the model too, so a press on a button does
 * not close the view directly.
 */
#include "missions/quests/quest_screen_view.h"

#include <utility>

#include "platform/engine/scene_object.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (button) {
        button->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void QuestScreenView::Awake() {
    if (_views.getButton) {
        _clicks.push_back(_views.getButton->OnClick.Subscribe([this] {
            // Clicks are wired in Awake, before OnLoaded creates the model, so each handler has to
            // cope with a null _screen.
            if (_screen) {
                _screen->AcceptQuest();
            }
        }));
    }
    if (_views.cancelButton) {
        _clicks.push_back(_views.cancelButton->OnClick.Subscribe([this] {
            if (_screen && !IsClosing()) {
                _screen->DisplayCancellationPopup();
            }
        }));
    }
    for (const auto& leave : {_views.noButton, _views.continueButton, _views.touchBlocker}) {
        if (leave) {
            _clicks.push_back(leave->OnClick.Subscribe([this] { Leave(); }));
        }
    }
}

void QuestScreenView::OnLoaded(const QuestScreenInput& input) {
    UIScreen::OnLoaded(input);
    // An invalid quest closes the screen from here, before anything shows.
    _screen = std::make_unique<QuestScreen>(
        input.Quest, input.Owner, [self = Engine::Ref<QuestScreenView>::From(this)](bool taken) {
            if (self) {
                self->Close(taken);
            }
        });
    // The callback can run inside the QuestScreen constructor, while _screen is still null; the
    // closed state is therefore checked again here before the views are filled.
    if (_screen->IsClosed()) {
        return;
    }
    if (const SettingsRecords::QuestSequenceDescriptor* sequence = _screen->Sequence()) {
        if (_views.caption) {
            _views.caption->SetKey(sequence->SequenceNameKey());
        }
        if (_views.info) {
            _views.info->SetKey(sequence->SequenceDescriptionKey());
        }
    }
    const bool running = _screen->ShowsContinueButton();
    SetShown(_views.continueButton, running);
    SetShown(_views.noButton, !running);
    SetShown(_views.getButton, !running);
    SetShown(_views.cancelButton, _screen->ShowsCancelButton());
}

void QuestScreenView::Leave() {
    if (_screen) {
        _screen->CloseQuestDoingNothing();
    }
}

void QuestScreenView::Close(const bool& accepted) {
    // BeginClosing is reached only in the Active state, and a refusal from it stops a repeated
    // close from delivering a second result.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    UIScreen::Close(accepted);
}

void QuestScreenView::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Leave();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

}  // namespace Game
