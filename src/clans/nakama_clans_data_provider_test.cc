/*
 * Runs the provider against an in-process game server and checks both the requests that go out and
 * the answers that come back. Each test starts operations with callbacks that append to one shared
 * status list, then pumps until that list has reached an expected length, so the index of a status
 * is its order of arrival. One table-driven test covers the request that most operations send; the
 * others follow chat, membership, cancellation, role changes and renames through several steps.
 * Tests that need the server call SignIn first, since the provider looks up the fixture's client
 * at each call and finds null before that.
 */
#include "clans/nakama_clans_data_provider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "backend/services/quillbay_services_client.h"
#include "backend/services/services_client_test_support.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/main_thread_context.h"
#include "resources/resource_type.h"

namespace Game::Clans {
namespace {

using Loomwork::Nakama::QuillbayServicesClient;
using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;
using Request = GameServerStandin::LoggedRequest;
using Sunmeadow::Nakama::NakamaResultCode;

// Prefix of the paths that carry the app key. Other expected paths start with /v2 directly, so a
// path check also tells which of the two interfaces an operation went through.
const std::string kApi = std::string("/api/") + GameServerStandin::DefaultAppKey;

// The provider over a services client signed in to the project's own game server.
class NakamaClansDataProviderTest : public ::testing::Test {
protected:
    // The same device id goes to the engine and to the server's user, so a sign-in by device finds
    // this user. The id returned by AddUser is kept because the clan lookup must send it.
    NakamaClansDataProviderTest() {
        Runtime::Clock::UseManualTime();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        user.username = "ada";
        userId = server.AddUser(user);
    }

    // The provider goes first, so its cancelling happens while the client still exists. The server
    // is a member and outlives this body, so the client can still close against it.
    ~NakamaClansDataProviderTest() override {
        provider.reset();
        Loomwork::Nakama::Testing::CloseServicesClient(client);
    }

    // Kept out of the constructor so that a test can also run operations while the client is null.
    // The provider needs no rebuilding afterwards, as its lookup reads the member anew.
    void SignIn() { client = Loomwork::Nakama::Testing::SignedInServicesClient(server, log); }

    // The callback holds a pointer to the fixture, so it must have run or been dropped before the
    // fixture goes.
    Done Record() {
        return [this](const Status& status) {
            statuses.push_back(status);
        };
    }

    // The optional is held by reference and must outlive the callback. It stays empty until an
    // answer comes, which tells "not answered" apart from "answered with null".
    template <class T>
    Answer<T> Keep(std::optional<T>& into) {
        return [this, &into](const Status& status, T value) {
            statuses.push_back(status);
            into = std::move(value);
        };
    }

    // The count is the total since the list was last cleared, not the number of new answers: after
    // two answers, the next wait asks for 3.
    void WaitForAnswers(std::size_t count) {
        ASSERT_TRUE(PumpUntil([&] { return statuses.size() >= count; }));
    }

    Engine::ScopedTestFolders folders;
    GameServerStandin server;
    std::shared_ptr<Loomwork::Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loomwork::Loggers::Testing::RecordingLogger>();
    // Null until SignIn, which is what the signed-out check relies on.
    std::shared_ptr<QuillbayServicesClient> client;
    std::string userId;
    // The lambda captures the fixture and not the pointer, so a client set later is seen. The
    // sizes 20 and 50 are the limits that the table below expects for pages and chat messages.
    std::unique_ptr<NakamaClansDataProvider> provider = std::make_unique<NakamaClansDataProvider>(
        [this] { return client; }, ClansPageSizes{20, 50});
    std::vector<Status> statuses;
    Runtime::ConsoleCapture console;
};

TEST_F(NakamaClansDataProviderTest, EachOperationSendsOneCallWithItsArguments) {
    SignIn();

    // The source must equal the one in the status, so both rows of the filter overload carry the
    // same name. An empty check means that just the source and the number of requests are tested.
    struct Case {
        const char* source;
        std::function<void(IClansDataProvider&, Done)> run;
        std::function<void(const Request&)> check;
    };

    // Makes a typed answer callback out of a plain one by dropping the value. The generic second
    // parameter lets one helper serve every value type in the table.
    auto ignore = [](Done done) {
        return [done](const Status& status, auto) {
            done(status);
        };
    };
    const Case cases[] = {
        {"GetClans (name)",
         [&](IClansDataProvider& p, Done d) { p.GetClans(ignore(d), "pir", "c1"); },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups");
             EXPECT_EQ(r.QueryValue("subname"), "pir");
             EXPECT_EQ(r.QueryValue("limit"), "20");
             EXPECT_EQ(r.QueryValue("cursor"), "c1");
             // A search by name must not limit the result to clans that have filters.
             EXPECT_FALSE(r.QueryValue("has_filters"));
         }},
        {"GetClans (filters)",
         [&](IClansDataProvider& p, Done d) {
             p.GetClans(ignore(d), std::nullopt, true, false, false, 12, "en");
         },
         [](const Request& r) {
             EXPECT_EQ(r.QueryValue("lang_tag"), "en");
             EXPECT_EQ(r.QueryValue("open"), "true");
             EXPECT_EQ(r.QueryValue("is_full"), "false");
             EXPECT_EQ(r.QueryValue("has_filters"), "true");
             EXPECT_TRUE(r.QueryValue("filter_fields"));
             // The level 12 is searched for as text, so the test does not pin down the exact form
             // of the filter expression.
             EXPECT_NE(r.QueryValue("filter_fields")->find("12"), std::string::npos);
         }},
        {"GetClans (filters)",
         [&](IClansDataProvider& p, Done d) {
             p.GetClans(ignore(d), std::nullopt, std::nullopt, std::nullopt, true, 12,
                        std::nullopt);
         },
         [](const Request& r) {
             // Same overload with includeWithoutFilters set: the has_filters restriction
             // disappears, yet the level condition is still sent.
             EXPECT_FALSE(r.QueryValue("has_filters"));
             EXPECT_TRUE(r.QueryValue("filter_fields"));
         }},
        {"GetClanmates",
         [&](IClansDataProvider& p, Done d) { p.GetClanmates("g1", ignore(d), std::nullopt); },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/g1/list");
             EXPECT_EQ(r.QueryValue("only_members"), "true");
             EXPECT_EQ(r.QueryValue("limit"), "100");
             // No single state is asked for, because owner, admins and members all belong in this
             // list.
             EXPECT_FALSE(r.QueryValue("state"));
         }},
        {"GetJoinRequests",
         [&](IClansDataProvider& p, Done d) { p.GetJoinRequests("g1", ignore(d), "c2"); },
         [](const Request& r) {
             EXPECT_EQ(r.path, "/v2/group/g1/user");
             // State 3 marks a request to join that has not been accepted, so this query leaves
             // out the actual members.
             EXPECT_EQ(r.QueryValue("state"), "3");
             EXPECT_EQ(r.QueryValue("limit"), "20");
             EXPECT_EQ(r.QueryValue("cursor"), "c2");
         }},
        {"GetUserClan", [&](IClansDataProvider& p, Done d) { p.GetUserClan(ignore(d)); },
         [&](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/list");
             // The id comes from the signed-in session; the caller passes none.
             EXPECT_EQ(r.QueryValue("id"), userId);
             EXPECT_EQ(r.QueryValue("limit"), "50");
         }},
        {"GetUserClanRole",
         [&](IClansDataProvider& p, Done d) { p.GetUserClanRole("g1", "u2", ignore(d)); },
         [](const Request& r) {
             // The role is looked up through the user's groups and not through the clan's member
             // list, so the clan id does not appear in the path.
             EXPECT_EQ(r.path, "/v2/user/u2/group");
             EXPECT_EQ(r.QueryValue("limit"), "10");
         }},
        {"AddUserToClan", [&](IClansDataProvider& p, Done d) { p.AddUserToClan("g1", "u2", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/g1/add");
             EXPECT_NE(r.body.find("u2"), std::string::npos);
         }},
        {"TransferClanOwnership",
         [&](IClansDataProvider& p, Done d) { p.TransferClanOwnership("g1", "u2", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/g1/transfer");
         }},
        {"PromoteUserToAdmin",
         [&](IClansDataProvider& p, Done d) { p.PromoteUserToAdmin("g1", "u2", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/g1/promote");
             // Promotion names its target state: 1 is admin. This is why promoting an admin again
             // does not lead to owner.
             EXPECT_NE(r.body.find("\"state\":1"), std::string::npos) << r.body;
         }},
        {"DemoteUserToMember",
         [&](IClansDataProvider& p, Done d) { p.DemoteUserToMember("g1", "u2", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/g1/demote");
             // State 2 is an ordinary member.
             EXPECT_NE(r.body.find("\"state\":2"), std::string::npos) << r.body;
         }},
        {"KickUser", [&](IClansDataProvider& p, Done d) { p.KickUser("g1", "u2", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, "/v2/group/g1/kick");
             EXPECT_EQ(r.QueryValue("with_more_info"), "true");
         }},
        {"BanUser", [&](IClansDataProvider& p, Done d) { p.BanUser("g1", "u2", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, "/v2/group/g1/ban");
         }},
        {"CreateClan",
         [&](IClansDataProvider& p, Done d) {
             p.CreateClan("Pirates", "Arr", "en", "1 2 3 4 5 6", true, 30, 8, ClanMetadata{},
                          ignore(d));
         },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups");
             EXPECT_EQ(r.method, "POST");
             // The flag text travels as the avatar URL, and the required level 8 is stored under
             // filter key 1.
             for (const char* part : {"\"max_count\":30", "\"exclusive\":true",
                                      "\"avatar_url\":\"1 2 3 4 5 6\"", "\"1\":8"})
                 EXPECT_NE(r.body.find(part), std::string::npos) << part << " in " << r.body;
         }},
        {"EditClan",
         [&](IClansDataProvider& p, Done d) {
             p.EditClan("g1", "Pirates", "Arr", "en", "1 2", false, std::nullopt, ClanMetadata{},
                        d);
         },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/g1");
             // No level was given, so the edit asks for key 1 to be removed, the same key under
             // which creation stores the level.
             EXPECT_NE(r.body.find("\"remove_filters\":[1]"), std::string::npos) << r.body;
         }},
        {"JoinClan", [&](IClansDataProvider& p, Done d) { p.JoinClan("g1", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, kApi + "/v1/groups/g1/join");
         }},
        {"LeaveClan", [&](IClansDataProvider& p, Done d) { p.LeaveClan("g1", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, "/v2/group/g1/leave");
         }},
        {"DeleteClan", [&](IClansDataProvider& p, Done d) { p.DeleteClan("g1", d); },
         [](const Request& r) {
             EXPECT_EQ(r.path, "/v2/group/g1");
             EXPECT_EQ(r.method, "DELETE");
         }},
        {"GetChatHistory",
         [&](IClansDataProvider& p, Done d) { p.GetChatHistory("2...g1", ignore(d), true, "c3"); },
         [](const Request& r) {
             // The channel id goes into the path as it was given; nothing is built from the clan
             // id here.
             EXPECT_EQ(r.path, "/v2/channel/2...g1");
             EXPECT_EQ(r.QueryValue("limit"), "50");
             EXPECT_EQ(r.QueryValue("forward"), "true");
         }},
        {"GetResourceRequestConfig",
         [&](IClansDataProvider& p, Done d) { p.GetResourceRequestConfig(ignore(d)); }, nullptr},
        {"GetMyResourceRequest",
         [&](IClansDataProvider& p, Done d) { p.GetMyResourceRequest(ignore(d)); }, nullptr},
        {"CloseMyResourceRequest",
         [&](IClansDataProvider& p, Done d) { p.CloseMyResourceRequest(ignore(d)); }, nullptr},
        {"CreateResourceRequest",
         [&](IClansDataProvider& p, Done d) {
             p.CreateResourceRequest("ch", static_cast<ResourceType>(1), d);
         },
         [](const Request& r) {
             // The resource is sent by its enum name, not by its number.
             EXPECT_NE(r.body.find(Runtime::EnumName(static_cast<ResourceType>(1))),
                       std::string::npos)
                 << r.body;
         }},
        {"RespondToResourceRequest",
         [&](IClansDataProvider& p, Done d) {
             p.RespondToResourceRequest("ch", "u2", static_cast<ResourceType>(1), 3, ignore(d));
         },
         [](const Request& r) {
             EXPECT_NE(r.body.find("u2"), std::string::npos) << r.body;
         }},
    };
    for (const Case& c : cases) {
        // Requests and statuses are both cleared, so each row counts from zero and its answer is
        // at index 0.
        server.ClearRequests();
        statuses.clear();
        c.run(*provider, Record());
        WaitForAnswers(1);
        // The wait is satisfied by one or more answers; this makes sure the callback ran exactly
        // once by then.
        EXPECT_EQ(statuses.size(), 1u) << c.source;
        EXPECT_EQ(statuses[0].source, c.source);
        // Account reads are left out, so they do not disturb the count of one request per
        // operation.
        const auto requests = server.RequestsButAccountReads();
        // One call of the services client; closing a request reads it first.
        ASSERT_FALSE(requests.empty()) << c.source;
        if (std::string(c.source) != "CloseMyResourceRequest") {
            EXPECT_EQ(requests.size(), 1u) << c.source;
        }
        // The last request is the one checked, since an operation may read before it writes.
        if (c.check)
            c.check(requests.back());
    }
}

TEST_F(NakamaClansDataProviderTest, TheDefaultLanguageIsTheCurrentCulturesLanguage) {
    // The cases cover a culture with no region and two with one: "en-US" must give "en". No
    // sign-in is needed, as the language comes from the process and not from the server.
    for (const char* culture : {"ar", "en-US", "de-DE"}) {
        Runtime::CultureInfo::SetDefaultThreadCurrentCulture(
            Runtime::CultureInfo::GetCulture(culture));
        EXPECT_EQ(provider->DefaultLanguage(), std::string(culture).substr(0, 2)) << culture;
    }
    // The default culture belongs to the whole process, so it is reset to keep later tests
    // unaffected.
    Runtime::CultureInfo::SetDefaultThreadCurrentCulture(nullptr);
}

TEST_F(NakamaClansDataProviderTest, TheChatJoinsTheClansGroupChannelOverTheSocket) {
    SignIn();
    std::optional<std::shared_ptr<ChatJoin>> joined;
    // No such group exists yet, so the join has to fail.
    provider->JoinChat("not-mine", Keep(joined));
    WaitForAnswers(1);
    EXPECT_FALSE(statuses[0].IsSuccess());
    // The callback also runs on failure, with a null value: the optional is filled and the pointer
    // inside it is null.
    EXPECT_EQ(*joined, nullptr);

    // Created directly through the client, so no status is recorded and the next provider answer
    // is at index 1.
    const auto created =
        static_cast<Loomwork::Nakama::INakamaClient&>(*client).CreateGroupAsync("Pirates");
    ASSERT_TRUE(PumpUntil([&] { return created.IsCompleted(); }));
    const std::string clanId = created.Result().id;
    provider->JoinChat(clanId, Keep(joined));
    WaitForAnswers(2);
    ASSERT_TRUE(statuses[1].IsSuccess()) << statuses[1].ToString();
    EXPECT_EQ(statuses[1].source, "JoinChat");
    ASSERT_TRUE(*joined);
    // A group channel id is "3.", the group id and two dots: group "g1" would give "3.g1..".
    EXPECT_EQ((*joined)->first.id, "3." + clanId + "..");
    // Leaving takes the channel id from the join answer, not the clan id.
    provider->LeaveChat((*joined)->first.id, Record());
    WaitForAnswers(3);
    EXPECT_TRUE(statuses[2].IsSuccess()) << statuses[2].ToString();
    EXPECT_EQ(statuses[2].source, "LeaveChat");
    // The socket closes before the server goes.
    const auto closing = client->CloseAsync();
    // Waits for the server's own count of open sockets, which shows that the close has reached it.
    ASSERT_TRUE(PumpUntil([&] { return server.OpenSockets() == 0; }));
}

TEST_F(NakamaClansDataProviderTest, TheUsersClanAndRoleReadTheMemberships) {
    std::optional<std::shared_ptr<Clan>> clan;
    provider->GetUserClan(Keep(clan));
    // There is no wait here: without a client the failure is delivered inside the call itself,
    // before any pumping.
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].code, NakamaResultCode::ClientAbortedError);
    EXPECT_EQ(statuses[0].message, "not_logged_in_key");
    EXPECT_EQ(statuses[0].source, "GetUserClan");
    // The failure is decided locally, so nothing may have reached the server.
    EXPECT_TRUE(server.Requests().empty());

    SignIn();
    // The two entries have states 3 and 4, and neither counts as belonging to a clan. The expected
    // answer is therefore success with a null clan.
    server.ScriptNext("GET", kApi + "/v1/groups/list",
                      {200, R"({"user_groups":[{"group":{"id":"g0"},"state":3},)"
                            R"({"group":{"id":"g9"},"state":4}]})"});
    // Emptied so that the null from the signed-out call cannot pass for the new answer.
    clan.reset();
    provider->GetUserClan(Keep(clan));
    WaitForAnswers(2);
    EXPECT_TRUE(statuses[1].IsSuccess());
    EXPECT_EQ(*clan, nullptr);

    // The pending request to g0 comes first and the admin membership in g1 second, so the right
    // clan is found by state and not by position.
    server.ScriptNext("GET", kApi + "/v1/groups/list",
                      {200, R"({"user_groups":[{"group":{"id":"g0"},"state":3},)"
                            R"({"group":{"id":"g1","name":"Pirates","filters":{"1":6}},)"
                            R"("state":1}]})"});
    provider->GetUserClan(Keep(clan));
    WaitForAnswers(3);
    ASSERT_TRUE(*clan);
    EXPECT_EQ((*clan)->Id(), "g1");
    // Read back from filter key 1, which the scripted group sets to 6.
    EXPECT_EQ((*clan)->RequiredLevel(), 6);

    // The outer optional tells whether the callback ran, the inner one whether the user has a role
    // in the clan.
    std::optional<std::optional<GroupUserState>> role;
    provider->GetUserClanRole("g-none", userId, Keep(role));
    WaitForAnswers(4);
    EXPECT_TRUE(statuses[3].IsSuccess()) << statuses[3].ToString();
    ASSERT_TRUE(role);
    EXPECT_FALSE(*role);
}

TEST_F(NakamaClansDataProviderTest, AnAddTheServerDoesNotConfirmFails) {
    SignIn();
    // The server answers 200 but gives a reason under the user's id. The provider must turn that
    // into a failure and pass the reason on as the message.
    server.ScriptNext("POST", kApi + "/v1/groups/g1/add",
                      {200, R"({"u2":"already in another clan"})"});
    provider->AddUserToClan("g1", "u2", Record());
    WaitForAnswers(1);
    EXPECT_EQ(statuses[0].code, NakamaResultCode::ServerError);
    EXPECT_EQ(statuses[0].message, "already in another clan");
    EXPECT_EQ(statuses[0].source, "AddUserToClan");

    // An empty object holds no reason against the user, so the same status code now means success.
    server.ScriptNext("POST", kApi + "/v1/groups/g1/add", {200, "{}"});
    provider->AddUserToClan("g1", "u3", Record());
    WaitForAnswers(2);
    EXPECT_TRUE(statuses[1].IsSuccess());
}

TEST_F(NakamaClansDataProviderTest, CancellingEndsPendingAndLaterCallsWith499) {
    SignIn();
    provider->JoinClan("g1", Record());
    // Cancelled before anything is pumped, so the join is still pending at this point.
    provider->CancelAllOperations();
    WaitForAnswers(1);
    EXPECT_EQ(statuses[0].code, NakamaResultCode::ClientAbortedError);
    // Started after the cancel: the provider's token stays cancelled, so this call ends the same
    // way.
    provider->LeaveClan("g1", Record());
    WaitForAnswers(2);
    EXPECT_EQ(statuses[1].code, NakamaResultCode::ClientAbortedError);

    // Disposal cancels too: the call's callback still runs, once.
    auto other =
        std::make_unique<NakamaClansDataProvider>([this] { return client; }, ClansPageSizes{});
    other->DeleteClan("g1", Record());
    // Destroys the provider while its delete is pending. The recorder belongs to the fixture, so
    // the callback can still run afterwards.
    other.reset();
    WaitForAnswers(3);
    EXPECT_EQ(statuses[2].code, NakamaResultCode::ClientAbortedError);
    // Runs the main thread's queue some more, so that a second callback for any of the three calls
    // would show up in the count below.
    for (int pump = 0; pump < 10; ++pump)
        Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(statuses.size(), 3u);
}

TEST_F(NakamaClansDataProviderTest, TheServersApplicantAsksToJoinAClosedClanAndTakesTheRolesGiven) {
    GameServerStandin::User applicant;
    applicant.username = "tamsin";
    const std::string tamsin = server.AddUser(applicant);
    // Set before the clan is created, so that the new closed clan gets this user as an applicant.
    server.SetGroupApplicants({tamsin});
    SignIn();
    std::optional<std::shared_ptr<Clan>> clan;
    // The clan is closed (isOpen is false), so the applicant waits with state 3 and does not
    // become a member at once.
    provider->CreateClan("Reef Watch", "", "en", "", false, 30, std::nullopt, ClanMetadata{},
                         Keep(clan));
    WaitForAnswers(1);
    ASSERT_TRUE(clan && *clan);
    const std::string clanId = (*clan)->Id();
    // Each membership as the server lists it, after the step.
    const auto states = [&](std::optional<std::shared_ptr<::Nakama::ApiGroupUserList>>& list) {
        std::vector<std::pair<std::string, int>> found;
        // An unanswered or null list gives no entries, so the comparison fails with a readable
        // difference and no null is followed. The conditional yields a temporary vector, which
        // lives until the loop ends.
        for (const auto& entry :
             (list && *list) ? (*list)->groupUsers : std::vector<::Nakama::ApiGroupUser>{}) {
            found.emplace_back(entry.user.username, entry.state);
        }
        return found;
    };
    std::optional<std::shared_ptr<::Nakama::ApiGroupUserList>> requests;
    provider->GetJoinRequests(clanId, Keep(requests), std::nullopt);
    WaitForAnswers(2);
    // The comparison covers order and length too: the owner must not appear among the requests.
    EXPECT_EQ(states(requests), (std::vector<std::pair<std::string, int>>{{"tamsin", 3}}));

    // The members are the whole list expected after the change, so a step that alters someone
    // else's state fails as well.
    struct Step {
        const char* name;
        std::function<void(Done)> change;
        std::vector<std::pair<std::string, int>> members;
    };

    // Each step starts from the state the one before it left, so their order matters. The
    // applicant goes from 3 (asked) to 2 (member), 1 (admin), 1 again, 2, and then 0 (owner), when
    // the former owner drops to 1.
    const Step steps[] = {
        {"accepted",
         [&](Done done) { provider->AddUserToClan(clanId, tamsin, done); },
         {{"ada", 0}, {"tamsin", 2}}},
        {"promoted",
         [&](Done done) { provider->PromoteUserToAdmin(clanId, tamsin, done); },
         {{"ada", 0}, {"tamsin", 1}}},
        {"promoted again: only the hand-over makes an owner",
         [&](Done done) { provider->PromoteUserToAdmin(clanId, tamsin, done); },
         {{"ada", 0}, {"tamsin", 1}}},
        {"demoted",
         [&](Done done) { provider->DemoteUserToMember(clanId, tamsin, done); },
         {{"ada", 0}, {"tamsin", 2}}},
        {"handed over",
         [&](Done done) { provider->TransferClanOwnership(clanId, tamsin, done); },
         {{"ada", 1}, {"tamsin", 0}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step adds two answers, one for the change and one for the list. The first starts at
        // 2 and ends at 4, the fifth starts at 10 and ends at 12.
        const std::size_t answered = statuses.size();
        step.change(Record());
        WaitForAnswers(answered + 1);
        EXPECT_TRUE(statuses.back().IsSuccess()) << statuses.back().message;
        std::optional<std::shared_ptr<::Nakama::ApiGroupUserList>> members;
        // The list is read back from the server because a successful status alone does not tell
        // which role was given.
        provider->GetClanmates(clanId, Keep(members), std::nullopt);
        WaitForAnswers(answered + 2);
        EXPECT_EQ(states(members), step.members);
    }
    // No longer the owner: a second hand-over is refused.
    provider->TransferClanOwnership(clanId, tamsin, Record());
    WaitForAnswers(statuses.size() + 1);
    EXPECT_FALSE(statuses.back().IsSuccess());
}

TEST_F(NakamaClansDataProviderTest, ARenameToAnotherClansNameIsRefusedAndKeepsTheClan) {
    // The other clan exists beforehand, so that its name is taken when the rename is tried.
    server.AddGroup(R"({"name": "Tide Runners", "open": true, "max_count": 30})", {});
    SignIn();
    std::optional<std::shared_ptr<Clan>> clan;
    provider->CreateClan("Reef Watch", "", "en", "", true, 30, std::nullopt, ClanMetadata{},
                         Keep(clan));
    WaitForAnswers(1);
    ASSERT_TRUE(clan && *clan);
    // One rename after the other: two at once may be answered in either order.
    std::size_t answered = 1;
    // The taken name comes first and must be refused; the clan's own name follows and must pass.
    // With the creation as answer 1, the two edits are answers 2 and 3, at indexes 1 and 2.
    for (const char* name : {"Tide Runners", "Reef Watch"}) {
        provider->EditClan((*clan)->Id(), name, "Renamed", "en", "", true, std::nullopt,
                           ClanMetadata{}, Record());
        WaitForAnswers(++answered);
    }
    // The server's own text reaches the caller unchanged as the status message.
    EXPECT_EQ(statuses[1].message, "Group name is in use.");
    EXPECT_FALSE(statuses[1].IsSuccess());
    EXPECT_TRUE(statuses[2].IsSuccess()) << "the clan's own name is not another's";

    std::optional<std::shared_ptr<Clan>> mine;
    // Reads the clan through the user's memberships, so the name checked is the one the server
    // holds and not the copy returned at creation.
    provider->GetUserClan(Keep(mine));
    WaitForAnswers(4);
    ASSERT_TRUE(mine && *mine);
    EXPECT_EQ((*mine)->Name(), "Reef Watch");
}

}  // namespace
}  // namespace Game::Clans
