/*
 * Drives the controller against a scripted provider and a fake socket. The provider collects each
 * callback in a list, and a test answers it by index when it chooses, so the state between request
 * and reply can be checked too. Results are read from the log lines, the texts and the button
 * looks. Socket events are raised directly on the fake, without a network or waiting.
 */
#include "clans/test_chat_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "clans/chat_test_support.h"
#include "clans/clan.h"

namespace Game::Clans::TestChat {

using Testing::ChatFailed;
using Testing::ChatOk;
using Testing::ChatScriptedProvider;
using Testing::FakeChatSocket;

// Each test gets a fresh fixture, so the callback indexes start at 0 and the log starts empty.
class TestChatControllerTest : public ::testing::Test {
protected:
    // The id and name are enough here: the id is used for joining and the name for the log.
    std::shared_ptr<Clan> Reef() {
        ::Nakama::GroupModel group;
        group.Id = "reef";
        group.Name = "Reef";
        return std::make_shared<Clan>(group);
    }

    // Opens the panel, finds the clan and joins its channel, where `others` are present.
    void Join(int others) {
        // The order matters: opening queues the clan request, its answer supplies the clan, and
        // only then does connecting queue a join. It answers index 0 of both lists, so it must
        // make the test's first clan request and first join.
        controller.OnOpenClicked();
        provider->userClans.at(0)(ChatOk(), Reef());
        controller.OnConnectClicked();
        ::Nakama::Channel channel;
        channel.id = "ch";
        // Only the number of presences matters, so they stay default-built. The controller then
        // shows `others` + 1 online.
        channel.presences.resize(static_cast<std::size_t>(others));
        provider->joins.at(0)(ChatOk(), std::make_shared<ChatJoin>(channel, socket));
    }

    // Splits the log at its newlines. Text after the last newline would be left out, but the
    // controller ends each line with one.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::string line;
        for (const char c : controller.Log()) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return lines;
    }

    // Declared before the controller, which takes it at construction. Members are destroyed in
    // reverse order, so the controller goes first.
    std::shared_ptr<ChatScriptedProvider> provider = std::make_shared<ChatScriptedProvider>();
    std::shared_ptr<FakeChatSocket> socket = std::make_shared<FakeChatSocket>();
    TestChatController controller{provider};
};

TEST_F(TestChatControllerTest, ConnectingBeforeTheClanIsKnownLogsTheNoClanLineAndChangesNothing) {
    controller.OnConnectClicked();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Trying to join chat...",
                                                 "Cannot join clan, user has no clan!"}));
    // The refusal happens before the provider is asked, and the buttons were not switched off.
    EXPECT_TRUE(provider->joins.empty());
    EXPECT_TRUE(controller.ButtonsInteractable());
    EXPECT_FALSE(controller.IsConnected());
    EXPECT_EQ(controller.ConnectButtonLook(), TestChatController::Look::Connect);

    controller.OnOpenClicked();
    EXPECT_EQ(controller.OpenButtonText(), "Close");
    // The clan request exists only after the first opening; a failed answer must produce a line
    // rather than a clan.
    provider->userClans.at(0)(ChatFailed(), nullptr);
    EXPECT_EQ(Lines().back(), "User has no clan!");
}

TEST_F(TestChatControllerTest, AJoinedChannelCountsThePresencesAndThePlayerAndFollowsTheirEvents) {
    // Three others and the player make 4.
    Join(3);
    EXPECT_EQ(controller.OnlineText(), "Online: 4");
    EXPECT_EQ(controller.ConnectButtonText(), "Disconnect");
    EXPECT_EQ(controller.SendButtonLook(), TestChatController::Look::Send);
    EXPECT_EQ(Lines().back(), "Joined chat: ch, total members: 4");

    ::Nakama::ChannelPresenceEvent presence;
    // 4 + 2 - 1 gives the 5 expected below.
    presence.joins.resize(2);
    presence.leaves.resize(1);
    socket->ReceivedPresence().Raise(presence);
    EXPECT_EQ(controller.OnlineText(), "Online: 5");
    EXPECT_EQ(Lines().back(), "Received presence: 2 joins, 1 leaves, total: 5");

    ::Nakama::ApiChannelMessage message;
    message.username = "Wren";
    message.createTime = "2026-03-15T12:00:00Z";
    // The shape the panel itself sends; only the inner text is shown.
    message.content = R"({"m":"hi"})";
    socket->ReceivedMessage().Raise(message);
    EXPECT_EQ(Lines().back(), "[Wren] (2026-03-15T12:00:00Z): hi");
    // Valid JSON without the "m" member.
    message.content = R"({"message":"from the game","code":0})";
    socket->ReceivedMessage().Raise(message);
    EXPECT_EQ(Lines().back(),
              R"([Wren] (2026-03-15T12:00:00Z): {"message":"from the game","code":0})")
        << "a content without \"m\" shows as it came";
    // Not JSON at all, so parsing has to fail without throwing.
    message.content = "not json";
    socket->ReceivedMessage().Raise(message);
    EXPECT_EQ(Lines().back(), "[Wren] (2026-03-15T12:00:00Z): not json");
}

TEST_F(TestChatControllerTest, SendingNeedsTheChannelAndTheAcknowledgementClearsTheInput) {
    // Refused for want of a channel. The count of exactly one sent message below confirms that
    // this text was not sent later either.
    controller.OnSendClicked("early");
    EXPECT_EQ(Lines().back(), "Cannot send message, not connected!");
    Join(0);
    bool cleared = false;
    controller.OnSendClicked("hello", [&] { cleared = true; });
    ASSERT_EQ(socket->sent.size(), 1u);
    EXPECT_EQ(socket->sent[0].first, R"({"m":"hello"})");
    // Handing the message to the socket is not enough; the callback waits for the acknowledgement.
    EXPECT_FALSE(cleared);
    // Plays the server's acknowledgement by calling the stored callback.
    socket->sent[0].second(::Nakama::ChannelMessageAck{});
    EXPECT_TRUE(cleared);
    EXPECT_EQ(Lines().back(), "Message sent!");

    // Makes the fake throw during the call, which the controller must turn into a log line
    // carrying the exception's text.
    socket->throwOnSend = true;
    controller.OnSendClicked("again");
    EXPECT_EQ(Lines().back(), "Failed to send message: socket gone");
}

TEST_F(TestChatControllerTest, LeavingOrAClosedSocketDisconnectsAndAFailedLeaveStaysJoined) {
    Join(1);
    // The channel is joined, so the same button now leaves it.
    controller.OnConnectClicked();
    EXPECT_EQ(Lines().back(), "Disconnecting...");
    EXPECT_FALSE(controller.ButtonsInteractable());
    // A refused leave keeps the channel and brings the Disconnect look back; "down" is the failed
    // status's message.
    provider->leaves.at(0)(ChatFailed());
    EXPECT_TRUE(controller.IsConnected());
    EXPECT_EQ(controller.ConnectButtonLook(), TestChatController::Look::Disconnect);
    EXPECT_EQ(Lines().back(), "Failed to disconnect: down");

    controller.OnConnectClicked();
    // The second attempt is a new request, hence index 1.
    provider->leaves.at(1)(ChatOk());
    EXPECT_FALSE(controller.IsConnected());
    EXPECT_EQ(controller.OnlineText(), "Not connected");
    EXPECT_EQ(controller.ConnectButtonText(), "Connect");
    EXPECT_EQ(Lines().back(), "Disconnected!");
    ::Nakama::ChannelPresenceEvent presence;
    presence.joins.resize(1);
    // An event on the socket just left must add no line, so the last one stays as it was.
    socket->ReceivedPresence().Raise(presence);
    EXPECT_EQ(Lines().back(), "Disconnected!") << "the old socket is no longer heard";

    // Joining again needs no new opening, because the clan is still held. This is the second join,
    // hence index 1.
    controller.OnConnectClicked();
    ::Nakama::Channel channel;
    channel.id = "ch";
    provider->joins.at(1)(ChatOk(), std::make_shared<ChatJoin>(channel, socket));
    // No leave is requested here; the close event alone has to end the connection.
    socket->Closed().Raise();
    const std::vector<std::string> lines = Lines();
    // The signal is logged before the disconnect it causes, so it comes second to last.
    EXPECT_EQ(lines[lines.size() - 2], "Closed signal received!");
    EXPECT_EQ(lines.back(), "Disconnected!");
    EXPECT_FALSE(controller.IsConnected());
}

}  // namespace Game::Clans::TestChat
