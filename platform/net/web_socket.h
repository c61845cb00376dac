#pragma once

// One WebSocket client connection in the background, text frames only. Like HttpRequest it runs
// on a thread of its own and posts what happens to the main-thread context, so the state and the
// events change only between main-thread work. Releasing the socket drops the connection and
// waits for its thread to end.
//
// Addresses are "ws://host[:port]/path?query" or "wss://..."; over TLS the server's certificate
// chain is verified against the system's trust store and its name against the host, as for
// HTTPS. The connect (resolve, TCP, TLS, upgrade) has a timeout; control pings are answered by
// the transport.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/event.h"

namespace Net {

struct WebSocketOptions {
    int connectTimeoutMilliseconds = 30'000;
    // A larger incoming message drops the connection.
    std::size_t messageLimit = 4 * 1024 * 1024;
};

class WebSocket {
public:
    enum class State {
        Connecting,
        Open,
        Closed,
    };

    // The close code when the connection ended without a close frame, or never opened.
    static constexpr int AbnormalClosure = 1006;

    // Starts the connect at once; a malformed address fails it at the next pump. `headers` go
    // with the upgrade request.
    [[nodiscard]] static std::shared_ptr<WebSocket>
    Connect(std::string url, std::vector<std::pair<std::string, std::string>> headers = {},
            WebSocketOptions options = {});

    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    State GetState() const { return _state; }

    // The HTTP status of a refused upgrade once closed; 0 otherwise.
    int RefusedStatus() const { return _refusedStatus; }

    // Raised once the upgrade succeeded.
    Runtime::Event<> Opened;
    // Each text message, in the order received.
    Runtime::Event<std::string> TextReceived;
    // Raised once, whether the socket opened or not: the close code and reason (for a failed
    // connect AbnormalClosure and the failure's text, a refused upgrade naming its status).
    Runtime::Event<int, std::string> Closed;

    // Queued in order; nothing once closed.
    void Send(std::string text);

    // Sends a normal close; Closed follows when the peer answers or the connection drops.
    void Close();

private:
    struct Worker;

    WebSocket() = default;

    void Finish(int code, std::string reason);

    std::unique_ptr<Worker> _worker;
    State _state = State::Connecting;
    int _refusedStatus = 0;
};

}  // namespace Net
