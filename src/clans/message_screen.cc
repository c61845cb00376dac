/*
 * Fills a modal dialog from its input and reports how the player left it as one result. The views
 * and looks have to be set before Awake, which reads the panel's width and subscribes the buttons.
 * OnLoaded then has Fill turn the button kind into labels and colour schemes, and lets the base
 * class open the screen. Button clicks and the back button both end in Close, which passes an
 * answer on only while the screen is Active.
 */
#include "clans/message_screen.h"

#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"

namespace Game::Clans {
namespace {

constexpr float kSmallWidthFactor = 0.8f;

}  // namespace

MessageScreenInput::MessageScreenInput(std::string title, std::string message,
                                       MessageScreenButtons buttons, bool showCloseButton,
                                       MessageScreenPopupWidth width)
    : Title(std::move(title))
    , Message(std::move(message))
    , Buttons(buttons)
    , ShowCloseButton(showCloseButton)
    , Width(width) {}

// The flag only picks between the two custom kinds. The labels are assigned afterwards because the
// constructor does not take them, and Fill reads them only for those two kinds.
MessageScreenInput MessageScreenInput::Custom(std::string title, std::string message,
                                              bool reverseButtonsColor, bool showCloseButton,
                                              std::string acceptText, std::string declineText,
                                              MessageScreenPopupWidth width) {
    MessageScreenInput input(std::move(title), std::move(message),
                             reverseButtonsColor ? MessageScreenButtons::CustomPositivesReversed
                                                 : MessageScreenButtons::CustomPositives,
                             showCloseButton, width);
    input.AcceptText = std::move(acceptText);
    input.DeclineText = std::move(declineText);
    return input;
}

// Replaces every reference at once, so a view left out becomes null. That is allowed: each use
// below checks its reference first. Called after Awake, it would leave the new buttons without
// click handlers.
void MessageScreen::SetViews(Views views) {
    _rootTransform = std::move(views.rootTransform);
    _closeButton = std::move(views.closeButton);
    _acceptButton = std::move(views.acceptButton);
    _declineButton = std::move(views.declineButton);
    _titleText = std::move(views.titleText);
    _messageText = std::move(views.messageText);
    _acceptButtonText = std::move(views.acceptButtonText);
    _declineButtonText = std::move(views.declineButtonText);
    _acceptButtonColorsController = std::move(views.acceptButtonColors);
    _declineButtonColorsController = std::move(views.declineButtonColors);
}

// Overwrites every key and scheme, so fields the caller leaves alone arrive with the defaults of
// Looks. Fill reads them, so a later call does not repaint an open dialog.
void MessageScreen::SetLooks(Looks looks) {
    _okTextKey = std::move(looks.okTextKey);
    _cancelTextKey = std::move(looks.cancelTextKey);
    _yesTextKey = std::move(looks.yesTextKey);
    _noTextKey = std::move(looks.noTextKey);
    _acceptTextKey = std::move(looks.acceptTextKey);
    _declineTextKey = std::move(looks.declineTextKey);
    _okButtonScheme = std::move(looks.okButtonScheme);
    _acceptButtonsScheme = std::move(looks.acceptButtonsScheme);
    _declineButtonsScheme = std::move(looks.declineButtonsScheme);
}

// The width is taken before Fill can change it. Scaling the current width instead would compound:
// 500 would become 400, then 320.
void MessageScreen::Awake() {
    if (_rootTransform)
        _authoredWidth = _rootTransform->SizeDelta().x;
    // The handlers capture this, so their subscriptions are kept in a member that is destroyed
    // with the screen.
    const auto answer = [this](const Engine::Ref<Loomwork::UI::LoomButton>& button, Result result) {
        if (button)
            _subscriptions.push_back(button->OnClick.Subscribe([this, result] { Close(result); }));
    };
    answer(_closeButton, Result::Cancel);
    answer(_acceptButton, Result::Accept);
    answer(_declineButton, Result::Decline);
}

void MessageScreen::OnLoaded(const Input& input) {
    // With neither text there is nothing to show, and the caller gets Cancel. The base still has
    // to run first, since Close ignores a screen that is not yet Active. One non-empty text is
    // enough to show the dialog.
    if (input.Title.empty() && input.Message.empty()) {
        UIScreen::OnLoaded(input);
        Close(Result::Cancel);
        return;
    }
    Fill(input);
    // The base opening last: the dialog is complete when it turns interactable.
    UIScreen::OnLoaded(input);
}

void MessageScreen::Fill(const Input& input) {
    if (_titleText)
        _titleText->SetText(input.Title);
    if (_messageText)
        _messageText->SetText(input.Message);
    if (_rootTransform) {
        Engine::Vector2 size = _rootTransform->SizeDelta();
        // An authored width of 500 gives 400 for Small and 500 for Standard; the height stays as
        // it was.
        size.x = input.Width == MessageScreenPopupWidth::Small ? _authoredWidth * kSmallWidthFactor
                                                               : _authoredWidth;
        _rootTransform->SetSizeDelta(size);
    }
    _buttons = input.Buttons;

    const auto label = [](const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& text,
                          const std::string& key) {
        if (text)
            text->SetKey(key);
    };
    const auto custom = [](const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& text,
                           const std::string& value) {
        if (text)
            text->SetCustomText(value);
    };
    // The usual pair of schemes, which the cases below replace where needed. A null decline means
    // there is no second button to paint.
    const Tarn::ColorScheme* accept = &_acceptButtonsScheme;
    const Tarn::ColorScheme* decline = &_declineButtonsScheme;
    switch (_buttons) {
    case Buttons::Ok:
        label(_acceptButtonText, _okTextKey);
        accept = &_okButtonScheme;
        decline = nullptr;
        // Fill never switches this button back on, so it relies on each show having its own scene.
        if (_declineButton)
            _declineButton->SceneObject()->SetActive(false);
        break;
    case Buttons::OkCancel:
        label(_acceptButtonText, _okTextKey);
        label(_declineButtonText, _cancelTextKey);
        break;
    case Buttons::YesNo:
    case Buttons::YesNoReversed:
        label(_acceptButtonText, _yesTextKey);
        label(_declineButtonText, _noTextKey);
        // Only the scheme pointers trade places. The results were bound to the buttons in Awake
        // and do not move.
        if (_buttons == Buttons::YesNoReversed)
            std::swap(accept, decline);
        break;
    case Buttons::AcceptDecline:
        label(_acceptButtonText, _acceptTextKey);
        label(_declineButtonText, _declineTextKey);
        break;
    case Buttons::CustomPositives:
    case Buttons::CustomPositivesReversed:
        custom(_acceptButtonText, input.AcceptText);
        custom(_declineButtonText, input.DeclineText);
        // The second custom button takes the OK scheme, not the decline one, and the reversed kind
        // exchanges these two.
        accept = &_acceptButtonsScheme;
        decline = &_okButtonScheme;
        if (_buttons == Buttons::CustomPositivesReversed) {
            accept = &_okButtonScheme;
            decline = &_acceptButtonsScheme;
        }
        break;
    }
    Paint(_acceptButtonColorsController, *accept);
    if (decline)
        Paint(_declineButtonColorsController, *decline);
    // Set in both directions, whatever the scene had. OnBackButtonPressed later reads this active
    // state to decide whether the player may cancel.
    if (_closeButton)
        _closeButton->SceneObject()->SetActive(input.ShowCloseButton);
}

void MessageScreen::Paint(const Engine::Ref<Tarn::UI::ColorSchemeComponent>& colors,
                          const Tarn::ColorScheme& scheme) {
    if (colors)
        colors->SetColorScheme(scheme);
}

// The state check keeps the answer single: once the screen has left Active, a further click or
// back press is dropped here.
void MessageScreen::Close(const Result& result) {
    if (State() != Loomwork::UI::ScreenState::Active)
        return;
    UIScreen::Close(result);
}

void MessageScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Set before the check, so the press is suppressed whether or not the dialog closes.
    args.SetResult(Loomwork::BackButtonPressedEventResult::Suppress);
    if (_closeButton && _closeButton->SceneObject()->ActiveSelf())
        Close(Result::Cancel);
}

RUNTIME_RECORD_CONVERSIONS(MessageScreen)

}  // namespace Game::Clans
