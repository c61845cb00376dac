/*
 * Keeps a set of flags for unread chat and waiting join requests and reports it to listeners with
 * the connection state. Between Init and Deinit, chat events update the chat flag, while clan and
 * role events may start a check of join requests. A new connection, an app resume and the poll in
 * Step ask for the same check, and of all these only the poll respects the cooldown. The answer
 * arrives in a callback, which updates the flag and notifies.
 */
#include "clans/clan_notifications.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "clans/chat.h"
#include "clans/chat_clan_state.h"
#include "clans/chat_connection.h"
#include "clans/clan.h"
#include "clans/clan_data_storage.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "settings/clans_settings.h"

namespace Game::Clans {

RUNTIME_ENUM_MEMBERS(ClanNotificationType, None, Chat, JoinRequests, All)

bool IsNotificationBadgeVisible(ClanNotificationType status, ClanNotificationType supported,
                                bool hasConnection, bool chatEnabled) {
    // Only a mask of Chat alone depends on the connection and on chat being enabled; with
    // JoinRequests also set the badge shows even offline.
    const ClanNotificationType masked = status & supported;
    if (masked == ClanNotificationType::Chat) {
        return hasConnection && chatEnabled;
    }
    return masked != ClanNotificationType::None;
}

ClanNotifications::ClanNotifications(ChatClanState& clan, const ClansSettings& settings,
                                     std::function<bool()> chatScreenOpen,
                                     std::function<IChatDataStorage*()> storage)
    : _clan(clan)
    , _settings(settings)
    , _chatScreenOpen(std::move(chatScreenOpen))
    , _storage(std::move(storage)) {}

void ClanNotifications::Init(Chat& chat, const ChatConnection& connection,
                             ClanChangedEvent& clanChanged, RoleChangedEvent& roleChanged) {
    // A second Init without Deinit would subscribe every handler twice. The chat and connection
    // are kept as plain pointers and must live until Deinit.
    if (_inited) {
        return;
    }
    _inited = true;
    _chat = &chat;
    _connection = &connection;
    _pollTimer = 0;
    _subscriptions.push_back(
        chat.MessageReceived.Subscribe(this, &ClanNotifications::OnMessageReceived));
    _subscriptions.push_back(
        chat.NewestMessagesLoaded.Subscribe(this, &ClanNotifications::OnNewestMessagesLoaded));
    _subscriptions.push_back(clanChanged.Subscribe(this, &ClanNotifications::OnClanChanged));
    // The role decides who may accept requests, so a change skips the cooldown; the check reads
    // the role from `_clan` itself.
    _subscriptions.push_back(roleChanged.Subscribe(
        [this](std::optional<GroupUserState>) { TryUpdateJoinRequestNotifications(true); }));
}

void ClanNotifications::Deinit() {
    if (!_inited) {
        return;
    }
    _inited = false;
    _subscriptions.clear();
    _chat = nullptr;
    _connection = nullptr;
}

bool ClanNotifications::HasConnection() const {
    return _connection && _connection->Connected();
}

void ClanNotifications::AddListener(const std::shared_ptr<IClanNotificationListener>& listener) {
    if (!listener) {
        return;
    }
    // Reports the current state at once, even to a listener already listed; the search below only
    // prevents a second entry, which would double later calls.
    listener->OnNotificationUpdated(_status, HasConnection());
    const bool listed =
        std::ranges::any_of(_listeners, [&](const auto& held) { return held.lock() == listener; });
    if (!listed) {
        _listeners.push_back(listener);
    }
}

void ClanNotifications::RemoveListener(const IClanNotificationListener* listener) {
    std::erase_if(_listeners, [&](const auto& held) {
        const auto alive = held.lock();
        return !alive || alive.get() == listener;
    });
}

void ClanNotifications::NotifyListeners() {
    // A copy, because a listener may add or remove listeners while being called. The newest go
    // first, and one removed during the pass is still called if alive.
    const auto listeners = _listeners;
    const bool connected = HasConnection();
    for (auto held = listeners.rbegin(); held != listeners.rend(); ++held) {
        if (const auto listener = held->lock()) {
            try {
                listener->OnNotificationUpdated(_status, connected);
            } catch (const std::exception& error) {
                Runtime::Console::LogError(
                    Runtime::Format("Error while notifying listener: {0}", error.what()));
            }
        }
    }
    std::erase_if(_listeners, [](const auto& held) { return held.expired(); });
}

// Changes bits without telling listeners, so callers must notify. Clearing Chat while both flags
// are set leaves JoinRequests.
void ClanNotifications::SetFlag(ClanNotificationType type, bool set) {
    const auto bits = static_cast<std::uint32_t>(type);
    _status = static_cast<ClanNotificationType>(set ? static_cast<std::uint32_t>(_status) | bits
                                                    : static_cast<std::uint32_t>(_status) & ~bits);
}

void ClanNotifications::AddNotification(ClanNotificationType type) {
    SetFlag(type, true);
    NotifyListeners();
}

void ClanNotifications::ClearNotifications(ClanNotificationType type) {
    SetFlag(type, false);
    NotifyListeners();
}

bool ClanNotifications::CanAcceptJoinRequests() const {
    const std::shared_ptr<Clan> clan = _clan.GetClan();
    const std::optional<GroupUserState> role = _clan.MyselfRole();
    return _clan.IsClanStateInitialized() && clan && !clan->Open() && role
           && (*role == GroupUserState::Superadmin
               || (*role == GroupUserState::Admin && _settings.OfficerCanAcceptMembers()));
}

void ClanNotifications::TryUpdateJoinRequestNotifications(bool force) {
    // With a cooldown of 60 seconds and a check at 12:00:00, a poll at 12:00:59 stops below and
    // one at 12:01:00 goes on; a forced call or a first one ignores the cooldown.
    const Runtime::DateTime now = _clan.UtcNow();
    // A check stamped later than now (a clock set back) no longer holds the poll.
    if (!force && _lastJoinRequestCheckTime && *_lastJoinRequestCheckTime <= now
        && (now - *_lastJoinRequestCheckTime).TotalSeconds()
               < _settings.NotificationRequestsCooldown()) {
        return;
    }
    if (!CanAcceptJoinRequests()) {
        // Without the right to accept, an old flag must not linger. No check time is set, so the
        // cooldown does not start.
        ClearNotifications(ClanNotificationType::JoinRequests);
        return;
    }
    _clan.LoadFirstJoinRequests(
        [this, alive = std::weak_ptr<int>(_alive)](
            std::shared_ptr<std::vector<std::shared_ptr<ClanUser>>> users, bool success) {
            // The answer may come after this object is gone; the weak token is tested before any
            // member is touched.
            if (alive.expired()) {
                return;
            }
            // Failed answers count too: they clear the flag and start the cooldown.
            _lastJoinRequestCheckTime = _clan.UtcNow();
            SetFlag(ClanNotificationType::JoinRequests, success && users && !users->empty());
            NotifyListeners();
        });
}

void ClanNotifications::OnConnectionStatusUpdated(bool isConnected) {
    NotifyListeners();
    if (isConnected) {
        TryUpdateJoinRequestNotifications(true);
    }
}

void ClanNotifications::OnApplicationResumed() {
    if (HasConnection()) {
        TryUpdateJoinRequestNotifications(true);
    }
}

void ClanNotifications::Step(float deltaSeconds) {
    if (!_inited) {
        return;
    }
    _pollTimer += deltaSeconds;
    if (_pollTimer >= kCheckSeconds) {
        // The excess is dropped, so one long step causes one poll, not several.
        _pollTimer = 0;
        TryUpdateJoinRequestNotifications(false);
    }
}

void ClanNotifications::OnMessageReceived(const std::shared_ptr<ChatMessage>& message) {
    if (const auto request = std::dynamic_pointer_cast<ResourceRequestChatMessage>(message);
        request && _chat && !_chat->ShouldShowResourceRequest(*request, false)) {
        return;
    }
    if (_chatScreenOpen && _chatScreenOpen()) {
        return;
    }
    AddNotification(ClanNotificationType::Chat);
}

void ClanNotifications::OnNewestMessagesLoaded(int, const std::string& newestId) {
    const IChatDataStorage* storage = _storage ? _storage() : nullptr;
    const std::optional<std::string> lastSeen =
        storage ? storage->LastSeenMessageId() : std::nullopt;
    // An empty optional differs from any string, so without storage or a stored id the flag is
    // set; an equal id clears it.
    SetFlag(ClanNotificationType::Chat, lastSeen != newestId);
    NotifyListeners();
}

void ClanNotifications::OnClanChanged(const std::shared_ptr<Clan>&,
                                      const std::shared_ptr<Clan>& newClan) {
    if (!newClan) {
        SetFlag(ClanNotificationType::All, false);
        NotifyListeners();
    } else if (newClan->Open()) {
        ClearNotifications(ClanNotificationType::JoinRequests);
    } else {
        // Forced, as the last check may concern the former clan.
        TryUpdateJoinRequestNotifications(true);
    }
}

}  // namespace Game::Clans
