/*
 * Drives the chat and the server message handler with a fake clan, a fake socket and a provider
 * that stores each request until the test answers it. Tests therefore choose when and in what
 * order answers arrive, and an empty list in the provider shows that nothing was asked. Effects
 * are read back from the clan's recorded calls, the chat's events and its history. Most tests join
 * a channel first, since live messages reach the chat through the joined socket.
 */
#include "clans/chat.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/chat_test_support.h"
#include "clans/server_message_handler.h"
#include "host/framework/dev_only_debug.h"
#include "platform/runtime/console.h"

namespace Game::Clans {
namespace {

using namespace Testing;

// Member order matters here: the chat holds on to the clan and is declared after it, and the error
// subscription comes last, so it ends before the chat and the list its handler writes to.
class ChatTest : public ::testing::Test {
protected:
    // Sets up a clan with the player as "me", a leader and someone who has only asked to join,
    // before Init hands the provider to the chat. Init itself already asks for the request
    // configuration, which the last test relies on.
    ChatTest() {
        clan.clan = std::make_shared<Clan>();
        clan.clanmates = std::vector{ChatMember("me", GroupUserState::Member),
                                     ChatMember("ann", GroupUserState::Superadmin),
                                     ChatMember("asker", GroupUserState::JoinRequest)};
        provider = std::make_shared<ChatScriptedProvider>();
        chat.Init(provider);
        errors = chat.LocalErrorHandled.Subscribe(
            [this](const std::string& key) { localErrors.push_back(key); });
    }

    // Joins a channel whose other presences are `others`, connected.
    void Join(int others = 0) {
        chat.JoinChat({});
        ChatJoin joined;
        joined.first.id = "3.clan..";
        joined.first.self.sessionId = "mine";
        // The player's own presence is part of the list, with the session id given as self above,
        // so that the chat can tell it from the others.
        joined.first.presences.push_back({"me", "mine", "me", true, ""});
        for (int i = 0; i < others; ++i) {
            joined.first.presences.push_back(
                {"u" + std::to_string(i), "s" + std::to_string(i), "", true, ""});
        }
        joined.second = socket;
        provider->joins.back()(ChatOk(), std::make_shared<ChatJoin>(joined));
        chat.OnConnectionStatusUpdated(true);
    }

    // Answers the latest history request with one page; without a next cursor it is the last page.
    void AnswerHistory(std::vector<::Nakama::ApiChannelMessage> messages, std::string next = {}) {
        auto page = std::make_shared<::Nakama::ApiChannelMessageList>();
        page->messages = std::move(messages);
        page->nextCursor = std::move(next);
        // Taken out of the list before it is called, because the answer may make the chat ask for
        // another page, and the pop would then remove that new request.
        auto answer = std::move(provider->histories.back().second);
        provider->histories.pop_back();
        answer(ChatOk(), page);
    }

    FakeClanState clan;
    std::shared_ptr<ChatScriptedProvider> provider;
    std::shared_ptr<FakeChatSocket> socket = std::make_shared<FakeChatSocket>();
    Chat chat{clan};
    std::vector<std::string> localErrors;
    Runtime::ScopedSubscription errors;
};

TEST_F(ChatTest, TheHandlerOverCodesAndFlags) {
    // Needed for the logged line of the unknown code 12. It is set back at the end, as the switch
    // is global and would reach other tests.
    Loomwork::DevOnlyDebug::SetEnabled(true);

    struct Case {
        int code;
        std::string sender;
        std::string content;
        bool notify;
        bool live;
        std::optional<std::string> key;
        std::vector<std::string> calls;
        std::vector<std::string> log;
    };

    // The key is that of the system message returned, empty when there is none. With both flags
    // off the message is still built but the clan is left alone: a kick of "me" gives the same key
    // in both rows, and "kicked" only in the live one. A kick with a former State of 3 shows
    // nothing yet still forces a refresh. Content that is not a JSON object is logged, and the
    // kick is shown all the same. The demotion of "asker", whose join request is pending, asks for
    // a refresh, while that of "ann" does not.
    const std::vector<Case> cases = {
        {3, "newcomer", "{}", true, true, "clan_join_chat_key", {"refresh forced"}, {}},
        {3, "newcomer", "{}", false, false, "clan_join_chat_key", {}, {}},
        {4, "ann", "{}", true, true, "clan_join_chat_key", {}, {}},
        {5, "me", "{}", true, true, "clan_left_chat_key", {}, {}},
        {5, "ann", "{}", true, true, "clan_left_chat_key", {"refresh forced"}, {}},
        {6, "me", "{}", true, true, "clan_kick_chat_key", {"kicked"}, {}},
        {6, "me", "{}", false, false, "clan_kick_chat_key", {}, {}},
        {6, "ann", R"({"State": 3})", true, true, std::nullopt, {"refresh forced"}, {}},
        {6,
         "gone",
         "oops",
         true,
         true,
         "clan_kick_chat_key",
         {},
         {"Failed to deserialize system message content. The content is not a JSON object: "
          "oops"}},
        {7, "me", "{}", true, true, "clan_promote_chat_key", {"role", "refresh forced"}, {}},
        {7, "ann", "{}", true, true, "clan_promote_chat_key", {}, {}},
        {9, "asker", "{}", true, false, "clan_demote_chat_key", {"refresh"}, {}},
        {9, "ann", "{}", true, false, "clan_demote_chat_key", {}, {}},
        {8, "ann", "{}", true, true, std::nullopt, {}, {}},
        {15, "ann", "{}", true, true, std::nullopt, {}, {}},
        {19, "ann", "{}", true, true, std::nullopt, {}, {}},
        {12,
         "ann",
         "{}",
         true,
         true,
         std::nullopt,
         {},
         {std::string(Loomwork::DevOnlyDebug::Prefix) + "Unknown message type. Code:  12"}},
    };
    ServerMessageHandler handler(clan, chat);
    for (const Case& c : cases) {
        clan.calls.clear();
        // Made anew for each case, so the messages compared below are that case's alone, as are
        // the clan's calls cleared above.
        Runtime::ConsoleCapture console;
        const auto result = handler.HandleMessage(ChannelMessage("m", c.code, c.sender, c.content),
                                                  c.notify, c.live);
        // The cast gives null for a null result as well as for another kind of message, so both
        // compare as no key.
        const auto* system = dynamic_cast<const SystemChatMessage*>(result.get());
        EXPECT_EQ(system ? std::optional(system->ContentObject().MessageKey) : std::nullopt, c.key)
            << c.code << " " << c.sender;
        EXPECT_EQ(clan.calls, c.calls) << c.code << " " << c.sender;
        EXPECT_EQ(console.Messages(), c.log) << c.code << " " << c.sender;
    }
    Loomwork::DevOnlyDebug::SetEnabled(std::nullopt);
}

TEST_F(ChatTest, WithoutClanmatesEveryMessageIsDropped) {
    // A list that is there but empty, unlike the reset one of the next test. Joining comes before
    // the subscription, so the changes counted are those the messages cause.
    clan.clanmates = std::vector<std::shared_ptr<ClanUser>>();
    Join(2);
    int onlineChanges = 0;
    auto online = chat.OnlineChanged.Subscribe([&](int) { ++onlineChanges; });
    ServerMessageHandler handler(clan, chat);
    for (int code : {0, 3, 6, 18}) {
        EXPECT_FALSE(handler.HandleMessage(ChannelMessage("m", code, "ann", R"({"message":"x"})"),
                                           true, true));
    }
    EXPECT_EQ(onlineChanges, 0);
    EXPECT_TRUE(clan.calls.empty());
}

// A page that arrives while the clanmates are unknown is dropped, but the chat remembers that it
// still needs one. A change that brings no clanmates asks nothing, the first that does asks once,
// and a later one finds the history loaded and asks nothing more.
TEST_F(ChatTest, ANewestPageBeforeTheClanmatesIsAskedForAgainOnceTheyCome) {
    const auto members = *clan.clanmates;
    clan.clanmates.reset();
    Join();
    chat.LoadNewestMessages(false);
    AnswerHistory({ChannelMessage("a", 0, "ann", R"({"message": "a"})")});
    EXPECT_TRUE(chat.MessagesHistory().empty());
    chat.OnClanmatesChanged();
    EXPECT_TRUE(provider->histories.empty());
    clan.clanmates = members;
    chat.OnClanmatesChanged();
    ASSERT_EQ(provider->histories.size(), 1u);
    AnswerHistory({ChannelMessage("a", 0, "ann", R"({"message": "a"})")});
    EXPECT_EQ(chat.MessagesHistory().size(), 1u);
    chat.OnClanmatesChanged();
    EXPECT_TRUE(provider->histories.empty());
}

TEST_F(ChatTest, OnlineCountsThePlayerOnce) {
    Join(3);
    // Three others and the player.
    EXPECT_EQ(chat.OnlineCount(), 4);
    ::Nakama::ChannelPresenceEvent event;
    // The player's own presence is not counted again: 4 + 2 joined - 1 left = 5.
    event.joins = {
        {"a", "sa", "", true, ""}, {"b", "sb", "", true, ""}, {"me", "mine", "", true, ""}};
    event.leaves = {{"u0", "s0", "", true, ""}};
    chat.OnReceivedPresence(event);
    EXPECT_EQ(chat.OnlineCount(), 5);
    event.joins.clear();
    // Nine leaves from a count of 5 would fall below zero; the count stops at 1, the player.
    event.leaves = std::vector<::Nakama::UserPresence>(9, {"x", "sx", "", true, ""});
    chat.OnReceivedPresence(event);
    EXPECT_EQ(chat.OnlineCount(), 1);
}

// The second join hands out the same socket, so handlers added twice would deliver the message
// twice. Both the events received and the socket's own handler count are checked.
TEST_F(ChatTest, JoiningTwiceKeepsOneSubscriptionPerSocket) {
    Join();
    Join();
    int received = 0;
    auto subscription = chat.MessageReceived.Subscribe([&](const auto&) { ++received; });
    socket->ReceivedMessage().Raise(ChannelMessage("live", 0, "ann", R"({"message": "hi"})"));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(socket->ReceivedMessage().Count(), 1u);
    // A join that hands out another socket drops the first one's handlers.
    auto other = std::make_shared<FakeChatSocket>();
    socket = other;
    Join();
    EXPECT_EQ(socket->ReceivedMessage().Count(), 1u);
}

// Follows the history through two newest pages, a scroll back to its end and the loss of the clan.
// The events are written down as texts, so their order is checked along with their values.
TEST_F(ChatTest, NewestLoadsMergeSortByInstantAndKeepTheFirstCursor) {
    Join();
    std::vector<std::string> events;
    auto history = chat.HistoryUpdated.Subscribe([&](ChatHistoryAction action) {
        events.push_back("history " + std::to_string(int(action)));
    });
    auto forward = chat.ForwardHistoryUpdated.Subscribe([&](ChatHistoryAction action, int count) {
        events.push_back("forward " + std::to_string(int(action)) + " " + std::to_string(count));
    });
    auto newest = chat.NewestMessagesLoaded.Subscribe([&](int count, const std::string& id) {
        events.push_back("newest " + std::to_string(count) + " " + id);
    });
    // The pair tells sorting by instant from sorting by text: as text "11:00:00.120Z" comes before
    // "11:00:00Z", because a dot sorts before a Z, though it is the later moment. The page also
    // lists it first.
    const auto later =
        ChannelMessage("b", 0, "ann", R"({"message": "b"})", "2026-03-15T11:00:00.120Z");
    const auto earlier =
        ChannelMessage("a", 0, "ann", R"({"message": "a"})", "2026-03-15T11:00:00Z");
    chat.LoadNewestMessages(false);
    AnswerHistory({later, earlier}, "cursor-1");
    chat.LoadNewestMessages(true);
    AnswerHistory({later}, "cursor-2");
    // The first page adds two messages and names "b" as the newest. The second brings only "b",
    // which is already held, so it counts 0 and no forward change is raised.
    EXPECT_EQ(events,
              (std::vector<std::string>{"forward 2 2", "newest 2 b", "history 0", "newest 0 b"}));
    ASSERT_EQ(chat.MessagesHistory().size(), 2u);
    EXPECT_EQ(chat.MessagesHistory()[0]->MessageId(), "a");
    // The second page's cursor is not taken over: scrolling back goes on from the oldest page
    // held, which the first cursor leads to.
    EXPECT_EQ(chat.BackwardCursor(), "cursor-1");
    // The last page: scrolling back past it asks nothing.
    chat.UpdateHistory(ChatHistoryDirection::Backward);
    ASSERT_EQ(provider->histories.size(), 1u);
    EXPECT_EQ(provider->histories.back().first, "cursor-1");
    AnswerHistory({});
    events.clear();
    chat.UpdateHistory(ChatHistoryDirection::Backward);
    EXPECT_TRUE(provider->histories.empty());
    // The caller still hears that the update is over, although no request was made.
    EXPECT_EQ(events, (std::vector<std::string>{"history 0"}));
    // Leaving the clan empties the history state, cursor included, so a later clan starts from its
    // own newest page.
    clan.clan = nullptr;
    chat.OnClanChanged(nullptr, nullptr);
    EXPECT_FALSE(chat.IsHistoryLoaded());
    EXPECT_EQ(chat.BackwardCursor(), std::nullopt);
}

// A sent message stays in the local list until its live copy comes back under the same id. That
// needs the acknowledgement bound first, so the same copy is raised once before and once after the
// binding.
TEST_F(ChatTest, LiveMessagesAndTheLocalList) {
    Join();
    int received = 0;
    auto subscription = chat.MessageReceived.Subscribe([&](const auto&) { ++received; });
    auto mine = TextChatMessage::CreateLocal(TextMessageContent::FromPlayer("hi"), "me", nullptr);
    // The pointers are only compared with null, as the acknowledgement they point to need not
    // outlive the callback.
    std::vector<const ::Nakama::ChannelMessageAck*> acks;
    chat.PushMessage(mine, 0, [&](const ::Nakama::ChannelMessageAck* ack) { acks.push_back(ack); },
                     {});
    ASSERT_EQ(socket->sent.size(), 1u);
    EXPECT_EQ(socket->sent[0].first, R"({"code":0,"message":"hi"})");
    // Before the acknowledgement is bound the live copy does not match the local entry.
    socket->ReceivedMessage().Raise(ChannelMessage("srv-1", 0, "me", R"({"message": "hi"})"));
    EXPECT_EQ(chat.GetLocalMessages().size(), 1u);
    ::Nakama::ChannelMessageAck ack;
    ack.messageId = "srv-1";
    socket->sent[0].second(ack);
    // Gives the local entry the id "srv-1"; from here on the live copy matches it.
    mine->BindToServerData(ack);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_NE(acks[0], nullptr);
    socket->ReceivedMessage().Raise(ChannelMessage("srv-1", 0, "me", R"({"message": "hi"})"));
    EXPECT_TRUE(chat.GetLocalMessages().empty());
    // Both live copies were added; the local list is kept apart from the history.
    EXPECT_EQ(chat.MessagesHistory().size(), 2u);
    // Without a clan a live message no longer enters the history, but MessageReceived is still
    // raised, which makes the third one counted below.
    clan.clan = nullptr;
    socket->ReceivedMessage().Raise(ChannelMessage("srv-2", 0, "ann", R"({"message": "bye"})"));
    EXPECT_EQ(chat.MessagesHistory().size(), 2u);
    EXPECT_EQ(received, 3);
}

// Three ways for a send to fail: no socket, a socket that throws, and no answer in time. Each
// marks the message as failed.
TEST_F(ChatTest, SendsThatCannotGoOrTakeTooLongFail) {
    // No socket: at once.
    auto first = TextChatMessage::CreateLocal(TextMessageContent::FromPlayer("a"), "me", nullptr);
    int nulls = 0;
    chat.PushMessage(first, 0, [&](const auto* ack) { nulls += ack == nullptr; }, {});
    EXPECT_EQ(first->Status, ChatMessageProgressType::Failure);
    EXPECT_EQ(nulls, 1);
    // The failed message stays in the local list.
    EXPECT_EQ(chat.GetLocalMessages().size(), 1u);
    Join();
    // A throwing send: at once, with its key, and no timer left.
    socket->throwOnSend = true;
    auto second = TextChatMessage::CreateLocal(TextMessageContent::FromPlayer("b"), "me", nullptr);
    int tooLong = 0;
    {
        Runtime::ConsoleCapture console;
        chat.PushMessage(
            second, 1, [&](const auto* ack) { nulls += ack == nullptr; }, [&] { ++tooLong; });
    }
    EXPECT_EQ(second->Status, ChatMessageProgressType::Failure);
    EXPECT_EQ(nulls, 2);
    // No acknowledgement in 5 s of unscaled time; a late one still passes.
    socket->throwOnSend = false;
    auto third = TextChatMessage::CreateLocal(TextMessageContent::FromPlayer("c"), "me", nullptr);
    int acks = 0;
    chat.PushMessage(
        third, 2, [&](const auto* ack) { acks += ack != nullptr; }, [&] { ++tooLong; });
    // 4.9 s is still within the limit and 4.9 + 0.2 = 5.1 s is past it. The count of 1 below also
    // shows that the throwing send left no timer, as the same ticks would have fired it too.
    chat.Tick(4.9f);
    EXPECT_EQ(third->Status, ChatMessageProgressType::None);
    chat.Tick(0.2f);
    EXPECT_EQ(third->Status, ChatMessageProgressType::Failure);
    EXPECT_EQ(tooLong, 1);
    // The acknowledgement is let through after the timeout, since the message may have arrived
    // although the answer was slow.
    socket->sent.back().second(::Nakama::ChannelMessageAck{});
    EXPECT_EQ(acks, 1);
    // One key for the missing socket and one for the throwing send; the timeout reports through
    // its own callback and adds none.
    EXPECT_EQ(localErrors,
              (std::vector<std::string>{"chat_not_connected_key", "cant_send_chat_message_key"}));
}

// A record for Wood in the channel that Join uses, with 20 asked for and no next request time, so
// it starts no cooldown.
Quillbay::Services::ResourceRequestData MyRequest(std::string messageId, int amount,
                                                  bool closed = false) {
    Quillbay::Services::ResourceRequestData data;
    data.MessageId = std::move(messageId);
    data.IsClosed = closed;
    data.Metadata = Quillbay::Services::ResourceRequestMetadata{"3.clan..", "Wood", amount, 20, {}};
    return data;
}

TEST_F(ChatTest, ARequestIsCollectedOncePerRequest) {
    Join();
    chat.LoadMyResourceRequest({});
    provider->myRequests.back()(ChatOk(), MyRequest("r1", 3));
    // Subscribed after the load, whose own event would otherwise be counted.
    int changes = 0;
    auto changed = chat.ActiveResourceRequestChanged.Subscribe([&](const auto*) { ++changes; });
    int callbacks = 0;
    chat.CloseMyResourceRequest([&](const auto*) { ++callbacks; }, false);
    // A second close while the first runs answers with it.
    chat.CloseMyResourceRequest([&](const auto*) { ++callbacks; }, true);
    ASSERT_EQ(provider->closes.size(), 1u);
    provider->closes.back()(ChatOk(), MyRequest("r1", 7));
    // The grant follows the amount in the close's answer, 7, and not the 3 known from the load, as
    // clanmates may have given more since.
    EXPECT_EQ(clan.added, (std::vector<std::pair<ResourceType, int>>{{ResourceType::Wood, 7}}));
    EXPECT_EQ(clan.calls, (std::vector<std::string>{"add clanmate_help"}));
    EXPECT_EQ(callbacks, 2);
    // Both callers are answered, but only the first one is not silent, so the event is raised
    // once.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(chat.ActiveResourceRequest());
    EXPECT_TRUE(chat.ActiveResourceRequest()->IsClosed());
    // Closing the closed request, even if the server answers the same record, grants nothing.
    chat.CloseMyResourceRequest([&](const auto*) { ++callbacks; }, true);
    // Nothing is granted for two reasons: the request was already closed when the call began, and
    // "r1" is among the collected ids.
    provider->closes.back()(ChatOk(), MyRequest("r1", 7));
    EXPECT_EQ(clan.added.size(), 1u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(ChatTest, ServerUpdatesOfRequests) {
    Join();
    chat.LoadNewestMessages(false);
    // The history has to be there before the own request is loaded, because the request's message
    // is looked up in it at that moment.
    AnswerHistory(
        {ChannelMessage("mine", 0, "me", R"({"code":100,"resource":"Wood","maxCount":20})"),
         ChannelMessage("anns", 0, "ann", R"({"code":100,"resource":"Wood","maxCount":20})")});
    chat.LoadMyResourceRequest({});
    provider->myRequests.back()(ChatOk(), MyRequest("mine", 0));
    // Cleared so that the checks below see only the loads caused by server messages.
    provider->myRequests.clear();
    ASSERT_TRUE(chat.ActiveRequestMessage());
    // My own, by its id: no call.
    ServerMessageHandler handler(clan, chat);
    // Code 1 reports progress. The id is that of the held request, so its amount is set from the
    // itemCount of 4 without asking the server.
    static_cast<void>(handler.HandleMessage(
        ChannelMessage("mine", 1, "me",
                       R"({"code":100,"resource":"Wood","itemCount":4,"maxCount":20})"),
        true, true));
    EXPECT_EQ(chat.ActiveResourceRequest()->Amount(), 4);
    EXPECT_TRUE(provider->myRequests.empty());
    // Another id of mine: a reload.
    static_cast<void>(handler.HandleMessage(
        ChannelMessage("other", 1, "me",
                       R"({"code":100,"resource":"Wood","itemCount":1,"maxCount":20})"),
        true, true));
    // The id "other" does not match the held "mine", so the chat asks for the current request.
    EXPECT_EQ(provider->myRequests.size(), 1u);
    // A closure of mine changes nothing; Ann's funded request leaves the history.
    static_cast<void>(handler.HandleMessage(ChannelMessage("mine", 2, "me", "{}"), true, true));
    // The player's request is closed through CloseMyResourceRequest, so the server's code 2 passes
    // it by.
    EXPECT_FALSE(chat.ActiveRequestMessage()->IsClosed());
    std::vector<std::string> removed;
    auto before = chat.BeforeMessageRemoved.Subscribe(
        [&](const auto& message) { removed.push_back(message->MessageId()); });
    static_cast<void>(handler.HandleMessage(
        ChannelMessage("anns", 1, "ann",
                       R"({"code":100,"resource":"Wood","itemCount":20,"maxCount":20})"),
        true, true));
    // 20 of 20 is fully funded, so there is nothing left to give and the message is announced and
    // removed. The player's own stays as the one entry.
    EXPECT_EQ(removed, (std::vector<std::string>{"anns"}));
    EXPECT_EQ(chat.MessagesHistory().size(), 1u);
}

TEST_F(ChatTest, RequestConfigurationAndCooldown) {
    ASSERT_EQ(provider->configs.size(), 1u);
    // A failed status with an empty configuration leaves the chat without one.
    provider->configs.back()(ChatFailed(),
                             std::make_shared<Quillbay::Services::ResourceRequestConfig>());
    EXPECT_FALSE(chat.IsResourceRequestConfigLoaded());
    // No request is held yet, so there is nothing to wait for.
    EXPECT_FALSE(chat.IsRequestOnCooldown());
    chat.LoadMyResourceRequest({});
    auto request = MyRequest("r", 0);
    provider->myRequests.back()(ChatOk(), request);
    EXPECT_FALSE(chat.IsRequestOnCooldown());
    request.Metadata->NextRequestTime = clan.now.AddHours(1);
    // The chat keeps its own copy of the record, so the new time counts only after another load.
    chat.LoadMyResourceRequest({});
    provider->myRequests.back()(ChatOk(), request);
    EXPECT_TRUE(chat.IsRequestOnCooldown());
}

}  // namespace
}  // namespace Game::Clans
