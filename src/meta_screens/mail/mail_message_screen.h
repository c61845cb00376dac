#pragma once

// One letter: its title, its message and its gifts, one gift item per reward product. Opening
// it reads the letter; a letter without gifts is claimed the moment it shows, and its button
// says OK and closes the screen. The claim button gives the gifts under the letter's placement
// ("mail_screen" unless the letter names one) once: the mail service's record of the letter
// decides, so a second screen on the same letter gives nothing. The letter is marked claimed
// before its gifts are given, so that a stop between the two loses them rather than giving them
// twice. The result tells the inbox whether the letter counts as claimed. A message shorter
// than its view shrinks the view to fit (never below the gifts row's 210 while it shows) and
// neither scrolls nor fades; a longer one scrolls under its bottom fader.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "liveops/mail/letter.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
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
class RectTransform;
class ScrollRect;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class ButtonStateModule;
class LoomButton;
}  // namespace Loomwork::UI

namespace Game {

class IProduct;
class MailGiftItem;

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

    // The placement of a letter's gifts that names none.
    static constexpr const char* kDefaultPlacement = "mail_screen";

    ScreenState CurrentScreenState() const { return _currentScreenState; }

    bool IsClaimed() const { return _isClaimed; }

    const Loomwork::Mail::LetterPtr& Letter() const { return _parameters.MailData; }

    // The letter's gifts, in the order of their items.
    const std::vector<std::shared_ptr<IProduct>>& Products() const { return _products; }

    // Whether the gifts' row scrolls (more than three gifts).
    [[nodiscard]] bool GiftsScroll() const;

    // Whether the message has been laid out (a frame after the screen was set up), whether it
    // scrolls and the height of its view.
    bool IsMessageLaidOut() const { return _messageLaidOut; }

    [[nodiscard]] bool MessageScrolls() const;
    [[nodiscard]] float MessageViewHeight() const;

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
                          Field("_claimButtonStateModule", &Self::_claimButtonStateModule),
                          Field("_blockerButton", &Self::_blockerButton),
                          Field("_claimedText", &Self::_claimedText),
                          Field("_claimText", &Self::_claimText),
                          Field("_okText", &Self::_okText),
                          Field("_bottomScrollFader", &Self::_bottomScrollFader),
                          Field("_messageScrollRect", &Self::_messageScrollRect),
                          Field("_messageContent", &Self::_messageContent),
                          Field("_messageViewport", &Self::_messageViewport),
                          Field("_giftsScrollRect", &Self::_giftsScrollRect),
                          Field("_messageText", &Self::_messageText),
                          Field("_titleText", &Self::_titleText),
                          Field("_giftsGroup", &Self::_giftsGroup),
                          Field("_giftsFader", &Self::_giftsFader),
                          Field("_mailGiftItemTemplate", &Self::_mailGiftItemTemplate),
                          Field("_mailGiftsParent", &Self::_mailGiftsParent)};
    }

protected:
    void OnLoaded(const MailMessageParameters& parameters) override;
    void OnDestroy() override;

private:
    void SetupScreen();
    void CreateGifts();
    Engine::Routine LayoutMessageNextFrame();
    void OnClaimButtonClicked();
    // A leaderboard place letter's claim told to the achievements and the analytics.
    void ReportLeaderboardPlace() const;
    [[nodiscard]] std::string Placement() const;
    void SetClaimed();
    void SetScreenState(ScreenState state);

    Engine::Ref<Engine::UI::CanvasGroup> _popupGroup;
    Engine::Ref<Engine::UI::Image> _blockerImage;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _claimButton;
    Engine::Ref<Loomwork::UI::ButtonStateModule> _claimButtonStateModule;
    Engine::Ref<Loomwork::UI::LoomButton> _blockerButton;
    Engine::Ref<Engine::SceneObject> _claimedText;
    Engine::Ref<Engine::SceneObject> _claimText;
    Engine::Ref<Engine::SceneObject> _okText;
    Engine::Ref<Engine::SceneObject> _bottomScrollFader;
    Engine::Ref<Engine::UI::ScrollRect> _messageScrollRect;
    Engine::Ref<Engine::UI::RectTransform> _messageContent;
    Engine::Ref<Engine::UI::RectTransform> _messageViewport;
    Engine::Ref<Engine::UI::ScrollRect> _giftsScrollRect;
    Engine::Ref<Engine::UI::UIText> _messageText;
    Engine::Ref<Engine::UI::UIText> _titleText;
    Engine::Ref<Engine::UI::CanvasGroup> _giftsGroup;
    Engine::Ref<Engine::SceneObject> _giftsFader;
    Engine::Ref<MailGiftItem> _mailGiftItemTemplate;
    Engine::Ref<Engine::UI::RectTransform> _mailGiftsParent;
    MailMessageParameters _parameters;
    bool _isClaimed = false;
    bool _messageLaidOut = false;
    std::vector<std::shared_ptr<IProduct>> _products;
    ScreenState _currentScreenState = ScreenState::None;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MailMessageScreen, "Game.MailMessageScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MailMessageScreen);

}  // namespace Game
