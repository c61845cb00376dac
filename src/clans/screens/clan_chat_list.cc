/*
 * Shows chat messages in recycled rows and keeps the reading place, the new-messages marker, the
 * time headers and the last seen id in step as messages come and go. The marker and header flags
 * are written on the shared message objects first; UpdateHolder then copies them into the visible
 * rows, and a row hands itself to its view through Follow. Scrolling comes back through
 * OnScrolled, which clears the marker at the bottom and moves the last seen id forward.
 * SetMessages holds both back with _initialAutoScrollCompleted while it rebuilds the list.
 * SetParams has to come before the messages, as it brings the layout and the templates.
 */
#include "clans/screens/clan_chat_list.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/screens/chat_message_row_view.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/format.h"

namespace Game::Clans {

namespace {

constexpr int kKickCodeOfChatList = 6;
// Slack for rounding in IsAtBottom: with a viewport of 900, content ending at 900.4 still counts
// as the bottom.
constexpr float kEdgeToleranceOfChatList = 0.5f;

}  // namespace

// Picks the text by the message's actual class; a class not handled here gives an empty text. A
// request for 10 Wood with 3 collected reads "asks for 10 Wood, 3 given".
std::string ChatMessageText(const ChatMessage& message, const ChatLocalizer& localize) {
    if (const auto* text = dynamic_cast<const TextChatMessage*>(&message)) {
        return text->ContentObject().Message;
    }
    if (const auto* request = dynamic_cast<const ResourceRequestChatMessage*>(&message)) {
        const ResourceRequestMessageContent& content = request->ContentObject();
        return "asks for " + std::to_string(content.TargetResourceCount()) + " "
               + content.ResourceName() + ", " + std::to_string(content.CollectedResourceCount())
               + " given";
    }
    if (const auto* system = dynamic_cast<const SystemChatMessage*>(&message)) {
        const std::string pattern = localize(system->ContentObject().MessageKey);
        // A translated pattern with a broken placeholder must not stop the row from being bound,
        // so it is shown unformatted.
        try {
            return Runtime::Format(pattern, system->ContentObject().UserName);
        } catch (const Runtime::FormatException&) {
            return pattern;
        }
    }
    return {};
}

// Whatever is neither a system message nor a resource request counts as a plain message, including
// classes for which ChatMessageText has no text.
ChatRowKind ChatRowKindOf(const ChatMessage& message) {
    if (dynamic_cast<const SystemChatMessage*>(&message)) {
        return ChatRowKind::SystemMessage;
    }
    if (dynamic_cast<const ResourceRequestChatMessage*>(&message)) {
        return ChatRowKind::ResourceRequest;
    }
    return ChatRowKind::Message;
}

// Falls back to the text message's template when the kind has none. The result can still be null
// if that one is unset too, and the reference lives no longer than these params.
const Engine::Ref<ChatMessageRowView>& ClanChatParams::TemplateOf(ChatRowKind kind) const {
    const Engine::Ref<ChatMessageRowView>& own =
        kind == ChatRowKind::SystemMessage     ? ChatSystemMessageTemplate
        : kind == ChatRowKind::ResourceRequest ? ChatResourceRequestTemplate
                                               : ChatMessageTemplate;
    return own ? own : ChatMessageTemplate;
}

ChatMessageRow::ChatMessageRow(int number) : _number(number) {}

// The views hold on to the row they follow, so each is told to let go before the row disappears.
ChatMessageRow::~ChatMessageRow() {
    for (const Engine::Ref<ChatMessageRowView>& view : _views) {
        if (view) {
            view->Follow(nullptr);
        }
    }
}

// Puts the view in its kind's slot and shows the row on it at once. A different view already in
// the slot is released first, so that two views do not follow one row.
void ChatMessageRow::AttachView(ChatRowKind kind, Engine::Ref<ChatMessageRowView> view) {
    Engine::Ref<ChatMessageRowView>& slot = _views[static_cast<std::size_t>(kind)];
    if (slot && slot != view) {
        slot->Follow(nullptr);
    }
    slot = std::move(view);
    UseView(kind);
}

// A row can keep one view per kind but shows itself on one at a time. The view left behind stays
// in its slot, ready for when the recycled row gets a message of that kind again.
void ChatMessageRow::UseView(ChatRowKind kind) {
    const Engine::Ref<ChatMessageRowView>& next = ViewOf(kind);
    if (_view && _view != next) {
        _view->Follow(nullptr);
    }
    _view = next;
    ShowOnView();
}

// Following is repeated with the same row after its fields change; that is how a change is passed
// on to the view.
void ChatMessageRow::ShowOnView() {
    if (_view) {
        _view->Follow(this);
    }
}

// Clears the header on the row alone; the flag on the message is UpdateTimeGroups' business.
void ChatMessageRow::ClearTimeGroupRoot() {
    _timeGroupText.clear();
    ShowOnView();
}

// Lets go of the message before the row is recycled or disabled, so that a later UpdateTimeInfo
// has no stale message to read a time from.
void ChatMessageRow::Unbind() {
    _message.reset();
    ShowOnView();
}

void ChatMessageRow::PressResend() {
    if (!_buttonsInteractable) {
        return;
    }
    // Resend and delete share this lock, taken before the event goes out: a second press of either
    // is ignored. Bind opens it again if the message is still a failed one.
    _buttonsInteractable = false;
    ShowOnView();
    ResendClicked.Raise(*this);
}

void ChatMessageRow::PressDelete() {
    if (!_buttonsInteractable) {
        return;
    }
    _buttonsInteractable = false;
    ShowOnView();
    DeleteClicked.Raise(*this);
}

// Unlike resend, a press takes no lock here. The busy flag is copied from the request in
// BindRequestFooter, so a request that becomes busy blocks the button only after the row is bound
// again.
void ChatMessageRow::PressHelp() {
    if (_helpShown && !_busy) {
        HelpClicked.Raise(*this);
    }
}

void ChatMessageRow::PressTake() {
    if (_takeShown && !_busy) {
        TakeClicked.Raise(*this);
    }
}

// The first matching case decides: closed, the player's own, fully funded, then open for help. The
// fields are reset beforehand because a recycled row may still carry another request's footer. An
// own request offers the take button from the first collected unit: with 0 collected it is hidden,
// with 1 it shows.
void ChatMessageRow::BindRequestFooter(const ChatListContext& context) {
    _footerText.clear();
    _helpShown = false;
    _takeShown = false;
    _busy = false;
    const auto* request = dynamic_cast<const ResourceRequestChatMessage*>(_message.get());
    if (!request) {
        return;
    }
    _busy = request->IsBusy();
    const ResourceRequestMessageContent& content = request->ContentObject();
    const auto localize = [&context](const std::string& key) {
        return context.localize ? context.localize(key) : key;
    };
    if (request->IsClosed()) {
        _footerText = localize("chat_request_collected_key");
        return;
    }
    if (request->IsMine()) {
        _takeShown = content.CollectedResourceCount() >= 1;
        _footerText = localize("chat_request_in_progress_key");
        return;
    }
    if (content.LeftToFund() <= 0) {
        _footerText = localize("chat_request_completed_key");
        return;
    }
    const int owned = context.ownedResource ? context.ownedResource(content.Resource()) : 0;
    try {
        _footerText = Runtime::Format(localize("chat_you_have_key"), owned);
    } catch (const Runtime::FormatException&) {
        _footerText = localize("chat_you_have_key");
    }
    // A player who owns none of the resource can still help if buying is allowed; with 0 owned and
    // no buying, only the text is shown.
    _helpShown = owned > 0 || (context.buyingAllowed && context.buyingAllowed());
}

// Copies the message into the row's fields. The message must not be null, and its marker and
// header flags must be up to date, since they are read here and not worked out. The closing
// UpdateTimeInfo hands the finished row to the view.
void ChatMessageRow::Bind(const std::shared_ptr<ChatMessage>& message,
                          const ChatListContext& context) {
    _message = message;
    _failed = message->Status == ChatMessageProgressType::Failure;
    // A failed message carries neither the day header nor the marker.
    _timeGroupText = message->IsTimeGroupRoot && !_failed ? message->TimeGroup() : std::string();
    _showsNewMarker = message->IsNewRoot && !_failed;
    _buttonsInteractable = _failed;
    const std::string myId = context.myUserId ? context.myUserId() : std::string();
    // An empty user id matches nobody; otherwise a message with an empty sender id would pass for
    // the player's own.
    _isMine = !myId.empty() && message->SenderId() == myId;
    // All three must hold, so the same system message about another member is shown as an ordinary
    // one.
    _critical = dynamic_cast<const SystemChatMessage*>(message.get()) != nullptr
                && message->Code() == kKickCodeOfChatList && _isMine;
    _senderText = message->SenderName(context.localize, context.missedUserName);
    _roleText =
        dynamic_cast<const SystemChatMessage*>(message.get())
            ? std::string()
            : context.localize(message->SenderRoleKey(context.localize, context.missedUserName));
    _bodyText = ChatMessageText(*message, context.localize);
    BindRequestFooter(context);
    UpdateTimeInfo(context);
}

void ChatMessageRow::UpdateTimeInfo(const ChatListContext& context) {
    if (_message && context.utcNow) {
        _timeText = _message->GetTimeDifference(context.utcNow(), context.localize);
    }
    // Runs even when there is no clock or message, because Bind relies on this call to refresh the
    // view.
    ShowOnView();
}

ClanChatList::ClanChatList(ChatListContext context) : _context(std::move(context)) {
    _scrolled = ScrollPositionChanged.Subscribe([this](double) { OnScrolled(); });
}

ClanChatList::~ClanChatList() = default;

// The row takes the current holder count as its number, which later ends up in its views' names.
// Its clicks are raised again on the list, so listeners subscribe once there and not to every
// recycled row.
std::unique_ptr<ChatMessageRow> ClanChatList::CreateHolder(int itemIndex) {
    (void)itemIndex;
    auto row = std::make_unique<ChatMessageRow>(HoldersCount());
    _rowClicks.push_back(row->ResendClicked.Subscribe(
        [this](ChatMessageRow& clicked) { ResendLocalMessageClicked.Raise(clicked); }));
    _rowClicks.push_back(row->DeleteClicked.Subscribe(
        [this](ChatMessageRow& clicked) { DeleteLocalMessageClicked.Raise(clicked); }));
    _rowClicks.push_back(row->HelpClicked.Subscribe(
        [this](ChatMessageRow& clicked) { HelpClicked.Raise(clicked); }));
    _rowClicks.push_back(row->TakeClicked.Subscribe(
        [this](ChatMessageRow& clicked) { TakeClicked.Raise(clicked); }));
    return row;
}

void ClanChatList::SetParams(ClanChatParams params) {
    // The layout is read before the params are moved away.
    SetLayout(params);
    _params = std::move(params);
    for (const Engine::Ref<ChatMessageRowView>& each :
         {_params.ChatSystemMessageTemplate, _params.ChatResourceRequestTemplate,
          _params.ChatMessageTemplate}) {
        if (each) {
            each->SceneObject()->SetActive(false);
        }
    }
}

// Makes sure the row has a view for the kind, copying the template only the first time the row
// needs it. Without any template the row stays as it is and is bound without a new view.
void ClanChatList::ShowOnKindsView(ChatMessageRow& row, ChatRowKind kind) const {
    const Engine::Ref<ChatMessageRowView>& rowTemplate = _params.TemplateOf(kind);
    if (!rowTemplate) {
        return;
    }
    // A kind without a template of its own shares the text message's copy.
    const ChatRowKind shown =
        rowTemplate == _params.ChatMessageTemplate ? ChatRowKind::Message : kind;
    if (row.ViewOf(shown)) {
        row.UseView(shown);
        return;
    }
    // The copy goes under the template's own parent and takes the row's number in its name: row 4
    // made from "Text" is called "Text_4".
    Engine::Ref<ChatMessageRowView> view = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *rowTemplate, rowTemplate->SceneObject()->Transform().Parent());
    view->SceneObject()->SetName(rowTemplate->SceneObject()->Name() + "_"
                                 + std::to_string(row.Number()));
    row.AttachView(shown, std::move(view));
}

void ClanChatList::UpdateHolder(ChatMessageRow& holder) {
    const std::shared_ptr<ChatMessage>& message =
        Data()[static_cast<std::size_t>(holder.ItemIndex())];
    // The view is chosen before binding; the other way round, the previous kind's view would be
    // handed the new message.
    ShowOnKindsView(holder, ChatRowKindOf(*message));
    holder.Bind(message, _context);
    PlaceRowView(holder);
}

void ClanChatList::PlaceRowView(const ChatMessageRow& row) const {
    const Engine::Ref<ChatMessageRowView>& view = row.View();
    if (!view || row.ItemIndex() < 0) {
        return;
    }
    if (const Engine::Ref<Engine::UI::RectTransform> rect =
            view->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        rect->SetAnchoredPosition(
            {rect->AnchoredPosition().x, ContentPosition() - ItemOffset(row.ItemIndex())});
    }
}

void ClanChatList::OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) {
    static_cast<ChatMessageRow&>(holder).Unbind();
}

bool ClanChatList::IsMessageMine(const ChatMessage& message) const {
    const std::string myId = _context.myUserId ? _context.myUserId() : std::string();
    return !myId.empty() && message.SenderId() == myId;
}

// Replaces all messages and then settles the scroll place by the action. An empty list has no
// place to keep, so it is treated as Newest whatever the action. Newest opens at the first unseen
// message or, if there is none, at the end.
void ClanChatList::SetMessages(std::vector<std::shared_ptr<ChatMessage>> messages,
                               ChatHistoryAction action, int newAmount) {
    _initialAutoScrollCompleted = false;
    if (action == ChatHistoryAction::Newest || ItemsCount() == 0) {
        ResetItems(std::move(messages));
        const int firstUnseen = TryUpdateNewRootFromLastSeenMessage();
        UpdateTimeGroups(true);
        if (ItemsCount() > 0) {
            if (firstUnseen >= 1) {
                ScrollToFixed(firstUnseen, 0, 0);
            } else {
                ScrollToFixed(ItemsCount() - 1, 1, 1);
            }
        }
    } else if (action == ChatHistoryAction::Backward) {
        const std::vector<ChatMessageRow*> rows = VisibleRows();
        // The top row is remembered by id because older messages shift the indexes: if it was at 0
        // and 20 come in before it, it is found at 20 and the list scrolls to the bottom edge of
        // item 19.
        const std::string topId = rows.empty() || !rows.front()->Message()
                                      ? std::string()
                                      : rows.front()->Message()->MessageId();
        ResetItems(std::move(messages));
        const int found = topId.empty() ? -1 : IndexOf(topId);
        UpdateTimeGroups(true);
        if (found >= 1) {
            // The bottom of the message above it at the top: the remembered row stays put.
            ScrollToFixed(found - 1, 0, 1);
        } else {
            ScrollToFixed(0, 0, 0);
        }
    } else if (action == ChatHistoryAction::NewestKeepPlace) {
        // Both are read before ResetItems, which replaces the items they describe.
        const int lastVisible = LastVisibleIndex();
        const float position = ContentPosition();
        ResetItems(std::move(messages));
        SetContentPosition(position);
        const int visibleCount = static_cast<int>(VisibleRows().size());
        UpdateNewRootFromAmount(newAmount);
        UpdateTimeGroups(true);
        // If every message is visible already, there is nothing below to hint at.
        if (visibleCount != ItemsCount() && lastVisible >= 0) {
            PlayNewMessagesAnimation(lastVisible);
        }
    }
    _initialAutoScrollCompleted = true;
    // Scroll events did not record the last seen message during the rebuild, so it is done once
    // here.
    TryUpdateLastSeenMessage();
}

void ClanChatList::AddMessageToEnd(const std::shared_ptr<ChatMessage>& message) {
    // Asked before the insertion; afterwards the last item would be the new message itself.
    const bool atEnd = ItemsCount() > 0 && HolderOfItem(ItemsCount() - 1) != nullptr;
    if (_context.utcNow && _context.localize) {
        message->CalculateTimeGroup(_context.utcNow(), _context.localize);
    }
    InsertItemsAtEnd({message});
    const bool mine = IsMessageMine(*message);
    UpdateTimeGroups(atEnd || mine);
    // A clanmate's message while the player reads older ones leaves the view where it is.
    if (atEnd || mine) {
        Engine::UI::RecyclingListBase::SmoothScrollTo(ItemsCount() - 1, kOwnMessageScrollSeconds, 1,
                                                      1, {}, {}, false);
    }
}

int ClanChatList::IndexOf(const std::string& messageId) const {
    const auto& items = Data();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index] && items[index]->MessageId() == messageId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void ClanChatList::RemoveMessage(const std::string& messageId) {
    if (const int index = IndexOf(messageId); index >= 0) {
        RemoveMessageAt(index);
    }
}

void ClanChatList::RemoveMessageAt(int index) {
    if (index < 0 || index >= ItemsCount()) {
        return;
    }
    // The marker's message is forgotten with its row, or _newRoot would point at a message no
    // longer in the list.
    if (Data()[static_cast<std::size_t>(index)] == _newRoot) {
        _newRoot.reset();
    }
    RemoveItem(index);
    // The removed message may have carried its group's header, which then has to pass to the next
    // one.
    UpdateTimeGroups(true);
}

void ClanChatList::SmoothScrollTo(const std::string& messageId, float duration,
                                  float viewportOffset) {
    // An id not in the list leaves the scroll place alone. Item pivot 0 puts the message's top
    // edge at the given viewport offset.
    if (const int index = IndexOf(messageId); index >= 0) {
        Engine::UI::RecyclingListBase::SmoothScrollTo(index, duration, viewportOffset, 0, {}, {},
                                                      false);
    }
}

std::vector<ChatMessageRow*> ClanChatList::VisibleRows() const {
    std::vector<ChatMessageRow*> rows;
    for (Engine::UI::ViewsHolder* holder : VisibleHolders()) {
        // The cast holds because CreateHolder makes nothing but ChatMessageRow.
        rows.push_back(static_cast<ChatMessageRow*>(holder));
    }
    return rows;
}

int ClanChatList::LastVisibleIndex() const {
    const std::vector<Engine::UI::ViewsHolder*> holders = VisibleHolders();
    return holders.empty() ? -1 : holders.back()->ItemIndex();
}

bool ClanChatList::IsAtBottom() const {
    if (ItemsCount() == 0) {
        return true;
    }
    const float end = ItemOffset(ItemsCount() - 1) + GetLayout().itemSize + ContentPosition();
    return end <= GetLayout().viewportSize + kEdgeToleranceOfChatList;
}

// Scrolls at once and then clamps, so no empty space shows past either end. With a viewport of 900
// and content of 1500 the position stays between -600 and 0; content of 600 fits, so the position
// is 0.
void ClanChatList::ScrollToFixed(int itemIndex, float viewportOffset, float itemPivot) {
    ScrollTo(itemIndex, viewportOffset, itemPivot);
    const float contentSize =
        ItemsCount() == 0 ? 0 : ItemOffset(ItemsCount() - 1) + GetLayout().itemSize;
    const float lowest = std::min(0.0f, GetLayout().viewportSize - contentSize);
    SetContentPosition(std::clamp(ContentPosition(), lowest, 0.0f));
}

// Marks the message after the last seen one and returns its index: last seen at 16 of 20 messages
// gives 17. Returns -1 if no id is stored, the id is not in the list or the newest message was
// seen.
int ClanChatList::TryUpdateNewRootFromLastSeenMessage() {
    const std::optional<std::string> lastSeen =
        _context.lastSeenMessageId ? _context.lastSeenMessageId() : std::nullopt;
    if (!lastSeen) {
        return -1;
    }
    const int index = IndexOf(*lastSeen);
    if (index < 0 || index == ItemsCount() - 1) {
        return -1;
    }
    _newRoot = Data()[static_cast<std::size_t>(index + 1)];
    _newRoot->IsNewRoot = true;
    return index + 1;
}

void ClanChatList::UpdateNewRootFromAmount(int amount) {
    if (amount < 1) {
        return;
    }
    for (const auto& message : Data()) {
        message->IsNewRoot = false;
    }
    // With 20 messages, 3 new ones put the marker at index 17; an amount of 30 is held at 0. An
    // empty list fails the check below.
    const int index = std::max(0, ItemsCount() - amount);
    if (index < ItemsCount()) {
        _newRoot = Data()[static_cast<std::size_t>(index)];
        _newRoot->IsNewRoot = true;
    }
}

void ClanChatList::ClearNewMessagesInfo(bool notify) {
    for (const auto& message : Data()) {
        message->IsNewRoot = false;
    }
    // Rows are bound again only if there was a marker, so further scroll events at the bottom cost
    // no rebinding.
    if (_newRoot) {
        _newRoot.reset();
        if (notify) {
            Rebind();
        }
    }
}

// Works the headers out afresh for the whole list, since groups depend on the current time and on
// neighbouring messages. For the groups Yesterday, Yesterday, Today the first and third messages
// become roots. Visible rows take up the new flags only with notify.
void ClanChatList::UpdateTimeGroups(bool notify) {
    if (ItemsCount() == 0) {
        return;
    }
    for (const auto& message : Data()) {
        message->IsTimeGroupRoot = false;
        if (_context.utcNow && _context.localize) {
            message->CalculateTimeGroup(_context.utcNow(), _context.localize);
        }
    }
    for (ChatMessageRow* row : VisibleRows()) {
        row->ClearTimeGroupRoot();
    }
    // The first run starts at the first message that is not failed; failed messages never start
    // one nor break one.
    std::string current;
    for (const auto& message : Data()) {
        if (message->Status == ChatMessageProgressType::None) {
            message->IsTimeGroupRoot = true;
            current = message->TimeGroup();
            break;
        }
    }
    for (const auto& message : Data()) {
        if (message->TimeGroup() == current
            || message->Status == ChatMessageProgressType::Failure) {
            continue;
        }
        message->IsTimeGroupRoot = true;
        current = message->TimeGroup();
    }
    if (notify) {
        Rebind();
    }
}

void ClanChatList::Rebind() {
    for (ChatMessageRow* row : VisibleRows()) {
        UpdateHolder(*row);
    }
}

// Moves the stored id forward only: if the stored message is at or below the last visible one, it
// stays, so scrolling up does not make read messages unseen. A stored id no longer in the list is
// replaced.
void ClanChatList::TryUpdateLastSeenMessage() {
    const int lastVisible = LastVisibleIndex();
    if (ItemsCount() == 0 || lastVisible < 0 || !_context.setLastSeenMessageId) {
        return;
    }
    const std::optional<std::string> stored =
        _context.lastSeenMessageId ? _context.lastSeenMessageId() : std::nullopt;
    if (stored && !stored->empty()) {
        if (const int index = IndexOf(*stored); index >= lastVisible) {
            return;
        }
    }
    _context.setLastSeenMessageId(Data()[static_cast<std::size_t>(lastVisible)]->MessageId());
}

// Starts with the given item's bottom edge at the viewport's bottom, plays the four steps and ends
// at the same place. Pivot 0.4 brings the upper 40% of the next message into view, 60 units of a
// row 150 high.
void ClanChatList::PlayNewMessagesAnimation(int itemIndex) {
    ScrollToFixed(itemIndex, 1, 1);
    if (itemIndex + 1 >= ItemsCount()) {
        return;
    }

    // The top of the next message peeks in at the bottom twice.
    struct Step {
        int item;
        float seconds;
        float pivot;
    };

    auto steps = std::make_shared<std::vector<Step>>(std::vector<Step>{
        {itemIndex + 1, kPeekSeconds, 0.4f},
        {itemIndex, kPeekBackSeconds, 1},
        {itemIndex + 1, kPeekSeconds, 0.4f},
        {itemIndex, kPeekBackSeconds, 1},
    });
    // The function refers to itself weakly, as a strong reference would keep it alive forever;
    // _peek is the owner. When a new animation replaces it, the old one's pending callback finds
    // nothing to lock and stops.
    auto run = std::make_shared<std::function<void(std::size_t)>>();
    *run = [this, steps, weakRun = std::weak_ptr(run), itemIndex](std::size_t at) {
        if (at >= steps->size()) {
            ScrollToFixed(itemIndex, 1, 1);
            return;
        }
        const Step& step = (*steps)[at];
        Engine::UI::RecyclingListBase::SmoothScrollTo(
            step.item, step.seconds, 1, step.pivot, {},
            [weakRun, at] {
                if (const auto next = weakRun.lock()) {
                    (*next)(at + 1);
                }
            },
            true);
    };
    _peek = run;
    (*run)(0);
}

void ClanChatList::OnScrolled() {
    for (const ChatMessageRow* row : VisibleRows()) {
        PlaceRowView(*row);
    }
    if (!_initialAutoScrollCompleted) {
        return;
    }
    if (IsAtBottom()) {
        ClearNewMessagesInfo(true);
    }
    TryUpdateLastSeenMessage();
}

void ClanChatList::Tick(float unscaledDeltaSeconds) {
    // A zero, negative or non-finite step is ignored; a single NaN would otherwise stay in the sum
    // and spoil every later comparison.
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds <= 0) {
        return;
    }
    _sinceTimeInfo += unscaledDeltaSeconds;
    if (_sinceTimeInfo < kTimeInfoRefreshSeconds) {
        return;
    }
    _sinceTimeInfo = 0;
    for (ChatMessageRow* row : VisibleRows()) {
        row->UpdateTimeInfo(_context);
    }
}

void ClanChatList::OnApplicationPause() {
    // Aligns the last visible message's bottom edge with the viewport's, so a row that was cut off
    // there is whole.
    if (const int lastVisible = LastVisibleIndex(); lastVisible >= 0) {
        ScrollToFixed(lastVisible, 1, 1);
    }
}

// Clears the marker flags because the message objects may outlive the list; the rows are not bound
// again as they are about to go. The answer is empty without messages, otherwise whether the
// stored id is the newest message's.
std::optional<bool> ClanChatList::Close() {
    ClearNewMessagesInfo(false);
    if (ItemsCount() == 0) {
        return std::nullopt;
    }
    const std::optional<std::string> stored =
        _context.lastSeenMessageId ? _context.lastSeenMessageId() : std::nullopt;
    return stored && *stored == Data().back()->MessageId();
}

}  // namespace Game::Clans
