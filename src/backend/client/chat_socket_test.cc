#include "backend/client/chat_socket.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Nakama {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::Await;
using Net::Testing::PumpUntil;

// Chat handles over real sockets of the project's game server, on the real clock.
class ChatSocketTest : public ::testing::Test {
protected:
    // The waits for a connect poll on the runtime clock, which the network's threads do not
    // move: the system's clock, whatever an earlier test left.
    ChatSocketTest() { Runtime::Clock::UseSystemTime(); }

    ::Nakama::SessionPtr SignIn(const std::string& device) {
        return Await(_client.AuthenticateDeviceAsync(device, true, {}));
    }

    // Each connect asks for `/ws` once, so this counts the connects that reached the server.
    int Upgrades() const { return _server.CountRequests("GET", "/ws"); }

    // Sockets end before the test does, their ends reported.
    void Close(const std::vector<::Nakama::SocketPtr>& sockets) {
        for (const auto& socket : sockets) {
            socket->Close();
        }
        // Both ends are waited for: the server may see a socket go before the client side has
        // reported it.
        EXPECT_TRUE(PumpUntil([&] { return _server.OpenSockets() == 0; }));
        EXPECT_TRUE(PumpUntil([&] {
            return std::ranges::none_of(sockets, [](const auto& s) { return s->IsConnected(); });
        }));
    }

    Runtime::ScopedProcessReset _reset;
    // Declared before `_client`, whose initializer reads the port and key from it.
    GameServerStandin _server;
    ::Nakama::Client _client{"http", "127.0.0.1", _server.Port(), _server.ServerKey()};
};

TEST_F(ChatSocketTest, AJoinConnectsOnceWaitingForAConnectUnderWay) {
    const ::Nakama::SessionPtr session = SignIn("device-ada");
    const ::Nakama::SocketPtr socket = _client.NewSocket();
    auto chat = std::make_shared<ChatSocket>(socket);

    // The first join connects, online and in "en".
    const auto first =
        Await(chat->JoinChatAsync(session, "harbour", ::Nakama::ChannelType::Room, true, false));
    EXPECT_EQ(first.first.id, "2...harbour");
    EXPECT_EQ(first.second.get(), chat.get());
    EXPECT_TRUE(chat->IsConnected());
    // Held in a local because `ws` below is an iterator into it.
    const auto upgrade = _server.Requests();
    const auto ws = std::ranges::find_if(upgrade, [](const auto& r) { return r.path == "/ws"; });
    EXPECT_EQ(ws->QueryValue("status"), "true");
    EXPECT_EQ(ws->QueryValue("lang"), "en");

    // A connected socket is joined without a connect.
    Await(chat->JoinChatAsync(session, "market", ::Nakama::ChannelType::Room, true, false));
    // Still 1 after two joins: the second found the socket connected and went straight to the
    // channel.
    EXPECT_EQ(Upgrades(), 1);

    // A second socket that someone else is connecting: the join waits for that connect.
    const ::Nakama::SocketPtr other = _client.NewSocket();
    // Not awaited, so the connect is still under way when the join below starts and has to wait
    // for it.
    Runtime::Task<> connecting = other->ConnectAsync(SignIn("device-bob"), false, 30, "en");
    auto waiting = std::make_shared<ChatSocket>(other);
    const auto joined =
        Await(waiting->JoinChatAsync(session, "harbour", ::Nakama::ChannelType::Room, true, false));
    EXPECT_TRUE(connecting.IsCompleted());
    EXPECT_EQ(joined.first.presences.size(), 1u);
    // One upgrade for each of the two sockets; a join that connected for itself would have made it
    // 3.
    EXPECT_EQ(Upgrades(), 2);
    Close({socket, other});
}

TEST_F(ChatSocketTest, HandlesOverOneSocketAllReceiveAndSendsNeedNoCallback) {
    const ::Nakama::SessionPtr session = SignIn("device-ada");
    const ::Nakama::SocketPtr socket = _client.NewSocket();
    auto first = std::make_shared<ChatSocket>(socket);
    auto second = std::make_shared<ChatSocket>(socket);
    // Declared before the subscriptions, whose callbacks write to these vectors, so the vectors
    // are destroyed after them.
    std::vector<std::string> seenByFirst;
    std::vector<std::string> seenBySecond;
    Runtime::ScopedSubscription a =
        first->ReceivedMessage().Subscribe([&](const ::Nakama::ApiChannelMessage& message) {
            seenByFirst.push_back(message.content);
        });
    Runtime::ScopedSubscription b =
        second->ReceivedMessage().Subscribe([&](const ::Nakama::ApiChannelMessage& message) {
            seenBySecond.push_back(message.content);
        });
    const ::Nakama::Channel channel =
        Await(first->JoinChatAsync(session, "harbour", ::Nakama::ChannelType::Room, true, false))
            .first;

    // Only the first handle has joined; the second can send because the membership belongs to the
    // socket they share.
    second->SendMessage(channel, R"({"n":1})");
    std::optional<::Nakama::ChannelMessageAck> ack;
    first->SendMessage(channel, R"({"n":2})",
                       [&](const ::Nakama::ChannelMessageAck& received) { ack = received; });
    // A refused message calls nothing.
    bool refusedCalled = false;
    first->SendMessage(channel, "not json",
                       [&](const ::Nakama::ChannelMessageAck&) { refusedCalled = true; });
    ASSERT_TRUE(PumpUntil([&] { return ack.has_value() && seenBySecond.size() == 2; }));
    EXPECT_EQ(ack->channelId, channel.id);
    EXPECT_EQ(seenByFirst, (std::vector<std::string>{R"({"n":1})", R"({"n":2})"}));
    EXPECT_EQ(seenBySecond, seenByFirst);
    Close({socket});
    // Checked after the socket has closed, so that a late callback would still be noticed.
    EXPECT_FALSE(refusedCalled);
}

TEST_F(ChatSocketTest, AJoinWaitingForAConnectThatFailsFailsToo) {
    const ::Nakama::SessionPtr session = SignIn("device-ada");
    const ::Nakama::SocketPtr socket = _client.NewSocket();
    // With the server's clock moved on by 2 * 3600 the connect below is expected to fail. Once the
    // clock is moved back by the same amount, the same session connects.
    _server.AdvanceClock(2 * 3600);
    Runtime::Task<> connecting = socket->ConnectAsync(session, false, 30, "en");
    auto chat = std::make_shared<ChatSocket>(socket);
    // Begun while the connect is pending, so it takes the polling path and must end when that
    // connect faults.
    const auto join =
        chat->JoinChatAsync(session, "harbour", ::Nakama::ChannelType::Room, true, false);
    ASSERT_TRUE(PumpUntil([&] { return join.IsCompleted() && connecting.IsCompleted(); }));
    EXPECT_TRUE(join.IsFaulted() && join.Exception());
    EXPECT_TRUE(connecting.IsFaulted() && connecting.Exception());

    // A cancelled wait ends the join as cancelled.
    _server.AdvanceClock(-2 * 3600);
    Runtime::CancellationTokenSource cancel;
    Runtime::Task<> again = socket->ConnectAsync(session, false, 30, "en");
    const auto cancelled = chat->JoinChatAsync(session, "harbour", ::Nakama::ChannelType::Room,
                                               true, false, cancel.Token());
    cancel.Cancel();
    ASSERT_TRUE(PumpUntil([&] { return cancelled.IsCompleted(); }));
    EXPECT_TRUE(cancelled.IsCanceled());
    // The token cancelled the join's wait alone; the connect it was waiting for still completes
    // without error.
    Await(again);
    Close({socket});
}

}  // namespace
}  // namespace Loomwork::Nakama
