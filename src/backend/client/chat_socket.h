#pragma once

// The chat handle over the connection's realtime socket (IChatSocket): a join makes sure the
// socket is connected (waiting for a connect already under way, else connecting with the
// session, online, within 30 seconds, in "en") and then joins the channel.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/client/i_chat_socket.h"
#include "platform/gameserver/session.h"
#include "platform/gameserver/socket.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {

class ChatSocket final : public IChatSocket, public std::enable_shared_from_this<ChatSocket> {
public:
    using JoinResult = std::pair<::Nakama::Channel, std::shared_ptr<IChatSocket>>;

    explicit ChatSocket(::Nakama::SocketPtr socket);

    bool IsConnected() const override { return _socket->IsConnected(); }

    Runtime::Event<>& Closed() override { return _socket->Closed; }

    Runtime::Event<>& Connected() override { return _socket->Connected; }

    Runtime::Event<::Nakama::SocketError>& ReceivedError() override {
        return _socket->ReceivedError;
    }

    Runtime::Event<::Nakama::ApiNotification>& ReceivedNotification() override {
        return _socket->ReceivedNotification;
    }

    Runtime::Event<::Nakama::ApiChannelMessage>& ReceivedMessage() override {
        return _socket->ReceivedChannelMessage;
    }

    Runtime::Event<::Nakama::ChannelPresenceEvent>& ReceivedPresence() override {
        return _socket->ReceivedChannelPresence;
    }

    void
    SendMessage(const ::Nakama::Channel& channel, std::string content,
                std::function<void(const ::Nakama::ChannelMessageAck&)> callback = {}) override;

    // The token ends only the wait for a connect already under way; the connect and the join
    // take none.
    [[nodiscard]] Runtime::Task<JoinResult>
    JoinChatAsync(::Nakama::SessionPtr session, std::string target, ::Nakama::ChannelType type,
                  bool persistence, bool hidden, Runtime::CancellationToken token = {});

    // Completes once `condition` holds, testing it every `delayMilliseconds`, without limit.
    [[nodiscard]] static Runtime::Task<> WaitForConditionAsync(std::function<bool()> condition,
                                                               int delayMilliseconds,
                                                               Runtime::CancellationToken token);

private:
    ::Nakama::SocketPtr _socket;
};

}  // namespace Loomwork::Nakama
