#pragma once

// The clan chat screen's notice that the chat is not connected: once the connection has stayed
// down for `_connectionErrorDelay` seconds of game time, the screen's error banner shows
// "chat_not_connected_key" until the chat connects again, which hides it at once. It follows the
// clans manager's chat connection while enabled.

#include <tuple>
#include <utility>

#include "clans/chat_connection_listener.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {
class ScreenErrorNotification;
}

namespace Game::Clans {

class ChatConnectionError final : public Engine::Behaviour, public IChatConnectionListener {
public:
    static constexpr float kDefaultDelaySeconds = 1;
    static constexpr const char* kErrorKey = "chat_not_connected_key";

    // A disconnection waits out the delay before the banner shows.
    bool IsErrorPending() const { return _pendingError.IsRunning(); }

    void OnConnectionStatusUpdated(bool isConnected) override;

    // Scene configuration.
    void SetErrorNotification(Engine::Ref<ScreenErrorNotification> notification) {
        _errorNotification = std::move(notification);
    }

    void SetConnectionErrorDelay(float seconds) { _connectionErrorDelay = seconds; }

    template <class Self = ChatConnectionError>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_errorNotification", &Self::_errorNotification),
                          Field("_connectionErrorDelay", &Self::_connectionErrorDelay)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ShowErrorAfterDelay();

    Engine::Ref<ScreenErrorNotification> _errorNotification;
    float _connectionErrorDelay = kDefaultDelaySeconds;
    Engine::RoutineHandle _pendingError;
    bool _registered = false;
};

RUNTIME_TYPE_NAME(ChatConnectionError, "Game.Clans.ChatConnectionError");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChatConnectionError);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ChatConnectionError);

}  // namespace Game::Clans
