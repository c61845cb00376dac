#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests of the network clients: it answers each path
// with the response a test scripted for it, else through its handler (404 without one), counts
// the requests, and can hold requests unanswered until the test releases them, as a slow or hung
// server would. It serves on a thread of its own; every member is safe to call from the test's
// thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Net::Testing {

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        // Keep the request unanswered until ReleaseHeld (or until the server goes).
        bool hold = false;
        // Sent after the content type.
        std::vector<std::pair<std::string, std::string>> headers = {};
    };

    struct Request {
        std::string method;
        // Path and query as sent.
        std::string target;
        // By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    // Answers the requests of paths without a scripted response from now on. It runs on the
    // server's thread, one request at a time; a held answer waits for ReleaseHeld as a scripted
    // one does.
    using Handler = std::function<Response(const Request&)>;

    // One accepted WebSocket, as its handler talks to the peer. Safe from any thread; nothing
    // once the connection has ended.
    class WebSocketPeer {
    public:
        virtual ~WebSocketPeer() = default;
        virtual void Send(std::string text) = 0;
        // A close frame with the code and reason.
        virtual void Close(int code = 1000, std::string reason = {}) = 0;
    };

    // What an accepted WebSocket calls, on the server's thread.
    struct WebSocketCallbacks {
        std::function<void(const std::string&)> text;
        std::function<void()> closed;
    };

    // Answers WebSocket upgrade requests from now on (without one they get a 404): a Response
    // refuses the upgrade, callbacks accept it. Runs on the server's thread; the peer lives while
    // its connection does (keep it weakly).
    using WebSocketHandler = std::function<std::variant<Response, WebSocketCallbacks>(
        const Request&, std::shared_ptr<WebSocketPeer>)>;

    // Listens on a free port of 127.0.0.1.
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path) const;

    // How requests for `path` are answered from now on.
    void Answer(const std::string& path, Response response);

    void Handle(Handler handler);

    void HandleWebSockets(WebSocketHandler handler);

    // Requests received for `path` so far, held ones included.
    int RequestCount(const std::string& path) const;

    // Blocks until `count` requests for `path` have arrived; false after 10 s of real time.
    [[nodiscard]] bool WaitForRequests(const std::string& path, int count) const;

    // Answers every held request with the response its path has now (held or not).
    void ReleaseHeld();

    struct State;

private:
    std::unique_ptr<State> _state;
};

// Runs `pump` (by default one pump of the main-thread context) until `done` holds, for at most
// 10 s of real time; gives whether it held. The network's threads post their results to the
// main thread, so a test waits for them this way instead of sleeping.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& done,
                             const std::function<void()>& pump = {});

}  // namespace Net::Testing
