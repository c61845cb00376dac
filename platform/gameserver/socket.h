#pragma once

// The game server's realtime socket: one WebSocket to "/ws" carrying JSON envelopes. Requests
// carry a correlation id whose reply (or error) completes their task; the server's own messages
// are raised as events. Closing fails every request still waiting. Main thread only; the events
// are raised from the main-thread context.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/gameserver/api_realtime.h"
#include "platform/gameserver/session.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_completion_source.h"

namespace Net {
class WebSocket;
}

namespace Nakama {

class Socket final : public std::enable_shared_from_this<Socket> {
public:
    // `scheme` of the server client ("http" or "https"), its host and port.
    [[nodiscard]] static std::shared_ptr<Socket> Create(std::string scheme, std::string host,
                                                        int port);

    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool IsConnected() const { return _connected; }

    bool IsConnecting() const { return _connecting; }

    Runtime::Event<> Closed;
    Runtime::Event<> Connected;
    Runtime::Event<SocketError> ReceivedError;
    Runtime::Event<ApiNotification> ReceivedNotification;
    Runtime::Event<ApiChannelMessage> ReceivedChannelMessage;
    Runtime::Event<ChannelPresenceEvent> ReceivedChannelPresence;

    // Connects with the session's token; fails with ApiResponseException (401, gRPC 16) when the
    // server refuses the token, with WebSocketException when it refuses otherwise or does not
    // answer within the timeout, and with an invalid-operation error while connected or
    // connecting.
    [[nodiscard]] Runtime::Task<> ConnectAsync(SessionPtr session, bool appearOnline,
                                               int connectTimeoutSeconds, std::string langTag);

    [[nodiscard]] Runtime::Task<Channel> JoinChatAsync(std::string target, ChannelType type,
                                                       bool persistence, bool hidden);
    [[nodiscard]] Runtime::Task<> LeaveChatAsync(std::string channelId);
    [[nodiscard]] Runtime::Task<ChannelMessageAck> WriteChatMessageAsync(std::string channelId,
                                                                         std::string content);

    // Ends the connection; Closed follows once it has ended.
    void Close();

private:
    Socket(std::string scheme, std::string host, int port);

    // Sends the envelope member `kind` with the body (a JSON object text) and gives the reply's
    // envelope text.
    Runtime::Task<std::string> RequestAsync(const std::string& kind, std::string body);
    void OnText(const std::string& text);
    void OnClosed(int code, const std::string& reason);

    std::string _scheme;
    std::string _host;
    int _port;
    std::shared_ptr<Net::WebSocket> _webSocket;
    Runtime::ScopedSubscription _opened;
    Runtime::ScopedSubscription _text;
    Runtime::ScopedSubscription _closed;
    std::shared_ptr<Runtime::TaskCompletionSource<>> _connect;
    std::map<std::string, Runtime::TaskCompletionSource<std::string>> _pending;
    std::uint64_t _nextCid = 1;
    bool _connected = false;
    bool _connecting = false;
};

using SocketPtr = std::shared_ptr<Socket>;

}  // namespace Nakama
