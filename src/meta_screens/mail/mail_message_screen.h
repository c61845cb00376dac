#pragma once

// One letter: its title and message. Opening it reads the letter; a letter without gifts is
// claimed the moment it shows, and its button says OK and closes the screen. The result tells
// the inbox whether the letter counts as claimed.

#include <tuple>
#include <vector>

#include "liveops/mail/letter.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

struct MailMessageParameters {
    bool ShowImmediately = false;
    Loomwork::Mail::LetterPtr MailData;
};

struct MailMessageResult {
    bool GiftClaimed = false;
};

class MailMessageScreen final
    : public Loomwork::UI::UIScreen<MailMessageScreen, MailMessageParameters, MailMessageResult> {
public:
    static constexpr const char* SceneName = "MailMessageScreen";

    enum class ScreenState : std::int32_t {
        None = 0,
        GetGifts = 1,
        Claimed = 2,
        Message = 3,
    };

    ScreenState CurrentScreenState() const { return _currentScreenState; }

    bool IsClaimed() const { return _isClaimed; }

    // Closes with whether the letter counts as claimed.
    void Close() { Close(MailMessageResult{_isClaimed}); }

    void Close(const MailMessageResult& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = MailMessageScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_popupGroup", &Self::_popupGroup),
                          Field("_blockerImage", &Self::_blockerImage),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_claimButton", &Self::_claimButton),
                          Field("_blockerButton", &Self::_blockerButton),
                          Field("_okText", &Self::_okText),
                          Field("_messageText", &Self::_messageText),
                          Field("_titleText", &Self::_titleText)};
    }

protected:
    void OnLoaded(const MailMessageParameters& parameters) override;
    void OnDestroy() override;

private:
    void SetupScreen();
    void SetClaimed();
    void SetScreenState(ScreenState state);

    Engine::Ref<Engine::UI::CanvasGroup> _popupGroup;
    Engine::Ref<Engine::UI::Image> _blockerImage;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _claimButton;
    Engine::Ref<Loomwork::UI::LoomButton> _blockerButton;
    Engine::Ref<Engine::SceneObject> _okText;
    Engine::Ref<Engine::UI::UIText> _messageText;
    Engine::Ref<Engine::UI::UIText> _titleText;
    MailMessageParameters _parameters;
    bool _isClaimed = false;
    bool _closing = false;
    ScreenState _currentScreenState = ScreenState::None;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MailMessageScreen, "Game.MailMessageScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MailMessageScreen);

}  // namespace Game
