#include "platform/gameserver/socket.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gameserver/api_response_exception.h"
#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/process_resets.h"

namespace Nakama {
namespace {

using Net::Testing::Await;
using Net::Testing::PumpUntil;
using Testing::GameServerStandin;

// Whether the task failed with an E.
template <class E, class T>
bool FailsWith(const Runtime::Task<T>& task) {
    // Result is read after the task has completed; it rethrows the stored exception, and one of
    // another type counts as false.
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    try {
        static_cast<void>(task.Result());
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

// What one socket received from the server.
struct Received {
    // Kept in order of arrival, which the tests rely on when they index into the lists.
    std::vector<ApiChannelMessage> messages;
    std::vector<ChannelPresenceEvent> presences;
    std::vector<ApiNotification> notifications;
    int closed = 0;
};

// The members are built in order and destroyed in reverse: the client needs the server's port and
// key, and the subscriptions go before both. The process reset is made first and goes last.
class SocketTest : public ::testing::Test {
protected:
    SessionPtr SignIn(const std::string& device) {
        return Await(_client.AuthenticateDeviceAsync(device, true, {}));
    }

    // The handlers hold a reference to received, so it must outlive the socket's last event.
    // Subscribing before the connect means that no early event is missed.
    SocketPtr Listen(Received& received) {
        SocketPtr socket = _client.NewSocket();
        _subscriptions.push_back(socket->ReceivedChannelMessage.Subscribe(
            [&received](ApiChannelMessage message) { received.messages.push_back(message); }));
        _subscriptions.push_back(socket->ReceivedChannelPresence.Subscribe(
            [&received](ChannelPresenceEvent event) { received.presences.push_back(event); }));
        _subscriptions.push_back(
            socket->ReceivedNotification.Subscribe([&received](ApiNotification notification) {
                received.notifications.push_back(notification);
            }));
        _subscriptions.push_back(socket->Closed.Subscribe([&received] { ++received.closed; }));
        return socket;
    }

    // Every socket of the test closes and reports it before the test ends.
    void CloseAll(const std::vector<SocketPtr>& sockets) {
        for (const SocketPtr& socket : sockets) {
            socket->Close();
        }
        // The client side is awaited first, then the server's count, as the two ends may see the
        // close at different times.
        EXPECT_TRUE(PumpUntil([&] {
            return std::ranges::none_of(
                sockets, [](const SocketPtr& s) { return s->IsConnected() || s->IsConnecting(); });
        }));
        EXPECT_TRUE(PumpUntil([&] { return _server.OpenSockets() == 0; }));
    }

    Runtime::ScopedProcessReset _reset;
    GameServerStandin _server;
    Client _client{"http", "127.0.0.1", _server.Port(), _server.ServerKey()};
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

TEST_F(SocketTest, ChatMessagesAreAcknowledgedAndReachEveryMemberWithPresences) {
    Received first;
    Received second;
    SocketPtr ada = Listen(first);
    SocketPtr bob = Listen(second);
    // The session is kept because later checks compare the channel's user ids with Ada's.
    const SessionPtr adaSession = SignIn("device-ada");
    Runtime::Task<> connecting = ada->ConnectAsync(adaSession, true, 30, "en");
    // True straight after the call: ConnectAsync runs up to its wait before it returns the task.
    EXPECT_TRUE(ada->IsConnecting());
    Await(connecting);
    EXPECT_TRUE(ada->IsConnected());
    Await(bob->ConnectAsync(SignIn("device-bob"), true, 30, "en"));
    // The recorded requests include the sign-ins, so the upgrade is picked out by its path. Its
    // "status" is the appearOnline argument, passed as true.
    const auto upgrade = _server.Requests();
    EXPECT_EQ(std::ranges::find_if(upgrade, [](const auto& r) { return r.path == "/ws"; })
                  ->QueryValue("status"),
              "true");

    const Channel joined = Await(ada->JoinChatAsync("harbour", ChannelType::Room, true, false));
    EXPECT_EQ(joined.id, "2...harbour");
    // The joining user is not among the presences but in self: Ada finds the room empty, and Bob,
    // who joins next, finds only Ada.
    EXPECT_TRUE(joined.presences.empty());
    EXPECT_EQ(joined.self.userId, adaSession->UserId());
    const Channel again = Await(bob->JoinChatAsync("harbour", ChannelType::Room, true, false));
    ASSERT_EQ(again.presences.size(), 1u);
    EXPECT_EQ(again.presences[0].userId, adaSession->UserId());

    const ChannelMessageAck ack = Await(bob->WriteChatMessageAsync(joined.id, R"({"text":"hi"})"));
    EXPECT_EQ(ack.channelId, joined.id);
    EXPECT_FALSE(ack.messageId.empty());
    // The sender gets its own message too, so both sockets are awaited. The acknowledgement and
    // the broadcast are separate envelopes, matched here by message id.
    ASSERT_TRUE(
        PumpUntil([&] { return first.messages.size() == 1 && second.messages.size() == 1; }));
    EXPECT_EQ(first.messages[0].content, R"({"text":"hi"})");
    EXPECT_EQ(first.messages[0].messageId, ack.messageId);
    // Ada saw her own join and then Bob's.
    ASSERT_GE(first.presences.size(), 2u);
    EXPECT_EQ(first.presences[1].joins[0].userId, again.self.userId);

    Await(bob->LeaveChatAsync(joined.id));
    // Bob's leave reaches Ada as an event of its own, which may come after the reply to his
    // request, so it is pumped for.
    ASSERT_TRUE(PumpUntil(
        [&] { return !first.presences.empty() && !first.presences.back().leaves.empty(); }));
    CloseAll({ada, bob});
    // One close gives one Closed event.
    EXPECT_EQ(first.closed, 1);
}

// Shows that replies are matched by correlation id and not by order: the first join is answered
// only after the second, and both tasks still get the group's channel.
TEST_F(SocketTest, AHeldFirstGroupJoinIsAnsweredAfterTheSocketsNextJoin) {
    // Set before the join it is meant to hold.
    _server.HoldFirstGroupChatJoins(true);
    Received received;
    SocketPtr socket = Listen(received);
    const SessionPtr session = SignIn("device-ada");
    Await(socket->ConnectAsync(session, true, 30, "en"));
    const std::string group =
        _server.AddGroup(R"({"name":"Tide Runners"})", {{session->UserId(), 2}});
    const std::string channel = GameServerStandin::GroupChannelId(group);
    // Not awaited here, because its answer comes only after another join has been sent.
    const auto first = socket->JoinChatAsync(group, ChannelType::Group, true, false);
    // The socket is in the channel at once; only the answer waits.
    ASSERT_TRUE(PumpUntil([&] { return _server.ChannelEvents().size() == 1; }));
    EXPECT_EQ(_server.ChannelEvents()[0].channelId, channel);
    EXPECT_EQ(_server.ChannelEvents()[0].userId, session->UserId());
    EXPECT_TRUE(_server.ChannelEvents()[0].joined);
    // The server has already recorded the join, so this shows that the task waits for the reply
    // and not for the effect.
    EXPECT_FALSE(first.IsCompleted());
    // This second join is answered and also releases the first, which is awaited next.
    EXPECT_EQ(Await(socket->JoinChatAsync(group, ChannelType::Group, true, false)).id, channel);
    EXPECT_EQ(Await(first).id, channel);
    // Only the first join is held.
    EXPECT_EQ(Await(socket->JoinChatAsync(group, ChannelType::Group, true, false)).id, channel);
    Await(socket->LeaveChatAsync(channel));
    // Joined once for the three joins, and left.
    ASSERT_EQ(_server.ChannelEvents().size(), 2u);
    EXPECT_FALSE(_server.ChannelEvents()[1].joined);
    CloseAll({socket});
    EXPECT_EQ(_server.ChannelEvents().size(), 2u) << "a closed socket leaves nothing";
}

// A refusal carrying the request's id fails that request alone; the connection and the other
// requests go on.
TEST_F(SocketTest, TheServersRefusalsFailTheRequestAndTheSocketStays) {
    Received received;
    SocketPtr socket = Listen(received);
    Await(socket->ConnectAsync(SignIn("device-ada"), false, 30, "en"));
    const Channel room = Await(socket->JoinChatAsync("harbour", ChannelType::Room, true, false));

    // Holds a started request with the message its refusal should carry. The differing result
    // types are dropped, as only the failure matters.
    struct Case {
        Runtime::Task<> task;
        std::string message;
    };

    // All three are started before any is awaited, so they are pending together. The room join
    // took id 1, so these are 2, 3 and 4, and each must get its own message.
    std::vector<Case> cases;
    cases.push_back({socket->WriteChatMessageAsync(room.id, "plain text"),
                     "Message content must be a valid JSON object"});
    cases.push_back(
        {socket->WriteChatMessageAsync("2...elsewhere", "{}"), "Invalid channel identifier"});
    cases.push_back({socket->JoinChatAsync("no-such-group", ChannelType::Group, true, false),
                     "Group not found: Invalid channel target"});
    for (const Case& c : cases) {
        ASSERT_TRUE(PumpUntil([&] { return c.task.IsCompleted(); }));
        try {
            c.task.Result();
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const WebSocketException& error) {
            // OnText copies both the message and the code from the error envelope into the
            // exception.
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.Code(), 3);
        }
    }
    EXPECT_TRUE(socket->IsConnected());
    // A second connect fails on its task without disturbing the open connection, which CloseAll
    // then ends.
    EXPECT_TRUE(FailsWith<Runtime::InvalidOperationException>(
        socket->ConnectAsync(SignIn("device-ada"), false, 30, "en")));
    CloseAll({socket});
}

// Takes one socket through a refused connect, a successful retry and a close by the server, to
// show that a failed attempt leaves it usable.
TEST_F(SocketTest, ARejectedTokenFailsTheConnectAndAfterTheServersCloseRequestsFail) {
    Received received;
    SocketPtr socket = Listen(received);
    const SessionPtr session = SignIn("device-ada");
    // Moves the server's clock two hours on, 7200 seconds, so that the token has expired there.
    // ConnectAsync does not look at the expiry itself, so the refusal comes from the server.
    _server.AdvanceClock(2 * 3600);
    Runtime::Task<> refused = socket->ConnectAsync(session, false, 30, "en");
    ASSERT_TRUE(PumpUntil([&] { return refused.IsCompleted(); }));
    try {
        refused.Result();
        ADD_FAILURE() << "connected with an expired token";
    } catch (const ApiResponseException& error) {
        // A 401 at the upgrade arrives as ApiResponseException, not as WebSocketException, so
        // callers can tell a bad token from a lost connection.
        EXPECT_EQ(error.StatusCode(), 401);
        EXPECT_EQ(error.GrpcStatusCode(), 16);
    }
    EXPECT_FALSE(socket->IsConnected());
    // Closed stays silent because the connection had not opened.
    EXPECT_EQ(received.closed, 0);

    // With the clock back, the same session is accepted again on the same socket.
    _server.AdvanceClock(-2 * 3600);
    Await(socket->ConnectAsync(session, false, 30, "en"));
    const std::string id = _server.AddNotification(session->UserId(), "gift", R"({"n":1})", 7);
    ASSERT_TRUE(PumpUntil([&] { return received.notifications.size() == 1; }));
    EXPECT_EQ(received.notifications[0].id, id);
    EXPECT_EQ(received.notifications[0].code, 7);

    _server.CloseSockets(1000);
    // Waits for the client to notice the close; until then the socket would still count as
    // connected and the join below would be sent.
    ASSERT_TRUE(PumpUntil([&] { return received.closed == 1; }));
    EXPECT_TRUE(FailsWith<WebSocketException>(
        socket->JoinChatAsync("harbour", ChannelType::Room, true, false)));
    // The socket is already closed, so this checks that closing again does no harm and that the
    // server holds no open socket.
    CloseAll({socket});
}

}  // namespace
}  // namespace Nakama
