#pragma once

// The clan chat room: it joins the game server's group channel of the player's clan over the
// realtime socket, keeps the clan's messages in memory (oldest first, sorted by their instants
// after every page), pages older history in, sends the player's texts and follows which of them
// the server has not confirmed, counts who is online and reports it all through events. It does
// not decide when to connect: the chat connection joins and leaves it. The player's own resource
// request, its message and the request configuration live here too (chat_resource_requests.cc).
// Everything runs on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/chat_connection_listener.h"
#include "clans/chat_message.h"
#include "clans/i_clans_data_provider.h"
#include "platform/runtime/event.h"

namespace Quillbay::Services {
struct ResourceRequestConfig;
struct ResourceRequestData;
}  // namespace Quillbay::Services

namespace Game::Clans {

class ChatClanState;
class ServerMessageHandler;

enum class ChatHistoryAction : std::int32_t {
    None = 0,
    NewestKeepPlace = 1,
    Newest = 2,
    Backward = 3
};

enum class ChatHistoryDirection : std::int32_t {
    Forward = 0,
    Backward = 1
};

struct TempUserMessageInfo {
    int index = 0;
    std::shared_ptr<TextChatMessage> chatMessage;
};

// The player's own request as the server gave it, with the amount and the closed flag the chat
// may correct without a reload.
class ResourceRequestData {
public:
    explicit ResourceRequestData(const Quillbay::Services::ResourceRequestData& data);

    const std::string& MessageId() const { return _messageId; }

    const std::string& ChannelId() const { return _channelId; }

    const std::string& ResourceId() const { return _resourceId; }

    int Amount() const { return _amountOverride.value_or(_amount); }

    void SetAmount(int amount) { _amountOverride = amount; }

    int RequestedAmount() const { return _requestedAmount; }

    bool IsClosed() const { return _closedOverride.value_or(_isClosed); }

    void SetClosed(bool closed) { _closedOverride = closed; }

    const std::optional<Runtime::DateTime>& NextRequestTime() const { return _nextRequestTime; }

private:
    std::string _messageId;
    std::string _channelId;
    std::string _resourceId;
    int _amount = 0;
    int _requestedAmount = 0;
    bool _isClosed = false;
    std::optional<int> _amountOverride;
    std::optional<bool> _closedOverride;
    std::optional<Runtime::DateTime> _nextRequestTime;
};

class Chat final : public IChatConnectionListener {
public:
    static constexpr float kSendTimeoutSeconds = 5;
    // The placement of every storage change a resource request causes: what the player collects
    // and what a help gives.
    static constexpr const char* kPlacement = "clanmate_help";

    using Ack = std::function<void(const ::Nakama::ChannelMessageAck*)>;
    using RequestCallback = std::function<void(const ResourceRequestData*)>;

    explicit Chat(ChatClanState& clan);
    ~Chat() override;
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;

    Runtime::Event<int> OnlineChanged;
    Runtime::Event<const std::shared_ptr<ChatMessage>&> MessageReceived;
    Runtime::Event<const std::shared_ptr<ChatMessage>&> BeforeMessageRemoved;
    Runtime::Event<int, const std::string&> NewestMessagesLoaded;
    Runtime::Event<ChatHistoryAction> HistoryUpdated;
    Runtime::Event<ChatHistoryAction, int> ForwardHistoryUpdated;
    Runtime::Event<const ResourceRequestData*> ActiveResourceRequestChanged;
    Runtime::Event<const Status&> NakamaErrorHandled;
    Runtime::Event<const std::string&> LocalErrorHandled;

    // Stores the provider and loads the request configuration.
    void Init(std::shared_ptr<IClansDataProvider> dataProvider);
    // Leaves the channel without waiting, drops the socket and the provider.
    void Dispose();

    const std::shared_ptr<IClansDataProvider>& DataProvider() const { return _dataProvider; }

    void OnConnectionStatusUpdated(bool isConnected) override { _isConnected = isConnected; }

    bool IsConnected() const { return _isConnected; }

    const std::shared_ptr<Loomwork::Nakama::IChatSocket>& Socket() const { return _socket; }

    const std::optional<::Nakama::Channel>& Channel() const { return _channel; }

    int OnlineCount() const { return _onlineCount; }

    void JoinChat(std::function<void(bool)> onOperationCompleted);
    void LeaveChat(std::function<void()> onOperationCompleted);
    void LoadNewestMessages(bool keepPlace);

    void UpdateHistory(ChatHistoryDirection direction);
    void LoadMessageHistory();
    void ClearHistory();
    // Without an event.
    void RemoveMessage(const ChatMessage& message);
    // Merges a page: new ids only, sorted by their instants; answers how many were new.
    int AddNewMessagesToHistory(const ::Nakama::ApiChannelMessageList& page,
                                bool notifyClanmatesUpdate);

    const std::vector<std::shared_ptr<ChatMessage>>& MessagesHistory() const { return _history; }

    bool IsHistoryLoaded() const { return !_history.empty() && _historyValidForClan; }

    const std::optional<std::string>& BackwardCursor() const { return _backwardCursor; }

    // Sends the player's text; `callback` gets the server's acknowledgement, or null when the
    // send failed. Without an acknowledgement in kSendTimeoutSeconds of unscaled time the message
    // fails and `messageTakeTooLong` runs.
    void PushMessage(const std::shared_ptr<TextChatMessage>& message, int index, Ack callback,
                     std::function<void()> messageTakeTooLong);
    // Runs the send timers.
    void Tick(float unscaledDeltaSeconds);

    void AddLocalMessage(const std::shared_ptr<TextChatMessage>& message, int index);
    void TryRemoveLocalMessage(const std::string& id);
    const TempUserMessageInfo* GetLocalMessageInfo(const std::string& id) const;

    const std::vector<TempUserMessageInfo>& GetLocalMessages() const { return _localMessages; }

    // The channel's presences and the player.
    void UpdateOnlineUsersCounter();

    void OnSocketMessageReceived(const ::Nakama::ApiChannelMessage& message);
    void OnReceivedPresence(const ::Nakama::ChannelPresenceEvent& event);
    void OnClanChanged(const std::shared_ptr<Clan>& oldClan, const std::shared_ptr<Clan>& newClan);
    // A newest page that came while the clanmates were unknown showed nothing: it is asked for
    // again once they are known.
    void OnClanmatesChanged();

    // Resource requests.
    void UpdateResourceRequestsConfig();

    bool IsResourceRequestConfigLoaded() const { return _requestConfig != nullptr; }

    const Quillbay::Services::ResourceRequestConfig* ResourceRequestConfig() const {
        return _requestConfig.get();
    }

    const ResourceRequestData* ActiveResourceRequest() const { return _activeRequest.get(); }

    const std::shared_ptr<ResourceRequestChatMessage>& ActiveRequestMessage() const {
        return _activeRequestMessage;
    }

    // A request exists, has a next-request time and that time is still to come.
    bool IsRequestOnCooldown() const;
    void PushResourceRequest(ResourceType resource, RequestCallback callback);
    void LoadMyResourceRequest(RequestCallback callback);
    // Collects what the request gathered into the player's storage, once per request; a call
    // while a close is under way answers with that close.
    void CloseMyResourceRequest(RequestCallback callback, bool isSilent);
    void RespondToResourceRequest(const ResourceRequestChatMessage& request, int amount,
                                  std::function<void(int)> callback);
    void TryToUpdateResourceRequest(const ::Nakama::ApiChannelMessage& message,
                                    const ResourceRequestMessageContent& content);
    void TryToCloseOthersResourceRequest(const std::string& messageId);
    void TryToUpdateRequestMessage(const std::string& messageId, bool ignoreMine,
                                   const std::function<void(ResourceRequestChatMessage&)>& action);
    [[nodiscard]] std::shared_ptr<ResourceRequestChatMessage>
    TryToGetRequestMessage(const std::string& messageId) const;
    [[nodiscard]] bool ShouldShowResourceRequest(const ResourceRequestChatMessage& message,
                                                 bool bypassResourceCheck) const;

private:
    struct PendingSend {
        std::shared_ptr<TextChatMessage> message;
        float remaining = kSendTimeoutSeconds;
        std::function<void()> takeTooLong;
    };

    bool ValidateResultSuccessful(const Status& status);
    // Connected with a channel; otherwise answers HistoryUpdated(None).
    bool CanAskForHistory();
    // A page's answer: a failure answers HistoryUpdated(None), a page goes to `merge`.
    Answer<std::shared_ptr<::Nakama::ApiChannelMessageList>>
    PageAnswer(std::function<void(const ::Nakama::ApiChannelMessageList&)> merge);
    void DisposeSocket();
    void StopSendTimer(const ChatMessage& message);
    void TryUpdateResourceRequests(const ::Nakama::ApiChannelMessageList& page);
    void RefreshActiveRequestMessage();
    void SetOnlineCount(int count);

    std::weak_ptr<bool> Alive() const { return _alive; }

    ChatClanState& _clan;
    std::unique_ptr<ServerMessageHandler> _handler;
    std::shared_ptr<IClansDataProvider> _dataProvider;
    std::optional<::Nakama::Channel> _channel;
    // Successful joins so far: tells a join whether another one answered while it was on its way.
    int _joinsTaken = 0;
    std::shared_ptr<Loomwork::Nakama::IChatSocket> _socket;
    std::vector<Runtime::ScopedSubscription> _socketSubscriptions;
    std::optional<std::string> _backwardCursor;
    bool _historyValidForClan = false;
    std::vector<std::shared_ptr<ChatMessage>> _history;
    std::vector<TempUserMessageInfo> _localMessages;
    std::vector<PendingSend> _pendingSends;
    int _onlineCount = 0;
    bool _isConnected = false;
    bool _newestAwaitsClanmates = false;
    std::shared_ptr<Quillbay::Services::ResourceRequestConfig> _requestConfig;
    std::unique_ptr<ResourceRequestData> _activeRequest;
    std::shared_ptr<ResourceRequestChatMessage> _activeRequestMessage;
    // One close at a time: the callbacks of calls made while it runs.
    std::optional<std::vector<std::pair<RequestCallback, bool>>> _closeInFlight;
    // Request message ids already collected in this run.
    std::vector<std::string> _collectedRequests;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Clans
