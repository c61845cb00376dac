#pragma once

// Decides, step by step, whether the clan chat should be joined: it joins with retries (1, 2, 4,
// 8, then every 16 seconds while joins fail), leaves when the player has no clan or the
// application pauses, rejoins a dropped socket, and tells its listeners whether the chat is
// connected. Without a clan while the chat screen is open it reloads the player's clan on the
// same back-off. Listeners are held weakly: one that is gone is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/chat_connection_listener.h"

namespace Game::Clans {

class Chat;
class ChatClanState;

enum class ChatConnectionStateType : std::int32_t {
    Disconnected = 0,
    Connecting = 1,
    Connected = 2,
    Disconnecting = 3
};

class ChatConnection {
public:
    static constexpr float kMaxRetrySeconds = 16;

    // Why the chat cannot connect now ("chat off", "no services client", …), none when it can.
    using Blocker = std::function<std::optional<std::string>()>;

    ChatConnection(Chat& chat, ChatClanState& clan, Blocker blocker,
                   std::function<bool()> isChatScreenOpen);

    // Enters the disconnected state.
    void Start();
    // One frame of game time.
    void Step(float deltaSeconds);
    void OnApplicationPause(bool paused);

    // Tells the listener the current state at once.
    void AddConnectionListener(const std::shared_ptr<IChatConnectionListener>& listener);
    void RemoveConnectionListener(const IChatConnectionListener* listener);

    bool Connected() const { return _connected; }

    ChatConnectionStateType CurrentState() const { return _state; }

    bool DisconnectedFromPause() const { return _disconnectedFromPause; }

    bool Pause() const { return _pause; }

    [[nodiscard]] std::optional<std::string> ConnectionBlocker() const;

    bool IsConnectionPossible() const { return !ConnectionBlocker(); }

    // The state and, while the chat cannot connect, why: "disconnected: connection not possible,
    // no services client".
    std::string StateText() const;

private:
    void TryTransitToState(ChatConnectionStateType next);
    void Notify(bool isConnected);
    void Enter();
    ChatConnectionStateType Update(float deltaSeconds);
    void StartClanReload();
    void Join();

    Chat& _chat;
    ChatClanState& _clan;
    Blocker _blocker;
    std::function<bool()> _isChatScreenOpen;
    std::vector<std::weak_ptr<IChatConnectionListener>> _listeners;
    bool _started = false;
    bool _connected = false;
    ChatConnectionStateType _state = ChatConnectionStateType::Disconnected;
    bool _disconnectedFromPause = false;
    bool _pause = false;
    // Connecting: the join back-off.
    float _retrySeconds = 1;
    float _sinceLastRetry = 0;
    bool _joinedSuccessfully = false;
    // Disconnected: the clan reload's back-off, and the wait after the running reload.
    float _reloadRetrySeconds = 1;
    std::optional<float> _reloadWait;
    // Disconnecting.
    bool _leftChat = false;
    // Which entry of the state a join or leave answer belongs to.
    std::shared_ptr<int> _entry = std::make_shared<int>(0);
};

}  // namespace Game::Clans
