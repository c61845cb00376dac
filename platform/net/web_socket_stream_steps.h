/*
 * Takes a connected stream through the upgrade, a read loop with at most one write beside it, and
 * the closing handshake. Reads and writes start their successors from their own handlers on the
 * worker's thread. Failures and closes lead to the worker's Finish; once `closing` is set, a read
 * that fails stays silent and the close handler reports the end.
 */
#pragma once

// The connection's steps over one kind of stream, included only by the files that instantiate
// them (web_socket_plain_stream.cc, web_socket_tls_stream.cc, web_socket_tls_writing.cc).

#include <chrono>
#include <cstddef>
#include <string>

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/net/web_socket_worker.h"

namespace Net {

template <class Stream>
void WebSocket::Worker::Upgrade(Stream& stream) {
    // Runs while the request is being built. `set` replaces a field of the same name, so of two
    // headers with one name the later wins.
    stream.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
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
            // The server answered with plain HTTP instead of switching: a 401 gives "HTTP 401"
            // followed by the response's body as the reason.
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
            // The expiry set for connecting had to be cleared first, or it would cut the open
            // connection when it ran out.
            stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            stream.text(true);
            // The order matters: WriteNext does nothing until `opened` is set, and PostOpened
            // comes before the first read because a text is raised only on a socket that is
            // already Open.
            opened = true;
            PostOpened();
            Read(stream);
            WriteNext();
        });
}

template <class Stream>
void WebSocket::Worker::Read(Stream& stream) {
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
            // After a close frame from the peer its own code and reason are passed on; an end
            // without one is reported as abnormal.
            if (error == websocket::error::closed) {
                Finish(reason.code, std::string(reason.reason.c_str()));
            } else {
                Finish(AbnormalClosure, error.message());
            }
            return;
        }
        std::string text = beast::buffers_to_string(buffer.data());
        // A read appends to the buffer, so without this the next text would begin with the
        // previous one.
        buffer.consume(buffer.size());
        PostText(std::move(text));
        Read(stream);
    });
}

template <class Stream>
void WebSocket::Worker::Write(Stream& stream) {
    // The text stays at the front of the queue until the handler runs, as the stream reads its
    // bytes until the write ends.
    stream.async_write(asio::buffer(outgoing.front()),
                       [this](beast::error_code error, std::size_t) {
                           // Cleared before WriteNext is called below, which would otherwise
                           // return at once and leave the queue standing.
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
}

template <class Stream>
void WebSocket::Worker::CloseNormally(Stream& stream) {
    // Sends the close frame and completes when the peer has answered or the connection fails.
    // `finished` needs no check here, as Finish makes it itself.
    stream.async_close(websocket::close_code::normal, [this](beast::error_code error) {
        if (error) {
            Finish(AbnormalClosure, error.message());
        } else {
            Finish(websocket::close_code::normal, {});
        }
    });
}

}  // namespace Net
