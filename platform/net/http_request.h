#pragma once

// One HTTP GET in the background. The request runs on a thread of its own and posts its end to
// the main-thread context, so Done() and the results change only between main-thread work.
// Releasing the request aborts an exchange still under way and waits for its thread to end.
//
// Addresses are "https://host[:port]/path" or "http://host[:port]/path". HTTPS verifies the
// server's certificate chain against the system's trust store and its name against the host;
// nothing turns that off. Every request has a transport timeout covering connect, handshake and
// the whole exchange, and a body limit: past either it fails with a transport error. A status
// other than 2xx fails a Get too, naming the status; a Send takes any answered status as its
// result and fails only when no answer came.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/task.h"
#include "platform/runtime/task_completion_source.h"

namespace Net {

struct HttpRequestOptions {
    int timeoutMilliseconds = 30'000;
    // Of the answer as it arrives and, when inflated, as it reads.
    std::size_t bodyLimit = 64 * 1024;
    // A body goes compressed ("Content-Encoding: gzip"), a gzip answer is asked for and inflated.
    bool gzip = false;
};

// A request of any method. Header names and values may not hold line breaks (a malformed
// request fails at the next pump); "Host" and, with a body or a method other than GET,
// "Content-Length" are added.
struct HttpMessage {
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

class HttpRequest {
public:
    // Starts the request at once; a malformed address fails it at the next pump.
    [[nodiscard]] static std::shared_ptr<HttpRequest> Get(std::string url,
                                                          HttpRequestOptions options = {});

    [[nodiscard]] static std::shared_ptr<HttpRequest> Send(std::string url, HttpMessage message,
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

    // The answer's entity tag ("ETag" header), empty when it sent none.
    const std::string& ETag() const { return _etag; }

    // Ends the request as failed ("Request aborted"); nothing once it is done.
    void Abort();

    // Completes (never fails) once Done() holds, so that a coroutine can await the request.
    Runtime::Task<> Completion() const { return _completion.Task(); }

private:
    struct Worker;

    HttpRequest() = default;

    static std::shared_ptr<HttpRequest> Start(std::string url, HttpMessage message,
                                              HttpRequestOptions options, bool anyStatus);

    void Finish(int statusCode, std::string body, std::string error, std::string etag = {});

    std::unique_ptr<Worker> _worker;
    Runtime::TaskCompletionSource<> _completion;
    bool _done = false;
    int _statusCode = 0;
    std::string _body;
    std::string _error;
    std::string _etag;
};

}  // namespace Net
