/*
 * Keeps a loopback UDP socket answering on a background thread through a chain of handlers: a
 * receive leads either straight to the next receive or to a send of the scripted reply, whose end
 * starts the next receive, so one operation is pending at a time. The caller's thread shares the
 * script and the counter with that chain under a mutex.
 */
#include "platform/net/testing/loopback_udp_responder.h"

#include <array>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace Net::Testing {

namespace asio = boost::asio;
using udp = asio::ip::udp;

struct LoopbackUdpResponder::State {
    asio::io_context io;
    // Port 0 lets the system pick a free port. The bind happens during construction, so Port() has
    // its answer as soon as the responder exists.
    udp::socket socket{io, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    std::array<std::uint8_t, 2048> incoming{};
    udp::endpoint sender;
    // The reply in flight stays alive until its send ends.
    std::vector<std::uint8_t> outgoing;
    // Guards `reply` and `count`, which both threads use. The buffers and `sender` belong to the
    // handlers and need no lock.
    mutable std::mutex mutex;
    std::optional<std::vector<std::uint8_t>> reply;
    int count = 0;
    std::thread thread;

    void Receive() {
        socket.async_receive_from(asio::buffer(incoming), sender,
                                  [this](const boost::system::error_code& error, std::size_t) {
                                      if (error) {
                                          return;
                                      }
                                      std::optional<std::vector<std::uint8_t>> answer;
                                      {
                                          const std::lock_guard lock(mutex);
                                          ++count;
                                          // A copy taken under the lock: Answer() may replace the
                                          // script while this reply is still being sent.
                                          answer = reply;
                                      }
                                      if (!answer) {
                                          Receive();
                                          return;
                                      }
                                      outgoing = std::move(*answer);
                                      // The next receive waits for the send to end, so no later
                                      // datagram replaces `outgoing` while the socket still reads
                                      // from it.
                                      socket.async_send_to(asio::buffer(outgoing), sender,
                                                           [this](const boost::system::error_code&,
                                                                  std::size_t) { Receive(); });
                                  });
    }
};

LoopbackUdpResponder::LoopbackUdpResponder() : _state(std::make_unique<State>()) {
    // Queued before the thread starts, as run() returns at once on a context without work.
    _state->Receive();
    _state->thread = std::thread([state = _state.get()] { state->io.run(); });
}

LoopbackUdpResponder::~LoopbackUdpResponder() {
    // stop() makes run() return although a receive is still pending; the join then has to come
    // before the state is destroyed, as the handlers use it by plain pointer.
    _state->io.stop();
    _state->thread.join();
}

std::uint16_t LoopbackUdpResponder::Port() const {
    return _state->socket.local_endpoint().port();
}

void LoopbackUdpResponder::Answer(std::optional<std::vector<std::uint8_t>> reply) {
    const std::lock_guard lock(_state->mutex);
    _state->reply = std::move(reply);
}

int LoopbackUdpResponder::DatagramCount() const {
    const std::lock_guard lock(_state->mutex);
    return _state->count;
}

}  // namespace Net::Testing
