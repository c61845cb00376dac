#pragma once

// The worker behind WebSocket, shared by the files that implement it: the socket's own file and
// those that instantiate the connection's steps for plain and for TLS streams, so that no one
// file is slow to compile. Only platform/net includes it.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/net/web_socket.h"

namespace Net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct SocketAddress {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

using PlainSocketStream = websocket::stream<beast::tcp_stream>;
using TlsSocketStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Runs the connection on a thread and I/O context of its own; every step first checks whether
// the connection has already ended. The socket owns the worker and joins its thread before
// letting it go, so the handlers hold the worker by plain pointer and reach the socket only
// through the main-thread context.
struct WebSocket::Worker {
    Worker(std::weak_ptr<WebSocket> owner, SocketAddress address,
           std::vector<std::pair<std::string, std::string>> headers, WebSocketOptions options);
    ~Worker();

    std::weak_ptr<WebSocket> owner;
    SocketAddress address;
    std::vector<std::pair<std::string, std::string>> headers;
    WebSocketOptions options;
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    tcp::resolver resolver{io};
    std::optional<PlainSocketStream> plain;
    std::optional<TlsSocketStream> secure;
    websocket::response_type upgradeResponse;
    beast::flat_buffer buffer;
    std::deque<std::string> outgoing;
    bool writing = false;
    bool opened = false;
    bool closing = false;
    bool finished = false;
    int refusedStatus = 0;
    std::thread thread;

    beast::tcp_stream& Lowest() {
        return secure ? beast::get_lowest_layer(*secure) : beast::get_lowest_layer(*plain);
    }

    // Resolves, connects, shakes hands over TLS when secure, then upgrades.
    void Start();

    // The steps over one kind of stream (web_socket_stream_steps.h), instantiated in files of
    // their own (web_socket_plain_stream.cc, web_socket_tls_*.cc): the library's composed
    // operations take long to compile.
    template <class Stream>
    void Upgrade(Stream& stream);
    template <class Stream>
    void Read(Stream& stream);
    // Sends the first queued message.
    template <class Stream>
    void Write(Stream& stream);
    template <class Stream>
    void CloseNormally(Stream& stream);

    // What the socket hears of, on the main thread.
    void PostOpened();
    void PostText(std::string text);

    void WriteNext();
    void Queue(std::string text);
    void StartClose();

    // From the main thread while the socket goes: drops the connection without a close frame.
    void Stop();

    // Once: drops the connection, stops the I/O context (its thread ends) and hands the
    // outcome to the main thread.
    void Finish(int code, std::string reason);
};

extern template void WebSocket::Worker::Upgrade(PlainSocketStream&);
extern template void WebSocket::Worker::Write(PlainSocketStream&);
extern template void WebSocket::Worker::CloseNormally(PlainSocketStream&);
extern template void WebSocket::Worker::Upgrade(TlsSocketStream&);
extern template void WebSocket::Worker::Write(TlsSocketStream&);
extern template void WebSocket::Worker::CloseNormally(TlsSocketStream&);

}  // namespace Net
