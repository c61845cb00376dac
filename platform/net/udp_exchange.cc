/*
 * Carries one request and its reply through a chain of handlers on the worker's context: resolve,
 * connect, send, receive, with a deadline running beside them. Whichever ends first reaches the
 * worker's Finish, whose flag lets a single outcome through. That outcome is posted to the main
 * thread, where the exchange stores it and completes its task; if the exchange has been released
 * by then, the outcome is dropped.
 */
#include "platform/net/udp_exchange.h"

#include <chrono>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/pending_work.h"

namespace Net {

namespace asio = boost::asio;
using udp = asio::ip::udp;

// Runs the exchange on a thread and I/O context of its own; every step first checks whether the
// exchange has ended (stopped or timed out). The exchange owns the worker and joins its thread
// before letting it go, so the handlers hold the worker by plain pointer; the exchange itself is
// reached only through the main-thread context, as it may be gone by then.
struct UdpExchange::Worker {
    Worker(std::weak_ptr<UdpExchange> exchange, std::string host, std::uint16_t port,
           std::vector<std::uint8_t> datagram, UdpExchangeOptions options)
        : exchange(std::move(exchange))
        , host(std::move(host))
        , port(port)
        , datagram(std::move(datagram))
        , options(options)
        , buffer(options.replyLimit) {}

    // Joins before the members go, as the handlers on the thread still use them. The thread is not
    // joinable if Start() never ran.
    ~Worker() {
        if (thread.joinable()) {
            thread.join();
        }
    }

    // Both operations are queued before the thread starts, or run() could find no work and return.
    // The deadline is set once for the whole chain: with 3000 ms, a lookup that takes 2000 leaves
    // 1000 for the send and the reply.
    void Start() {
        deadline.expires_after(std::chrono::milliseconds(options.receiveTimeoutMilliseconds));
        deadline.async_wait([this](const boost::system::error_code& error) {
            // A cancelled wait arrives here with an error; Finish has then already run, so there
            // is nothing to report.
            if (!error) {
                Finish({}, "No reply within " + std::to_string(options.receiveTimeoutMilliseconds)
                               + " ms");
            }
        });
        resolver.async_resolve(udp::v4(), host, std::to_string(port),
                               [this](const boost::system::error_code& error,
                                      const udp::resolver::results_type& found) {
                                   if (finished) {
                                       return;
                                   }
                                   if (error || found.empty()) {
                                       Finish({}, "Cannot resolve destination host");
                                       return;
                                   }
                                   Connect(found.begin()->endpoint());
                               });
        thread = std::thread([this] { io.run(); });
    }

    void Connect(const udp::endpoint& endpoint) {
        boost::system::error_code error;
        socket.open(udp::v4(), error);
        if (!error) {
            // Connecting a UDP socket sends nothing. It fixes the peer, so that the send needs no
            // address and the receive takes datagrams from that peer alone.
            socket.connect(endpoint, error);
        }
        if (error) {
            Finish({}, "Cannot connect to destination host: " + error.message());
            return;
        }
        socket.async_send(asio::buffer(datagram),
                          [this](const boost::system::error_code& sendError, std::size_t) {
                              if (finished) {
                                  return;
                              }
                              if (sendError) {
                                  Finish({}, "Cannot send the datagram: " + sendError.message());
                                  return;
                              }
                              Receive();
                          });
    }

    void Receive() {
        socket.async_receive(asio::buffer(buffer),
                             [this](const boost::system::error_code& error, std::size_t received) {
                                 if (finished) {
                                     return;
                                 }
                                 if (error) {
                                     Finish({}, "Cannot receive the reply: " + error.message());
                                     return;
                                 }
                                 // The buffer was made `replyLimit` bytes long; it is cut to what
                                 // arrived, so 48 bytes received into 512 give a reply of 48.
                                 buffer.resize(received);
                                 Finish(std::move(buffer), {});
                             });
    }

    // From the main thread: ends the exchange on the worker's own.
    void Stop() {
        // Posted rather than called, so that the flag, socket and timer stay with the worker's
        // thread. After an earlier end this does nothing: either Finish returns at the flag or the
        // context no longer runs.
        asio::post(io, [this] { Finish({}, "Exchange stopped"); });
    }

    // Once: cancels what is still under way (the context then runs out of work and the thread
    // ends) and hands the outcome to the main thread.
    void Finish(std::vector<std::uint8_t> reply, std::string error) {
        if (finished) {
            return;
        }
        // Set before the cancelling: the handlers of the cancelled operations run later on this
        // thread, find the flag and report no second failure.
        finished = true;
        deadline.cancel();
        resolver.cancel();
        boost::system::error_code ignored;
        socket.close(ignored);
        // The closure takes a copy of the weak pointer and not `this`, as the worker may be
        // destroyed before the main thread gets to it.
        Runtime::MainThreadContext::Post(
            [exchange = exchange, reply = std::move(reply), error = std::move(error)]() mutable {
                if (auto alive = exchange.lock()) {
                    alive->Finish(std::move(reply), std::move(error));
                }
            });
        // Comes after the post, so the work stays counted until its outcome is in the main
        // thread's queue.
        pending.Done();
    }

    std::weak_ptr<UdpExchange> exchange;
    std::string host;
    std::uint16_t port;
    std::vector<std::uint8_t> datagram;
    UdpExchangeOptions options;
    std::vector<std::uint8_t> buffer;
    // Declared ahead of the resolver, socket and timer: they are built on it and have to be
    // destroyed before it.
    asio::io_context io;
    udp::resolver resolver{io};
    udp::socket socket{io};
    asio::steady_timer deadline{io};
    // A plain bool is enough: once the thread runs, only handlers on it read or write the flag.
    bool finished = false;
    // Counted from the exchange's start until its outcome is posted.
    Runtime::PendingWork pending;
    std::thread thread;
};

std::shared_ptr<UdpExchange> UdpExchange::Start(std::string host, std::uint16_t port,
                                                std::vector<std::uint8_t> datagram,
                                                UdpExchangeOptions options) {
    std::shared_ptr<UdpExchange> exchange(new UdpExchange());
    if (host.empty()) {
        // Posted instead of set here, so that the caller gets an exchange that is not done yet, as
        // with the other failures. No worker is made on this path.
        Runtime::MainThreadContext::Post([weak = std::weak_ptr<UdpExchange>(exchange)] {
            if (auto alive = weak.lock()) {
                alive->Finish({}, "No host to send to");
            }
        });
        return exchange;
    }
    exchange->_worker =
        std::make_unique<Worker>(exchange, std::move(host), port, std::move(datagram), options);
    exchange->_worker->Start();
    return exchange;
}

// Stop() only queues the end; the wait is in the worker's destructor, which runs as the members
// are destroyed after this body. Without the stop, that join could last until the deadline.
UdpExchange::~UdpExchange() {
    if (_worker) {
        _worker->Stop();
    }
}

// Runs on the main thread. An empty `error` is what Succeeded() takes for success, so a failure
// has to bring a text. The results are stored before the completion is set, so whoever it wakes
// finds them in place.
void UdpExchange::Finish(std::vector<std::uint8_t> reply, std::string error) {
    if (_done) {
        return;
    }
    _done = true;
    _reply = std::move(reply);
    _error = std::move(error);
    _completion.TrySetResult();
}

}  // namespace Net
