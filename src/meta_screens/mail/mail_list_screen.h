#pragma once

// The inbox popup: one row per letter it is given, letters not yet claimed first, then the
// newest. The update-info letter has one row (while the mail settings show it) that opens the
// game-update notice; the clan race's reward letters (their empty texts from the race's letter
// keys), a live event's leaderboard place letters (the event's chest for the place when the
// server sent no gifts, given under the leaderboards' placement) and a Common letter with a
// title, a message or gifts open on the letter screen. The row list scrolls, with its faders,
// once it holds more than four rows; an empty inbox says so.

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "liveops/mail/letters_collection.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class UIMailMessage;
enum class GameLetterType : std::int32_t;

struct MailListParameters {
    // Without the opening animation.
    bool ShowImmediately = false;
    // Set: the first letter of this kind opens at once (its row found by the letter's id, so
    // that a localized copy opens too).
    std::optional<GameLetterType> AutoOpenType;
    // The letters to show: the mail service's, as callers pass them.
    Loomwork::Mail::LettersPtr Mails;
};

class MailListScreen final : public Loomwork::UI::UIScreen<MailListScreen, MailListParameters,
                                                           Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "MailListScreen";

    // The rows made at the opening, in their order.
    const std::vector<Engine::Ref<UIMailMessage>>& Rows() const { return _rows; }

    // Whether the rows outgrow the view: the list then scrolls under its two faders.
    [[nodiscard]] bool IsScrollable() const;

    // Closes when the screen takes taps; otherwise the press is swallowed.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    template <class Self = MailListScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_popupGroup", &Self::_popupGroup),
                          Field("_blockerImage", &Self::_blockerImage),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_blockerButton", &Self::_blockerButton),
                          Field("_topScrollFader", &Self::_topScrollFader),
                          Field("_bottomScrollFader", &Self::_bottomScrollFader),
                          Field("_scrollRect", &Self::_scrollRect),
                          Field("_mailsParent", &Self::_mailsParent),
                          Field("_mailElementTemplate", &Self::_mailElementTemplate),
                          Field("_emptyMailboxText", &Self::_emptyMailboxText),
                          Field("_messageSprite", &Self::_messageSprite),
                          Field("_messageReadedSprite", &Self::_messageReadedSprite),
                          Field("_presentBoxSprite", &Self::_presentBoxSprite)};
    }

protected:
    void OnLoaded(const MailListParameters& parameters) override;
    void OnDestroy() override;

private:
    void CreateInboxLetters(const Loomwork::Mail::LettersPtr& mails);
    void AutoOpen(GameLetterType type);
    Engine::Ref<UIMailMessage> CreateLetterView(const Loomwork::Mail::LetterPtr& letter);
    void OnMailPressed(const Engine::Ref<UIMailMessage>& row);
    void OnUpdateInfoMailPressed(const Engine::Ref<UIMailMessage>& row);
    void MarkHandled(UIMailMessage& row) const;
    void AnimateIn(bool immediately);

    Engine::Ref<Engine::UI::CanvasGroup> _popupGroup;
    Engine::Ref<Engine::UI::Image> _blockerImage;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _blockerButton;
    Engine::Ref<Engine::SceneObject> _topScrollFader;
    Engine::Ref<Engine::SceneObject> _bottomScrollFader;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::UI::RectTransform> _mailsParent;
    Engine::Ref<UIMailMessage> _mailElementTemplate;
    Engine::Ref<Engine::SceneObject> _emptyMailboxText;
    Engine::Ref<Engine::Sprite> _messageSprite;
    Engine::Ref<Engine::Sprite> _messageReadedSprite;
    Engine::Ref<Engine::Sprite> _presentBoxSprite;
    MailListParameters _parameters;
    std::vector<Engine::Ref<UIMailMessage>> _rows;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MailListScreen, "Game.MailListScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MailListScreen);

}  // namespace Game
