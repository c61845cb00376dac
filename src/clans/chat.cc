/*
 * Keeps one clan's chat: the joined channel and its socket, the merged message history, the
 * player's own messages still on their way, and the count of users online. Joining subscribes to
 * the socket, whose messages pass through the message handler into the history and out as events.
 * History pages come from the data provider and are merged by message id, with a cursor that leads
 * to older pages. Answers may arrive after the chat is gone, so the callbacks hold a liveness
 * token and check it before touching any state. Sends are timed by Tick, which the owner must
 * call.
 */
#include "clans/chat.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

#include "backend/client/i_chat_socket.h"
#include "clans/chat_clan_state.h"
#include "clans/clan.h"
#include "clans/server_message_handler.h"
#include "platform/runtime/console.h"

namespace Game::Clans {

namespace {

// Readable instants first, in time order; the rest after them by their texts.
auto SortKeyOfChat(const ChatMessage& message) {
    const std::optional<Runtime::DateTime> time = ParseChannelTime(message.CreateTime());
    // False sorts before true, so a message with a readable time comes before any without one,
    // whatever its ticks. Unreadable times all have 0 ticks and are ordered by text alone.
    return std::tuple(!time.has_value(), time ? time->Ticks() : 0, message.CreateTime());
}

}  // namespace

Chat::Chat(ChatClanState& clan)
    : _clan(clan)
    , _handler(std::make_unique<ServerMessageHandler>(clan, *this)) {}

Chat::~Chat() {
    Dispose();
}

void Chat::Init(std::shared_ptr<IClansDataProvider> dataProvider) {
    _dataProvider = std::move(dataProvider);
    UpdateResourceRequestsConfig();
}

void Chat::Dispose() {
    // The leave is asked first, while the channel, socket and provider it needs are still held;
    // the local state then goes without waiting for the answer. A second call, such as the
    // destructor's, finds no channel and asks nothing.
    LeaveChat({});
    DisposeSocket();
    _channel.reset();
    _dataProvider.reset();
}

bool Chat::ValidateResultSuccessful(const Status& status) {
    if (status.IsSuccess()) {
        return true;
    }
    // The failure is announced here, so callers only have to branch on the result.
    NakamaErrorHandled.Raise(status);
    return false;
}

void Chat::JoinChat(std::function<void(bool)> onOperationCompleted) {
    if (!_dataProvider) {
        if (onOperationCompleted) {
            onOperationCompleted(false);
        }
        return;
    }
    const std::shared_ptr<Clan> clan = _clan.GetClan();
    // The count of joins taken is captured when the request goes out. If two joins are asked at
    // count 0, the first answer raises it to 1; the second sees 1 instead of 0 and knows that the
    // held channel was taken in the meantime.
    _dataProvider->JoinChat(
        clan ? clan->Id() : std::string(),
        [this, alive = Alive(), takenBefore = _joinsTaken, done = std::move(onOperationCompleted)](
            const Status& status, std::shared_ptr<ChatJoin> joined) {
            if (alive.expired()) {
                return;
            }
            // A successful status is not enough: without a socket in the answer the join counts as
            // failed and the state held so far stays untouched.
            const bool outcome = ValidateResultSuccessful(status) && joined && joined->second;
            if (outcome) {
                // The connection counts each join of a channel until its leave: a channel taken
                // by an attempt that answered while this one was on its way is given back, so
                // that the chat holds one join and its one leave ends the channel on the server.
                if (_channel && _joinsTaken != takenBefore && _dataProvider) {
                    _dataProvider->LeaveChat(_channel->id, {});
                }
                ++_joinsTaken;
                // One socket at a time: a join that hands out another one drops the first.
                if (_socket != joined->second) {
                    DisposeSocket();
                }
                // Needed even when the socket is the same as before, since a rejoin would
                // otherwise subscribe a second time and handle each message twice.
                _socketSubscriptions.clear();
                _channel = joined->first;
                _socket = joined->second;
                UpdateOnlineUsersCounter();
                _socketSubscriptions.push_back(_socket->ReceivedMessage().Subscribe(
                    [this](::Nakama::ApiChannelMessage message) {
                        OnSocketMessageReceived(message);
                    }));
                _socketSubscriptions.push_back(_socket->ReceivedPresence().Subscribe(
                    [this](::Nakama::ChannelPresenceEvent event) { OnReceivedPresence(event); }));
                _socketSubscriptions.push_back(
                    _socket->ReceivedError().Subscribe([this](::Nakama::SocketError error) {
                        LocalErrorHandled.Raise(error.message);
                    }));
            }
            // Called last, so that on success the callback finds the channel, socket and
            // subscriptions in place.
            if (done) {
                done(outcome);
            }
        });
}

void Chat::LeaveChat(std::function<void()> onOperationCompleted) {
    // With nothing joined the chat already counts as left, and the callback runs at once.
    if (!_channel || !_socket) {
        if (onOperationCompleted) {
            onOperationCompleted();
        }
        return;
    }
    if (!_dataProvider) {
        return;
    }
    _dataProvider->LeaveChat(
        _channel->id,
        [this, alive = Alive(), done = std::move(onOperationCompleted)](const Status& status) {
            if (alive.expired()) {
                return;
            }
            // On success the callback runs after the socket is dropped but before the channel is.
            // On failure both stay held, and the callback runs all the same without being told the
            // outcome.
            if (ValidateResultSuccessful(status)) {
                DisposeSocket();
                if (done) {
                    done();
                }
                _channel.reset();
                return;
            }
            if (done) {
                done();
            }
        });
}

void Chat::DisposeSocket() {
    // The subscriptions belong to the socket's events, so they end before the chat lets go of the
    // socket.
    _socketSubscriptions.clear();
    _socket.reset();
}

bool Chat::CanAskForHistory() {
    if (_isConnected && _dataProvider && _channel) {
        return true;
    }
    // A refused request still raises an update with None, so a listener waiting for the load gets
    // an answer.
    HistoryUpdated.Raise(ChatHistoryAction::None);
    return false;
}

Answer<std::shared_ptr<::Nakama::ApiChannelMessageList>>
Chat::PageAnswer(std::function<void(const ::Nakama::ApiChannelMessageList&)> merge) {
    // Wraps what each history request does with its page: a late answer is ignored, a failed or
    // missing page ends in an update with None, and only a real page reaches merge.
    return [this, alive = Alive(), merge = std::move(merge)](
               const Status& status, std::shared_ptr<::Nakama::ApiChannelMessageList> page) {
        if (alive.expired()) {
            return;
        }
        if (!ValidateResultSuccessful(status) || !page) {
            HistoryUpdated.Raise(ChatHistoryAction::None);
            return;
        }
        merge(*page);
    };
}

void Chat::LoadNewestMessages(bool keepPlace) {
    if (!CanAskForHistory()) {
        return;
    }
    _dataProvider->GetChatHistory(
        _channel->id, PageAnswer([this, keepPlace](const ::Nakama::ApiChannelMessageList& page) {
            // A page handled before the handler is initialized is remembered here, and
            // OnClanmatesChanged asks for it again later. An empty page has nothing to handle
            // again.
            _newestAwaitsClanmates = !page.messages.empty() && !_handler->IsInitialized();
            const int added = AddNewMessagesToHistory(page, keepPlace);
            // A later newest load never moves a cursor already known.
            if (!_backwardCursor) {
                // An empty cursor text means that no older page follows and is stored as no
                // cursor.
                _backwardCursor =
                    page.nextCursor.empty() ? std::nullopt : std::optional(page.nextCursor);
            }
            if (_activeRequest) {
                RefreshActiveRequestMessage();
            }
            if (added == 0) {
                HistoryUpdated.Raise(ChatHistoryAction::None);
            } else {
                ForwardHistoryUpdated.Raise(keepPlace ? ChatHistoryAction::NewestKeepPlace
                                                      : ChatHistoryAction::Newest,
                                            added);
            }
            // Raised even when nothing was added, as long as some message is held, with the id of
            // the last one.
            if (!_history.empty()) {
                NewestMessagesLoaded.Raise(added, _history.back()->MessageId());
            }
        }),
        false, std::nullopt);
}

void Chat::LoadMessageHistory() {
    if (!CanAskForHistory()) {
        return;
    }
    _dataProvider->GetChatHistory(_channel->id,
                                  PageAnswer([this](const ::Nakama::ApiChannelMessageList& page) {
                                      AddNewMessagesToHistory(page, false);
                                      // Unlike the newest load, this one replaces the cursor each
                                      // time, so every page leads to the next older one. With no
                                      // cursor yet the request starts without a position.
                                      _backwardCursor = page.nextCursor.empty()
                                                            ? std::nullopt
                                                            : std::optional(page.nextCursor);
                                      RefreshActiveRequestMessage();
                                      HistoryUpdated.Raise(ChatHistoryAction::Backward);
                                  }),
                                  false, _backwardCursor);
}

void Chat::UpdateHistory(ChatHistoryDirection direction) {
    if (!_isConnected) {
        HistoryUpdated.Raise(ChatHistoryAction::None);
        return;
    }
    if (direction == ChatHistoryDirection::Forward) {
        // A forward update asks for the newest page again; messages already held are skipped in
        // the merge by their ids. A backward one goes on only while the history is not loaded yet
        // or a cursor is known, as a loaded history without a cursor has no older page.
        LoadNewestMessages(false);
    } else if (!IsHistoryLoaded() || _backwardCursor) {
        LoadMessageHistory();
    } else {
        HistoryUpdated.Raise(ChatHistoryAction::None);
    }
}

void Chat::ClearHistory() {
    // The cursor marks a place in the dropped history, so it must go together with the messages.
    _backwardCursor.reset();
    _history.clear();
    _historyValidForClan = false;
}

void Chat::RemoveMessage(const ChatMessage& message) {
    // Compares addresses, not ids: just the very object passed in is removed.
    std::erase_if(_history, [&](const auto& held) { return held.get() == &message; });
}

int Chat::AddNewMessagesToHistory(const ::Nakama::ApiChannelMessageList& page,
                                  bool notifyClanmatesUpdate) {
    std::vector<std::shared_ptr<ChatMessage>> added;
    for (const ::Nakama::ApiChannelMessage& message : page.messages) {
        // Pages can overlap with what is held or came through the socket. With A and B held, a
        // page of B and C adds C alone and the result is 1.
        const bool known = std::ranges::any_of(
            _history, [&](const auto& held) { return held->MessageId() == message.messageId; });
        if (known) {
            continue;
        }
        if (auto handled = _handler->HandleMessage(message, notifyClanmatesUpdate, false)) {
            added.push_back(std::move(handled));
        }
    }
    // Goes over the whole page, known messages included, so that a request already held still
    // takes the amount the page reports.
    TryUpdateResourceRequests(page);
    if (!added.empty()) {
        _history.insert(_history.end(), added.begin(), added.end());
        // New messages may be older than the held ones, so the whole history is sorted again;
        // entries with equal keys keep their order.
        std::ranges::stable_sort(_history, [](const auto& a, const auto& b) {
            return SortKeyOfChat(*a) < SortKeyOfChat(*b);
        });
    }
    // Set for an empty page too: a chat without messages still counts as loaded.
    _historyValidForClan = true;
    return static_cast<int>(added.size());
}

void Chat::TryUpdateResourceRequests(const ::Nakama::ApiChannelMessageList& page) {
    for (const ::Nakama::ApiChannelMessage& message : page.messages) {
        if (auto request = TryToGetRequestMessage(message.messageId)) {
            request->UpdateCollectedResourceCount(
                ServerMessageHandler::TryParseResourceAmountFromRequest(message), false);
        }
    }
}

void Chat::PushMessage(const std::shared_ptr<TextChatMessage>& message, int index, Ack callback,
                       std::function<void()> messageTakeTooLong) {
    // The message is listed locally before anything can fail, so a failed send still has its
    // entry.
    AddLocalMessage(message, index);
    if (!_socket) {
        LocalErrorHandled.Raise("chat_not_connected_key");
        message->Status = ChatMessageProgressType::Failure;
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    // The timer entry is made before the send, so an acknowledgement that arrives within the call
    // finds it and can remove it.
    _pendingSends.push_back({message, kSendTimeoutSeconds, std::move(messageTakeTooLong)});
    try {
        if (!_channel) {
            // Thrown to reach the handler below, so a missing channel ends like any other send
            // that cannot start.
            throw Runtime::Exception("No channel is joined.");
        }
        _socket->SendMessage(
            *_channel, message->ContentObject().ToJson(),
            [this, alive = Alive(), message, callback](const ::Nakama::ChannelMessageAck& ack) {
                // Only the timer belongs to the chat and needs it alive; the caller's callback
                // runs in either case.
                if (!alive.expired()) {
                    StopSendTimer(*message);
                }
                if (callback) {
                    callback(&ack);
                }
            });
    } catch (const std::exception& error) {
        // A send that cannot start fails at once rather than after the timeout.
        Runtime::Console::LogError(error.what());
        StopSendTimer(*message);
        message->Status = ChatMessageProgressType::Failure;
        LocalErrorHandled.Raise("cant_send_chat_message_key");
        if (callback) {
            callback(nullptr);
        }
    }
}

void Chat::StopSendTimer(const ChatMessage& message) {
    std::erase_if(_pendingSends,
                  [&](const PendingSend& pending) { return pending.message.get() == &message; });
}

void Chat::Tick(float unscaledDeltaSeconds) {
    // Expired sends are first moved out of the list and reported afterwards, because a callback
    // may push another message and change the list during the walk. An entry with 0.1 seconds left
    // is due after a step of 0.1, since 0 counts as expired.
    std::vector<PendingSend> due;
    for (auto pending = _pendingSends.begin(); pending != _pendingSends.end();) {
        pending->remaining -= unscaledDeltaSeconds;
        if (pending->remaining <= 0) {
            due.push_back(std::move(*pending));
            pending = _pendingSends.erase(pending);
        } else {
            ++pending;
        }
    }
    for (PendingSend& pending : due) {
        pending.message->Status = ChatMessageProgressType::Failure;
        if (pending.takeTooLong) {
            pending.takeTooLong();
        }
    }
}

void Chat::AddLocalMessage(const std::shared_ptr<TextChatMessage>& message, int index) {
    // A message pushed again under the same id keeps its first entry and index.
    if (!GetLocalMessageInfo(message->MessageId())) {
        _localMessages.push_back({index, message});
    }
}

void Chat::TryRemoveLocalMessage(const std::string& id) {
    const auto found = std::ranges::find_if(_localMessages, [&](const TempUserMessageInfo& info) {
        return info.chatMessage->MessageId() == id;
    });
    if (found != _localMessages.end()) {
        _localMessages.erase(found);
    }
}

const TempUserMessageInfo* Chat::GetLocalMessageInfo(const std::string& id) const {
    const auto found = std::ranges::find_if(_localMessages, [&](const TempUserMessageInfo& info) {
        return info.chatMessage->MessageId() == id;
    });
    // The pointer leads into _localMessages and must not be kept across a change of that list.
    return found != _localMessages.end() ? &*found : nullptr;
}

void Chat::SetOnlineCount(int count) {
    _onlineCount = count;
    OnlineChanged.Raise(count);
}

void Chat::UpdateOnlineUsersCounter() {
    if (!_channel) {
        return;
    }
    // The channel's own session is the player, counted once.
    const auto others = std::ranges::count_if(_channel->presences, [&](const auto& presence) {
        // A presence without a session id cannot be recognized as the player and counts as another
        // user. With the player and two others listed the result is 2 + 1 = 3, and it is the same
        // when the list leaves the player out.
        return presence.sessionId.empty() || presence.sessionId != _channel->self.sessionId;
    });
    SetOnlineCount(static_cast<int>(others) + 1);
}

void Chat::OnReceivedPresence(const ::Nakama::ChannelPresenceEvent& event) {
    const auto others = [&](const std::vector<::Nakama::UserPresence>& presences) {
        return static_cast<int>(std::ranges::count_if(presences, [&](const auto& presence) {
            // The player is already in the count, so the own session's joins and leaves are passed
            // over.
            return !_channel || presence.sessionId.empty()
                   || presence.sessionId != _channel->self.sessionId;
        }));
    };
    const long long count =
        static_cast<long long>(_onlineCount) + others(event.joins) - others(event.leaves);
    // Leaves can outnumber the known users: a count of 1 with two leaves gives -1, which becomes 1
    // while a channel is held and 0 otherwise. The sum is made in 64 bits and capped, so the
    // conversion to int cannot overflow.
    SetOnlineCount(static_cast<int>(std::clamp<long long>(count, _channel ? 1 : 0, 1 << 30)));
}

void Chat::OnSocketMessageReceived(const ::Nakama::ApiChannelMessage& message) {
    std::shared_ptr<ChatMessage> handled = _handler->HandleMessage(message, true, true);
    if (!handled) {
        return;
    }
    // The local copy goes before the event is raised, so a listener does not find the same message
    // in both lists.
    TryRemoveLocalMessage(handled->MessageId());
    // Without a clan the message is still announced but not kept.
    if (_clan.GetClan()) {
        _history.push_back(handled);
    }
    MessageReceived.Raise(handled);
}

void Chat::OnClanmatesChanged() {
    if (_newestAwaitsClanmates && _handler->IsInitialized()) {
        // Cleared before the load, so that its answer can set the flag again and further changes
        // of clanmates do not repeat the request.
        _newestAwaitsClanmates = false;
        LoadNewestMessages(false);
    }
}

void Chat::OnClanChanged(const std::shared_ptr<Clan>&, const std::shared_ptr<Clan>& newClan) {
    if (!newClan) {
        ClearHistory();
    }
    // Unconfirmed messages are dropped at every clan change, while the history is cleared here
    // only when no clan follows.
    _localMessages.clear();
}

}  // namespace Game::Clans
