#include "platform/net/web_socket.h"

#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include "platform/runtime/main_thread_context.h"

namespace Net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

struct SocketAddress {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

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
    std::string authority = rest.substr(0, slash);
    address.target = slash == std::string::npos ? "/" : rest.substr(slash);
    const std::size_t colon = authority.rfind(':');
    address.port = address.secure ? "443" : "80";
    if (colon != std::string::npos) {
        address.port = authority.substr(colon + 1);
        authority.resize(colon);
        if (address.port.empty()
            || address.port.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
    }
    if (authority.empty() || address.target.find_first_of("\r\n ") != std::string::npos) {
        return std::nullopt;
    }
    address.host = std::move(authority);
    return address;
}

}  // namespace

// Runs the connection on a thread and I/O context of its own; every step first checks whether
// the connection has already ended. The socket owns the worker and joins its thread before
// letting it go, so the handlers hold the worker by plain pointer and reach the socket only
// through the main-thread context.
struct WebSocket::Worker {
    Worker(std::weak_ptr<WebSocket> owner, SocketAddress address,
           std::vector<std::pair<std::string, std::string>> headers, WebSocketOptions options)
        : owner(std::move(owner))
        , address(std::move(address))
        , headers(std::move(headers))
        , options(options) {
        if (this->address.secure) {
            tls.set_default_verify_paths();
            tls.set_verify_mode(asio::ssl::verify_peer);
            secure.emplace(io, tls);
            secure->next_layer().set_verify_callback(
                asio::ssl::host_name_verification(this->address.host));
            SSL_set_tlsext_host_name(secure->next_layer().native_handle(),
                                     this->address.host.c_str());
        } else {
            plain.emplace(io);
        }
    }

    ~Worker() {
        if (thread.joinable()) {
            thread.join();
        }
    }

    std::weak_ptr<WebSocket> owner;
    SocketAddress address;
    std::vector<std::pair<std::string, std::string>> headers;
    WebSocketOptions options;
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    tcp::resolver resolver{io};
    std::optional<websocket::stream<beast::tcp_stream>> plain;
    std::optional<websocket::stream<beast::ssl_stream<beast::tcp_stream>>> secure;
    websocket::response_type upgradeResponse;
    beast::flat_buffer buffer;
    std::deque<std::string> outgoing;
    bool writing = false;
    bool opened = false;
    bool closing = false;
    bool finished = false;
    int refusedStatus = 0;
    std::thread thread;

    // Calls `step` with the connection's stream, plain or over TLS.
    template <class Step>
    void Visit(Step&& step) {
        if (secure) {
            step(*secure);
        } else {
            step(*plain);
        }
    }

    beast::tcp_stream& Lowest() {
        return secure ? beast::get_lowest_layer(*secure) : beast::get_lowest_layer(*plain);
    }

    void Start() {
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
                Lowest().expires_after(
                    std::chrono::milliseconds(options.connectTimeoutMilliseconds));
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
        thread = std::thread([this] { io.run(); });
    }

    template <class Stream>
    void Upgrade(Stream& stream) {
        stream.set_option(
            websocket::stream_base::decorator([this](websocket::request_type& request) {
                for (const auto& [name, value] : headers) {
                    request.set(name, value);
                }
            }));
        stream.read_message_max(options.messageLimit);
        stream.async_handshake(
            upgradeResponse, address.host + ":" + address.port, address.target,
            [this, &stream](beast::error_code error) {
                if (finished) {
                    return;
                }
                if (error == websocket::error::upgrade_declined) {
                    refusedStatus = static_cast<int>(upgradeResponse.result_int());
                    Finish(AbnormalClosure, "The server refused the upgrade: HTTP "
                                                + std::to_string(refusedStatus) + " "
                                                + upgradeResponse.body());
                    return;
                }
                if (error) {
                    Finish(AbnormalClosure, "Cannot upgrade: " + error.message());
                    return;
                }
                // From now on the stream's own timeouts watch the open connection.
                Lowest().expires_never();
                stream.set_option(
                    websocket::stream_base::timeout::suggested(beast::role_type::client));
                stream.text(true);
                opened = true;
                Runtime::MainThreadContext::Post([owner = owner] {
                    if (auto alive = owner.lock(); alive && alive->_state == State::Connecting) {
                        alive->_state = State::Open;
                        alive->Opened.Raise();
                    }
                });
                Read(stream);
                WriteNext();
            });
    }

    template <class Stream>
    void Read(Stream& stream) {
        stream.async_read(buffer, [this, &stream](beast::error_code error, std::size_t) {
            if (finished) {
                return;
            }
            if (error && closing) {
                // Our own close: its handler reports the end.
                return;
            }
            if (error) {
                const websocket::close_reason& reason = stream.reason();
                if (error == websocket::error::closed) {
                    Finish(reason.code, std::string(reason.reason.c_str()));
                } else {
                    Finish(AbnormalClosure, error.message());
                }
                return;
            }
            std::string text = beast::buffers_to_string(buffer.data());
            buffer.consume(buffer.size());
            Runtime::MainThreadContext::Post([owner = owner, text = std::move(text)]() mutable {
                if (auto alive = owner.lock(); alive && alive->_state == State::Open) {
                    alive->TextReceived.Raise(std::move(text));
                }
            });
            Read(stream);
        });
    }

    void WriteNext() {
        if (!opened || writing || closing || outgoing.empty() || finished) {
            return;
        }
        writing = true;
        Visit([this](auto& stream) {
            stream.async_write(asio::buffer(outgoing.front()),
                               [this](beast::error_code error, std::size_t) {
                                   writing = false;
                                   if (finished) {
                                       return;
                                   }
                                   outgoing.pop_front();
                                   if (error) {
                                       Finish(AbnormalClosure, error.message());
                                       return;
                                   }
                                   WriteNext();
                               });
        });
    }

    void Queue(std::string text) {
        asio::post(io, [this, text = std::move(text)]() mutable {
            outgoing.push_back(std::move(text));
            WriteNext();
        });
    }

    void StartClose() {
        asio::post(io, [this] {
            if (finished || closing) {
                return;
            }
            if (!opened) {
                Finish(AbnormalClosure, "Closed before the connection opened");
                return;
            }
            closing = true;
            Visit([this](auto& stream) {
                stream.async_close(websocket::close_code::normal, [this](beast::error_code error) {
                    if (error) {
                        Finish(AbnormalClosure, error.message());
                    } else {
                        Finish(websocket::close_code::normal, {});
                    }
                });
            });
        });
    }

    // From the main thread while the socket goes: drops the connection without a close frame.
    void Stop() {
        asio::post(io, [this] { Finish(AbnormalClosure, "Socket released"); });
    }

    // Once: cancels what is still under way (the I/O context then runs out of work and the
    // thread ends) and hands the outcome to the main thread.
    void Finish(int code, std::string reason) {
        if (finished) {
            return;
        }
        finished = true;
        resolver.cancel();
        beast::error_code ignored;
        Lowest().socket().close(ignored);
        Runtime::MainThreadContext::Post(
            [owner = owner, code, reason = std::move(reason), refused = refusedStatus]() mutable {
                if (auto alive = owner.lock()) {
                    alive->_refusedStatus = refused;
                    alive->Finish(code, std::move(reason));
                }
            });
    }
};

std::shared_ptr<WebSocket>
WebSocket::Connect(std::string url, std::vector<std::pair<std::string, std::string>> headers,
                   WebSocketOptions options) {
    std::shared_ptr<WebSocket> socket(new WebSocket());
    std::optional<SocketAddress> address = ParseSocketUrl(url);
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
        return socket;
    }
    socket->_worker =
        std::make_unique<Worker>(socket, std::move(*address), std::move(headers), options);
    socket->_worker->Start();
    return socket;
}

WebSocket::~WebSocket() {
    if (_worker) {
        _worker->Stop();
    }
}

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

void WebSocket::Finish(int code, std::string reason) {
    if (_state == State::Closed) {
        return;
    }
    _state = State::Closed;
    Closed.Raise(code, std::move(reason));
}

}  // namespace Net
