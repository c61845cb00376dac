/*
 * Sends and joins chat over a socket that several handles may share. A join first brings the
 * socket to a connected state, either by polling a connect that is under way or by connecting
 * itself, and then asks for the channel. Sending is fire and forget: a detached coroutine does the
 * work and reports only a success, through the callback.
 */
#include "backend/client/chat_socket.h"

#include <string>

#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

namespace {

constexpr int kConnectTimeoutSeconds = 30;
constexpr int kConnectingPollMilliseconds = 100;
// Named: a string literal converted inside a co_await expression trips the compiler.
const std::string kLanguage = "en";

// Everything is taken by value because the coroutine outlives the `SendMessage` call that starts
// it; references to the caller's strings would dangle.
Runtime::Task<>
SendAndAcknowledge(::Nakama::SocketPtr socket, std::string channelId, std::string content,
                   std::function<void(const ::Nakama::ChannelMessageAck&)> callback) {
    ::Nakama::ChannelMessageAck ack;
    try {
        ack = co_await socket->WriteChatMessageAsync(std::move(channelId), std::move(content));
    } catch (...) {
        // Nobody awaits this task, so a failed send ends quietly here and the callback is not
        // called.
        co_return;
    }
    if (callback) {
        callback(ack);
    }
}

}  // namespace

ChatSocket::ChatSocket(::Nakama::SocketPtr socket) : _socket(std::move(socket)) {
    // The methods use `_socket` without a null test, so null is refused here.
    if (!_socket) {
        throw Runtime::ArgumentNullException("socket");
    }
}

void ChatSocket::SendMessage(const ::Nakama::Channel& channel, std::string content,
                             std::function<void(const ::Nakama::ChannelMessageAck&)> callback) {
    // Detached: it ends by itself, holding the socket until then.
    static_cast<void>(
        SendAndAcknowledge(_socket, channel.id, std::move(content), std::move(callback)));
}

Runtime::Task<ChatSocket::JoinResult> ChatSocket::JoinChatAsync(::Nakama::SessionPtr session,
                                                                std::string target,
                                                                ::Nakama::ChannelType type,
                                                                bool persistence, bool hidden,
                                                                Runtime::CancellationToken token) {
    // Keeps the handle alive across the suspensions below, and is handed back with the channel.
    const auto self = shared_from_this();
    if (!_socket->IsConnected()) {
        if (_socket->IsConnecting()) {
            // A connect that fails meanwhile ends the wait too, which would never end otherwise.
            // Built apart from the co_await: this compiler mishandles temporaries inside one.
            std::function<bool()> settled = [socket = _socket] {
                return socket->IsConnected() || !socket->IsConnecting();
            };
            co_await WaitForConditionAsync(std::move(settled), kConnectingPollMilliseconds, token);
            // The wait ends on either outcome, so the result is tested again.
            if (!_socket->IsConnected()) {
                throw ::Nakama::WebSocketException("The socket did not connect.");
            }
        } else {
            co_await _socket->ConnectAsync(std::move(session), true, kConnectTimeoutSeconds,
                                           kLanguage);
        }
    }
    ::Nakama::Channel channel =
        co_await _socket->JoinChatAsync(std::move(target), type, persistence, hidden);
    co_return JoinResult{std::move(channel), self};
}

Runtime::Task<> ChatSocket::WaitForConditionAsync(std::function<bool()> condition,
                                                  int delayMilliseconds,
                                                  Runtime::CancellationToken token) {
    // Tested before the first delay: a condition that already holds completes at once, without
    // looking at the token.
    while (!condition()) {
        co_await Runtime::Delay(delayMilliseconds, token);
    }
}

}  // namespace Loomwork::Nakama
