#pragma once

// The game's one generic modal message: a title, a message, one or two buttons and an optional
// close button, answering how the player left it. Each show loads a fresh "MessageScreen" scene,
// so dialogs open at once keep their own callbacks. Texts are shown as given (callers pass
// localized text; the message label reads markup, so names that players typed are escaped by the
// caller); the button labels come from the scene's keys, or the caller's custom texts.
// "Reversed" kinds swap only the colours: Yes still answers Accept.
//
//     MessageScreen::Show(MessageScreenInput("Leave?", "Your clan will miss you.",
//                                            MessageScreenButtons::YesNoReversed),
//                         [](MessageScreenResult result) { ... });

#include <string>
#include <tuple>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

enum class MessageScreenButtons : std::int32_t {
    Ok = 0,
    OkCancel = 1,
    YesNo = 2,
    YesNoReversed = 3,
    AcceptDecline = 4,
    CustomPositives = 5,
    CustomPositivesReversed = 6,
};

enum class MessageScreenPopupWidth : std::int32_t {
    Standard = 0,
    // 0.8 of the authored width.
    Small = 1,
};

enum class MessageScreenResult : std::int32_t {
    Decline = -1,
    Cancel = 0,
    Accept = 1,
};

struct MessageScreenInput {
    MessageScreenInput() = default;
    MessageScreenInput(std::string title, std::string message, MessageScreenButtons buttons,
                       bool showCloseButton = true,
                       MessageScreenPopupWidth width = MessageScreenPopupWidth::Standard);
    // Two buttons with the caller's labels.
    [[nodiscard]] static MessageScreenInput
    Custom(std::string title, std::string message, bool reverseButtonsColor = false,
           bool showCloseButton = true, std::string acceptText = {}, std::string declineText = {},
           MessageScreenPopupWidth width = MessageScreenPopupWidth::Standard);

    std::string Title;
    std::string Message;
    MessageScreenButtons Buttons = MessageScreenButtons::Ok;
    bool ShowCloseButton = true;
    MessageScreenPopupWidth Width = MessageScreenPopupWidth::Standard;
    std::string AcceptText;
    std::string DeclineText;
};

class MessageScreen final
    : public Loomwork::UI::UIScreen<MessageScreen, MessageScreenInput, MessageScreenResult> {
public:
    using Input = MessageScreenInput;
    using Result = MessageScreenResult;
    using Buttons = MessageScreenButtons;

    struct Views {
        Engine::Ref<Engine::UI::RectTransform> rootTransform;
        Engine::Ref<Loomwork::UI::LoomButton> closeButton;
        Engine::Ref<Loomwork::UI::LoomButton> acceptButton;
        Engine::Ref<Loomwork::UI::LoomButton> declineButton;
        Engine::Ref<Engine::UI::UIText> titleText;
        Engine::Ref<Engine::UI::RichTextLabel> messageText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> acceptButtonText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> declineButtonText;
        Engine::Ref<Tarn::UI::ColorSchemeComponent> acceptButtonColors;
        Engine::Ref<Tarn::UI::ColorSchemeComponent> declineButtonColors;
    };

    struct Looks {
        std::string okTextKey = "ok_key";
        std::string cancelTextKey = "cancel_key";
        std::string yesTextKey = "yes_key";
        std::string noTextKey = "no_key";
        std::string acceptTextKey = "accept_key";
        std::string declineTextKey = "decline_key";
        Tarn::ColorScheme okButtonScheme;
        Tarn::ColorScheme acceptButtonsScheme;
        Tarn::ColorScheme declineButtonsScheme;
    };

    // What the scene authors, for scenes built in code.
    void SetViews(Views views);
    void SetLooks(Looks looks);

    // The texts shown, empty before the screen is filled.
    std::string TitleText() const { return _titleText ? _titleText->Text() : std::string(); }

    std::string MessageText() const { return _messageText ? _messageText->Text() : std::string(); }

    // With Cancel; the first answer wins.
    void Close() { Close(Result::Cancel); }

    void Close(const Result& result) override;
    // Cancel while the close button shows; otherwise the press is swallowed and the dialog stays.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = MessageScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_rootTransform", &Self::_rootTransform),
            Field("_closeButton", &Self::_closeButton),
            Field("_acceptButton", &Self::_acceptButton),
            Field("_declineButton", &Self::_declineButton),
            Field("_titleText", &Self::_titleText),
            Field("_messageText", &Self::_messageText),
            Field("_acceptButtonText", &Self::_acceptButtonText),
            Field("_declineButtonText", &Self::_declineButtonText),
            Field("_okTextKey", &Self::_okTextKey),
            Field("_cancelTextKey", &Self::_cancelTextKey),
            Field("_yesTextKey", &Self::_yesTextKey),
            Field("_noTextKey", &Self::_noTextKey),
            Field("_acceptTextKey", &Self::_acceptTextKey),
            Field("_declineTextKey", &Self::_declineTextKey),
            Field("_acceptButtonColorsController", &Self::_acceptButtonColorsController),
            Field("_declineButtonColorsController", &Self::_declineButtonColorsController),
            Field("_okButtonScheme", &Self::_okButtonScheme),
            Field("_acceptButtonsScheme", &Self::_acceptButtonsScheme),
            Field("_declineButtonsScheme", &Self::_declineButtonsScheme),
        };
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;

private:
    void Fill(const Input& input);
    static void Paint(const Engine::Ref<Tarn::UI::ColorSchemeComponent>& colors,
                      const Tarn::ColorScheme& scheme);

    Engine::Ref<Engine::UI::RectTransform> _rootTransform;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _acceptButton;
    Engine::Ref<Loomwork::UI::LoomButton> _declineButton;
    Engine::Ref<Engine::UI::UIText> _titleText;
    Engine::Ref<Engine::UI::RichTextLabel> _messageText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _acceptButtonText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _declineButtonText;
    std::string _okTextKey;
    std::string _cancelTextKey;
    std::string _yesTextKey;
    std::string _noTextKey;
    std::string _acceptTextKey;
    std::string _declineTextKey;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _acceptButtonColorsController;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _declineButtonColorsController;
    Tarn::ColorScheme _okButtonScheme;
    Tarn::ColorScheme _acceptButtonsScheme;
    Tarn::ColorScheme _declineButtonsScheme;
    Buttons _buttons = Buttons::Ok;
    float _authoredWidth = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MessageScreen, "Game.Clans.MessageScreen");

// The conversions of MessageScreen's fields compile once, in message_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageScreen);

}  // namespace Game::Clans
