/*
 * Runs one HTTP/1.1 request on its own thread and brings the outcome back through the main thread
 * context. HttpRequest::Start checks the address, method and headers, then Worker::Start builds
 * the request text and begins a chain in which each handler starts the next step: resolve,
 * connect, TLS handshake if secure, send, receive. One deadline runs beside the whole chain. The
 * worker's Finish accepts only the first outcome and posts it with a weak reference, and
 * HttpRequest::Finish again accepts only the first, so a late answer cannot overwrite an abort.
 */
#include "platform/net/http_request.h"

#include <chrono>
#include <optional>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <openssl/ssl.h>

#include "platform/net/gzip_body.h"
#include "platform/net/http_request_worker.h"
#include "platform/runtime/main_thread_context.h"

namespace Net {

namespace {

std::optional<HttpAddress> ParseUrl(const std::string& url) {
    HttpAddress address;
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

// A method or header name: letters, digits and the few marks HTTP allows, nothing that could end
// the line.
bool IsToken(const std::string& text) {
    return !text.empty()
           && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789!#$%&'*+-.^_`|~")
                  == std::string::npos;
}

bool HeadersAreSafe(const std::vector<std::pair<std::string, std::string>>& headers) {
    for (const auto& [name, value] : headers) {
        // A line break inside a value would end the header early and let the remainder be read as
        // further headers or as the body.
        if (!IsToken(name) || value.find_first_of("\r\n") != std::string::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

template <class Stream>
void HttpRequest::Worker::Send(Stream& stream) {
    // async_write does not copy the buffer, so the text lives in the member `outgoing` until the
    // handler runs.
    asio::async_write(stream, asio::buffer(outgoing),
                      [this, &stream](beast::error_code error, std::size_t) {
                          if (finished) {
                              return;
                          }
                          if (error) {
                              Fail("Cannot send the request: " + error.message());
                              return;
                          }
                          Receive(stream);
                      });
}

void HttpRequest::Worker::Start() {
    outgoing = message.method + " " + address.target + " HTTP/1.1\r\nHost: " + address.host
               + "\r\nUser-Agent: island-game\r\n";
    for (const auto& [name, value] : message.headers) {
        outgoing += name + ": " + value + "\r\n";
    }
    if (options.gzip) {
        outgoing += "Accept-Encoding: gzip\r\n";
        if (!message.body.empty()) {
            // Compression comes before Content-Length is written, since the length must count the
            // bytes sent. An empty body is left alone, as its gzip form would not be empty.
            message.body = GzipCompress(message.body);
            outgoing += "Content-Encoding: gzip\r\n";
        }
    }
    // A GET without a body sends no length, while a POST without one states "Content-Length: 0".
    if (!message.body.empty() || message.method != "GET") {
        outgoing += "Content-Length: " + std::to_string(message.body.size()) + "\r\n";
    }
    outgoing += "\r\n" + message.body;
    parser.emplace();
    parser->body_limit(options.bodyLimit);
    if (address.secure) {
        tls.set_default_verify_paths();
        // Set before the stream is made, because a new TLS stream takes its verify mode from the
        // context at that moment.
        tls.set_verify_mode(asio::ssl::verify_peer);
        secure.emplace(io, tls);
        // A trusted chain alone would accept a valid certificate issued for some other host; this
        // also requires the name to match.
        secure->set_verify_callback(asio::ssl::host_name_verification(address.host));
        // Names the host in the handshake, so that a server with several sites can choose the
        // right certificate.
        SSL_set_tlsext_host_name(secure->native_handle(), address.host.c_str());
    } else {
        plain.emplace(io);
    }
    deadline.expires_after(std::chrono::milliseconds(options.timeoutMilliseconds));
    deadline.async_wait([this](beast::error_code error) {
        // Cancelling the timer also runs this handler, but with an error, so only a real expiry
        // counts as a timeout.
        if (!error) {
            Fail("Request timed out");
        }
    });
    resolver.async_resolve(address.host, address.port,
                           [this](beast::error_code error, tcp::resolver::results_type found) {
                               if (finished) {
                                   return;
                               }
                               if (error) {
                                   Fail("Cannot resolve destination host");
                                   return;
                               }
                               Lowest().async_connect(found, [this](beast::error_code connectError,
                                                                    const tcp::endpoint&) {
                                   if (finished) {
                                       return;
                                   }
                                   if (connectError) {
                                       Fail("Cannot connect to destination host: "
                                            + connectError.message());
                                   } else if (secure) {
                                       Handshake();
                                   } else {
                                       Send(*plain);
                                   }
                               });
                           });
    // Started last, when the first operations are already queued; io.run() returns as soon as it
    // has no work, so an earlier start could end the thread at once.
    thread = std::thread([this] { io.run(); });
}

void HttpRequest::Worker::Handshake() {
    secure->async_handshake(asio::ssl::stream_base::client, [this](beast::error_code error) {
        if (finished) {
            return;
        }
        if (error) {
            Fail("TLS handshake failed: " + error.message());
        } else {
            Send(*secure);
        }
    });
}

void HttpRequest::Worker::Received(beast::error_code error) {
    // Tested before the general error to give the limit in the message. It counts bytes as
    // received, so a gzip body is measured again when inflated.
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
    // For a Get, a 404 ends with status 404, an empty body and the error "HTTP/1.1 404". For a
    // Send, the same answer is passed on with its body and no error.
    if (!anyStatus && (status < 200 || status > 299)) {
        Finish(status, {}, "HTTP/1.1 " + std::to_string(status));
        return;
    }
    std::string etag(response[http::field::etag]);
    // A server may ignore Accept-Encoding, so the body is inflated only if the answer says it is
    // gzip.
    if (options.gzip && beast::iequals(response[http::field::content_encoding], "gzip")) {
        std::optional<std::string> inflated = GzipInflate(response.body(), options.bodyLimit);
        if (!inflated) {
            Fail("The response's gzip body does not read or is larger than "
                 + std::to_string(options.bodyLimit) + " bytes");
            return;
        }
        Finish(status, std::move(*inflated), {}, std::move(etag));
        return;
    }
    Finish(status, std::move(response.body()), {}, std::move(etag));
}

void HttpRequest::Worker::Stop() {
    // Posted rather than called, so that `finished` and the sockets are touched on the worker's
    // thread and need no lock.
    asio::post(io, [this] { Fail("Request aborted"); });
}

void HttpRequest::Worker::Finish(int status, std::string body, std::string error,
                                 std::string etag) {
    if (finished) {
        return;
    }
    // Set before the cancels and the close, because those make pending handlers run with errors,
    // and they must find the request already finished.
    finished = true;
    deadline.cancel();
    resolver.cancel();
    beast::error_code ignored;
    Lowest().socket().close(ignored);
    // The request's own fields are not touched from the network thread. The weak reference lets a
    // request that was dropped meanwhile go without a result.
    Runtime::MainThreadContext::Post([request = request, status, body = std::move(body),
                                      error = std::move(error), etag = std::move(etag)]() mutable {
        if (auto alive = request.lock()) {
            alive->Finish(status, std::move(body), std::move(error), std::move(etag));
        }
    });
    pending.Done();
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpRequestOptions options) {
    return Start(std::move(url), {}, options, false);
}

std::shared_ptr<HttpRequest> HttpRequest::Send(std::string url, HttpMessage message,
                                               HttpRequestOptions options) {
    return Start(std::move(url), std::move(message), options, true);
}

std::shared_ptr<HttpRequest> HttpRequest::Start(std::string url, HttpMessage message,
                                                HttpRequestOptions options, bool anyStatus) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    std::optional<HttpAddress> address = ParseUrl(url);
    std::string malformed;
    if (!address) {
        malformed = "Malformed address '" + url + "'";
    } else if (!IsToken(message.method) || !HeadersAreSafe(message.headers)) {
        malformed = "Malformed request to '" + url + "'";
    }
    if (!malformed.empty()) {
        // Even an immediate refusal is posted, so the caller has the request in hand before it
        // completes, as with a real call.
        Runtime::MainThreadContext::Post(
            [weak = std::weak_ptr<HttpRequest>(request), malformed = std::move(malformed)] {
                if (auto alive = weak.lock()) {
                    alive->Finish(0, {}, malformed);
                }
            });
        return request;
    }
    request->_worker = std::make_unique<Worker>(request, std::move(*address), std::move(message),
                                                options, anyStatus);
    // Called only once _worker is set, so the request owns the worker before its thread runs.
    request->_worker->Start();
    return request;
}

HttpRequest::~HttpRequest() {
    if (_worker) {
        _worker->Stop();
    }
}

// Completes the request at once instead of waiting for the worker, whose own "Request aborted"
// arrives later and is dropped by the _done check. After completion this does nothing.
void HttpRequest::Abort() {
    if (_done) {
        return;
    }
    if (_worker) {
        _worker->Stop();
    }
    Finish(0, {}, "Request aborted");
}

void HttpRequest::Finish(int statusCode, std::string body, std::string error, std::string etag) {
    if (_done) {
        return;
    }
    _done = true;
    _statusCode = statusCode;
    _body = std::move(body);
    _error = std::move(error);
    _etag = std::move(etag);
    // Comes last, so whoever waits on the completion finds all result fields filled in.
    _completion.TrySetResult();
}

}  // namespace Net
