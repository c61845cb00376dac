/*
 * Runs a four-state machine that keeps the chat joined while a connection is possible and the
 * player has a clan. Step asks Update for the next state; TryTransitToState then switches, tells
 * the listeners and runs Enter, which starts the new state's work. Join and leave answers merely
 * set flags that a later Update reads, so they switch no state themselves. Start has to come
 * first, because Step does nothing before it.
 */
#include "clans/chat_connection.h"

#include <algorithm>
#include <utility>

#include "backend/client/i_chat_socket.h"
#include "clans/chat.h"
#include "clans/chat_clan_state.h"

namespace Game::Clans {

namespace {

const char* StateNameOfConnection(ChatConnectionStateType state) {
    switch (state) {
    case ChatConnectionStateType::Connecting:
        return "connecting";
    case ChatConnectionStateType::Connected:
        return "connected";
    case ChatConnectionStateType::Disconnecting:
        return "disconnecting";
    default:
        return "disconnected";
    }
}

}  // namespace

ChatConnection::ChatConnection(Chat& chat, ChatClanState& clan, Blocker blocker,
                               std::function<bool()> isChatScreenOpen)
    : _chat(chat)
    , _clan(clan)
    , _blocker(std::move(blocker))
    , _isChatScreenOpen(std::move(isChatScreenOpen)) {}

// Notifies and enters directly: the state is already Disconnected by default, so TryTransitToState
// would return early and skip both.
void ChatConnection::Start() {
    _started = true;
    _state = ChatConnectionStateType::Disconnected;
    Notify(false);
    Enter();
}

// Evaluated afresh on every call. The injected blocker's reason wins over the missing provider.
std::optional<std::string> ChatConnection::ConnectionBlocker() const {
    if (_blocker) {
        if (std::optional<std::string> reason = _blocker()) {
            return reason;
        }
    }
    if (!_chat.DataProvider()) {
        return "no chat provider";
    }
    return std::nullopt;
}

std::string ChatConnection::StateText() const {
    std::string text = StateNameOfConnection(_state);
    if (const std::optional<std::string> reason = ConnectionBlocker()) {
        text += ": connection not possible, " + *reason;
    }
    return text;
}

void ChatConnection::AddConnectionListener(
    const std::shared_ptr<IChatConnectionListener>& listener) {
    if (!listener) {
        return;
    }
    _listeners.push_back(listener);
    listener->OnConnectionStatusUpdated(_connected);
}

// Expired entries go too, so a listener calling this from its own destructor, when its weak
// pointer no longer locks, is still dropped. One added twice loses both entries.
void ChatConnection::RemoveConnectionListener(const IChatConnectionListener* listener) {
    std::erase_if(_listeners, [&](const auto& held) {
        const auto alive = held.lock();
        return !alive || alive.get() == listener;
    });
}

void ChatConnection::Notify(bool isConnected) {
    // Set before the calls, so a listener added while others are being told gets the new value
    // from AddConnectionListener, and the copy below doesn't tell it twice.
    _connected = isConnected;
    // Last to first, on a copy: a listener may remove itself or others while told.
    const auto listeners = _listeners;
    for (auto held = listeners.rbegin(); held != listeners.rend(); ++held) {
        if (const auto listener = held->lock()) {
            listener->OnConnectionStatusUpdated(isConnected);
        }
    }
    std::erase_if(_listeners, [](const auto& held) { return held.expired(); });
}

void ChatConnection::TryTransitToState(ChatConnectionStateType next) {
    if (next == _state) {
        return;
    }
    if (_state == ChatConnectionStateType::Disconnected) {
        _reloadWait.reset();
    }
    _state = next;
    // Told before Enter, so a Chat registered as listener already counts as connected when Enter
    // asks it for the newest messages. Moves between two unconnected states repeat false.
    Notify(next == ChatConnectionStateType::Connected);
    Enter();
}

void ChatConnection::Enter() {
    // Answers of an earlier entry no longer count.
    _entry = std::make_shared<int>(0);
    // This object holds the sole strong reference, so replacing the token or destroying the
    // connection expires it, and a late answer then touches nothing.
    std::weak_ptr<int> entry = _entry;
    switch (_state) {
    case ChatConnectionStateType::Disconnected:
        _reloadRetrySeconds = 1;
        _reloadWait.reset();
        break;
    case ChatConnectionStateType::Connecting: {
        // Cleared before Join, since an answer given during the call would otherwise be
        // overwritten.
        _joinedSuccessfully = false;
        _retrySeconds = 1;
        _sinceLastRetry = 0;
        Join();
        break;
    }
    case ChatConnectionStateType::Connected:
        // After a pause the reload keeps the reader's place; after a dropped socket the flag is
        // false.
        _chat.LoadNewestMessages(_disconnectedFromPause);
        _disconnectedFromPause = false;
        break;
    case ChatConnectionStateType::Disconnecting:
        _leftChat = false;
        _chat.LeaveChat([this, entry] {
            if (!entry.expired()) {
                _leftChat = true;
            }
        });
        break;
    }
}

void ChatConnection::Join() {
    // An attempt whose answer has not come does not hold the next one back.
    _chat.JoinChat([this, entry = std::weak_ptr<int>(_entry)](bool joined) {
        if (!entry.expired()) {
            _joinedSuccessfully = joined;
            if (joined) {
                _retrySeconds = 1;
            }
        }
    });
}

void ChatConnection::Step(float deltaSeconds) {
    if (_started) {
        TryTransitToState(Update(deltaSeconds));
    }
}

// The result is not awaited: Update notices the clan through GetClan. The wait runs from the
// request, so reloads follow after 1, 2, 4, 8, then 16 seconds until Disconnected is entered
// again.
void ChatConnection::StartClanReload() {
    _clan.LoadFullUserClanData(true, {});
    _reloadWait = _reloadRetrySeconds;
    _reloadRetrySeconds = std::min(_reloadRetrySeconds * 2, kMaxRetrySeconds);
}

ChatConnectionStateType ChatConnection::Update(float deltaSeconds) {
    const bool possible = IsConnectionPossible();
    const bool hasClan = _clan.GetClan() != nullptr;
    switch (_state) {
    case ChatConnectionStateType::Disconnected:
        // Counts down even while connecting is impossible or the chat screen is closed.
        if (_reloadWait) {
            *_reloadWait -= deltaSeconds;
            if (*_reloadWait <= 0) {
                _reloadWait.reset();
            }
        }
        if (!possible) {
            return _state;
        }
        if (hasClan && !_pause) {
            return ChatConnectionStateType::Connecting;
        }
        if (!hasClan && !_reloadWait && _isChatScreenOpen && _isChatScreenOpen()) {
            StartClanReload();
        }
        return _state;
    case ChatConnectionStateType::Connecting: {
        if (!possible) {
            return ChatConnectionStateType::Disconnected;
        }
        // A join may still be on its way or already answered, so this goes through LeaveChat
        // instead of straight to Disconnected.
        if (!hasClan) {
            return ChatConnectionStateType::Disconnecting;
        }
        if (_joinedSuccessfully) {
            return ChatConnectionStateType::Connected;
        }
        // A failed answer triggers nothing by itself; the next attempt waits for this timer. Enter
        // made the first attempt, so the second comes 1 second later and the third 2 seconds after
        // that.
        _sinceLastRetry += deltaSeconds;
        if (_sinceLastRetry >= _retrySeconds) {
            // Each retry waits twice as long as the one before: 1, 2, 4, 8, then 16 seconds.
            _sinceLastRetry = 0;
            _retrySeconds = std::min(_retrySeconds * 2, kMaxRetrySeconds);
            Join();
        }
        return _state;
    }
    case ChatConnectionStateType::Connected:
        if (!possible) {
            return ChatConnectionStateType::Disconnected;
        }
        // A lost socket is checked before the clan: without a clan it passes through Connecting,
        // and the following step moves on to Disconnecting.
        if (_chat.Socket() && _chat.Socket()->IsConnected()) {
            return hasClan ? _state : ChatConnectionStateType::Disconnecting;
        }
        return ChatConnectionStateType::Connecting;
    case ChatConnectionStateType::Disconnecting:
        // Reads as (!possible || _leftChat). A clan or a resume that comes back meanwhile waits
        // for the leave to finish, then rejoins by way of Disconnected.
        return !possible || _leftChat ? ChatConnectionStateType::Disconnected : _state;
    }
    return _state;
}

void ChatConnection::OnApplicationPause(bool paused) {
    _pause = paused;
    if ((_state == ChatConnectionStateType::Connected && paused)
        || _state == ChatConnectionStateType::Connecting) {
        // Switches at once instead of at the next Step, so the leave starts before the application
        // stops running frames. _pause then holds the machine in Disconnected until the resume.
        TryTransitToState(ChatConnectionStateType::Disconnecting);
        _disconnectedFromPause = true;
    }
}

}  // namespace Game::Clans
