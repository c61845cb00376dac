#pragma once

// The worker behind HttpRequest, shared by the files that implement it: the request's own file
// and those that instantiate the exchange's steps for plain and for TLS connections, so that no
// one file is slow to compile. Only platform/net includes it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "platform/net/http_request.h"
#include "platform/runtime/pending_work.h"

namespace Net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct HttpAddress {
    bool secure = true;
    std::string host;
    std::string port;
    std::string target;
};

// Runs one exchange on a thread and I/O context of its own. Every step first checks whether the
// exchange has already ended (aborted or timed out), so that nothing starts again after the end.
// The request owns the worker and joins its thread before letting it go, so the handlers may hold
// the worker by plain pointer; the request itself is reached only through the main-thread context,
// as it may be gone by then.
struct HttpRequest::Worker {
    Worker(std::weak_ptr<HttpRequest> request, HttpAddress address, HttpMessage message,
           HttpRequestOptions options, bool anyStatus)
        : request(std::move(request))
        , address(std::move(address))
        , message(std::move(message))
        , options(options)
        , anyStatus(anyStatus) {}

    ~Worker() {
        if (thread.joinable()) {
            thread.join();
        }
    }

    std::weak_ptr<HttpRequest> request;
    HttpAddress address;
    HttpMessage message;
    HttpRequestOptions options;
    // Whether an answer of any status is the result, not only 2xx.
    bool anyStatus;
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    tcp::resolver resolver{io};
    asio::steady_timer deadline{io};
    std::optional<beast::tcp_stream> plain;
    std::optional<beast::ssl_stream<beast::tcp_stream>> secure;
    beast::flat_buffer buffer;
    // The request as sent: head and body are plain text, so no serializer is needed.
    std::string outgoing;
    std::optional<http::response_parser<http::string_body>> parser;
    bool finished = false;
    // Counted from the request's start until its outcome is posted.
    Runtime::PendingWork pending;
    std::thread thread;

    beast::tcp_stream& Lowest() { return secure ? beast::get_lowest_layer(*secure) : *plain; }

    void Start();
    // TLS only: the handshake, then the exchange over the TLS stream.
    void Handshake();
    // Sends the request, then reads the response (instantiated in a file of its own: the
    // parser's composed operations take long to compile).
    template <class Stream>
    void Send(Stream& stream);
    template <class Stream>
    void Receive(Stream& stream);
    void Received(beast::error_code error);

    void Fail(std::string error) { Finish(0, {}, std::move(error)); }

    // From the main thread: ends the exchange on the worker's own. Once the I/O context has run
    // out of work the handler never runs and goes with the context.
    void Stop();

    // Once: cancels what is still under way (the I/O context then runs out of work and the
    // thread ends) and hands the outcome to the main thread.
    void Finish(int status, std::string body, std::string error, std::string etag = {});
};

template <class Stream>
void HttpRequest::Worker::Receive(Stream& stream) {
    // The header first: this Beast reads a body announced by its length past the parser's body
    // limit, so the announced length is checked here.
    http::async_read_header(
        stream, buffer, *parser, [this, &stream](beast::error_code headerError, std::size_t) {
            if (finished) {
                return;
            }
            if (!headerError && parser->content_length().value_or(0) > options.bodyLimit) {
                headerError = http::error::body_limit;
            }
            if (headerError) {
                Received(headerError);
                return;
            }
            http::async_read(
                stream, buffer, *parser,
                [this](beast::error_code readError, std::size_t) { Received(readError); });
        });
}

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

extern template void HttpRequest::Worker::Receive(beast::tcp_stream&);
extern template void HttpRequest::Worker::Receive(TlsStream&);

}  // namespace Net
