/*
 * Turns connection reports into a delayed banner. Enabling registers with the chat connection and
 * disabling takes that back. A disconnected report starts the wait unless one is running, and a
 * connected one ends it and hides the banner; a single routine handle tracks the wait.
 */
#include "clans/screens/chat_connection_error.h"

#include <memory>

#include "clans/chat_connection.h"
#include "clans/clans_manager.h"
#include "hud/screen_error_notification.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game::Clans {

void ChatConnectionError::OnEnable() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr) {
        // Told the connection's state at once.
        connection->AddConnectionListener(Engine::Ref<ChatConnectionError>::From(this).Shared());
        // Stays false without a manager or a connection, and OnDisable then removes nothing.
        _registered = true;
    }
}

void ChatConnectionError::OnDisable() {
    // Disabling stops the pending routine with the others.
    _pendingError = {};
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr;
    if (_registered && connection) {
        connection->RemoveConnectionListener(this);
    }
    _registered = false;
}

void ChatConnectionError::OnConnectionStatusUpdated(bool isConnected) {
    if (isConnected) {
        StopRoutine(_pendingError);
        _pendingError = {};
        if (_errorNotification) {
            _errorNotification->HideError();
        }
        return;
    }
    // A state change that stays disconnected keeps the wait already running.
    if (!IsErrorPending() && IsActiveAndEnabled()) {
        // Once the banner shows, the routine is over, so a further disconnected report starts a
        // new wait for the same message.
        _pendingError = StartRoutine(ShowErrorAfterDelay());
    }
}

Engine::Routine ChatConnectionError::ShowErrorAfterDelay() {
    co_yield Engine::WaitForSeconds{_connectionErrorDelay};
    if (_errorNotification) {
        // With `true` the error is a halting one: other errors do not replace it until it is
        // hidden.
        _errorNotification->ShowErrorWithKey(kErrorKey, true);
    }
}

RUNTIME_RECORD_CONVERSIONS(ChatConnectionError)
ENGINE_COMPONENT_TYPE(ChatConnectionError)

}  // namespace Game::Clans
