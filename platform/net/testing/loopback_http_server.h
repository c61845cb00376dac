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
