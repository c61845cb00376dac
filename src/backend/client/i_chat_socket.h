#pragma once

// The handle a chat join gives: the realtime socket's connected state and events, and chat
// messages sent without waiting. Handlers added through any handle go to the socket itself, so
// every handle over one socket sees every event.

#include <functional>
#include <string>

#include "platform/gameserver/api_realtime.h"
#include "platform/runtime/event.h"

namespace Loomwork::Nakama {

class IChatSocket {
public:
    virtual ~IChatSocket() = default;

    virtual bool IsConnected() const = 0;
    virtual Runtime::Event<>& Closed() = 0;
    virtual Runtime::Event<>& Connected() = 0;
    virtual Runtime::Event<::Nakama::SocketError>& ReceivedError() = 0;
    virtual Runtime::Event<::Nakama::ApiNotification>& ReceivedNotification() = 0;
    virtual Runtime::Event<::Nakama::ApiChannelMessage>& ReceivedMessage() = 0;
    virtual Runtime::Event<::Nakama::ChannelPresenceEvent>& ReceivedPresence() = 0;

    // Returns at once; `callback`, when given, gets the server's acknowledgement. A failed send
    // calls nothing and reports nothing.
    virtual void
    SendMessage(const ::Nakama::Channel& channel, std::string content,
                std::function<void(const ::Nakama::ChannelMessageAck&)> callback = {}) = 0;
};

}  // namespace Loomwork::Nakama
