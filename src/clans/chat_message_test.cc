/*
 * Checks the chat's contents and messages without a server. JSON texts are read into contents,
 * contents and hand-made Nakama records are wrapped in messages, and the messages are then asked
 * for their id, sender header, age, date group and change events. Tables of cases carry most of
 * the checks, with the case's text or name streamed into a failure. Localized texts come from a
 * function that shows the key it was asked for, and the last test looks keys up in the shipped
 * string table.
 */
#include "clans/chat_message.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/chat_message_content.h"
#include "clans/clan_user.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/guid_seed.h"
#include "resources/resource_type.h"
#include "testing/source_tree.h"

namespace Game::Clans {
namespace {

// Wraps the key in angle brackets, so an expected text shows which key was used. "ago_key" alone
// keeps a placeholder, because the age is formatted into it: three minutes become
// "3<timer_min_short>" and then "3<timer_min_short> ago".
std::string LocalizedOfMessageTest(const std::string& key) {
    if (key == "ago_key") {
        return "{0} ago";
    }
    return "<" + key + ">";
}

Runtime::DateTime Utc(int year, int month, int day, int hour = 12, int minute = 0) {
    return Runtime::DateTime(year, month, day, hour, minute, 0, Runtime::DateTimeKind::Utc);
}

TEST(ChatMessageTest, ContentsReadByTheirCode) {
    struct Case {
        const char* json;
        std::optional<ChatMessageContentType> type;
        bool valid;
    };

    // An empty type means that Parse returns null, and "valid" is then not looked at. Type and
    // validity are separate answers: white space is still a text and "Moonbeams" or a maxCount of
    // 0 is still a resource request, but none of them is valid. Code 500 gives null even though
    // the enum names it, as a peer may not send a system message.
    const std::vector<Case> cases = {
        {R"({"message": "hello"})", ChatMessageContentType::Message, true},
        {R"({"code": 0, "message": "   "})", ChatMessageContentType::Message, false},
        {R"({"code": 100, "resource": "Wood", "itemCount": 3, "maxCount": 20})",
         ChatMessageContentType::ResourceRequest, true},
        {R"({"code": 100, "resource": "Moonbeams", "maxCount": 20})",
         ChatMessageContentType::ResourceRequest, false},
        {R"({"code": 100, "resource": "Wood", "maxCount": 0})",
         ChatMessageContentType::ResourceRequest, false},
        {R"({"code": 500, "message": "hi"})", std::nullopt, false},
        {R"(["not", "an object"])", std::nullopt, false},
        {"not json", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto content = ChatMessageContent::Parse(c.json);
        // Has to stop the test on a mismatch, since the check below dereferences the expected type
        // whenever there is a content.
        ASSERT_EQ(content != nullptr, c.type.has_value()) << c.json;
        if (content) {
            EXPECT_EQ(content->MessageContentType(), *c.type) << c.json;
            EXPECT_EQ(content->IsValid(), c.valid) << c.json;
        }
    }
}

TEST(ChatMessageTest, APeersCountsAreHeldToTheTarget) {
    struct Case {
        const char* json;
        int collected;
        int target;
    };

    // The target is held first and then bounds the count. With a maxCount of -3 the target is 0,
    // so even 1e300 collected becomes 0; a maxCount of 1e300 stops at the largest int, and the 7
    // collected stays 7.
    for (const Case& c : std::vector<Case>{
             {R"({"resource": "Wood", "itemCount": 50, "maxCount": 20})", 20, 20},
             {R"({"resource": "Wood", "itemCount": -4, "maxCount": 20})", 0, 20},
             {R"({"resource": "Wood", "itemCount": 1e300, "maxCount": -3})", 0, 0},
             {R"({"resource": "Wood", "itemCount": 7, "maxCount": 1e300})", 7, 2147483647},
         }) {
        const auto content = ResourceRequestMessageContent::Read(c.json);
        ASSERT_TRUE(content) << c.json;
        EXPECT_EQ(content->CollectedResourceCount(), c.collected) << c.json;
        EXPECT_EQ(content->TargetResourceCount(), c.target) << c.json;
        // Follows from the clamp, as the rest is target minus collected: 20 - 20 = 0 in the first
        // case.
        EXPECT_GE(content->LeftToFund(), 0) << c.json;
    }
    EXPECT_EQ(
        ResourceRequestMessageContent::Read(R"({"resource": "Wood", "maxCount": 5})")->Resource(),
        ResourceType::Wood);
    // A numeral is not a resource name, so "1" reads as -1 and not as the type with that value.
    EXPECT_EQ(
        ResourceRequestMessageContent::Read(R"({"resource": "1", "maxCount": 5})")->Resource(),
        static_cast<ResourceType>(-1));
}

TEST(ChatMessageTest, AnUnconfirmedMessageKeepsItsIdUntilTheServersIsBound) {
    Runtime::SeedNewGuids(7);
    TextChatMessage message(nullptr, nullptr, TextMessageContent::FromPlayer("hi"));
    // With no server record the message makes up an id of its own, a GUID of 32 digits and 4
    // hyphens. Asking again has to give the same id, as the message is found by it until the
    // acknowledgement brings the server's.
    const std::string generated = message.MessageId();
    EXPECT_EQ(generated.size(), 36u);
    EXPECT_EQ(message.MessageId(), generated);
    ::Nakama::ChannelMessageAck ack;
    ack.messageId = "server-id";
    message.BindToServerData(ack);
    EXPECT_EQ(message.MessageId(), "server-id");
}

TEST(ChatMessageTest, TheHeadersRoleFollowsTheSenderOrTellsAFormerMember) {
    struct Case {
        const char* name;
        std::shared_ptr<ClanUser> sender;
        std::optional<std::string> rememberedName;
        std::string roleKey;
        std::string senderName;
    };

    const auto member = [](GroupUserState state) {
        return std::make_shared<ClanUser>(
            state, std::make_shared<ClanUserData>("u1", "marlow", "Marlow", "", UserMetadata()), 0);
    };
    // With a sender the role key follows the group state and the name is the display name. Without
    // one, a remembered name takes the name's place and the role tells of a former member. With
    // neither, the two swap: the name becomes the localized "chat_missed_user_key" and the role
    // line shows the record's account name.
    const std::vector<Case> cases = {
        {"the owner", member(GroupUserState::Superadmin), std::nullopt, "clan_role_owner_key",
         "Marlow"},
        {"an officer", member(GroupUserState::Admin), std::nullopt, "clan_role_admin_key",
         "Marlow"},
        {"a member", member(GroupUserState::Member), std::nullopt, "clan_role_member_key",
         "Marlow"},
        {"a former member remembered", nullptr, "Kestrel", "chat_missed_user_key", "Kestrel"},
        {"someone unknown", nullptr, std::nullopt, "kestrel_account", "<chat_missed_user_key>"},
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<::Nakama::ApiChannelMessage>();
        record->senderId = "u1";
        record->username = "kestrel_account";
        TextChatMessage message(record, c.sender, TextMessageContent::FromPlayer("hi"));
        // Answers for the record's sender id alone, so a lookup by another id would fail the
        // remembered case.
        const MissedUserNames missed = [&c](const std::string& id) {
            return id == "u1" ? c.rememberedName : std::nullopt;
        };
        EXPECT_EQ(message.SenderName(LocalizedOfMessageTest, missed), c.senderName) << c.name;
        EXPECT_EQ(message.SenderRoleKey(LocalizedOfMessageTest, missed), c.roleKey) << c.name;
    }
}

TEST(ChatMessageTest, AgesAndDateGroups) {
    Runtime::ConsoleCapture console;
    const Runtime::DateTime now = Utc(2026, 3, 15);

    struct Case {
        std::string created;
        std::string age;
        std::string group;
    };

    // Measured from noon on 15 March 2026. Small units go down to a step: 7 min 54 s shows 5
    // minutes and 14 s shows 10 seconds, while 3 min 54 s stays 3. Days round to the nearest: 25 h
    // is 1 day, 38.4 h (1.6 days) is 2. The group goes by calendar day, then by date, and for the
    // 90 day old message by month. A time that cannot be read has an unknown age and no group.
    const std::vector<Case> cases = {
        {"2026-03-15T11:56:06Z", "3<timer_min_short> ago", "<today_key>"},
        {"2026-03-15T11:52:06Z", "5<timer_min_short> ago", "<today_key>"},
        {"2026-03-15T11:59:46Z", "10<timer_sec_short> ago", "<today_key>"},
        {"2026-03-15T11:59:59.500Z", "<now_key>", "<today_key>"},
        {"2026-03-14T11:00:00Z", "1<timer_day_short> ago", "<yesterday_key>"},
        {"2026-03-13T21:36:00Z", "2<timer_day_short> ago", "13 March 2026"},
        {"2026-02-13T12:00:00.123456789+00:00", "30<timer_day_short> ago", "13 February 2026"},
        {"2025-12-15T12:00:00Z", "90<timer_day_short> ago", "December 2025"},
        {"yesterday", "<unknown_key>", ""},
    };
    for (const Case& c : cases) {
        ::Nakama::ApiChannelMessage record;
        record.createTime = c.created;
        TextChatMessage message(std::make_shared<::Nakama::ApiChannelMessage>(record), nullptr,
                                nullptr);
        EXPECT_EQ(message.GetTimeDifference(now, &LocalizedOfMessageTest), c.age) << c.created;
        // The group is worked out here and only read by TimeGroup, so this call has to come first.
        message.CalculateTimeGroup(now, &LocalizedOfMessageTest);
        EXPECT_EQ(message.TimeGroup(), c.group) << c.created;
    }
}

TEST(ChatMessageTest, ARequestMessageRaisesOnlyOnChanges) {
    ResourceRequestChatMessage message(
        nullptr, nullptr,
        ResourceRequestMessageContent::Read(
            R"({"resource": "Wood", "itemCount": 2, "maxCount": 9})"),
        false);
    int changes = 0;
    auto subscription = message.Changed.Subscribe([&](ResourceRequestChatMessage&) { ++changes; });
    message.SetClosed();
    message.SetClosed();
    EXPECT_EQ(changes, 1);
    // The count is already 2, so nothing is raised; the same count with the second argument true
    // raises all the same.
    message.UpdateCollectedResourceCount(2, false);
    EXPECT_EQ(changes, 1);
    message.UpdateCollectedResourceCount(2, true);
    EXPECT_EQ(changes, 2);
    message.SetBusy(true);
    message.SetBusy(true);
    EXPECT_EQ(changes, 3);
}

TEST(ChatMessageTest, EveryKeyTheChatShowsHasItsShippedText) {
    Engine::ScopedTestFolders folders;
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    const std::optional<std::string> table = Engine::Resources::LoadText("Localization/Strings");
    ASSERT_TRUE(table);
    for (const char* key :
         {"ago_key", "now_key", "unknown_key", "timer_day_short", "timer_hour_short",
          "timer_min_short", "timer_sec_short", "today_key", "yesterday_key", "chat_system_key",
          "clan_join_chat_key", "clan_left_chat_key", "clan_kick_chat_key", "clan_promote_chat_key",
          "clan_demote_chat_key", "chat_not_connected_key", "cant_send_chat_message_key"}) {
        // The line break before the key and the comma after it make this a match of the whole key,
        // not of a part of a longer one.
        EXPECT_NE(table->find(std::string("\n") + key + ","), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace Game::Clans
