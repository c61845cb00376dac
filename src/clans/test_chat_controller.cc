/*
 * Runs a small connection state machine in which a set `_channel` means joined. Opening the panel
 * fetches the clan, connecting needs that clan, and a successful join stores the channel and
 * socket and subscribes to the socket's events. A successful leave and a closed socket both end in
 * EnterDisconnected. Provider replies arrive through callbacks that first check a weak reference
 * to `_alive`, as they may come after the controller is gone. Append raises Changed, so state is
 * normally set before a line is logged.
 */
#include "clans/test_chat_controller.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/client/i_chat_socket.h"
#include "clans/clan.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Game::Clans {

namespace TestChatTexts {

// The "m" member of a test message; the content as it came for any other content.
std::string ShownContent(const std::string& content) {
    // With exceptions turned off, malformed text parses to a discarded value that is not an
    // object, so it falls through to the raw content. So does a member of another type: {"m":5} is
    // shown whole.
    const nlohmann::json json = nlohmann::json::parse(content, nullptr, false);
    if (json.is_object()) {
        const auto found = json.find("m");
        if (found != json.end() && found->is_string())
            return found->get<std::string>();
    }
    return content;
}

}  // namespace TestChatTexts

TestChatController::TestChatController(std::shared_ptr<IClansDataProvider> provider)
    : _provider(std::move(provider)) {}

TestChatController::~TestChatController() {
    *_alive = false;
    // The socket handlers hold a plain `this` without an `_alive` check, so they must be
    // unsubscribed before the members go.
    Unsubscribe();
    if (_provider)
        _provider->CancelAllOperations();
}

// The newline is added before Changed is raised, so listeners see only complete lines.
void TestChatController::Append(const std::string& line) {
    _log += line;
    _log += '\n';
    Changed.Raise();
}

void TestChatController::OnOpenClicked() {
    _isOpened = !_isOpened;
    _openButtonText = _isOpened ? "Close" : "Open";
    Changed.Raise();
    // The clan is asked for only on opening and only while none is held. After a failed reply,
    // closing and reopening the panel tries again.
    if (!_isOpened || _clan || !_provider)
        return;
    _provider->GetUserClan(
        [this, alive = std::weak_ptr(_alive)](const Status& status, std::shared_ptr<Clan> clan) {
            // Expires once the controller's members are destroyed; `this` must not be touched
            // after that.
            if (alive.expired())
                return;
            if (!status.IsSuccess() || !clan) {
                Append("User has no clan!");
                return;
            }
            _clan = std::move(clan);
            Append("Clan: " + _clan->Name());
        });
}

// Does not raise Changed itself; both callers log a line afterwards, which does.
void TestChatController::SetOnline(int count) {
    _totalUsersOnline = count;
    _onlineText = "Online: " + std::to_string(count);
}

void TestChatController::OnConnectClicked() {
    if (!_provider)
        return;
    std::weak_ptr<bool> alive = _alive;
    // One button serves both ways: a held channel means leave, otherwise join.
    if (_channel) {
        Append("Disconnecting...");
        // Both buttons stay off until the reply arrives. The panel has to honour this flag, as the
        // method does not test it.
        _buttonsInteractable = false;
        _connectLook = Look::Inactive;
        _sendLook = Look::Inactive;
        // The Append above raised Changed before these fields were set, so the panel needs a
        // second signal.
        Changed.Raise();
        _provider->LeaveChat(_channel->id, [this, alive](const Status& status) {
            if (alive.expired())
                return;
            _buttonsInteractable = true;
            if (status.IsSuccess()) {
                EnterDisconnected();
                return;
            }
            // The channel and the subscriptions are kept after a failed leave, so the next click
            // tries to leave again.
            _connectLook = Look::Disconnect;
            Append("Failed to disconnect: " + status.message);
        });
        return;
    }
    Append("Trying to join chat...");
    // Checked before the buttons are turned off, so this early return has nothing to restore.
    if (!_clan) {
        Append("Cannot join clan, user has no clan!");
        return;
    }
    _buttonsInteractable = false;
    _connectLook = Look::Inactive;
    Changed.Raise();
    _provider->JoinChat(_clan->Id(), [this, alive](const Status& status,
                                                   std::shared_ptr<ChatJoin> joined) {
        if (alive.expired())
            return;
        _buttonsInteractable = true;
        // Success needs a good status, a result and a socket in it; `_channel` stays empty
        // otherwise.
        if (!status.IsSuccess() || !joined || !joined->second) {
            _connectLook = Look::Connect;
            Append("Failed to join chat: " + status.message);
            return;
        }
        _channel = joined->first;
        // The presences are taken as the others in the channel and the player is added: 3
        // presences give 4 online.
        SetOnline(static_cast<int>(_channel->presences.size()) + 1);
        _connectButtonText = "Disconnect";
        _connectLook = Look::Disconnect;
        _sendLook = Look::Send;
        // Drops what is left of an earlier connection, so that no event is handled twice.
        Unsubscribe();
        _socket = joined->second;
        _socketSubscriptions.push_back(_socket->ReceivedMessage().Subscribe(
            [this](::Nakama::ApiChannelMessage message) { OnMessage(message); }));
        _socketSubscriptions.push_back(
            _socket->ReceivedPresence().Subscribe([this](::Nakama::ChannelPresenceEvent event) {
                const int joins = static_cast<int>(event.joins.size());
                const int leaves = static_cast<int>(event.leaves.size());
                // A running count: 4 online with 2 joins and 1 leave becomes 5.
                SetOnline(_totalUsersOnline + joins - leaves);
                Append("Received presence: " + std::to_string(joins) + " joins, "
                       + std::to_string(leaves)
                       + " leaves, total: " + std::to_string(_totalUsersOnline));
            }));
        _socketSubscriptions.push_back(_socket->ReceivedError().Subscribe(
            [this](::Nakama::SocketError error) { Append("Received error: " + error.message); }));
        _socketSubscriptions.push_back(
            _socket->Connected().Subscribe([this] { Append("Connected signal received!"); }));
        // A socket that closes by itself leads to the same state as a successful leave.
        _socketSubscriptions.push_back(_socket->Closed().Subscribe([this] {
            Append("Closed signal received!");
            EnterDisconnected();
        }));
        Append("Joined chat: " + _channel->id
               + ", total members: " + std::to_string(_totalUsersOnline));
    });
}

void TestChatController::OnMessage(const ::Nakama::ApiChannelMessage& message) {
    Append("[" + message.username + "] (" + message.createTime
           + "): " + TestChatTexts::ShownContent(message.content));
}

// The fields are reset first and the line is logged last, so the refresh it triggers shows the
// finished state. `_clan` is kept, which allows joining again without reopening the panel.
void TestChatController::EnterDisconnected() {
    _connectButtonText = "Connect";
    _connectLook = Look::Connect;
    _sendLook = Look::Inactive;
    _onlineText = "Not connected";
    _channel.reset();
    Unsubscribe();
    Append("Disconnected!");
}

void TestChatController::Unsubscribe() {
    // The subscriptions go first, while the socket whose events they listen to is still held.
    _socketSubscriptions.clear();
    _socket.reset();
}

void TestChatController::OnSendClicked(const std::string& text, std::function<void()> sent) {
    Append("Sending message...");
    if (!_channel || !_socket) {
        Append("Cannot send message, not connected!");
        return;
    }
    try {
        // Building the content as JSON escapes quotes and line breaks in the text. The dump is
        // inside the try because it throws on invalid UTF-8.
        _socket->SendMessage(*_channel, nlohmann::json{{"m", text}}.dump(),
                             [this, alive = std::weak_ptr(_alive),
                              sent = std::move(sent)](const ::Nakama::ChannelMessageAck&) {
                                 if (alive.expired())
                                     return;
                                 // `sent` is optional and empty by default; it runs before the
                                 // success line is logged.
                                 if (sent)
                                     sent();
                                 Append("Message sent!");
                             });
    } catch (...) {
        // Covers only what is thrown during the call itself; `sent` does not run in that case.
        Append("Failed to send message: " + Runtime::ExceptionMessage(std::current_exception()));
    }
}

}  // namespace Game::Clans
