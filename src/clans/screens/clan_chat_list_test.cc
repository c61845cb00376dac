/*
 * Checks ClanChatList on plain messages: each test builds a ChatListFixture, hands messages to
 * SetMessages or AddMessageToEnd, then reads the rows in sight and the list's state back. The
 * fixture's fields stand behind the context's callbacks, so a test sets the clock, the last seen
 * id, the wood owned or buying by assigning a field. Text, Texts and Request build the messages on
 * Nakama records filled by hand. Rows are 100 high, so the first number given to SetLayout decides
 * how many fit: 200 shows two, 1000 shows ten.
 */
#include "clans/screens/clan_chat_list.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clan_user.h"

namespace Game::Clans {
namespace {

constexpr const char* kMe = "me";

// The list comes last because its callbacks read the fields above through `this`: they are ready
// before the list is built and outlive it on destruction. For the same reason a fixture must stay
// where it was made, as a copy's callbacks would read the fields of the first one.
struct ChatListFixture {
    Runtime::DateTime now{2026, 3, 15, 12, 0, 0, Runtime::DateTimeKind::Utc};
    std::optional<std::string> lastSeen;
    int ownedWood = 0;
    bool buying = false;
    ClanChatList list{ChatListContext{
        [] { return std::string(kMe); }, [this] { return now; },
        // The ages' texts are the shipped ones; every other text is its key.
        [](const std::string& key) {
            // With these texts an age of one second reads "1s ago": the number and its unit go in
            // place of {0}.
            const std::map<std::string, std::string> ages = {{"ago_key", "{0} ago"},
                                                             {"timer_sec_short", "s"},
                                                             {"timer_hour_short", "h"},
                                                             {"timer_day_short", "d"}};
            const auto found = ages.find(key);
            return found == ages.end() ? key : found->second;
        },
        [](const std::string&) { return std::optional<std::string>(); },
        [this] { return lastSeen; }, [this](const std::string& id) { lastSeen = id; },
        [this](ResourceType type) { return type == ResourceType::Wood ? ownedWood : 0; },
        [this] {
            return buying;
        }}};

    ChatListFixture() {
        // Two rows fit.
        list.SetLayout({200, 100, 0});
    }
};

// A text message without a clan user. By default it comes from a clanmate and is one hour older
// than the fixture's clock, so on the same day; passing kMe as the sender makes it the player's
// own.
std::shared_ptr<ChatMessage> Text(const std::string& id, const std::string& sender = "mate",
                                  const std::string& time = "2026-03-15T11:00:00Z") {
    auto record = std::make_shared<::Nakama::ApiChannelMessage>();
    record->messageId = id;
    record->senderId = sender;
    record->createTime = time;
    auto content = std::make_shared<TextMessageContent>();
    content->Message = "text " + id;
    return std::make_shared<TextChatMessage>(record, nullptr, content);
}

// Ids run on from `first`: Texts(5) gives m0 to m4 and Texts(10, 5) gives m5 to m14, so the two
// join without a gap or a repeated id.
std::vector<std::shared_ptr<ChatMessage>> Texts(int count, int first = 0) {
    std::vector<std::shared_ptr<ChatMessage>> messages;
    for (int index = first; index < first + count; ++index) {
        messages.push_back(Text("m" + std::to_string(index)));
    }
    return messages;
}

// Relies on VisibleRows running from top to bottom; -1 stands for no row in sight.
int TopIndex(const ClanChatList& list) {
    const auto rows = list.VisibleRows();
    return rows.empty() ? -1 : rows.front()->ItemIndex();
}

TEST(ClanChatListTest, AFullLoadOpensAtTheFirstUnseenMessageWithTheMarkerUntilTheBottom) {
    ChatListFixture fixture;
    // Ten messages m0 to m9 with m7 seen leave m8 as the first unseen. Opening there already
    // brings the last two rows, m8 and m9, into sight, and the marker must still be there after
    // the load itself.
    fixture.lastSeen = "m7";
    fixture.list.SetMessages(Texts(10), ChatHistoryAction::Newest, 0);

    ASSERT_NE(fixture.list.NewRoot(), nullptr);
    EXPECT_EQ(fixture.list.NewRoot()->MessageId(), "m8");
    EXPECT_EQ(TopIndex(fixture.list), 8);
    EXPECT_TRUE(fixture.list.VisibleRows().front()->ShowsNewMarker());

    // At the bottom the marker goes for good.
    fixture.list.ScrollToFixed(9, 1, 1);
    EXPECT_EQ(fixture.list.NewRoot(), nullptr);
    // Zeros put the top of row 0 at the viewport's top, as the ones before put the bottom of row 9
    // at its bottom. Going back up must neither bring the marker back nor lower the last seen id
    // from m9.
    fixture.list.ScrollToFixed(0, 0, 0);
    EXPECT_EQ(fixture.list.NewRoot(), nullptr);
    EXPECT_EQ(fixture.lastSeen, "m9") << "the last seen never moves back";
}

TEST(ClanChatListTest, WithTheNewestSeenTheListOpensAtTheBottomWithoutMarker) {
    ChatListFixture fixture;
    // The newest of the ten is already seen, so no message is left to carry the marker.
    fixture.lastSeen = "m9";
    fixture.list.SetMessages(Texts(10), ChatHistoryAction::Newest, 0);

    EXPECT_EQ(fixture.list.NewRoot(), nullptr);
    EXPECT_TRUE(fixture.list.IsAtBottom());
    EXPECT_EQ(fixture.list.VisibleRows().back()->ItemIndex(), 9);
    EXPECT_EQ(fixture.list.Close(), std::optional(true));
}

TEST(ClanChatListTest, OlderHistoryKeepsTheTopMessageInPlace) {
    ChatListFixture fixture;
    fixture.list.SetMessages(Texts(10, 5), ChatHistoryAction::Newest, 0);
    // Index 2 of m5 to m14 is m7. Its top is put exactly at the viewport's top, so the place to
    // keep is 0.
    fixture.list.ScrollToFixed(2, 0, 0);
    ASSERT_EQ(fixture.list.Data()[2]->MessageId(), "m7");

    // SetMessages takes the whole list, not only the older part. Five messages in front move m7
    // from index 2 to index 7.
    std::vector<std::shared_ptr<ChatMessage>> withOlder = Texts(5);
    for (const auto& message : fixture.list.Data()) {
        withOlder.push_back(message);
    }
    fixture.list.SetMessages(withOlder, ChatHistoryAction::Backward, 0);

    // The row's offset in the content plus the content's own position is the row's place in the
    // viewport. With rows of 100, row 7 starts at 700, so the content has to stand at -700 for the
    // sum to be 0.
    EXPECT_FLOAT_EQ(fixture.list.ItemOffset(7) + fixture.list.ContentPosition(), 0);
    EXPECT_EQ(fixture.list.Data()[7]->MessageId(), "m7");
}

TEST(ClanChatListTest, DayHeadersSkipFailedMessages) {
    // Times and expected headers run in parallel: headers[i] says whether message i starts a day.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> timesAndFailed;
        std::vector<bool> headers;
    };

    // In the first case the failed message is of the 14th, between two of the 15th. If it broke
    // the day, the third message would get a second header for the 15th.
    const Case cases[] = {
        {"a failed message inside a day starts nothing",
         {{"2026-03-15T09:00:00Z", false},
          {"2026-03-14T09:00:00Z", true},
          {"2026-03-15T10:00:00Z", false}},
         {true, false, false}},
        {"the next message of another day starts one",
         {{"2026-03-14T09:00:00Z", false},
          {"2026-03-14T09:30:00Z", true},
          {"2026-03-15T10:00:00Z", false}},
         {true, false, true}},
        {"the first header goes to the first message that did not fail",
         {{"2026-03-15T09:00:00Z", true}, {"2026-03-15T10:00:00Z", false}},
         {false, true}},
    };
    for (const Case& each : cases) {
        ChatListFixture fixture;
        std::vector<std::shared_ptr<ChatMessage>> messages;
        for (std::size_t index = 0; index < each.timesAndFailed.size(); ++index) {
            auto message =
                Text("m" + std::to_string(index), "mate", each.timesAndFailed[index].first);
            if (each.timesAndFailed[index].second) {
                // A failed message keeps the day it had.
                message->CalculateTimeGroup(
                    Runtime::DateTime(2026, 3, 15, 12, 0, 0, Runtime::DateTimeKind::Utc),
                    [](const std::string& key) { return key; });
                message->Status = ChatMessageProgressType::Failure;
            }
            messages.push_back(message);
        }
        fixture.list.SetLayout({1000, 100, 0});
        fixture.list.SetMessages(messages, ChatHistoryAction::Newest, 0);
        std::vector<bool> headers;
        // The flag is kept on the message, so it is read from the data and not from the rows.
        for (const auto& message : fixture.list.Data()) {
            headers.push_back(message->IsTimeGroupRoot);
        }
        EXPECT_EQ(headers, each.headers) << each.name;
    }
}

TEST(ClanChatListTest, OnlyThePlayersOwnMessageScrollsAReaderOfOlderMessagesDown) {
    ChatListFixture fixture;
    fixture.list.SetMessages(Texts(10), ChatHistoryAction::Newest, 0);
    // Away from the bottom, the reader's place must survive a clanmate's message: row 0 has to
    // stay on top after the first addition.
    fixture.list.ScrollToFixed(0, 0, 0);

    fixture.list.AddMessageToEnd(Text("mate's"));
    EXPECT_FALSE(fixture.list.IsSmoothScrolling());
    EXPECT_EQ(TopIndex(fixture.list), 0);

    fixture.list.AddMessageToEnd(Text("mine", kMe));
    // No Tick runs in between, so the scroll that the own message started is still under way.
    EXPECT_TRUE(fixture.list.IsSmoothScrolling());
}

TEST(ClanChatListTest, AFailedRowOffersResendAndDeleteOnce) {
    ChatListFixture fixture;
    // The failed message goes behind m0, so it is the last row in sight, and the day's header
    // falls to m0.
    auto failed = Text("f", kMe);
    failed->Status = ChatMessageProgressType::Failure;
    fixture.list.SetMessages({Text("m0"), failed}, ChatHistoryAction::Newest, 0);
    int resends = 0;
    auto subscription =
        fixture.list.ResendLocalMessageClicked.Subscribe([&](ChatMessageRow&) { ++resends; });

    ChatMessageRow* row = fixture.list.VisibleRows().back();
    ASSERT_EQ(row->Message(), failed);
    EXPECT_TRUE(row->IsFailed());
    EXPECT_TRUE(row->TimeGroupText().empty());
    EXPECT_FALSE(row->ShowsNewMarker());
    EXPECT_FLOAT_EQ(row->TextRightInset(), 120);
    EXPECT_TRUE(row->ButtonsInteractable());

    // Either press disables both buttons before it reports. The count of 1 and the last check hold
    // the list to that.
    row->PressResend();
    row->PressDelete();
    EXPECT_EQ(resends, 1);
    EXPECT_FALSE(row->ButtonsInteractable());
}

TEST(ClanChatListTest, ARowsHeaderShowsTheSendersRoleAndASystemLineNone) {
    ChatListFixture fixture;
    fixture.list.SetLayout({1000, 100, 0});
    // Both messages share this record and the same owner, so a role shown on one row and missing
    // on the other can only come from the kind of message.
    auto record = std::make_shared<::Nakama::ApiChannelMessage>(Text("o")->Record());
    // Three names that differ show which one the row takes: "Marlow", not the id "mate" nor
    // "marlow".
    auto owner = std::make_shared<ClanUser>(
        GroupUserState::Superadmin,
        std::make_shared<ClanUserData>("mate", "marlow", "Marlow", "", UserMetadata()), 0);
    auto ownersText =
        std::make_shared<TextChatMessage>(record, owner, std::make_shared<TextMessageContent>());
    auto line = std::make_shared<SystemChatMessage>(record, owner, "clan_join_chat_key", "Marlow");
    fixture.list.SetMessages({ownersText, line}, ChatHistoryAction::Newest, 0);

    const auto rows = fixture.list.VisibleRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->SenderText(), "Marlow");
    // The fixture's localizer answers unknown keys with the key itself, so the key expected here
    // is the one the row chose for a Superadmin.
    EXPECT_EQ(rows[0]->RoleText(), "clan_role_owner_key");
    EXPECT_EQ(rows[1]->SenderText(), "chat_system_key");
    EXPECT_EQ(rows[1]->RoleText(), "");
}

// The rows in sight tell their age anew every 10 s of unscaled time, never staler.
TEST(ClanChatListTest, TheRowsInSightTellTheirAgeAnewEveryTenSeconds) {
    ChatListFixture fixture;
    fixture.list.SetMessages({Text("m0", "mate", "2026-03-15T11:59:59Z")},
                             ChatHistoryAction::Newest, 0);
    const auto row = [&fixture] {
        return fixture.list.VisibleRows().at(0);
    };
    const std::string first = row()->TimeText();
    EXPECT_EQ(first, "1s ago");
    // Moving the clock alone changes no row. 9.9 s of ticks are short of ten, the next 0.2 s make
    // 10.1 and the age is read anew: 1 s + 3600 s shows as 1h.
    fixture.now = fixture.now.AddSeconds(3600);
    fixture.list.Tick(9.9f);
    EXPECT_EQ(row()->TimeText(), first);
    fixture.list.Tick(0.2f);
    const std::string later = row()->TimeText();
    EXPECT_EQ(later, "1h ago");
    // A frame that did not pass, or a broken one, counts nothing.
    fixture.now = fixture.now.AddSeconds(86400 * 3);
    // A NaN added to a running sum stays there, and as each comparison with it is false, the limit
    // would not be reached again.
    for (const float delta : {0.0f, -20.0f, std::nanf("")}) {
        fixture.list.Tick(delta);
    }
    // These 9.9 s since the refresh are again short of ten, so the row still says 1h although the
    // clock has gone three days further.
    fixture.list.Tick(9.9f);
    EXPECT_EQ(row()->TimeText(), later);
}

// Only the server's line of the player's own kick (code 6) shows in the critical colours.
TEST(ClanChatListTest, OnlyTheKickOfThePlayerIsCritical) {
    struct Case {
        const char* sender;
        int code;
        bool critical;
    };

    // The second case changes only the sender and the third only the code, so each condition is
    // shown to be needed.
    for (const Case& c : {Case{kMe, 6, true}, Case{"mate", 6, false}, Case{kMe, 5, false}}) {
        ChatListFixture fixture;
        fixture.list.SetLayout({1000, 100, 0});
        // The record is copied so that its sender and code can be set before the message is built
        // on it.
        auto record = std::make_shared<::Nakama::ApiChannelMessage>(Text("o")->Record());
        record->senderId = c.sender;
        record->code = c.code;
        auto line =
            std::make_shared<SystemChatMessage>(record, nullptr, "clan_kick_chat_key", "Someone");
        fixture.list.SetMessages({line}, ChatHistoryAction::Newest, 0);
        const auto rows = fixture.list.VisibleRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->IsCritical(), c.critical) << c.sender << " " << c.code;
    }
}

// The target is fixed at 20, so `collected` 20 makes a completed request. `mine` sets both the
// sender and the request's own flag, which have to agree. Closing is not part of the JSON and is
// done on the finished message.
std::shared_ptr<ResourceRequestChatMessage> Request(bool mine, int collected, bool closed) {
    auto record = std::make_shared<::Nakama::ApiChannelMessage>();
    record->messageId = "r";
    record->senderId = mine ? kMe : "mate";
    record->createTime = "2026-03-15T11:00:00Z";
    auto content =
        ResourceRequestMessageContent::Read(R"({"code": 100, "resource": "Wood", "itemCount": )"
                                            + std::to_string(collected) + R"(, "maxCount": 20})");
    auto request = std::make_shared<ResourceRequestChatMessage>(record, nullptr, content, mine);
    if (closed) {
        request->SetClosed();
    }
    return request;
}

TEST(ClanChatListTest, ARequestRowsFooterFollowsItsOwnerAndState) {
    struct Case {
        const char* name;
        bool mine;
        int collected;
        bool closed;
        int owned;
        bool buying;
        const char* footer;
        bool help;
        bool take;
    };

    // Help on a clanmate's open request needs wood or buying, one of them is enough. At 20 of 20
    // help goes, even with 3 wood and buying on, and closed wins over completed for the same 20.
    // The player's own request offers take once something was given: 0 no, 7 yes.
    const Case cases[] = {
        {"a clanmate's, nothing owned", false, 5, false, 0, false, "chat_you_have_key", false,
         false},
        {"a clanmate's, buying on", false, 5, false, 0, true, "chat_you_have_key", true, false},
        {"a clanmate's, wood owned", false, 5, false, 1, false, "chat_you_have_key", true, false},
        {"a clanmate's, completed", false, 20, false, 3, true, "chat_request_completed_key", false,
         false},
        {"a clanmate's, closed", false, 20, true, 3, true, "chat_request_collected_key", false,
         false},
        {"mine, nothing given", true, 0, false, 0, false, "chat_request_in_progress_key", false,
         false},
        {"mine, given to", true, 7, false, 0, false, "chat_request_in_progress_key", false, true},
    };
    for (const Case& each : cases) {
        ChatListFixture fixture;
        // Both are set before SetMessages, since the row works out its footer when it is bound to
        // its message.
        fixture.ownedWood = each.owned;
        fixture.buying = each.buying;
        fixture.list.SetMessages({Request(each.mine, each.collected, each.closed)},
                                 ChatHistoryAction::Newest, 0);
        const ChatMessageRow& row = *fixture.list.VisibleRows().front();
        EXPECT_EQ(row.FooterText(), each.footer) << each.name;
        EXPECT_EQ(row.ShowsHelpButton(), each.help) << each.name;
        EXPECT_EQ(row.ShowsTakeButton(), each.take) << each.name;
    }
}

}  // namespace
}  // namespace Game::Clans
