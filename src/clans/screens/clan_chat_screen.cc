/*
 * Runs the clan chat screen, joining the clan's Chat, which holds the history and sends, with the
 * ClanChatList that shows it. Start wires both sides; Setup loads the clanmates first and only
 * then fills the list, from the history at hand or by asking for the newest messages. What arrives
 * later comes through the Chat's events. The footer stays shut while _footLockers holds anything:
 * the screen itself during Setup, the connection listener while disconnected. Answers may come
 * after the screen is gone, so their callbacks carry a weak token from Alive() and test it before
 * touching the screen.
 */
#include "clans/screens/clan_chat_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "clans/chat_connection.h"
#include "clans/chat_connection_listener.h"
#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clan.h"
#include "clans/clan_data_storage.h"
#include "clans/clans_analytics.h"
#include "clans/clans_manager.h"
#include "clans/screens/chat_input_anti_spam.h"
#include "clans/screens/chat_input_rules.h"
#include "clans/screens/chat_screen_tutorial.h"
#include "clans/screens/clan_chat_adapter.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/resource_help_rules.h"
#include "clans/screens/resource_request_button.h"
#include "clans/screens/resource_request_response_screen.h"
#include "clans/screens/resource_request_screen.h"
#include "hud/screen_error_notification.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/time_span.h"
#include "save/current_save.h"
#include "save/flag_data_container.h"
#include "save/resource_storage_area.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

// Parts of the scene may be unset. A missing one is passed over, so callers need no check of their
// own.
void SetShownOfChatScreen(const auto& part, bool shown) {
    if (part) {
        part->SceneObject()->SetActive(shown);
    }
}

// An empty text counts as blank too, since all_of holds for no characters. The characters are
// compared directly because std::isspace is undefined for negative values, which the bytes of
// UTF-8 text can be where char is signed.
bool IsBlankOfChatScreen(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char each) {
        return each == ' ' || each == '\t' || each == '\n' || each == '\r' || each == '\f'
               || each == '\v';
    });
}

// The game clock's moment in seconds.
double SecondsOfChatScreen(Runtime::DateTime moment) {
    // The ticks become a double before the division, so parts of a second are kept: at 10,000,000
    // ticks a second, 15,000,000 ticks give 1.5 and not 1.
    return static_cast<double>(moment.Ticks()) / Runtime::TimeSpan::TicksPerSecond;
}

}  // namespace

// The connection's locker of the footer, held weakly by the connection.
class ClanChatScreen::ConnectionListener final : public IChatConnectionListener {
public:
    explicit ConnectionListener(ClanChatScreen& screen) : _screen(screen) {}

    void OnConnectionStatusUpdated(bool isConnected) override {
        _screen.OnConnectionStatusUpdated(isConnected);
    }

private:
    // A plain reference, so the listener must not be called once the screen is gone. OnDestroy
    // sees to that by taking it off the connection and letting go of it.
    ClanChatScreen& _screen;
};

// Builds what the list asks of the game. Each callback looks the manager up again when it is
// called, so the list does not keep it alive, and without a manager gets a neutral answer: an
// empty user id, a default time, the key in place of its text, no name and no last seen id.
// Storing a last seen id then does nothing.
ChatListContext ClanChatListContext(std::weak_ptr<ClansManager> manager) {
    // Locked as a handle, a manager torn down but not yet freed reads as gone too.
    const auto live = [manager = std::move(manager)] {
        return Engine::Ref<ClansManager>(manager.lock());
    };
    return ChatListContext{
        [live] {
            const auto owner = live();
            return owner ? owner->MyUserId() : std::string();
        },
        [live] {
            const auto owner = live();
            return owner ? owner->UtcNow() : Runtime::DateTime();
        },
        [live](const std::string& key) {
            const auto owner = live();
            return owner ? owner->Localize(key) : key;
        },
        [live](const std::string& id) {
            const auto owner = live();
            return owner ? owner->TryLoadMissedUserName(id) : std::nullopt;
        },
        [live]() -> std::optional<std::string> {
            const auto owner = live();
            IChatDataStorage* storage = owner ? owner->ChatDataStorage() : nullptr;
            return storage ? storage->LastSeenMessageId() : std::nullopt;
        },
        [live](const std::string& id) {
            const auto owner = live();
            if (IChatDataStorage* storage = owner ? owner->ChatDataStorage() : nullptr) {
                storage->SetLastSeenMessageId(id);
            }
        },
        [](ResourceType type) {
            // Without a save the player counts as owning nothing, which leaves buying as the only
            // ground for a help button.
            const auto storage = CurrentSaveArea<ResourceStorageArea>();
            return storage ? storage->GetResource("PlayerStorage", type) : 0;
        },
        [] {
            // Until the settings are ready buying counts as allowed, so a clanmate's open request
            // offers help even to a player who owns none of the resource.
            return !GameSettings::IsReady()
                   || GameSettings::Get().ClansSettings().IsResourcePurchaseAvailable();
        }};
}

ClanChatScreen::ClanChatScreen() = default;

ClanChatScreen::~ClanChatScreen() = default;

// Takes the first screen found and answers an empty handle when there is none.
Engine::Ref<ClanChatScreen> ClanChatScreen::Find() {
    const auto screens = Engine::FindObjectsByType<ClanChatScreen>();
    return screens.empty() ? Engine::Ref<ClanChatScreen>() : screens.front();
}

ClanChatAdapter* ClanChatScreen::Adapter() const {
    return _chatAdapter.Get();
}

ResourceRequestButton* ClanChatScreen::RequestButton() const {
    return _btnResourceRequest.Get();
}

// The result is a reference, so the empty text for a missing label is static and outlives the
// call.
const std::string& ClanChatScreen::ClanNameText() const {
    static const std::string kNone;
    return _txtClanName ? _txtClanName->Text() : kNone;
}

// The banner's label can still hold a text while the banner is hidden, so whether it is shown is
// asked first.
std::string ClanChatScreen::ErrorBannerText() const {
    if (!_errorNotification || !_errorNotification->IsShown()) {
        return {};
    }
    const auto text = _errorNotification->SceneObject()->GetComponent<Engine::UI::UIText>();
    return text ? text->Text() : std::string();
}

Chat* ClanChatScreen::GetChat() const {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    return manager ? manager->GetChat() : nullptr;
}

// Wires the screen's own buttons and puts the parts into their first state. The list, the input
// and the chat follow in Start.
void ClanChatScreen::Awake() {
    const auto subscribe = [this](const Engine::Ref<Loomwork::UI::LoomButton>& button,
                                  std::function<void()> action) {
        if (button) {
            // The actions capture `this`, so the subscriptions are stored with the screen and
            // dropped in OnDestroy.
            _subscriptions.push_back(button->OnClick.Subscribe(std::move(action)));
        }
    };
    subscribe(_closeButton, [this] { Close(); });
    subscribe(_shadeButton, [this] { Close(); });
    subscribe(_btnAboutClan, [this] { ShowClanScreen(); });
    if (_btnResourceRequest) {
        _subscriptions.push_back(
            _btnResourceRequest->OnClick.Subscribe([this] { OnRequestResourceButtonClicked(); }));
    }
    SetShownOfChatScreen(_loadingCircle, false);
    // The cooldown is cleared here first; the last step of Start gives it the chance to come back
    // through TryRestoreBlock.
    if (_antiSpam) {
        _antiSpam->Clear();
    }
}

bool ClanChatScreen::IsInputBlocked() const {
    return _antiSpam && _antiSpam->IsBlocking();
}

// Settles the input from both conditions again and again. RemoveFooterLocker opens the input
// without asking about the cooldown, and the next Update shuts it if one is running.
void ClanChatScreen::Update() {
    // The input takes typing while the footer is open and no send cooldown covers it.
    if (_sendMessage) {
        _sendMessage->SetInteractable(_footLockers.empty() && !IsInputBlocked());
    }
}

// Wires the list, the input and the player's storage first, as they can work without a chat, and
// then everything that needs the manager and its chat. The loads come after the subscriptions they
// may answer through.
void ClanChatScreen::Start() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    Chat* chat = manager ? manager->GetChat() : nullptr;
    if (chat && !chat->IsResourceRequestConfigLoaded()) {
        chat->UpdateResourceRequestsConfig();
    }
    if (_chatAdapter) {
        // Initialize has to run before List is asked, as its result is dereferenced right away.
        _chatAdapter->Initialize(ClanChatListContext(manager.Shared()));
        ClanChatList& list = *_chatAdapter->List();
        _subscriptions.push_back(_chatAdapter->RefreshHistoryRequested.Subscribe(
            [this](float sign) { OnRefreshHistoryRequested(sign); }));
        _subscriptions.push_back(list.ResendLocalMessageClicked.Subscribe(
            [this](ChatMessageRow& row) { OnResendLocalMessage(row); }));
        _subscriptions.push_back(list.DeleteLocalMessageClicked.Subscribe(
            [this](ChatMessageRow& row) { OnDeleteLocalMessage(row); }));
        _subscriptions.push_back(
            list.HelpClicked.Subscribe([this](ChatMessageRow& row) { OnHelpClicked(row); }));
        _subscriptions.push_back(
            list.TakeClicked.Subscribe([this](ChatMessageRow& row) { OnTakeClicked(row); }));
    }
    if (_sendMessage) {
        _sendMessage->OnValidateCharacter = [](char32_t codePoint) {
            return IsAcceptedInChat(codePoint);
        };
        // Before the settings are ready the field keeps the character limit it already has.
        if (GameSettings::IsReady()) {
            _sendMessage->SetCharacterLimit(GameSettings::Get().ClansSettings().MaxMessageLength());
        }
        _subscriptions.push_back(_sendMessage->OnSubmit.Subscribe(
            [this](const std::string& text) { SendUserMessage(text); }));
    }
    // A request row's help button depends on what the player holds, so the screen follows the same
    // "PlayerStorage" that the list's context reads.
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        _storageSubscriptions = storage->SubscribeResourceUpdates(
            "PlayerStorage", this, &ClanChatScreen::OnPlayerResourceUpdated);
    }
    // Without a manager or a chat the wiring ends here: no message reaches the list and no
    // connection listener is made.
    if (!manager || !chat) {
        return;
    }
    _chatSubscriptions.push_back(manager->ClanChanged.Subscribe(
        [this](const std::shared_ptr<Clan>&, const std::shared_ptr<Clan>& newClan) {
            // Leaving a clan gives a null new clan, and the screen then stays as it is. A new clan
            // goes through the whole of Setup again, which shuts the footer until its members are
            // loaded.
            if (!newClan) {
                return;
            }
            if (_tutorial && Interactable()) {
                _tutorial->TryShow();
            }
            Setup(newClan);
        }));
    // Server errors and local ones differ only in how the banner gets its text; both then try to
    // bring the history up to date.
    _chatSubscriptions.push_back(
        manager->NakamaErrorHandled.Subscribe([this](const Status& status) {
            if (_errorNotification) {
                _errorNotification->ShowNakamaErrorIfNecessary(status);
            }
            RetryAfterError();
        }));
    _chatSubscriptions.push_back(
        manager->LocalErrorHandled.Subscribe([this](const std::string& key) {
            if (_errorNotification) {
                _errorNotification->ShowErrorWithKey(key, false);
            }
            RetryAfterError();
        }));
    _chatSubscriptions.push_back(chat->MessageReceived.Subscribe(
        [this](const std::shared_ptr<ChatMessage>& message) { OnMessageReceived(message); }));
    _chatSubscriptions.push_back(chat->BeforeMessageRemoved.Subscribe(
        [this](const std::shared_ptr<ChatMessage>& message) { OnBeforeMessageRemoved(message); }));
    // This event carries no count, so 0 goes on; the forward one below tells how many messages
    // were added.
    _chatSubscriptions.push_back(chat->HistoryUpdated.Subscribe(
        [this](ChatHistoryAction action) { OnHistoryUpdated(action, 0); }));
    _chatSubscriptions.push_back(chat->ForwardHistoryUpdated.Subscribe(
        [this](ChatHistoryAction action, int amount) { OnHistoryUpdated(action, amount); }));
    _chatSubscriptions.push_back(
        chat->ActiveResourceRequestChanged.Subscribe([this](const ResourceRequestData* request) {
            // The button and the rows' footers both depend on the active request, so a change
            // updates the two together. Init with the new state is also what ends the button's
            // wait after a request was sent or collected.
            if (_btnResourceRequest) {
                _btnResourceRequest->Init(request);
            }
            RefreshRows();
        }));
    // The member takes the listener before the connection sees it. As the connection holds it only
    // weakly, a temporary would be gone at once.
    _connectionListener = std::make_shared<ConnectionListener>(*this);
    if (ChatConnection* connection = manager->GetChatConnection()) {
        connection->AddConnectionListener(_connectionListener);
    }
    // No callback is needed, as ActiveResourceRequestChanged already has its subscriber above and
    // a change raised by this load is not missed.
    chat->LoadMyResourceRequest(nullptr);
    _retryActionWithCooldown.Clear();
    if (_antiSpam) {
        _antiSpam->TryRestoreBlock();
    }
}

// Without a clan nothing is set up here, and the ClanChanged handler from Start does it once a
// clan arrives. The base class is told of the load in either case, after the screen's own work.
void ClanChatScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (manager) {
        if (const std::shared_ptr<Clan> clan = manager->GetClan()) {
            Setup(clan);
            if (_tutorial) {
                _tutorial->TryShow();
            }
            if (ClansAnalytics* analytics = manager->Analytics()) {
                analytics->TrackClanScreenOpened(ClansAnalytics::ClanScreenType::Chat);
            }
        }
    }
    UIScreen::OnLoaded(parameters);
}

// Takes the screen apart so that nothing can call into it any more: first the events, then the
// input's validator, the connection listener and the token that late answers test. The base class
// comes last.
void ClanChatScreen::OnDestroy() {
    _storageSubscriptions.clear();
    _subscriptions.clear();
    _chatSubscriptions.clear();
    if (_sendMessage) {
        _sendMessage->OnValidateCharacter = nullptr;
    }
    // The manager may already be gone when the screen is destroyed, so its connection is looked up
    // with care. The listener is taken off by its address, which is why the member is reset only
    // after that.
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr) {
        connection->RemoveConnectionListener(_connectionListener.get());
    }
    _connectionListener.reset();
    // From here on each weak token handed out by Alive() reads as expired, and an answer still on
    // its way skips the screen.
    _alive.reset();
    UIScreen::OnDestroy();
}

// Shows the clan's name and flag and fills the list once the clanmates are there. The screen locks
// the footer under its own address and takes that lock away only when the load succeeds, so a
// failed load leaves the footer shut. Running again while a load is under way adds no second lock.
void ClanChatScreen::Setup(const std::shared_ptr<Clan>& clan) {
    AddFooterLocker(this);
    if (_txtClanName) {
        _txtClanName->SetText(clan->Name());
    }
    if (_flag) {
        _flag->UpdateFlag(FlagDataContainer(clan->AvatarUrl()));
    }
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager) {
        return;
    }
    manager->LoadClanmates(
        [weak = Alive(), this](std::shared_ptr<ClansManager::Users>, std::optional<std::string>,
                               bool success) {
            if (weak.expired() || !success) {
                return;
            }
            RemoveFooterLocker(this);
            Chat* chat = GetChat();
            if (!chat) {
                return;
            }
            // With a history already in the chat the list is filled at once and no loading state
            // is needed.
            if (chat->IsHistoryLoaded()) {
                ConnectChatHistory(ChatHistoryAction::Backward, 0);
                return;
            }
            // The local messages come into sight while the newest ones are on their way.
            // OnHistoryUpdated later replaces them with the full list and hides the loading
            // circle.
            TryConnectLocalMessages();
            SetLoading(true);
            chat->LoadNewestMessages(false);
        },
        true);
}

// Each reason to shut the footer is a pointer used only as a key, and one key counts once. When a
// setup is running and the connection drops, two keys are held; reconnecting removes one, and the
// footer stays shut until the setup is done as well.
void ClanChatScreen::AddFooterLocker(const void* locker) {
    if (std::find(_footLockers.begin(), _footLockers.end(), locker) != _footLockers.end()) {
        return;
    }
    _footLockers.push_back(locker);
    if (_sendMessage) {
        _sendMessage->SetInteractable(false);
    }
    SetRequestButtonPending(true);
    SetShownOfChatScreen(_btnAboutClanLockingShade, true);
}

// Opens the footer only when the last key is gone. Removing a key that is not held erases nothing,
// yet with no key left the steps below still run, which ends the request button's pending state
// too.
void ClanChatScreen::RemoveFooterLocker(const void* locker) {
    std::erase(_footLockers, locker);
    if (!_footLockers.empty()) {
        return;
    }
    if (_sendMessage) {
        _sendMessage->SetInteractable(true);
    }
    SetRequestButtonPending(false);
    SetShownOfChatScreen(_btnAboutClanLockingShade, false);
}

void ClanChatScreen::OnConnectionStatusUpdated(bool isConnected) {
    if (isConnected) {
        // The listener's address is a key apart from the screen's own, so reconnecting does not
        // open a footer that Setup still holds shut.
        RemoveFooterLocker(_connectionListener.get());
    } else {
        AddFooterLocker(_connectionListener.get());
    }
}

// Builds what the list should show: the chat's history without the requests that are not to be
// shown, then the local messages put back at their stored places. The places count within the
// finished list, so the order of insertion matters: h0 h1 h2 with a at 1 and b at 3 gives h0 a h1
// h2 and then h0 a h1 b h2.
std::vector<std::shared_ptr<ChatMessage>> ClanChatScreen::FilterMessages() const {
    std::vector<std::shared_ptr<ChatMessage>> messages;
    Chat* chat = GetChat();
    if (!chat) {
        return messages;
    }
    for (const auto& message : chat->MessagesHistory()) {
        // Other kinds of message give null here and go through unfiltered.
        const auto* request = dynamic_cast<const ResourceRequestChatMessage*>(message.get());
        if (request && !chat->ShouldShowResourceRequest(*request, false)) {
            continue;
        }
        messages.push_back(message);
    }
    for (const TempUserMessageInfo& local : chat->GetLocalMessages()) {
        // A stored place can be -1, when the message was not listed or the list was empty at
        // sending, or lie past the end after the history changed. The first goes to the front, the
        // second to the end.
        const int at = std::clamp(local.index, 0, static_cast<int>(messages.size()));
        messages.insert(messages.begin() + at, local.chatMessage);
    }
    return messages;
}

// Replaces whatever the list shows with the local messages alone, so without any the list is
// emptied.
void ClanChatScreen::TryConnectLocalMessages() {
    Chat* chat = GetChat();
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    if (!chat || !list) {
        return;
    }
    std::vector<std::shared_ptr<ChatMessage>> messages;
    for (const TempUserMessageInfo& local : chat->GetLocalMessages()) {
        messages.push_back(local.chatMessage);
    }
    list->SetMessages(std::move(messages), ChatHistoryAction::Backward, 0);
}

// The action tells the list how to treat its scroll position, and the amount is how many new
// messages a forward load brought.
void ClanChatScreen::ConnectChatHistory(ChatHistoryAction action, int newAmount) {
    if (ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr) {
        list->SetMessages(FilterMessages(), action, newAmount);
    }
}

// Ends what RefreshHistory and Setup began: the screen takes input again, the circle goes and the
// list can be dragged.
void ClanChatScreen::OnHistoryUpdated(ChatHistoryAction action, int newAmount) {
    SetInteractable(true);
    SetLoading(false);
    if (ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr) {
        list->SetDragEnabled(true);
    }
    // None brings nothing to show, but the steps above had to run all the same, or the screen
    // would stay locked after a refresh without news.
    if (action != ChatHistoryAction::None) {
        ConnectChatHistory(action, newAmount);
    }
}

void ClanChatScreen::OnRefreshHistoryRequested(float sign) {
    // A value this close to zero has no direction. Past this check 1 asks for older messages and
    // -1 for newer ones.
    if (std::abs(sign) < 1e-6f) {
        return;
    }
    RefreshHistory(sign >= 0 ? ChatHistoryDirection::Backward : ChatHistoryDirection::Forward);
}

// Locks the screen for the length of a load. The three changes are undone in OnHistoryUpdated, and
// they come before UpdateHistory so that an answer raised inside that call is not overwritten by
// them.
void ClanChatScreen::RefreshHistory(ChatHistoryDirection direction) {
    Chat* chat = GetChat();
    if (!chat) {
        return;
    }
    SetInteractable(false);
    SetLoading(true);
    if (ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr) {
        list->SetDragEnabled(false);
    }
    chat->UpdateHistory(direction);
}

// Puts a live message at the end of the list, unless it is a request that FilterMessages would
// leave out as well, so a later rebuild shows the same.
void ClanChatScreen::OnMessageReceived(const std::shared_ptr<ChatMessage>& message) {
    Chat* chat = GetChat();
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    if (!chat || !list) {
        return;
    }
    if (const auto* request = dynamic_cast<const ResourceRequestChatMessage*>(message.get());
        request && !chat->ShouldShowResourceRequest(*request, false)) {
        return;
    }
    // A join line waits for the clanmates, so that the newcomer has a name.
    if (message->Code() == 3 || message->Code() == 4) {
        if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
            // The callback shares ownership of the message, so it survives the wait. Messages that
            // arrive in the meantime are listed first, as ShowMessage adds to the end. When the
            // load fails no line is added here.
            manager->LoadClanmates(
                [weak = Alive(), this, message](std::shared_ptr<ClansManager::Users>,
                                                std::optional<std::string>, bool success) {
                    if (!weak.expired() && success) {
                        ShowMessage(message);
                    }
                },
                true);
        }
        return;
    }
    // A message with this id may already be listed. Taking it out first leaves one row for the id,
    // and the newer copy stands at the end.
    list->RemoveMessage(message->MessageId());
    ShowMessage(message);
}

// Runs while the message is still known, so its id can be looked up in the list. A request that
// was filtered out has no index and is passed over.
void ClanChatScreen::OnBeforeMessageRemoved(const std::shared_ptr<ChatMessage>& message) {
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    if (!list) {
        return;
    }
    // A row out of sight stays until the next rebuild.
    const int index = list->IndexOf(message->MessageId());
    // No holder means that the row is out of sight.
    if (index >= 0 && list->HolderOfItem(index) != nullptr) {
        list->RemoveMessageAt(index);
    }
}

void ClanChatScreen::ShowMessage(const std::shared_ptr<ChatMessage>& message) {
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    if (!list) {
        return;
    }
    list->AddMessageToEnd(message);
    // The new row may have changed where the local messages stand, so their stored places are
    // brought up to date.
    RecalculateLocalMessagesIndexes();
}

// Stores for each local message the index it has in the list now, which FilterMessages uses to put
// it back at the next rebuild. One that is not listed gets -1 and goes to the front there.
void ClanChatScreen::RecalculateLocalMessagesIndexes() {
    Chat* chat = GetChat();
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    if (!chat || !list) {
        return;
    }
    for (const TempUserMessageInfo& local : chat->GetLocalMessages()) {
        chat->AddLocalMessage(local.chatMessage, list->IndexOf(local.chatMessage->MessageId()));
    }
}

// Lists a message whose sending failed. Both callbacks of SendUserMessage can lead here, and the
// check of the id keeps a second call from adding a second row.
void ClanChatScreen::TryShowMessage(const std::shared_ptr<TextChatMessage>& message) {
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    if (!list || list->IndexOf(message->MessageId()) >= 0) {
        return;
    }
    ShowMessage(message);
}

// Sends a text as a local message that the list does not show yet. On success the server's copy
// arrives through OnMessageReceived; on failure TryShowMessage lists the local one, so the player
// can resend or delete it.
void ClanChatScreen::SendUserMessage(const std::string& text) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    Chat* chat = manager ? manager->GetChat() : nullptr;
    const ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr;
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    // A blank text or a lost connection keeps what the player typed.
    if (IsBlankOfChatScreen(text) || !chat || !list || !connection || !connection->Connected()) {
        return;
    }
    if (_antiSpam) {
        _antiSpam->BlockInput();
    }
    // Every send counts, whichever way its message reaches the list.
    ++_totalMessagesSent;
    const std::shared_ptr<TextChatMessage> message = TextChatMessage::CreateLocal(
        TextMessageContent::FromPlayer(text), manager->MyUserId(), manager->MyselfClanUser());
    // The index is where the last row stands now: 4 for five rows, -1 for an empty list.
    // ShowMessage stores the true place once the message is listed.
    chat->PushMessage(
        message, list->ItemsCount() - 1,
        [weak = Alive(), this, message](const ::Nakama::ChannelMessageAck* ack) {
            if (ack) {
                // The server's copy comes back as a live message with this id.
                message->BindToServerData(*ack);
                return;
            }
            // A null ack is a failed send and ends like the error callback below.
            if (!weak.expired()) {
                TryShowMessage(message);
            }
        },
        [weak = Alive(), this, message] {
            if (!weak.expired()) {
                TryShowMessage(message);
            }
        });
    // The field is cleared last, because `text` may refer to the field's own string and the
    // message has taken its copy by now.
    if (_sendMessage) {
        _sendMessage->SetText({});
    }
}

// Forgets a failed message in the chat and in the list. The chat must drop it too, or the next
// rebuild would put it back.
void ClanChatScreen::OnDeleteLocalMessage(ChatMessageRow& row) {
    Chat* chat = GetChat();
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    // A copy of the pointer, not a reference to the row's: removing the message from the list can
    // unbind the row while the id is still needed.
    const std::shared_ptr<ChatMessage> message = row.Message();
    if (!chat || !list || !std::dynamic_pointer_cast<TextChatMessage>(message)) {
        return;
    }
    chat->TryRemoveLocalMessage(message->MessageId());
    list->RemoveMessage(message->MessageId());
    // The total counts each send, so a deleted message is taken off again before Close reports it.
    --_totalMessagesSent;
}

// Sends the text of a failed message as a new message with an id of its own, after the old one was
// taken out.
void ClanChatScreen::OnResendLocalMessage(ChatMessageRow& row) {
    Chat* chat = GetChat();
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    const auto message = std::dynamic_pointer_cast<TextChatMessage>(row.Message());
    if (!chat || !list || !message) {
        return;
    }
    const TempUserMessageInfo* local = chat->GetLocalMessageInfo(message->MessageId());
    if (!local) {
        return;
    }
    // The text is copied because `local` points into the chat's own store, which the next line
    // changes.
    const std::string text = local->chatMessage->ContentObject().Message;
    chat->TryRemoveLocalMessage(message->MessageId());
    list->RemoveMessage(message->MessageId());
    // SendUserMessage counts the text again, so one text that failed and was sent anew goes 1, 0,
    // 1 and is reported once.
    --_totalMessagesSent;
    SendUserMessage(text);
}

// The shade over this button is only what the player sees of a shut footer; the press itself is
// refused here.
void ClanChatScreen::ShowClanScreen() {
    if (!_footLockers.empty()) {
        return;
    }
    if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
        manager->TryOpenClansScreen(false, nullptr);
    }
}

void ClanChatScreen::SetRequestButtonPending(bool pending) {
    if (_btnResourceRequest) {
        _btnResourceRequest->SetPendingState(pending);
    }
}

// The request's state decides what a press does, in this order. Without a request, or with a
// closed one off cooldown, the popup for a new one opens. On cooldown the list goes to the
// request's message. An open request with 0 gathered is closed and the popup follows; with 7
// gathered it is closed and the 7 are collected.
void ClanChatScreen::OnRequestResourceButtonClicked() {
    Chat* chat = GetChat();
    if (!chat || !_footLockers.empty()) {
        return;
    }
    const ResourceRequestData* request = chat->ActiveResourceRequest();
    if (!request || (request->IsClosed() && !chat->IsRequestOnCooldown())) {
        // The button waits from before the popup opens. It is freed by an empty choice, a refused
        // request or a change of the active request.
        SetRequestButtonPending(true);
        OpenNewRequestPopup();
        return;
    }
    if (chat->IsRequestOnCooldown()) {
        ScrollToRequestMessage();
        return;
    }
    SetRequestButtonPending(true);
    if (request->Amount() < 1) {
        // Nothing gathered: the open request goes quietly and a new one is asked.
        chat->CloseMyResourceRequest(
            [weak = Alive(), this](const ResourceRequestData*) {
                // The popup waits for the close to be answered, so the old request is dealt with
                // before a new one can be sent.
                if (!weak.expired()) {
                    OpenNewRequestPopup();
                }
            },
            true);
        return;
    }
    // The chat adds what was gathered to the player's storage once, and raises the change that
    // frees the button.
    chat->CloseMyResourceRequest(nullptr, false);
}

void ClanChatScreen::OpenNewRequestPopup() {
    ResourceRequestScreen::Show([weak = Alive(), this](const ResourceRequestOutput& output) {
        if (!weak.expired()) {
            SendResourceRequest(output);
        }
    });
}

void ClanChatScreen::SendResourceRequest(const ResourceRequestOutput& output) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    Chat* chat = manager ? manager->GetChat() : nullptr;
    const ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr;
    // Disconnected, the connection's footer locker keeps the button pending.
    if (!chat || !connection || !connection->Connected()) {
        return;
    }
    // An output without a resource or an amount sends nothing. The button was set pending before
    // the popup opened, so it has to be freed here.
    if (output.Type == ResourceType::None || output.Amount < 1) {
        SetRequestButtonPending(false);
        return;
    }
    // Only the resource type is sent; the amount chosen goes into the analytics alone.
    chat->PushResourceRequest(output.Type, [weak = Alive(), this,
                                            output](const ResourceRequestData* data) {
        if (data) {
            // The manager is looked up anew, since the answer may come much later. A sent request
            // is tracked even when the screen has gone, as this needs nothing of the screen.
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            if (ClansAnalytics* analytics = manager ? manager->Analytics() : nullptr) {
                analytics->TrackResourceRequestSent(data->MessageId(), output.Type, output.Amount);
            }
        } else if (!weak.expired()) {
            // A refused request frees the button.
            SetRequestButtonPending(false);
        }
    });
}

void ClanChatScreen::RefreshRows() {
    if (ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr) {
        list->Rebind();
    }
}

// Whichever resource changed, the rows in sight are bound again and work out their help buttons
// from the storage.
void ClanChatScreen::OnPlayerResourceUpdated(ResourceType, int, int, const std::string&) {
    RefreshRows();
}

// Opens the help popup for a clanmate's request. The busy mark stops a second press and is kept on
// the message, not on the row, because rows are reused for other messages while the popup is open.
void ClanChatScreen::OnHelpClicked(ChatMessageRow& row) {
    const auto request = std::dynamic_pointer_cast<ResourceRequestChatMessage>(row.Message());
    if (!request || request->IsBusy()) {
        return;
    }
    request->SetBusy(true);
    RefreshRows();
    ResourceRequestResponseScreen::Show(ResourceRequestResponseInput{
        request, [weak = Alive(), this, request](const HelpAttemptResult& result) {
            // The mark is cleared before the screen is tested: the message can outlive the screen
            // and would otherwise stay busy for good.
            request->SetBusy(false);
            const ResourceRequestMessageContent& content = request->ContentObject();
            // The last argument is what the request still lacks: 20 wanted and 5 collected leave
            // 15.
            const HelpAttemptAction action = HelpAttemptActionOf(
                result.IsResourceSent, result.IsGemsSpent, result.AmountAvailable,
                content.TargetResourceCount() - content.CollectedResourceCount());
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            if (ClansAnalytics* analytics = manager ? manager->Analytics() : nullptr) {
                analytics->TrackResourceRequestHelpAttempt(action, *request, result.AmountAvailable,
                                                           result.AmountSent);
            }
            if (!weak.expired()) {
                RefreshRows();
            }
        }});
}

// Collects what was given to the player's own request. It makes sure that the row's request is the
// active one, closes it, writes the final amount into the message and frees the row and the
// footer's button on each way out.
void ClanChatScreen::OnTakeClicked(ChatMessageRow& row) {
    const auto request = std::dynamic_pointer_cast<ResourceRequestChatMessage>(row.Message());
    Chat* chat = GetChat();
    if (!request || !chat || request->IsBusy()) {
        return;
    }
    request->SetBusy(true);
    // The footer's button can close the same request, so it is pending for as long as the take
    // runs.
    SetRequestButtonPending(true);
    RefreshRows();
    // Shared by the failed and the finished ways. The message is freed in either case, the button
    // and the rows only while the screen is there.
    const auto free = [weak = Alive(), this, request] {
        request->SetBusy(false);
        if (!weak.expired()) {
            SetRequestButtonPending(false);
            RefreshRows();
        }
    };
    // Takes either the active request at hand or a loaded one. No data, a request with another id
    // or a chat that is gone ends the take with nothing closed.
    const auto collect = [weak = Alive(), request, free](const ResourceRequestData* data) {
        const Engine::Ref<ClansManager> manager = ClansManager::Instance();
        Chat* chat = manager ? manager->GetChat() : nullptr;
        if (!data || data->MessageId() != request->MessageId() || !chat) {
            free();
            return;
        }
        // The chat takes what was gathered into the storage once per request.
        chat->CloseMyResourceRequest(
            [request, free](const ResourceRequestData* closed) {
                // The message is closed whatever the answer holds; only the final count needs the
                // closed request's data.
                request->SetClosed();
                if (closed) {
                    request->UpdateCollectedResourceCount(closed->Amount(), true);
                }
                free();
            },
            false);
    };
    // When the active request at hand is already this one it is used directly. Otherwise the chat
    // loads it, and `collect` compares the ids again.
    const ResourceRequestData* active = chat->ActiveResourceRequest();
    if (active && active->MessageId() == request->MessageId()) {
        collect(active);
    } else {
        chat->LoadMyResourceRequest(collect);
    }
}

void ClanChatScreen::ScrollToRequestMessage() {
    Chat* chat = GetChat();
    ClanChatList* list = _chatAdapter ? _chatAdapter->List() : nullptr;
    if (!chat || !list || !chat->ActiveRequestMessage()) {
        return;
    }
    // An offset of 0 is the viewport's top and 1 its bottom, so 0.5 aims the request's row at the
    // middle.
    list->SmoothScrollTo(chat->ActiveRequestMessage()->MessageId(), kScrollToRequestSeconds, 0.5f);
}

// After an error the messages newer than those at hand are asked for again, with the cooldown
// measured on the manager's clock. Without a manager there is no clock and no chat, so nothing is
// tried.
void ClanChatScreen::RetryAfterError() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager) {
        return;
    }
    _retryActionWithCooldown.Retry([this] { RefreshHistory(ChatHistoryDirection::Forward); },
                                   SecondsOfChatScreen(manager->UtcNow()));
}

void ClanChatScreen::SetLoading(bool loading) {
    _loading = loading;
    SetShownOfChatScreen(_loadingCircle, loading);
}

// While the screen is closing, or a refresh has made it take no input, the press is suppressed and
// does not close the screen.
void ClanChatScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Gets past the first check once: the screen has to be active and BeginClosing has to agree, so a
// second press on the shade or the close button does not report the chat closed twice. The total
// reported is net of deleted messages.
void ClanChatScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    UIScreen::Close(result);
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (ClansAnalytics* analytics = manager ? manager->Analytics() : nullptr) {
        analytics->TrackChatClosed(_totalMessagesSent);
    }
}

RUNTIME_RECORD_CONVERSIONS(ClanChatScreen)
ENGINE_COMPONENT_TYPE(ClanChatScreen)

}  // namespace Game::Clans
