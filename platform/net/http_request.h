#pragma once

// One HTTP GET in the background. The request runs on a thread of its own and posts its end to
// the main-thread context, so Done() and the results change only between main-thread work.
// Releasing the request aborts an exchange still under way and waits for its thread to end.
//
// Addresses are "https://host[:port]/path" or "http://host[:port]/path". HTTPS verifies the
// server's certificate chain against the system's trust store and its name against the host;
// nothing turns that off. Every request has a transport timeout covering connect, handshake and
// the whole exchange, and a body limit: past either it fails with a transport error. A status
// other than 2xx fails too, naming the status.

#include <cstddef>
#include <memory>
#include <string>

namespace Net {

struct HttpRequestOptions {
    int timeoutMilliseconds = 30'000;
    std::size_t bodyLimit = 64 * 1024;
};

class HttpRequest {
public:
    // Starts the request at once; a malformed address fails it at the next pump.
    [[nodiscard]] static std::shared_ptr<HttpRequest> Get(std::string url,
                                                          HttpRequestOptions options = {});

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool Done() const { return _done; }

    bool Succeeded() const { return _done && _error.empty(); }

    // The transport's or the server's error text once done and failed, else empty.
    const std::string& Error() const { return _error; }

    const std::string& Body() const { return _body; }

    int StatusCode() const { return _statusCode; }

    // Ends the request as failed ("Request aborted"); nothing once it is done.
    void Abort();

private:
    struct Worker;

    HttpRequest() = default;

    void Finish(int statusCode, std::string body, std::string error);

    std::unique_ptr<Worker> _worker;
    bool _done = false;
    int _statusCode = 0;
    std::string _body;
    std::string _error;
};

}  // namespace Net
