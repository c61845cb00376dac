#pragma once

// The clan chat screen's message list: the messages in display order (oldest at the top, newest
// at the bottom) over the recycling list, with a day header above the first message of every day
// (failed messages carry none and do not break a day), the new-messages marker above the first
// message the player has not seen, and the last message seen, which only moves towards the
// newest end and goes into the clan cache. It scrolls so that a full load opens at the first
// unseen message (or the bottom), older history keeps the top row in place, and the player's own
// messages always come into sight at the bottom. Rows are shown by `ChatMessageRow`s.
//
//     ClanChatList list(context);
//     list.SetLayout({900, 150, 0});
//     list.SetMessages(messages, ChatHistoryAction::Newest, 0);

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/chat.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"

namespace Game::Clans {

class ChatMessage;
class ChatMessageRowView;

// What the list reads and writes of the game.
struct ChatListContext {
    std::function<std::string()> myUserId;
    std::function<Runtime::DateTime()> utcNow;
    ChatLocalizer localize;
    MissedUserNames missedUserName;
    std::function<std::optional<std::string>()> lastSeenMessageId;
    std::function<void(const std::string&)> setLastSeenMessageId;
    // What the player holds of a resource, and whether missing units may be bought with gems.
    std::function<int(ResourceType)> ownedResource;
    std::function<bool()> buyingAllowed;
};

// The kinds of row the chat shows, each on a template of its own.
enum class ChatRowKind {
    SystemMessage,
    ResourceRequest,
    Message
};

[[nodiscard]] ChatRowKind ChatRowKindOf(const ChatMessage& message);

// The chat list's parameters: the kit's layout and a row template per kind (a system line, a
// resource request's card, a text message), each copied beside itself for the rows showing its
// kind; a kind without a template of its own shows on the text message's.
struct ClanChatParams : Engine::UI::RecyclingListBase::Layout {
    Engine::Ref<ChatMessageRowView> ChatSystemMessageTemplate;
    Engine::Ref<ChatMessageRowView> ChatResourceRequestTemplate;
    Engine::Ref<ChatMessageRowView> ChatMessageTemplate;

    [[nodiscard]] const Engine::Ref<ChatMessageRowView>& TemplateOf(ChatRowKind kind) const;
};

// What a message says, as its row shows it under the sender's name.
[[nodiscard]] std::string ChatMessageText(const ChatMessage& message,
                                          const ChatLocalizer& localize);

// A row in sight: what it shows of its message, drawn on its copy of the template of the
// message's kind when it has one (the copies of other kinds it made before stay hidden).
class ChatMessageRow final : public Engine::UI::ViewsHolder {
public:
    static constexpr float kFailedRightInset = 120;

    // `number`: the row's place among the list's rows as it was made, which names its copies.
    explicit ChatMessageRow(int number);
    ~ChatMessageRow() override;
    ChatMessageRow(const ChatMessageRow&) = delete;
    ChatMessageRow& operator=(const ChatMessageRow&) = delete;

    // The row's scene object for that kind, which shows every change of the row from now on
    // while the row shows a message of the kind; the kind's copy the row had goes hidden.
    void AttachView(ChatRowKind kind, Engine::Ref<ChatMessageRowView> view);

    // The scene object showing the row now.
    const Engine::Ref<ChatMessageRowView>& View() const { return _view; }

    int Number() const { return _number; }

    // The row's copy of the kind's template, none until it needs one.
    const Engine::Ref<ChatMessageRowView>& ViewOf(ChatRowKind kind) const {
        return _views[static_cast<std::size_t>(kind)];
    }

    // Shows the row on its copy of the kind's template from now on, the other copies hidden.
    void UseView(ChatRowKind kind);

    Runtime::Event<ChatMessageRow&> ResendClicked;
    Runtime::Event<ChatMessageRow&> DeleteClicked;
    // A request row's help (a clanmate's request) and take (the player's) buttons.
    Runtime::Event<ChatMessageRow&> HelpClicked;
    Runtime::Event<ChatMessageRow&> TakeClicked;

    const std::shared_ptr<ChatMessage>& Message() const { return _message; }

    // The day header's text, empty while it is hidden.
    const std::string& TimeGroupText() const { return _timeGroupText; }

    bool ShowsNewMarker() const { return _showsNewMarker; }

    bool IsMine() const { return _isMine; }

    bool IsFailed() const { return _failed; }

    // A kick of the player shows in the critical colours.
    bool IsCritical() const { return _critical; }

    // The resend and delete buttons of a failed message take presses.
    bool ButtonsInteractable() const { return _buttonsInteractable; }

    float TextRightInset() const { return _failed ? kFailedRightInset : 0; }

    const std::string& SenderText() const { return _senderText; }

    // The header's role under the name; system lines have no header.
    const std::string& RoleText() const { return _roleText; }

    const std::string& BodyText() const { return _bodyText; }

    const std::string& TimeText() const { return _timeText; }

    // A request row's footer: the title ("you have", in progress, completed, collected) and its
    // help or take button; a busy request's button shows dots and takes no press.
    const std::string& FooterText() const { return _footerText; }

    bool ShowsHelpButton() const { return _helpShown; }

    bool ShowsTakeButton() const { return _takeShown; }

    bool IsBusy() const { return _busy; }

    // A failed row's buttons: each disables both, then reports.
    void PressResend();
    void PressDelete();
    void PressHelp();
    void PressTake();

    void Bind(const std::shared_ptr<ChatMessage>& message, const ChatListContext& context);
    void UpdateTimeInfo(const ChatListContext& context);

    void ClearTimeGroupRoot();

    void Unbind();

private:
    void BindRequestFooter(const ChatListContext& context);
    void ShowOnView();

    int _number = 0;
    std::array<Engine::Ref<ChatMessageRowView>, 3> _views;
    Engine::Ref<ChatMessageRowView> _view;

    std::shared_ptr<ChatMessage> _message;
    std::string _timeGroupText;
    std::string _senderText;
    std::string _roleText;
    std::string _bodyText;
    std::string _timeText;
    bool _showsNewMarker = false;
    bool _isMine = false;
    bool _failed = false;
    bool _critical = false;
    bool _buttonsInteractable = false;
    std::string _footerText;
    bool _helpShown = false;
    bool _takeShown = false;
    bool _busy = false;
};

class ClanChatList final
    : public Engine::UI::RecyclingList<std::shared_ptr<ChatMessage>, ChatMessageRow> {
public:
    static constexpr float kOwnMessageScrollSeconds = 0.33f;
    static constexpr float kPeekSeconds = 0.2f;
    static constexpr float kPeekBackSeconds = 0.4f;
    static constexpr float kTimeInfoRefreshSeconds = 10;

    Runtime::Event<ChatMessageRow&> ResendLocalMessageClicked;
    Runtime::Event<ChatMessageRow&> DeleteLocalMessageClicked;
    Runtime::Event<ChatMessageRow&> HelpClicked;
    Runtime::Event<ChatMessageRow&> TakeClicked;

    explicit ClanChatList(ChatListContext context);
    ~ClanChatList() override;

    // The layout and the rows' templates, each copied beside itself for the rows that show its
    // kind; the templates themselves stay hidden.
    void SetParams(ClanChatParams params);

    void SetMessages(std::vector<std::shared_ptr<ChatMessage>> messages, ChatHistoryAction action,
                     int newAmount);
    void AddMessageToEnd(const std::shared_ptr<ChatMessage>& message);
    // The index of the first message with the id, -1 without one.
    [[nodiscard]] int IndexOf(const std::string& messageId) const;
    void RemoveMessage(const std::string& messageId);
    void RemoveMessageAt(int index);
    void SmoothScrollTo(const std::string& messageId, float duration, float viewportOffset);

    const std::shared_ptr<ChatMessage>& NewRoot() const { return _newRoot; }

    // The rows in sight.
    [[nodiscard]] std::vector<ChatMessageRow*> VisibleRows() const;
    // The last message's row is in sight with its bottom inside the viewport.
    [[nodiscard]] bool IsAtBottom() const;
    // The rows in sight show their messages again (a request's state changed).
    void Rebind();
    // Immediate scroll, held so that a list shorter than the viewport starts at its top.
    void ScrollToFixed(int itemIndex, float viewportOffset, float itemPivot);

    // Game frames of unscaled time: the relative times of the rows in sight every 10 s.
    void Tick(float unscaledDeltaSeconds);
    // The application pauses: the last row in sight stays at the bottom.
    void OnApplicationPause();
    // The list goes: the marker is dropped; answers whether the newest message was seen (none
    // for an empty list).
    [[nodiscard]] std::optional<bool> Close();

private:
    std::unique_ptr<ChatMessageRow> CreateHolder(int itemIndex) override;
    void UpdateHolder(ChatMessageRow& holder) override;
    void OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) override;
    // The row on its copy of the template of its message's kind, copied on first need.
    void ShowOnKindsView(ChatMessageRow& row, ChatRowKind kind) const;
    // Puts a row's view at its item's place in the viewport.
    void PlaceRowView(const ChatMessageRow& row) const;

    int TryUpdateNewRootFromLastSeenMessage();
    void UpdateNewRootFromAmount(int amount);
    void ClearNewMessagesInfo(bool notify);
    void UpdateTimeGroups(bool notify);
    void TryUpdateLastSeenMessage();
    void PlayNewMessagesAnimation(int itemIndex);
    void OnScrolled();
    [[nodiscard]] int LastVisibleIndex() const;
    [[nodiscard]] bool IsMessageMine(const ChatMessage& message) const;

    ChatListContext _context;
    ClanChatParams _params;
    std::shared_ptr<ChatMessage> _newRoot;
    bool _initialAutoScrollCompleted = false;
    float _sinceTimeInfo = 0;
    // The running peek animation's steps.
    std::shared_ptr<std::function<void(std::size_t)>> _peek;
    Runtime::ScopedSubscription _scrolled;
    std::vector<Runtime::ScopedSubscription> _rowClicks;
};

}  // namespace Game::Clans
