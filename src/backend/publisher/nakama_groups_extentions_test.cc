#include "backend/publisher/nakama_groups_extentions.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/quillbay_services_internal.h"
#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Quillbay::Services {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::Await;

// The group calls over the stand-in; the answers of its group routes are scripted per test.
class NakamaGroupsExtentionsTest : public ::testing::Test {
protected:
    // The steps depend on each other: the user must exist before the sign-in with the same device
    // id, and the services need the application key before a group path can be built.
    NakamaGroupsExtentionsTest() {
        GameServerStandin::User user;
        user.devices = {"device-0001"};
        server.AddUser(user);
        session = Await(client->AuthenticateDeviceAsync("device-0001", false, {}));
        QuillbayServicesConfig config;
        config.AppKey = GameServerStandin::DefaultAppKey;
        config.ServerKey = server.ServerKey();
        config.Idfa = "idfa-1";
        QuillbayServices::Instance()->Initialize(&config);
        // Drops the sign-in from the log, so tests see their own requests; the argument test
        // relies on an empty log.
        server.ClearRequests();
    }

    // Gives the full path of an application route, with the same key the fixture puts into the
    // configuration.
    std::string Path(const std::string& tail) const {
        return std::string("/api/") + GameServerStandin::DefaultAppKey + tail;
    }

    // Scripts one answer with status 200. The default {} suits tests that look at the request
    // alone. The path is given unescaped, as in "g 1", although the logged target has g%201.
    void Answer(const std::string& method, const std::string& path, std::string body = "{}") {
        server.ScriptNext(method, path, {200, std::move(body)});
    }

    // Needs at least one logged request, since back() on an empty list is undefined.
    GameServerStandin::LoggedRequest Last() const { return server.Requests().back(); }

    // Declaration order matters: the client is built from the server's port and key, so the server
    // comes first. Members are destroyed in reverse, which leaves the process reset until last.
    Runtime::ScopedProcessReset reset;
    GameServerStandin server;
    std::shared_ptr<::Nakama::Client> client =
        std::make_shared<::Nakama::Client>("http", "127.0.0.1", server.Port(), server.ServerKey());
    ::Nakama::SessionPtr session;
};

TEST_F(NakamaGroupsExtentionsTest, SearchesSendOnlyTheGivenKeys) {
    // "Name" is capitalized on purpose: the readers ask for "name" and still find it.
    Answer("GET", Path("/v1/groups"), R"({"groups":[{"id":"g1","Name":"Owls"}],"cursor":"c2"})");
    const auto found =
        Await(NakamaGroupsExtentions::ListGroupsExAsync(client, session, {.name = "my clan"}));
    EXPECT_EQ(Last().target, Path("/v1/groups") + "?name=my%20clan&limit=50");
    ASSERT_EQ(found.Groups.size(), 1u);
    EXPECT_EQ(found.Groups[0].Name, "Owls");
    EXPECT_EQ(found.Cursor, "c2");

    ::Nakama::GroupFiltersQuery filters;
    filters.SetFilter1(::Nakama::ComparisonOperation::GreaterOrEqual, 5)
        .SetFilter(2, ::Nakama::ComparisonOperation::Less, 9);
    // The {} answer has no groups member, which must read as an empty list.
    Answer("GET", Path("/v1/groups"));
    const auto none = Await(NakamaGroupsExtentions::ListGroupsExAsync(
        client, session, {.open = false, .filters = &filters, .limit = 7}));
    EXPECT_TRUE(none.Groups.empty());
    const auto request = Last();
    EXPECT_EQ(request.QueryValue("open"), "false");
    EXPECT_EQ(request.QueryValue("limit"), "7");
    // The key occurs once per filter, so the whole query is walked to collect every value.
    std::vector<std::string> sent;
    for (const auto& [key, value] : request.query) {
        if (key == "filter_fields") {
            sent.push_back(value);
        }
    }
    // GreaterOrEqual is sent as 3 and Less as 6, and the texts come in order of field number.
    EXPECT_EQ(sent, (std::vector<std::string>{R"({"Id":1,"Operation":3,"Value":5})",
                                              R"({"Id":2,"Operation":6,"Value":9})"}));
}

TEST_F(NakamaGroupsExtentionsTest, FilterModifiersOnUpdate) {
    struct Case {
        std::string name;
        std::function<void(::Nakama::GroupFiltersModifier&)> use;
        std::string body;
    };

    // The last operation on a field wins, but the container it left stays present and is sent
    // empty. Set then reset gives {} and [1], reset then set gives {"1":3} and []. An untouched
    // modifier adds neither member.
    const std::vector<Case> cases = {
        {"set then reset", [](auto& modifier) { modifier.SetFilter1(3).ResetFilter1(); },
         R"({"filters":{},"remove_filters":[1]})"},
        {"reset then set", [](auto& modifier) { modifier.ResetFilter1().SetFilter1(3); },
         R"({"filters":{"1":3},"remove_filters":[]})"},
        {"untouched", [](auto&) {}, R"({})"},
    };
    for (const Case& c : cases) {
        ::Nakama::GroupFiltersModifier modifier;
        c.use(modifier);
        Answer("PUT", Path("/v1/groups/g 1"));
        Await(NakamaGroupsExtentions::UpdateGroupExAsync(client, session, "g 1",
                                                         {.filters = &modifier}));
        EXPECT_EQ(Last().target, Path("/v1/groups/g%201")) << c.name;
        EXPECT_EQ(Last().body, c.body) << c.name;
    }
}

TEST_F(NakamaGroupsExtentionsTest, CreationAndMembers) {
    // The rating comes as text and the experience as a number; both have to be read.
    Answer("POST", Path("/v1/groups"), R"({"id":"g1","name":"Owls","rating":"12","exp":7})");
    ::Nakama::GroupFiltersModifier modifier;
    modifier.SetFilter1(4);
    const ::Nakama::GroupModel created = Await(NakamaGroupsExtentions::CreateGroupExclusivelyAsync(
        client, session, {.name = "Owls", .size = 30, .metadata = "", .filters = &modifier}));
    // Members are in alphabetical order because the JSON object sorts its keys. The empty metadata
    // is missing, the size is sent as max_count, and exclusive is true without being passed.
    EXPECT_EQ(Last().body, R"({"exclusive":true,"filters":{"1":4},"max_count":30,"name":"Owls"})");
    EXPECT_EQ(created.Rating, 12);
    EXPECT_EQ(created.Experience, 7);

    Answer("POST", Path("/v1/groups/g1/add"), R"({"b":"Group is full."})");
    // The repeated "a" must be sent once. The answer names an error for "b", so "a" counts as
    // added.
    const auto added = Await(NakamaGroupsExtentions::AddGroupUsersExclusivelyAsync(
        client, session, "g1", std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(Last().body, R"({"user_ids":["a","b"]})");
    EXPECT_TRUE(added.IsUserAdded("a"));
    EXPECT_FALSE(added.IsUserAdded("b"));

    Answer("POST", Path("/v1/groups/g1/promote"));
    Await(NakamaGroupsExtentions::PromoteGroupUsersAsync(
        client, session, "g1", ::Nakama::GroupUserState::Admin, std::vector<std::string>{"a"}));
    EXPECT_EQ(Last().body, R"({"state":1,"user_ids":["a"]})");

    Answer("POST", Path("/v1/groups/g1/transfer"));
    // The quote inside the id checks that the body stays valid JSON.
    Await(NakamaGroupsExtentions::TransferSuperadminRightsAsync(client, session, "g1", "u\"1"));
    EXPECT_EQ(Last().body, R"({"target":"u\"1"})");

    Answer("GET", Path("/v1/groups/list"), R"({"user_groups":[{"group":{"id":"g1"},"state":2}]})");
    const auto mine = Await(NakamaGroupsExtentions::ListUserGroupsExAsync(
        client, session, "u1", std::nullopt, std::nullopt, std::nullopt));
    // The absent state and cursor leave no keys, while the limit falls back to 50.
    EXPECT_EQ(Last().target, Path("/v1/groups/list") + "?id=u1&limit=50");
    ASSERT_EQ(mine.UserGroups.size(), 1u);
    EXPECT_EQ(mine.UserGroups[0].State, ::Nakama::GroupUserState::Member);
}

// The kick path has no /api prefix or application key, so the test spells it out instead of using
// Path.
TEST_F(NakamaGroupsExtentionsTest, KicksGoToTheServersGroupPath) {
    Answer("POST", "/v2/group/g1/kick");
    Await(NakamaGroupsExtentions::KickGroupUsersExAsync(
        client, session, "g1", std::vector<std::string>{"a", "b c"}, true));
    const auto request = Last();
    // One user_ids key per id, each value escaped, with the flag last.
    EXPECT_EQ(request.target, "/v2/group/g1/kick?user_ids=a&user_ids=b%20c&with_more_info=true");
    EXPECT_EQ(request.headers.at("authorization"), "Bearer " + session->AuthToken());
    EXPECT_EQ(request.headers.at("x-sdk-version"), "1.0.57");
}

// The key "x" is not a number and is dropped, which leaves two of three places, sorted from 1 to
// 3. The oddly capitalized member name is found as well.
TEST(GroupModelTest, LeaderboardPlacesAreSorted) {
    const ::Nakama::GroupModel ranked = NakamaGroupsExtentions::ReadGroup(
        R"({"id":"g","Leaderboard_Positions":{"race":{"3":1,"1":4,"x":2}}})");
    ASSERT_TRUE(ranked.Leaderboards);
    const auto& places = ranked.Leaderboards->at("race").Places;
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].Place, 1);
    EXPECT_EQ(places[0].Count, 4);
    EXPECT_EQ(places[1].Place, 3);
    EXPECT_EQ(places[1].Count, 1);
    // Neither a group without positions nor text that is not JSON may give a present map.
    EXPECT_FALSE(NakamaGroupsExtentions::ReadGroup(R"({"id":"g"})").Leaderboards);
    EXPECT_FALSE(NakamaGroupsExtentions::ReadGroup("not json").Leaderboards);
}

// Each case leaves out a required argument and expects the parameter's name in the error.
TEST_F(NakamaGroupsExtentionsTest, ArgumentsAreCheckedBeforeAnyRequest) {
    using E = NakamaGroupsExtentions;

    struct Case {
        // Tasks with different result types are stored as the plain task, which is enough since
        // just the error matters.
        Runtime::Task<> call;
        std::string named;
    };

    std::vector<Case> cases;
    // The calls are made outside the try block below, so this also relies on errors being held in
    // the task and not thrown at the call.
    cases.push_back({E::CreateGroupExAsync(client, session, {}, std::nullopt), "name"});
    cases.push_back({E::JoinGroupExclusivelyAsync(client, session, ""), "groupId"});
    cases.push_back(
        {E::AddGroupUsersExclusivelyAsync(client, session, "g", std::nullopt), "userIds"});
    cases.push_back(
        {E::KickGroupUsersExAsync(client, session, "g", std::nullopt, std::nullopt), "userIds"});
    cases.push_back({E::DemoteGroupUsersAsync(client, session, "g",
                                              ::Nakama::GroupUserState::Member, std::nullopt),
                     "ids"});
    // With both ids empty the first check decides, so groupId is the name expected.
    cases.push_back({E::TransferSuperadminRightsAsync(client, session, "", ""), "groupId"});
    cases.push_back({E::TransferSuperadminRightsAsync(client, session, "g", ""), "userId"});
    cases.push_back(
        {E::ListUserGroupsExAsync(client, session, "", std::nullopt, std::nullopt, std::nullopt),
         "userId"});
    for (const Case& c : cases) {
        try {
            // Taking the result rethrows the stored error; getting past this line means that the
            // check did not fire.
            c.call.Result();
            ADD_FAILURE() << "no error for " << c.named;
        } catch (const Runtime::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.named);
        }
    }
    // The log was cleared by the fixture, so an entry here would mean that a request left before
    // its arguments were checked.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace Quillbay::Services
