#include "meta_screens/mail/mail_message_screen.h"

#include "liveops/mail/mail_service.h"
#include "meta_screens/mail/mail_popup_motion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void MailMessageScreen::OnLoaded(const MailMessageParameters& parameters) {
    _parameters = parameters;
    for (const auto& button : {_closeButton, _blockerButton}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    UIScreen::OnLoaded(parameters);
    SetupScreen();
    MailPopupMotion::In(this, _blockerImage.Get(), _popupGroup.Get(), parameters.ShowImmediately);
}

void MailMessageScreen::SetupScreen() {
    const Loomwork::Mail::LetterPtr& letter = _parameters.MailData;
    if (!letter) {
        return;
    }
    Loomwork::Mail::MailService::Instance().ReadLetter(letter);
    if (_titleText) {
        _titleText->SetText(letter->Title().value_or(""));
    }
    if (_messageText) {
        _messageText->SetText(letter->Message().value_or(""));
    }
    // A letter without gifts: the button says OK and closes, and the letter is claimed now.
    if (_claimButton) {
        _subscriptions.push_back(_claimButton->OnClick.Subscribe([this] { Close(); }));
    }
    SetClaimed();
    SetScreenState(ScreenState::Message);
}

void MailMessageScreen::SetClaimed() {
    _isClaimed = true;
    Loomwork::Mail::MailService::Instance().ClaimLetter(_parameters.MailData);
}

void MailMessageScreen::SetScreenState(ScreenState state) {
    if (state == _currentScreenState) {
        return;
    }
    _currentScreenState = state;
    if (_okText) {
        _okText->SetActive(state == ScreenState::Message);
    }
    if (_claimButton) {
        _claimButton->SetInteractable(state != ScreenState::Claimed);
    }
}

void MailMessageScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!Interactable() || _closing) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void MailMessageScreen::Close(const MailMessageResult& result) {
    if (_closing || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _closing = true;
    ClosingStarted();
    MailPopupMotion::Out(this, _blockerImage.Get(), _popupGroup.Get(),
                         [self = Engine::Ref<MailMessageScreen>::From(this), result] {
                             if (self) {
                                 self->UIScreen::Close(result);
                             }
                         });
}

void MailMessageScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MailMessageScreen)

}  // namespace Game
