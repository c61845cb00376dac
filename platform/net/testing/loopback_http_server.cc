/*
 * Answers HTTP requests and WebSocket upgrades for tests on one I/O thread, which the server's
 * constructor starts and its destructor stops. Each accepted connection becomes an exchange that
 * reads one request and is answered from the scripted responses, by a handler, or later through
 * ReleaseHeld; an upgrade hands its socket on to a peer instead. The scripts, handlers, counts and
 * held exchanges are shared with the test's thread under one mutex. Exchanges and peers are worked
 * on by the I/O thread, and the shared pointers captured in pending handlers keep them alive.
 */
#include "platform/net/testing/loopback_http_server.h"

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/net/gzip_body.h"
#include "platform/runtime/main_thread_context.h"

namespace Net::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Bounds both WaitForRequests and PumpUntil. They return as soon as their condition holds, so only
// a failing wait takes this long.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr std::size_t kInflatedLimit = 64 * 1024 * 1024;

// Header names are lower-cased so that tests can look them up however the client spelled them;
// when a name repeats, the last value stays. Inflating changes only the body: "content-encoding"
// and "content-length" still describe what was sent, which lets a test see that a body came
// compressed.
LoopbackHttpServer::Request ToRequest(const http::request<http::string_body>& message) {
    LoopbackHttpServer::Request request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    for (const auto& field : message) {
        std::string name(field.name_string());
        for (char& c : name) {
            // tolower is undefined for negative values, which a plain char can hold, hence the
            // cast to unsigned char first.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        request.headers[name] = std::string(field.value());
    }
    request.body = message.body();
    // A compressed body reaches the handler inflated; one that does not inflate, as sent.
    if (beast::iequals(message[http::field::content_encoding], "gzip")) {
        if (std::optional<std::string> inflated = GzipInflate(request.body, kInflatedLimit)) {
            request.body = std::move(*inflated);
        }
    }
    return request;
}

bool AcceptsGzip(const http::request<http::string_body>& message) {
    // A missing header reads as empty text, in which nothing is found, so such a client gets plain
    // bodies. A list such as "gzip, deflate" matches.
    return message[http::field::accept_encoding].find("gzip") != std::string_view::npos;
}

// One connection with its single request and response. It is shared because the asynchronous read
// and write refer to these members until they complete; the socket closes when the last holder
// lets go.
struct Exchange {
    explicit Exchange(tcp::socket socket) : socket(std::move(socket)) {}

    tcp::socket socket;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
};

// An accepted WebSocket: its read loop holds it, so it lives while the connection does and goes
// with the I/O context's handlers when the server stops. Messages sent before the upgrade is
// accepted wait for it.
class Peer final : public LoopbackHttpServer::WebSocketPeer,
                   public std::enable_shared_from_this<Peer> {
public:
    explicit Peer(asio::io_context& io) : _io(io) {}

    // The peer must already be owned by a shared_ptr, as the completion handler takes
    // shared_from_this. On success the read loop starts and messages queued meanwhile begin to go
    // out; on failure the peer is marked ended and the closed callback is not called.
    void Accept(tcp::socket socket, const http::request<http::string_body>& upgrade,
                LoopbackHttpServer::WebSocketCallbacks callbacks) {
        _callbacks = std::move(callbacks);
        _stream.emplace(std::move(socket));
        _stream->text(true);
        _stream->async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (error) {
                self->_ended = true;
                return;
            }
            self->_accepted = true;
            self->Read();
            self->WriteNext();
        });
    }

    void Send(std::string text) override {
        // Posting moves the work to the I/O thread, where the queue and flags are used without a
        // lock. It also makes Send callable from within the WebSocket handler, before the upgrade
        // is accepted.
        asio::post(_io, [self = shared_from_this(), text = std::move(text)]() mutable {
            self->_outgoing.push_back(std::move(text));
            self->WriteNext();
        });
    }

    void Close(int code, std::string reason) override {
        asio::post(_io, [self = shared_from_this(), code, reason = std::move(reason)] {
            // A close before the upgrade is accepted, or after the connection has ended, is
            // dropped, whereas an early message waits in the queue.
            if (self->_ended || !self->_accepted) {
                return;
            }
            // Set before the close frame goes out, so WriteNext starts no further message; those
            // still queued are not sent.
            self->_ended = true;
            const websocket::close_reason why(static_cast<websocket::close_code>(code), reason);
            self->_stream->async_close(why, [self](beast::error_code) {});
        });
    }

private:
    // Reads one message at a time and starts the next read only after the text callback has
    // returned, so callbacks do not overlap. A failed read ends the loop, so closed is called at
    // most once.
    void Read() {
        _stream->async_read(
            _buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
                if (error) {
                    self->_ended = true;
                    if (self->_callbacks.closed) {
                        self->_callbacks.closed();
                    }
                    return;
                }
                const std::string text = beast::buffers_to_string(self->_buffer.data());
                // The text is copied out first, because consuming invalidates the buffer's data.
                // Without consuming, the next message would be appended to this one.
                self->_buffer.consume(self->_buffer.size());
                if (self->_callbacks.text) {
                    self->_callbacks.text(text);
                }
                self->Read();
            });
    }

    // Called after the upgrade, after each queued message and after each completed write, so
    // whichever comes last gets the queue moving. The writing flag is needed because a WebSocket
    // stream allows one write at a time.
    void WriteNext() {
        if (!_accepted || _writing || _ended || _outgoing.empty()) {
            return;
        }
        _writing = true;
        // The write refers to the string inside the queue, so the entry is popped only on
        // completion. Messages added at the back meanwhile do not move a deque's existing
        // elements.
        _stream->async_write(asio::buffer(_outgoing.front()),
                             [self = shared_from_this()](beast::error_code error, std::size_t) {
                                 self->_writing = false;
                                 self->_outgoing.pop_front();
                                 if (!error) {
                                     self->WriteNext();
                                 }
                             });
    }

    asio::io_context& _io;
    std::optional<websocket::stream<tcp::socket>> _stream;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outgoing;
    LoopbackHttpServer::WebSocketCallbacks _callbacks;
    bool _accepted = false;
    bool _writing = false;
    bool _ended = false;
};

}  // namespace

// The I/O context comes first so that it goes last: the held exchanges' sockets close before it.
struct LoopbackHttpServer::State {
    asio::io_context io;
    // Port 0 lets the system choose a free port, which Url reads back. The acceptor listens as
    // soon as it is constructed.
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    // Guards the responses, both handlers, the counts and the held exchanges. It is not recursive,
    // so handlers are copied out and called after it is released.
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::map<std::string, Response> responses;
    Handler handler;
    WebSocketHandler webSocketHandler;
    std::map<std::string, int> counts;
    // Each unanswered exchange with its path, by which ReleaseHeld finds the response to send.
    std::vector<std::pair<std::shared_ptr<Exchange>, std::string>> held;
    std::thread thread;

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error) {
                return;
            }
            auto exchange = std::make_shared<Exchange>(std::move(socket));
            http::async_read(exchange->socket, exchange->buffer, exchange->request,
                             [this, exchange](beast::error_code readError, std::size_t) {
                                 if (!readError) {
                                     Received(exchange);
                                 }
                             });
            // Accepts the next connection while this one is still being read, so a slow or held
            // client does not block others.
            Accept();
        });
    }

    void Received(const std::shared_ptr<Exchange>& exchange) {
        if (websocket::is_upgrade(exchange->request)) {
            Upgrade(exchange);
            return;
        }
        // The whole target is the key, query included: a script for "/a" does not answer "/a?x=1".
        std::string path(exchange->request.target());
        Response response{404, "", false};
        Handler handle;
        {
            std::lock_guard lock(mutex);
            ++counts[path];
            // A scripted response wins over the handler; with neither, the 404 above stays.
            if (auto found = responses.find(path); found != responses.end()) {
                response = found->second;
            } else {
                handle = handler;
            }
            if (response.hold) {
                held.emplace_back(exchange, path);
            }
        }
        if (handle) {
            // Called without the lock, so a handler may itself call Answer or RequestCount without
            // deadlock.
            response = handle(ToRequest(exchange->request));
            if (response.hold) {
                std::lock_guard lock(mutex);
                held.emplace_back(exchange, path);
            }
        }
        arrived.notify_all();
        if (!response.hold) {
            Respond(exchange, response);
        }
    }

    void Upgrade(const std::shared_ptr<Exchange>& exchange) {
        WebSocketHandler handle;
        {
            std::lock_guard lock(mutex);
            // Upgrades are counted like other requests, but scripted responses are not looked up
            // for them.
            ++counts[std::string(exchange->request.target())];
            handle = webSocketHandler;
        }
        arrived.notify_all();
        if (!handle) {
            Respond(exchange, {404, "", false});
            return;
        }
        auto peer = std::make_shared<Peer>(io);
        // The handler gets the peer before the upgrade is accepted, so it can already send a
        // greeting, which then waits in the peer's queue. If it refuses, the socket is still in
        // the exchange and carries the ordinary response.
        auto decided = handle(ToRequest(exchange->request), peer);
        if (auto* refusal = std::get_if<Response>(&decided)) {
            Respond(exchange, *refusal);
            return;
        }
        peer->Accept(std::move(exchange->socket), exchange->request,
                     std::move(std::get<WebSocketCallbacks>(decided)));
    }

    void Respond(const std::shared_ptr<Exchange>& exchange, const Response& response) {
        exchange->response = {static_cast<http::status>(response.status), 11};
        exchange->response.set(http::field::content_type, "application/json");
        for (const auto& [name, value] : response.headers) {
            // Set replaces a field of the same name, so a script can override the content type. A
            // content encoding given here also turns off the compression below, which lets a test
            // send a broken gzip body.
            exchange->response.set(name, value);
        }
        // As a server does for a client that takes gzip.
        if (AcceptsGzip(exchange->request) && !response.body.empty()
            && exchange->response[http::field::content_encoding].empty()) {
            exchange->response.set(http::field::content_encoding, "gzip");
            exchange->response.body() = GzipCompress(response.body);
        } else {
            exchange->response.body() = response.body;
        }
        // The exchange reads only one request, so the client is told that the connection closes
        // after it.
        exchange->response.keep_alive(false);
        // Derives the content length from the body, so it has to come after the body is set.
        exchange->response.prepare_payload();
        http::async_write(exchange->socket, exchange->response,
                          [exchange](beast::error_code, std::size_t) {
                              beast::error_code ignored;
                              exchange->socket.shutdown(tcp::socket::shutdown_both, ignored);
                          });
    }
};

LoopbackHttpServer::LoopbackHttpServer() : _state(std::make_unique<State>()) {
    // Queued before the thread starts, because run() returns at once when the context has no work.
    _state->Accept();
    _state->thread = std::thread([state = _state.get()] { state->io.run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Stopping makes run() return even with reads or held exchanges outstanding. The join must
    // follow before the state goes, as the thread and its handlers use it by plain pointer.
    _state->io.stop();
    _state->thread.join();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_state->acceptor.local_endpoint().port())
           + std::string(path);
}

void LoopbackHttpServer::Answer(const std::string& path, Response response) {
    std::lock_guard lock(_state->mutex);
    _state->responses[path] = std::move(response);
}

void LoopbackHttpServer::Handle(Handler handler) {
    std::lock_guard lock(_state->mutex);
    _state->handler = std::move(handler);
}

void LoopbackHttpServer::HandleWebSockets(WebSocketHandler handler) {
    std::lock_guard lock(_state->mutex);
    _state->webSocketHandler = std::move(handler);
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(_state->mutex);
    auto found = _state->counts.find(path);
    return found == _state->counts.end() ? 0 : found->second;
}

bool LoopbackHttpServer::WaitForRequests(const std::string& path, int count) const {
    std::unique_lock lock(_state->mutex);
    // Rechecks the count on each wake-up, since requests for other paths notify too. More than the
    // requested number also satisfies it.
    return _state->arrived.wait_for(lock, kPatience, [&] {
        auto found = _state->counts.find(path);
        return found != _state->counts.end() && found->second >= count;
    });
}

void LoopbackHttpServer::ReleaseHeld() {
    // Runs on the I/O thread, where the sockets are used, so this call returns before the answers
    // are sent.
    asio::post(_state->io, [state = _state.get()] {
        std::vector<std::pair<std::shared_ptr<Exchange>, std::string>> held;
        std::map<std::string, Response> responses;
        {
            std::lock_guard lock(state->mutex);
            // Taking the list empties it, so a second release does not answer the same exchange
            // again.
            held.swap(state->held);
            responses = state->responses;
        }
        for (const auto& [exchange, path] : held) {
            // Sends even a response still marked as held, since Respond does not look at that
            // flag. A path held by the handler and never scripted gets a default response: 200
            // with an empty body.
            state->Respond(exchange, responses[path]);
        }
    });
}

bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& pump) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the first pump and again before the time limit, so one that
    // already holds succeeds without pumping. The limit is checked only between pumps and does not
    // interrupt one that blocks.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        if (pump) {
            pump();
        } else {
            Runtime::MainThreadContext::RunPending();
        }
        std::this_thread::yield();
    }
    return true;
}

}  // namespace Net::Testing
