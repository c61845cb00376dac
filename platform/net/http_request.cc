#include "platform/net/http_request.h"

#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <openssl/ssl.h>

#include "platform/runtime/main_thread_context.h"

namespace Net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

struct Address {
    bool secure = true;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<Address> ParseUrl(const std::string& url) {
    Address address;
    std::string rest;
    if (url.rfind("https://", 0) == 0) {
        rest = url.substr(8);
    } else if (url.rfind("http://", 0) == 0) {
        address.secure = false;
        rest = url.substr(7);
    } else {
        return std::nullopt;
    }
    const std::size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    address.target = slash == std::string::npos ? "/" : rest.substr(slash);
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        address.port = authority.substr(colon + 1);
        authority.resize(colon);
        if (address.port.empty()
            || address.port.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
    } else {
        address.port = address.secure ? "443" : "80";
    }
    if (authority.empty()) {
        return std::nullopt;
    }
    address.host = std::move(authority);
    return address;
}

}  // namespace

// Runs one exchange on a thread and I/O context of its own. Every step first checks whether the
// exchange has already ended (aborted or timed out), so that nothing starts again after the end.
// The request owns the worker and joins its thread before letting it go, so the handlers may hold
// the worker by plain pointer; the request itself is reached only through the main-thread context,
// as it may be gone by then.
struct HttpRequest::Worker {
    Worker(std::weak_ptr<HttpRequest> request, Address address, HttpRequestOptions options)
        : request(std::move(request))
        , address(std::move(address))
        , options(options) {}

    ~Worker() {
        if (thread.joinable()) {
            thread.join();
        }
    }

    std::weak_ptr<HttpRequest> request;
    Address address;
    HttpRequestOptions options;
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    tcp::resolver resolver{io};
    asio::steady_timer deadline{io};
    std::optional<beast::tcp_stream> plain;
    std::optional<beast::ssl_stream<beast::tcp_stream>> secure;
    beast::flat_buffer buffer;
    http::request<http::empty_body> outgoing;
    std::optional<http::response_parser<http::string_body>> parser;
    bool finished = false;
    std::thread thread;

    beast::tcp_stream& Lowest() { return secure ? beast::get_lowest_layer(*secure) : *plain; }

    void Start() {
        outgoing = {http::verb::get, address.target, 11};
        outgoing.set(http::field::host, address.host);
        outgoing.set(http::field::user_agent, "island-game");
        parser.emplace();
        parser->body_limit(options.bodyLimit);
        if (address.secure) {
            tls.set_default_verify_paths();
            tls.set_verify_mode(asio::ssl::verify_peer);
            secure.emplace(io, tls);
            secure->set_verify_callback(asio::ssl::host_name_verification(address.host));
            SSL_set_tlsext_host_name(secure->native_handle(), address.host.c_str());
        } else {
            plain.emplace(io);
        }
        deadline.expires_after(std::chrono::milliseconds(options.timeoutMilliseconds));
        deadline.async_wait([this](beast::error_code error) {
            if (!error) {
                Fail("Request timed out");
            }
        });
        resolver.async_resolve(
            address.host, address.port,
            [this](beast::error_code error, tcp::resolver::results_type found) {
                if (finished) {
                    return;
                }
                if (error) {
                    Fail("Cannot resolve destination host");
                    return;
                }
                Lowest().async_connect(
                    found, [this](beast::error_code connectError, const tcp::endpoint&) {
                        if (finished) {
                            return;
                        }
                        if (connectError) {
                            Fail("Cannot connect to destination host: " + connectError.message());
                        } else if (secure) {
                            Handshake();
                        } else {
                            Exchange(*plain);
                        }
                    });
            });
        thread = std::thread([this] { io.run(); });
    }

    void Handshake() {
        secure->async_handshake(asio::ssl::stream_base::client, [this](beast::error_code error) {
            if (finished) {
                return;
            }
            if (error) {
                Fail("TLS handshake failed: " + error.message());
            } else {
                Exchange(*secure);
            }
        });
    }

    template <class Stream>
    void Exchange(Stream& stream) {
        http::async_write(stream, outgoing, [this, &stream](beast::error_code error, std::size_t) {
            if (finished) {
                return;
            }
            if (error) {
                Fail("Cannot send the request: " + error.message());
                return;
            }
            // The header first: this Beast reads a body announced by its length past the
            // parser's body limit, so the announced length is checked here.
            http::async_read_header(
                stream, buffer, *parser,
                [this, &stream](beast::error_code headerError, std::size_t) {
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
        });
    }

    void Received(beast::error_code error) {
        if (error == http::error::body_limit) {
            Fail("The response is larger than " + std::to_string(options.bodyLimit) + " bytes");
            return;
        }
        if (error) {
            Fail("Cannot read the response: " + error.message());
            return;
        }
        auto& response = parser->get();
        const int status = static_cast<int>(response.result_int());
        if (status < 200 || status > 299) {
            Finish(status, {}, "HTTP/1.1 " + std::to_string(status));
            return;
        }
        Finish(status, std::move(response.body()), {});
    }

    void Fail(std::string error) { Finish(0, {}, std::move(error)); }

    // From the main thread: ends the exchange on the worker's own. Once the I/O context has run
    // out of work the handler never runs and goes with the context.
    void Stop() {
        asio::post(io, [this] { Fail("Request aborted"); });
    }

    // Once: cancels what is still under way (the I/O context then runs out of work and the
    // thread ends) and hands the outcome to the main thread.
    void Finish(int status, std::string body, std::string error) {
        if (finished) {
            return;
        }
        finished = true;
        deadline.cancel();
        resolver.cancel();
        beast::error_code ignored;
        Lowest().socket().close(ignored);
        Runtime::MainThreadContext::Post([request = request, status, body = std::move(body),
                                          error = std::move(error)]() mutable {
            if (auto alive = request.lock()) {
                alive->Finish(status, std::move(body), std::move(error));
            }
        });
    }
};

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpRequestOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    std::optional<Address> address = ParseUrl(url);
    if (!address) {
        Runtime::MainThreadContext::Post([weak = std::weak_ptr<HttpRequest>(request), url] {
            if (auto alive = weak.lock()) {
                alive->Finish(0, {}, "Malformed address '" + url + "'");
            }
        });
        return request;
    }
    request->_worker = std::make_unique<Worker>(request, std::move(*address), options);
    request->_worker->Start();
    return request;
}

HttpRequest::~HttpRequest() {
    if (_worker) {
        _worker->Stop();
    }
}

void HttpRequest::Abort() {
    if (_done) {
        return;
    }
    if (_worker) {
        _worker->Stop();
    }
    Finish(0, {}, "Request aborted");
}

void HttpRequest::Finish(int statusCode, std::string body, std::string error) {
    if (_done) {
        return;
    }
    _done = true;
    _statusCode = statusCode;
    _body = std::move(body);
    _error = std::move(error);
}

}  // namespace Net
