/*
 * Drives the chat connection and the clan notifications step by step against scripted fakes, with
 * no server behind them. A test steps the connection, takes the join or leave callback the
 * provider has queued, answers it by hand and steps again so the connection acts on the answer.
 * The notification tests build on the same fixture, so they find a started connection and an
 * initialized chat before their own objects are wired in. Time passes only through the seconds
 * given to Step and through the fake clan's clock, so long delays are checked without waiting.
 */
#include "clans/chat_connection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "clans/chat.h"
#include "clans/chat_test_support.h"
#include "clans/clan_notifications.h"
#include "platform/runtime/console.h"
#include "settings/clans_settings.h"

namespace Game::Clans {
namespace {

using namespace Testing;

// Stands in for both listener kinds and keeps what it hears in order, so a test can check when and
// how often it was told.
class RecordingListener final : public IChatConnectionListener, public IClanNotificationListener {
public:
    std::vector<bool> told;
    std::vector<ClanNotificationType> flags;
    bool throws = false;

    void OnConnectionStatusUpdated(bool isConnected) override { told.push_back(isConnected); }

    void OnNotificationUpdated(ClanNotificationType status, bool) override {
        // Recorded before the throw, so a listener that fails still shows it was called.
        flags.push_back(status);
        if (throws) {
            throw Runtime::Exception("badge gone");
        }
    }
};

class ChatConnectionTest : public ::testing::Test {
protected:
    ChatConnectionTest() {
        // The clan is filled in before Start, because the connection does not hold a chat without
        // one.
        clan.clan = std::make_shared<Clan>();
        clan.clanmates = std::vector{ChatMember("me", GroupUserState::Member)};
        chat->Init(provider);
        connection.AddConnectionListener(chat);
        connection.Start();
    }

    // Answers the newest join.
    void AnswerJoin(bool success) {
        ChatJoin joined;
        joined.first.id = "3.clan..";
        joined.second = socket;
        // Taken out and cleared before the call, so a join queued while the callback runs is kept.
        // Older joins still waiting are dropped without an answer.
        auto answer = std::move(provider->joins.back());
        provider->joins.clear();
        answer(success ? ChatOk() : ChatFailed(),
               success ? std::make_shared<ChatJoin>(joined) : nullptr);
    }

    void Connect() {
        // The first step queues the join, and the second lets the connection act on the answer.
        connection.Step(0.1f);
        AnswerJoin(true);
        connection.Step(0.1f);
        ASSERT_EQ(connection.CurrentState(), ChatConnectionStateType::Connected);
    }

    FakeClanState clan;
    std::shared_ptr<ChatScriptedProvider> provider = std::make_shared<ChatScriptedProvider>();
    std::shared_ptr<FakeChatSocket> socket = std::make_shared<FakeChatSocket>();
    std::shared_ptr<Chat> chat = std::make_shared<Chat>(clan);
    std::optional<std::string> blocker;
    bool chatScreenOpen = false;
    // Declared last, since it is built from the chat and the clan above. Both callbacks read the
    // fixture's fields when called, so a test steers the connection by assigning blocker or
    // chatScreenOpen.
    ChatConnection connection{*chat, clan, [this] { return blocker; },
                              [this] {
                                  return chatScreenOpen;
                              }};
};

TEST_F(ChatConnectionTest, ANewListenerHearsTheStateAtOnce) {
    connection.Step(0.1f);
    auto early = std::make_shared<RecordingListener>();
    connection.AddConnectionListener(early);
    AnswerJoin(true);
    connection.Step(0.1f);
    auto late = std::make_shared<RecordingListener>();
    connection.AddConnectionListener(late);
    // The early listener registered while the join was pending, so it hears false and then true.
    // The late one came after the connect and hears true alone.
    EXPECT_EQ(early->told, (std::vector<bool>{false, true}));
    EXPECT_EQ(late->told, (std::vector<bool>{true}));
    // A listener that is gone is skipped.
    late.reset();
    socket->connected = false;
    connection.Step(0.1f);
    EXPECT_EQ(early->told.back(), false);
}

TEST_F(ChatConnectionTest, FailingJoinsBackOffUpToSixteenSeconds) {
    connection.Step(0.1f);
    std::vector<float> gaps;
    float sinceJoin = 0;
    // The delays add up to 1+2+4+8+16 = 31 s, about 310 frames, so 700 leave ample room and still
    // end the loop if the joins stop coming.
    for (int frame = 0; frame < 700 && gaps.size() < 6; ++frame) {
        if (!provider->joins.empty()) {
            gaps.push_back(sinceJoin);
            sinceJoin = 0;
            AnswerJoin(false);
        }
        connection.Step(0.1f);
        sinceJoin += 0.1f;
    }
    ASSERT_EQ(gaps.size(), 6u);
    const std::vector<float> expected = {0, 1, 2, 4, 8, 16};
    // Starts at 1 because the first join was queued before the loop and has no delay to measure.
    // The tolerance is a frame and a half, as a join can appear only on a step of 0.1 s.
    for (std::size_t i = 1; i < gaps.size(); ++i) {
        EXPECT_NEAR(gaps[i], expected[i], 0.15f) << i;
    }
    // A success resets the back-off: after a drop the retry comes a second after the rejoin.
    while (provider->joins.empty()) {
        connection.Step(0.1f);
    }
    AnswerJoin(true);
    connection.Step(0.1f);
    socket->connected = false;
    connection.Step(0.1f);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Connecting);
    AnswerJoin(false);
    // Nine frames make 0.9 s, short of the one-second delay. The 0.11 s step then passes it even
    // if the float sum falls slightly under.
    for (int frame = 0; frame < 9; ++frame) {
        connection.Step(0.1f);
    }
    EXPECT_TRUE(provider->joins.empty());
    connection.Step(0.11f);
    connection.Step(0.1f);
    EXPECT_EQ(provider->joins.size(), 1u);
}

TEST_F(ChatConnectionTest, ARetryAndItsSlowerAttemptBothJoinedLeaveTheChannelOnce) {
    const auto joined = [this](const std::string& channel) {
        ChatJoin join;
        join.first.id = channel;
        join.second = socket;
        return std::make_shared<ChatJoin>(join);
    };
    // Which attempt answers first: the slow first one or its retry.
    for (const bool retryFirst : {false, true}) {
        SCOPED_TRACE(retryFirst);
        provider->joins.clear();
        provider->leftChannels.clear();
        connection.Step(0.1f);
        // The first join is left unanswered, and 1.1 s passes the first retry delay, so a second
        // attempt is queued beside it.
        connection.Step(1.1f);
        ASSERT_EQ(provider->joins.size(), 2u);
        auto slow = std::move(provider->joins[0]);
        auto retry = std::move(provider->joins[1]);
        (retryFirst ? retry : slow)(ChatOk(), joined("3.clan.."));
        EXPECT_TRUE(provider->leftChannels.empty());
        (retryFirst ? slow : retry)(ChatOk(), joined("3.clan.."));
        // The second join is given back at once: the chat holds one.
        EXPECT_EQ(provider->leftChannels, std::vector<std::string>{"3.clan.."});
        connection.Step(0.1f);
        EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Connected);
        EXPECT_EQ(chat->Channel()->id, "3.clan..");

        // A rejoin after a drop holds nothing of the dropped socket, so it gives nothing back.
        socket->connected = false;
        // This step notices the dropped socket and queues a new join. The two callbacks moved out
        // above still occupy joins, so AnswerJoin has to take the last entry.
        connection.Step(0.1f);
        socket->connected = true;
        AnswerJoin(true);
        connection.Step(0.1f);
        EXPECT_EQ(provider->leftChannels.size(), 1u);

        // The clan gone, the one leave that remains reaches the server.
        clan.clan = nullptr;
        connection.Step(0.1f);
        EXPECT_EQ(provider->leftChannels, (std::vector<std::string>{"3.clan..", "3.clan.."}));
        provider->leaves.back()(ChatOk());
        connection.Step(0.1f);
        EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Disconnected);
        // Gives the next pass a clan to join again.
        clan.clan = std::make_shared<Clan>();
    }
}

TEST_F(ChatConnectionTest, APauseLeavesAndTheResumeLoadsInPlace) {
    Connect();
    // Forgets any history load of the first connect, so the count below belongs to the resume.
    provider->histories.clear();
    // The leave has to go out within this call: it is checked before the next step.
    connection.OnApplicationPause(true);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Disconnecting);
    ASSERT_EQ(provider->leaves.size(), 1u);
    provider->leaves.back()(ChatOk());
    connection.Step(0.1f);
    // Five seconds pass with the clan still there, and no rejoin may start before the resume.
    connection.Step(5);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Disconnected);
    connection.OnApplicationPause(false);
    connection.Step(0.1f);
    AnswerJoin(true);
    connection.Step(0.1f);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Connected);
    EXPECT_EQ(provider->histories.size(), 1u);
    EXPECT_FALSE(connection.DisconnectedFromPause());
}

TEST_F(ChatConnectionTest, LosingTheClanOrTheChatSwitch) {
    Connect();
    clan.clan = nullptr;
    connection.Step(0.1f);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Disconnecting);
    // Time alone does not finish the disconnect: three seconds on, it still waits for the answer
    // to the leave.
    connection.Step(3);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Disconnecting);
    provider->leaves.back()(ChatOk());
    connection.Step(0.1f);
    connection.Step(3);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Disconnected);
    // Chat switched off while connected: no leave.
    clan.clan = std::make_shared<Clan>();
    connection.Step(0.1f);
    AnswerJoin(true);
    connection.Step(0.1f);
    provider->leaves.clear();
    // A blocker ends the connection in one step, with no Disconnecting phase to wait through, and
    // its text shows up in StateText.
    blocker = "chat off";
    connection.Step(0.1f);
    EXPECT_EQ(connection.CurrentState(), ChatConnectionStateType::Disconnected);
    EXPECT_TRUE(provider->leaves.empty());
    EXPECT_EQ(connection.StateText(), "disconnected: connection not possible, chat off");
}

TEST_F(ChatConnectionTest, WithTheChatScreenOpenAndNoClanTheClanReloadsBackingOff) {
    clan.clan = nullptr;
    chatScreenOpen = true;
    std::vector<int> reloadFrames;
    // These are 32 s of frames. Reloads 0, 1, 3, 7 and 15 s after the first one give the five
    // needed for gaps of 10, 20, 40 and 80 frames.
    for (int frame = 0; frame < 320; ++frame) {
        const std::size_t before = clan.calls.size();
        connection.Step(0.1f);
        if (clan.calls.size() > before) {
            reloadFrames.push_back(frame);
        }
    }
    ASSERT_GE(reloadFrames.size(), 5u);
    const std::vector<int> gaps = {10, 20, 40, 80};
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR(reloadFrames[i + 1] - reloadFrames[i], gaps[i], 1) << i;
    }
    chatScreenOpen = false;
    const std::size_t reloads = clan.calls.size();
    // Each step is longer than the gaps measured above, so a reload still scheduled would show.
    connection.Step(20);
    connection.Step(20);
    EXPECT_EQ(clan.calls.size(), reloads);
}

class ClanNotificationsTest : public ChatConnectionTest {
protected:
    // The base constructor has already run, so the chat is initialized and the connection started.
    // The notifications then register with the connection like any other listener, through the
    // shared handle.
    ClanNotificationsTest() {
        notifications.Init(*chat, connection, clanChanged, roleChanged);
        connection.AddConnectionListener(notificationsHandle);
    }

    ClansSettings settings;
    bool screenOpen = false;
    std::shared_ptr<ClanNotifications> notificationsHandle = std::make_shared<ClanNotifications>(
        clan, settings, [this] { return screenOpen; }, [] { return nullptr; });
    // Must follow the handle it refers to, since members are built in the order they are declared.
    ClanNotifications& notifications = *notificationsHandle;
    ClanNotifications::ClanChangedEvent clanChanged;
    ClanNotifications::RoleChangedEvent roleChanged;
};

TEST_F(ClanNotificationsTest, JoinRequestsAreAskedOnlyOfLeadersOfClosedClans) {
    struct Case {
        bool open;
        GroupUserState role;
        bool asked;
    };

    for (const Case& c : std::vector<Case>{{true, GroupUserState::Superadmin, false},
                                           {false, GroupUserState::Member, false},
                                           {false, GroupUserState::Superadmin, true}}) {
        ::Nakama::GroupModel group;
        group.Open = c.open;
        clan.clan = std::make_shared<Clan>(group);
        clan.role = c.role;
        clan.joinRequestQueries.clear();
        // The flag is set up front so that both outcomes show: a player who may not ask loses it,
        // while a query under way leaves it standing.
        notifications.AddNotification(ClanNotificationType::JoinRequests);
        notifications.TryUpdateJoinRequestNotifications(true);
        EXPECT_EQ(clan.joinRequestQueries.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(notifications.Status() == ClanNotificationType::None, !c.asked);
    }
}

TEST_F(ClanNotificationsTest, TheQueryWaitsOutItsCooldownAlsoAfterAFailure) {
    ::Nakama::GroupModel group;
    // Relies on a default group counting as a closed clan, since the query goes out only for one.
    clan.clan = std::make_shared<Clan>(group);
    clan.role = GroupUserState::Superadmin;
    notifications.TryUpdateJoinRequestNotifications(true);
    clan.joinRequestQueries.back()(nullptr, false);
    clan.joinRequestQueries.clear();
    // The cooldown is measured on the clan's clock, which has not moved since the failed query, so
    // stepping alone brings no new one.
    notifications.Step(5);
    EXPECT_TRUE(clan.joinRequestQueries.empty());
    clan.now = clan.now.AddSeconds(301);
    notifications.Step(5);
    ASSERT_EQ(clan.joinRequestQueries.size(), 1u);
    // A single applicant in the answer is enough to raise the flag.
    clan.joinRequestQueries.back()(std::make_shared<std::vector<std::shared_ptr<ClanUser>>>(
                                       1, ChatMember("asker", GroupUserState::JoinRequest)),
                                   true);
    EXPECT_EQ(notifications.Status(), ClanNotificationType::JoinRequests);
    // A clock set back does not hold the poll.
    clan.joinRequestQueries.clear();
    clan.now = clan.now.AddDays(-1);
    notifications.Step(5);
    EXPECT_EQ(clan.joinRequestQueries.size(), 1u);
}

TEST_F(ClanNotificationsTest, ChatMessagesAndBadges) {
    // Connected first, so that the chat is listening to the socket the messages are raised on.
    Connect();
    screenOpen = true;
    socket->ReceivedMessage().Raise(ChannelMessage("a", 0, "me", R"({"message": "x"})"));
    EXPECT_EQ(notifications.Status(), ClanNotificationType::None);
    screenOpen = false;
    socket->ReceivedMessage().Raise(ChannelMessage("b", 0, "me", R"({"message": "y"})"));
    EXPECT_EQ(notifications.Status(), ClanNotificationType::Chat);
    EXPECT_TRUE(IsNotificationBadgeVisible(ClanNotificationType::Chat, ClanNotificationType::All,
                                           true, true));
    // With the third argument false, a Chat status alone shows no badge, while the full set below
    // still does. In the last case the status lies outside the set asked for and stays hidden.
    EXPECT_FALSE(IsNotificationBadgeVisible(ClanNotificationType::Chat, ClanNotificationType::All,
                                            false, true));
    EXPECT_TRUE(IsNotificationBadgeVisible(ClanNotificationType::All, ClanNotificationType::All,
                                           false, true));
    EXPECT_FALSE(IsNotificationBadgeVisible(ClanNotificationType::Chat,
                                            ClanNotificationType::JoinRequests, true, true));
}

TEST_F(ClanNotificationsTest, ListenersAreKeptOnceAndAThrowingOneDoesNotStopTheOthers) {
    auto first = std::make_shared<RecordingListener>();
    auto throwing = std::make_shared<RecordingListener>();
    notifications.AddListener(first);
    notifications.AddListener(first);
    notifications.AddListener(throwing);
    // Set only after registering, because AddListener calls the listener at once and would meet
    // the exception there.
    throwing->throws = true;
    // Two AddListener calls, two immediate reports. The notification below then adds one and not
    // two, which proves the listener is held once.
    EXPECT_EQ(first->flags.size(), 2u);
    Runtime::ConsoleCapture console;
    notifications.AddNotification(ClanNotificationType::Chat);
    EXPECT_EQ(first->flags.size(), 3u);
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Error while notifying listener: badge gone"}));
}

}  // namespace
}  // namespace Game::Clans
