#pragma once

// The two flags that tell the player something waits in the clan, unread chat messages and
// pending join requests, kept from the chat's events, the clan's and the role's changes and a
// join-request query (at most once per cooldown, checked every five seconds), and pushed to every
// listener (the clan badges). Listeners are held weakly: one that is gone is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/chat_connection_listener.h"
#include "clans/clan_role.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {
class ClansSettings;
}

namespace Game::Clans {

class Chat;
class ChatClanState;
class ChatConnection;
class Clan;
class ChatMessage;
class IChatDataStorage;

enum class ClanNotificationType : std::uint32_t {
    None = 0,
    Chat = 1,
    JoinRequests = 2,
    All = 3
};

RUNTIME_TYPE_NAME(ClanNotificationType, "Game.Clans.ClanNotificationType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ClanNotificationType);

constexpr ClanNotificationType operator&(ClanNotificationType a, ClanNotificationType b) {
    return static_cast<ClanNotificationType>(static_cast<std::uint32_t>(a)
                                             & static_cast<std::uint32_t>(b));
}

constexpr ClanNotificationType operator|(ClanNotificationType a, ClanNotificationType b) {
    return static_cast<ClanNotificationType>(static_cast<std::uint32_t>(a)
                                             | static_cast<std::uint32_t>(b));
}

class IClanNotificationListener {
public:
    virtual ~IClanNotificationListener() = default;

    virtual void OnNotificationUpdated(ClanNotificationType status, bool hasConnection) = 0;
};

// A badge's rule: unread chat alone shows only with a connection and the chat on; anything else
// of the supported flags shows always.
[[nodiscard]] bool IsNotificationBadgeVisible(ClanNotificationType status,
                                              ClanNotificationType supported, bool hasConnection,
                                              bool chatEnabled);

class ClanNotifications final : public IChatConnectionListener {
public:
    static constexpr float kCheckSeconds = 5;

    using ClanChangedEvent =
        Runtime::Event<const std::shared_ptr<Clan>&, const std::shared_ptr<Clan>&>;
    using RoleChangedEvent = Runtime::Event<std::optional<GroupUserState>>;

    // `chatScreenOpen` tells whether a clan chat screen shows; `storage` gives the last seen
    // message id (null: none is).
    ClanNotifications(ChatClanState& clan, const ClansSettings& settings,
                      std::function<bool()> chatScreenOpen,
                      std::function<IChatDataStorage*()> storage);

    // Once until Deinit: follows the chat's messages and newest loads, the clan's and the role's
    // changes and the connection's state, and starts the poll. The owner registers the
    // notifications as a listener of `connection`.
    void Init(Chat& chat, const ChatConnection& connection, ClanChangedEvent& clanChanged,
              RoleChangedEvent& roleChanged);
    // Stops the poll and the subscriptions; the flags and the listeners stay.
    void Deinit();

    // Tells the listener the flags at once, then keeps it (once).
    void AddListener(const std::shared_ptr<IClanNotificationListener>& listener);
    void RemoveListener(const IClanNotificationListener* listener);

    void AddNotification(ClanNotificationType type);
    void ClearNotifications(ClanNotificationType type);

    ClanNotificationType Status() const { return _status; }

    // Asks for the join requests unless the cooldown since the last answer still runs (`force`
    // skips it); clears their flag when the player may not accept any.
    void TryUpdateJoinRequestNotifications(bool force);

    void OnConnectionStatusUpdated(bool isConnected) override;
    void OnApplicationResumed();
    // One frame of game time: the poll.
    void Step(float deltaSeconds);

private:
    bool HasConnection() const;
    bool CanAcceptJoinRequests() const;
    void NotifyListeners();
    void SetFlag(ClanNotificationType type, bool set);
    void OnMessageReceived(const std::shared_ptr<ChatMessage>& message);
    void OnNewestMessagesLoaded(int count, const std::string& newestId);
    void OnClanChanged(const std::shared_ptr<Clan>& oldClan, const std::shared_ptr<Clan>& newClan);

    ChatClanState& _clan;
    const ClansSettings& _settings;
    std::function<bool()> _chatScreenOpen;
    std::function<IChatDataStorage*()> _storage;
    const Chat* _chat = nullptr;
    const ChatConnection* _connection = nullptr;
    bool _inited = false;
    float _pollTimer = 0;
    ClanNotificationType _status = ClanNotificationType::None;
    std::vector<std::weak_ptr<IClanNotificationListener>> _listeners;
    std::optional<Runtime::DateTime> _lastJoinRequestCheckTime;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Game::Clans
