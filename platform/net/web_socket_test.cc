/*
 * Drives a WebSocket client against a loopback HTTP server in the same process. The fixture
 * installs an echoing server handler, and Open connects a socket and subscribes handlers that
 * write what the socket reports into a Recorded. The socket's events reach it through the
 * main-thread context, so nothing is recorded until a test pumps that context with PumpUntil or
 * RunPending. Server handlers run on the server's side, so state they share with a test needs a
 * lock, a promise or an ordering given by the protocol.
 */
#include "platform/net/web_socket.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Net {
namespace {

using Testing::LoopbackHttpServer;
using Testing::PumpUntil;

// What a socket reported, in order.
struct Recorded {
    // Stays false when the connection fails, which tells a refused connect from one that opened
    // and then closed.
    bool opened = false;
    std::vector<std::string> texts;
    // Code and reason of the latest close; empty until one is reported. A second report would
    // overwrite the first, so repeats show only in `closedCount`.
    std::optional<std::pair<int, std::string>> closed;
    int closedCount = 0;
};

// The server accepts an upgrade only with `token=good` in the request's target. Members are
// destroyed in reverse order: the subscriptions go first, then the server, and the process reset
// last.
class WebSocketTest : public ::testing::Test {
protected:
    WebSocketTest() {
        // Echoes each text; "bye" makes the server close with 4000 "done".
        _server.HandleWebSockets([this](const LoopbackHttpServer::Request& request,
                                        std::shared_ptr<LoopbackHttpServer::WebSocketPeer> peer)
                                     -> std::variant<LoopbackHttpServer::Response,
                                                     LoopbackHttpServer::WebSocketCallbacks> {
            // The query that SocketUrl appends is part of the target, so `token=good` is found
            // here and `token=bad` leads to the 401 whose status and text the failed-connect test
            // expects.
            if (request.target.find("token=good") == std::string::npos) {
                return LoopbackHttpServer::Response{401, "Missing or invalid token"};
            }
            // Kept for the test to compare with the `X-Probe` header that Open sends. An absent
            // header gives an empty string instead of the exception `at` would throw.
            _upgradeHeader =
                request.headers.count("x-probe") ? request.headers.at("x-probe") : std::string();
            // The text callback holds the peer weakly, so it does not keep the connection's peer
            // alive; a text that arrives after the peer has gone is dropped.
            std::weak_ptr<LoopbackHttpServer::WebSocketPeer> weak = peer;
            // Sent before the callbacks are even returned, so this greeting comes ahead of every
            // echo.
            peer->Send("hello");
            return LoopbackHttpServer::WebSocketCallbacks{
                .text =
                    [weak](const std::string& text) {
                        if (auto alive = weak.lock()) {
                            if (text == "bye") {
                                alive->Close(4000, "done");
                            } else {
                                alive->Send("echo " + text);
                            }
                        }
                    },
                .closed = {}};
        });
    }

    // The handlers write through a reference, so `recorded` must outlive the delivery of the
    // socket's events. The tests declare it before the socket, which makes the socket go first.
    std::shared_ptr<WebSocket> Open(const std::string& url, Recorded& recorded) {
        // Subscribing after Connect loses no event: events are delivered through the main-thread
        // context, which does not run before this method returns.
        auto socket = WebSocket::Connect(url, {{"X-Probe", "probe"}});
        _subscriptions.push_back(socket->Opened.Subscribe([&recorded] { recorded.opened = true; }));
        _subscriptions.push_back(socket->TextReceived.Subscribe(
            [&recorded](std::string text) { recorded.texts.push_back(std::move(text)); }));
        _subscriptions.push_back(
            socket->Closed.Subscribe([&recorded](int code, std::string reason) {
                recorded.closed.emplace(code, std::move(reason));
                ++recorded.closedCount;
            }));
        return socket;
    }

    std::string SocketUrl(const std::string& query) const {
        return "ws" + _server.Url("/ws?" + query).substr(4);
    }

    Runtime::ScopedProcessReset _reset;
    LoopbackHttpServer _server;
    std::string _upgradeHeader;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

TEST_F(WebSocketTest, TextsTravelBothWaysInOrderAndACloseIsReportedOnce) {
    Recorded recorded;
    auto socket = Open(SocketUrl("token=good"), recorded);
    // Still connecting whatever the worker thread has done, since the main thread has not been
    // pumped yet.
    EXPECT_EQ(socket->GetState(), WebSocket::State::Connecting);
    ASSERT_TRUE(PumpUntil([&] { return recorded.opened; }));
    EXPECT_EQ(socket->GetState(), WebSocket::State::Open);
    EXPECT_EQ(_upgradeHeader, "probe");
    socket->Send("one");
    socket->Send("two");
    // Three texts: the server's greeting and the two echoes.
    ASSERT_TRUE(PumpUntil([&] { return recorded.texts.size() == 3; }));
    EXPECT_EQ(recorded.texts, (std::vector<std::string>{"hello", "echo one", "echo two"}));

    socket->Close();
    ASSERT_TRUE(PumpUntil([&] { return recorded.closed.has_value(); }));
    // 1000 is the protocol's code for a normal closure.
    EXPECT_EQ(recorded.closed->first, 1000);
    EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);
    // Sending and closing again after the end must change nothing. RunPending then delivers
    // whatever these calls may have posted, so a second Closed would show in the count.
    socket->Send("late");
    socket->Close();
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(recorded.closedCount, 1);
}

TEST_F(WebSocketTest, TheServersCloseCarriesItsCodeAndReason) {
    Recorded recorded;
    auto socket = Open(SocketUrl("token=good"), recorded);
    ASSERT_TRUE(PumpUntil([&] { return recorded.opened; }));
    // The fixture's server answers this text with a close instead of an echo.
    socket->Send("bye");
    ASSERT_TRUE(PumpUntil([&] { return recorded.closed.has_value(); }));
    EXPECT_EQ(*recorded.closed, (std::pair<int, std::string>{4000, "done"}));
}

// Each case fails at a different stage: the refused upgrade, the address, the TLS handshake and
// the TCP connect. All of them must end in one abnormal close whose reason names the stage.
TEST_F(WebSocketTest, AFailedConnectClosesAbnormallyWithoutOpening) {
    struct Case {
        std::string url;
        std::string reasonPart;
    };

    const std::vector<Case> cases = {
        {SocketUrl("token=bad"), "HTTP 401 Missing or invalid token"},
        {"http://127.0.0.1:1/ws", "Malformed"},
        // The loopback server speaks no TLS.
        {"wss" + SocketUrl("token=good").substr(2), "TLS handshake failed"},
        {"ws://127.0.0.1:1/ws", "Cannot connect"},
    };
    for (const Case& c : cases) {
        Recorded recorded;
        auto socket = Open(c.url, recorded);
        ASSERT_TRUE(PumpUntil([&] { return recorded.closed.has_value(); })) << c.url;
        EXPECT_FALSE(recorded.opened) << c.url;
        EXPECT_EQ(recorded.closed->first, WebSocket::AbnormalClosure) << c.url;
        EXPECT_NE(recorded.closed->second.find(c.reasonPart), std::string::npos)
            << recorded.closed->second;
        // Only the first case gets as far as an HTTP answer; where no HTTP status was received,
        // RefusedStatus is 0.
        EXPECT_EQ(socket->RefusedStatus(), c.reasonPart.starts_with("HTTP") ? 401 : 0) << c.url;
    }
}

TEST_F(WebSocketTest, ReleasingAnOpenSocketEndsItsConnection) {
    bool serverSawClose = false;
    std::mutex mutex;
    // This handler accepts every upgrade, so the query needs no token.
    _server.HandleWebSockets(
        [&](const LoopbackHttpServer::Request&, std::shared_ptr<LoopbackHttpServer::WebSocketPeer>)
            -> std::variant<LoopbackHttpServer::Response, LoopbackHttpServer::WebSocketCallbacks> {
            return LoopbackHttpServer::WebSocketCallbacks{.text = {}, .closed = [&] {
                                                              // The callback runs off the main thread, so the flag
                                                              // is shared under the mutex.
                                                              std::lock_guard lock(mutex);
                                                              serverSawClose = true;
                                                          }};
        });
    Recorded recorded;
    auto socket = Open(SocketUrl("x"), recorded);
    ASSERT_TRUE(PumpUntil([&] { return recorded.opened; }));
    // Drops the test's handlers first, so that releasing the socket is all that is left to end the
    // connection.
    _subscriptions.clear();
    socket.reset();
    EXPECT_TRUE(PumpUntil([&] {
        std::lock_guard lock(mutex);
        return serverSawClose;
    }));
}

TEST_F(WebSocketTest, ASocketLetGoWhileItsCloseIsUnansweredEndsAtOnce) {
    // A server gone silent: its thread is held in a text's handler, so the close frame the socket
    // sends gets no answer.
    std::promise<void> held;
    // Lets the server's thread go on at the end. The text handler holds a copy of the shared
    // future, while `held` is captured by reference.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    _server.HandleWebSockets(
        [&](const LoopbackHttpServer::Request&, std::shared_ptr<LoopbackHttpServer::WebSocketPeer>)
            -> std::variant<LoopbackHttpServer::Response, LoopbackHttpServer::WebSocketCallbacks> {
            return LoopbackHttpServer::WebSocketCallbacks{
                .text =
                    [&held, released](const std::string&) {
                        // Tells the test that the server is now stuck. A promise can be set only
                        // once, so the test may send just one text.
                        held.set_value();
                        released.wait();
                    },
                .closed = {}};
        });
    Recorded recorded;
    auto socket = Open(SocketUrl("x"), recorded);
    ASSERT_TRUE(PumpUntil([&] { return recorded.opened; }));
    _subscriptions.clear();
    socket->Send("hold");
    // The close must not be sent before the server's thread is held, or the server could still
    // answer it.
    held.get_future().wait();
    socket->Close();
    // The stream waits up to 30 s for the close's answer; letting the socket go must not.
    auto letGo = std::async(std::launch::async, [&socket] { socket.reset(); });
    // Ten seconds is well below the stream's 30, so a release that sat out the whole wait would be
    // reported as late.
    const bool endedAtOnce = letGo.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Comes before the expectation and regardless of the outcome, so the server's thread is freed.
    // The future from std::async waits in its destructor for the release to finish.
    release.set_value();
    EXPECT_TRUE(endedAtOnce);
}

}  // namespace
}  // namespace Net
