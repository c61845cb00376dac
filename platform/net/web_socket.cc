/*
 * Runs a connection as a chain of handlers on the worker's thread: resolve, connect, a TLS
 * handshake for secure addresses, then the upgrade. Sending, closing and releasing are posted to
 * the same context, so the connection's own state needs no lock. What happens there goes back as
 * closures posted to the main thread, which hold the socket weakly and change its public state. A
 * Finish on each side lets the first end through and ignores later ones.
 */
#include "platform/net/web_socket.h"

#include <chrono>
#include <optional>

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <openssl/ssl.h>

#include "platform/net/web_socket_worker.h"
#include "platform/runtime/main_thread_context.h"

namespace Net {

namespace {

// Splits an address into its parts: after the scheme, "host:8443/chat?x=1" gives the host, port
// "8443" and target "/chat?x=1". Without a port it is 443 for the secure scheme and 80 for the
// other; without a path the target is "/". Schemes are matched in lower case, and another one
// gives no address.
std::optional<SocketAddress> ParseSocketUrl(const std::string& url) {
    SocketAddress address;
    std::string rest;
    if (url.rfind("wss://", 0) == 0) {
        address.secure = true;
        rest = url.substr(6);
    } else if (url.rfind("ws://", 0) == 0) {
        rest = url.substr(5);
    } else {
        return std::nullopt;
    }
    const std::size_t slash = rest.find('/');
    // Without a slash `slash` is npos, and substr then takes the whole rest as the authority.
    std::string authority = rest.substr(0, slash);
    address.target = slash == std::string::npos ? "/" : rest.substr(slash);
    const std::size_t colon = authority.rfind(':');
    address.port = address.secure ? "443" : "80";
    if (colon != std::string::npos) {
        address.port = authority.substr(colon + 1);
        authority.resize(colon);
        // Both "host:" and "host:80a" are refused: a colon has to be followed by digits and
        // nothing else.
        if (address.port.empty()
            || address.port.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
    }
    // The target becomes part of the request's first line, which a space or a line break would
    // split.
    if (authority.empty() || address.target.find_first_of("\r\n ") != std::string::npos) {
        return std::nullopt;
    }
    address.host = std::move(authority);
    return address;
}

}  // namespace

WebSocket::Worker::Worker(std::weak_ptr<WebSocket> owner, SocketAddress address,
                          std::vector<std::pair<std::string, std::string>> headers,
                          WebSocketOptions options)
    : owner(std::move(owner))
    , address(std::move(address))
    , headers(std::move(headers))
    , options(options) {
    // `this->` matters here, as the parameter of the same name has been moved from. One of
    // `secure` and `plain` is made, and the later steps choose the stream by which one is set.
    if (this->address.secure) {
        tls.set_default_verify_paths();
        // Set before the stream is made, as an OpenSSL connection takes its verify mode from the
        // context when it is created.
        tls.set_verify_mode(asio::ssl::verify_peer);
        secure.emplace(io, tls);
        secure->next_layer().set_verify_callback(
            asio::ssl::host_name_verification(this->address.host));
        // Sends the host name in the handshake, so that a server with several names can pick the
        // matching certificate.
        SSL_set_tlsext_host_name(secure->next_layer().native_handle(), this->address.host.c_str());
    } else {
        plain.emplace(io);
    }
}

WebSocket::Worker::~Worker() {
    if (thread.joinable()) {
        thread.join();
    }
}

void WebSocket::Worker::Start() {
    resolver.async_resolve(
        address.host, address.port,
        [this](beast::error_code error, tcp::resolver::results_type found) {
            if (finished) {
                return;
            }
            if (error) {
                Finish(AbnormalClosure, "Cannot resolve '" + address.host + "'");
                return;
            }
            // One expiry for the TCP connect, the TLS handshake and the upgrade together; Upgrade
            // clears it once the connection is open.
            Lowest().expires_after(std::chrono::milliseconds(options.connectTimeoutMilliseconds));
            Lowest().async_connect(
                found, [this](beast::error_code connectError, const tcp::endpoint&) {
                    if (finished) {
                        return;
                    }
                    if (connectError) {
                        Finish(AbnormalClosure, "Cannot connect: " + connectError.message());
                    } else if (secure) {
                        secure->next_layer().async_handshake(
                            asio::ssl::stream_base::client, [this](beast::error_code tlsError) {
                                if (finished) {
                                    return;
                                }
                                if (tlsError) {
                                    Finish(AbnormalClosure,
                                           "TLS handshake failed: " + tlsError.message());
                                } else {
                                    Upgrade(*secure);
                                }
                            });
                    } else {
                        Upgrade(*plain);
                    }
                });
        });
    // Started after the resolve is queued, so that run() has work to wait for.
    thread = std::thread([this] { io.run(); });
}

// The state is checked when the closure runs on the main thread, so a socket that has closed by
// then raises nothing. It becomes Open before the event, and a handler of Opened already sees it.
void WebSocket::Worker::PostOpened() {
    Runtime::MainThreadContext::Post([owner = owner] {
        if (auto alive = owner.lock(); alive && alive->_state == State::Connecting) {
            alive->_state = State::Open;
            alive->Opened.Raise();
        }
    });
}

void WebSocket::Worker::PostText(std::string text) {
    Runtime::MainThreadContext::Post([owner = owner, text = std::move(text)]() mutable {
        if (auto alive = owner.lock(); alive && alive->_state == State::Open) {
            alive->TextReceived.Raise(std::move(text));
        }
    });
}

// Starts a write if one may start. The stream allows one write at a time, so of three texts queued
// while connecting the first goes out at the opening and each write's end starts the next. Queue,
// Upgrade and Write all call this without checking anything themselves.
void WebSocket::Worker::WriteNext() {
    if (!opened || writing || closing || outgoing.empty() || finished) {
        return;
    }
    writing = true;
    if (secure) {
        Write(*secure);
    } else {
        Write(*plain);
    }
}

void WebSocket::Worker::Queue(std::string text) {
    asio::post(io, [this, text = std::move(text)]() mutable {
        outgoing.push_back(std::move(text));
        WriteNext();
    });
}

void WebSocket::Worker::StartClose() {
    asio::post(io, [this] {
        if (finished || closing) {
            return;
        }
        // Before the upgrade there is no peer to exchange close frames with, so the attempt ends
        // at once.
        if (!opened) {
            Finish(AbnormalClosure, "Closed before the connection opened");
            return;
        }
        // Keeps WriteNext from starting further writes and tells the read loop to leave the report
        // to the close handler.
        closing = true;
        if (secure) {
            CloseNormally(*secure);
        } else {
            CloseNormally(*plain);
        }
    });
}

// Unlike StartClose, ends the connection without waiting for the peer's answer, as the owner's
// destructor is about to join the thread.
void WebSocket::Worker::Stop() {
    asio::post(io, [this] { Finish(AbnormalClosure, "Socket released"); });
}

void WebSocket::Worker::Finish(int code, std::string reason) {
    if (finished) {
        return;
    }
    finished = true;
    resolver.cancel();
    beast::error_code ignored;
    Lowest().socket().close(ignored);
    // Nothing the context still holds matters now, and a close under way keeps the stream's own
    // timer waiting for the peer's answer (up to its 30 s): the thread ends here instead, so
    // that a socket let go mid-close does not hold its owner's thread for the timer.
    io.stop();
    // Code, reason and status travel by value, since the worker may be gone when the closure runs.
    // The status is stored before the socket's Finish, so a handler of Closed can read it.
    Runtime::MainThreadContext::Post(
        [owner = owner, code, reason = std::move(reason), refused = refusedStatus]() mutable {
            if (auto alive = owner.lock()) {
                alive->_refusedStatus = refused;
                alive->Finish(code, std::move(reason));
            }
        });
}

std::shared_ptr<WebSocket>
WebSocket::Connect(std::string url, std::vector<std::pair<std::string, std::string>> headers,
                   WebSocketOptions options) {
    std::shared_ptr<WebSocket> socket(new WebSocket());
    std::optional<SocketAddress> address = ParseSocketUrl(url);
    // Headers go into the request as text: a line break would begin another header line, and a
    // colon would end the name early.
    bool safeHeaders = true;
    for (const auto& [name, value] : headers) {
        safeHeaders = safeHeaders && name.find_first_of("\r\n:") == std::string::npos
                      && value.find_first_of("\r\n") == std::string::npos;
    }
    if (!address || !safeHeaders) {
        // The address itself may carry a token: the failure does not repeat it.
        Runtime::MainThreadContext::Post([weak = std::weak_ptr<WebSocket>(socket)] {
            if (auto alive = weak.lock()) {
                alive->Finish(AbnormalClosure, "Malformed socket address or headers");
            }
        });
        // The socket has no worker on this path, so Send and Close do nothing until the posted
        // failure closes it.
        return socket;
    }
    socket->_worker =
        std::make_unique<Worker>(socket, std::move(*address), std::move(headers), options);
    socket->_worker->Start();
    return socket;
}

// Stop() queues the end, and the worker's destructor then joins the thread as the members are
// destroyed.
WebSocket::~WebSocket() {
    if (_worker) {
        _worker->Stop();
    }
}

// A text sent while still connecting is accepted and waits in the worker's queue for the upgrade.
void WebSocket::Send(std::string text) {
    if (_state != State::Closed && _worker) {
        _worker->Queue(std::move(text));
    }
}

void WebSocket::Close() {
    if (_state != State::Closed && _worker) {
        _worker->StartClose();
    }
}

// The state changes before the event, so a Send or Close from a handler of Closed is ignored.
// Callers hold a shared pointer during the call, which keeps the socket alive even if a handler
// releases it.
void WebSocket::Finish(int code, std::string reason) {
    if (_state == State::Closed) {
        return;
    }
    _state = State::Closed;
    Closed.Raise(code, std::move(reason));
}

}  // namespace Net
