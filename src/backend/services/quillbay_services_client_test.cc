/*
 * Drives the real client against an in-process game server and checks both what callers get back
 * and what requests the server saw. The fixture prepares the device identity, data folders and
 * server, Start brings a client to the ready state, and the destructor closes whatever was
 * started. Nothing completes by itself: work moves on only while the main thread's queue is
 * pumped, so each test pumps until a task or condition is done before reading it. The publisher's
 * settings belong to the process, so clients in one test share them.
 */
#include "backend/services/quillbay_services_client.h"

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/quillbay_services_internal.h"
#include "backend/services/quillbay_services_client_module.h"
#include "host/app_host/app_host.h"
#include "host/framework/build_info.h"
#include "host/framework/logger_test_support.h"
#include "host/ioc/i_service_provider.h"
#include "host/storage/storage_service.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Nakama {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;

// Pumps the task to its end and returns the message of its failure. A task that succeeds gives "no
// failure", so comparing with an expected message also catches a missing error.
template <class T>
std::string FailureText(const Runtime::Task<T>& task) {
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    try {
        // Reading the result rethrows the task's exception; the value itself is of no use here.
        static_cast<void>(task.Result());
    } catch (const Runtime::Exception& error) {
        return error.Message();
    }
    return "no failure";
}

struct ShopConfig {
    int price = 0;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("price", &ShopConfig::price)};
    }
};

class QuillbayServicesClientTest : public ::testing::Test {
protected:
    // Runs before the test body makes a client, so the clock and device identity are in place when
    // one starts. The identifier must equal the one in AddDeviceUser, or a login would not find
    // that user.
    QuillbayServicesClientTest() {
        Runtime::Clock::UseManualTime();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        server.SetGameConfig("shop", R"({"price":5})");
    }

    ~QuillbayServicesClientTest() override {
        // Keep-connected is switched off before the close begins, so that the connection is not
        // held open or renewed while it is taken down. A client without a connection is skipped.
        for (const auto& client : _started) {
            if (const auto& connection = client->GetConnection()) {
                connection->SetKeepConnected(false);
                [[maybe_unused]] auto closing = connection->CloseAsync();
            }
        }
        // The closing tasks are not awaited, and their continuations may queue further work, so
        // the queue is run several times while the server and folders still exist.
        for (int pump = 0; pump < 10; ++pump) {
            Runtime::MainThreadContext::RunPending();
        }
    }

    std::shared_ptr<QuillbayServicesClientConfig> Config(StartupConnectionMode mode) const {
        auto config = std::make_shared<QuillbayServicesClientConfig>();
        config->ServerUrl = "http://127.0.0.1///";
        config->ServerKey = server.ServerKey();
        config->Port = server.Port();
        config->StartupMode = mode;
        // The key the server expects by default. It also becomes part of the request paths that
        // the tests compare.
        config->AppKey = GameServerStandin::DefaultAppKey;
        config->Loggers = {log};
        return config;
    }

    std::shared_ptr<QuillbayServicesClient>
    Start(std::shared_ptr<QuillbayServicesClientConfig> config) {
        auto client = QuillbayServicesClient::Create();
        // Recorded before the run, so the destructor also closes a client whose start fails.
        _started.push_back(client);
        const Runtime::Task<> run = client->RunAsync(std::move(config));
        EXPECT_TRUE(PumpUntil([&] { return run.IsCompleted(); }));
        EXPECT_TRUE(run.IsCompletedSuccessfully()) << FailureText(run);
        return client;
    }

    // Adds a user the client can sign in as by device, and returns the user's id.
    std::string AddDeviceUser() {
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        user.username = "ada";
        return server.AddUser(user);
    }

    // First: the process state and data folder outlive everything below.
    Engine::ScopedTestFolders folders;
    GameServerStandin server;
    std::shared_ptr<Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loggers::Testing::RecordingLogger>();
    // Members are destroyed in reverse order, so these references go first, while the logger,
    // server and folders still exist.
    std::vector<std::shared_ptr<NakamaBaseClient>> _started;
};

TEST_F(QuillbayServicesClientTest, ANewConfigurationUsesPort443AndAStartNeedsItsKey) {
    EXPECT_EQ(QuillbayServicesClientConfig().Port, 443);
    auto client = QuillbayServicesClient::Create();
    try {
        // The exception must come out of the call itself, so no task is kept and nothing is
        // pumped. The same client is used again below, after this refusal.
        static_cast<void>(client->RunAsync(nullptr));
        ADD_FAILURE() << "no failure";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "config");
    }
    auto config = Config(StartupConnectionMode::None);
    config->AppKey.clear();
    try {
        static_cast<void>(client->RunAsync(config));
        ADD_FAILURE() << "no failure";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "AppKey");
    }
    EXPECT_FALSE(client->IsReady());
}

// Covers the checks in order: first the start, then the account. A client that fails both reports
// the missing start.
TEST_F(QuillbayServicesClientTest, OperationsWaitForTheStartAndTheAccount) {
    auto unstarted = QuillbayServicesClient::Create();
    EXPECT_EQ(FailureText(unstarted->ListLeaderboardsAsync()), "Service not ready.");
    EXPECT_EQ(FailureText(unstarted->GetCustomGameConfigJsonAsync("shop")), "Service not ready.");

    auto client = Start(Config(StartupConnectionMode::None));
    EXPECT_EQ(FailureText(client->JoinLeaderboardAsync("race")), "No account.");
    EXPECT_EQ(FailureText(client->GetUserPurchaseDataAsync()), "No account.");
    // The refusals above were decided locally: neither the start in mode None nor the two
    // operations sent anything.
    EXPECT_TRUE(server.Requests().empty());
    // The configurations need no account: the open request is sent.
    const auto config = client->GetCustomGameConfigJsonAsync("shop");
    ASSERT_TRUE(PumpUntil([&] { return config.IsCompleted(); }));
    EXPECT_EQ(config.Result(), R"({"price":5})");
    // Account reads are left out of this list because the client makes them on its own, so the
    // last entry is the request under test.
    EXPECT_EQ(server.RequestsButAccountReads().back().path, std::string("/api/")
                                                                + GameServerStandin::DefaultAppKey
                                                                + "/v1/game_custom_configs/shop");
}

TEST_F(QuillbayServicesClientTest, ASignedInClientCallsThePublishersServicesUnderItsKey) {
    const std::string id = AddDeviceUser();
    server.SetPublisherLeaderboards(R"([{"id": "b1", "name": "race"}])");
    auto client = Start(Config(StartupConnectionMode::Login));
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    // The address shows no port, although the configuration carries the server's port in a field
    // of its own.
    EXPECT_EQ(client->GetUrl("v1/x"),
              std::string("http://127.0.0.1/api/") + GameServerStandin::DefaultAppKey + "/v1/x");

    server.SetProfileQuests("p1", R"([{"id": "q1", "task": {"target": 3, "parameter": "wood"}}])");
    // The template arguments choose the task type, so the nested "task" object is read into typed
    // fields: "target": 3 becomes Task.Target. The user's own id serves as the subject.
    const auto quests = client->ListQuestsAsync<Quillbay::Services::Quests::CommonQuestTask,
                                                std::string, std::string>(id, "p1");
    ASSERT_TRUE(PumpUntil([&] { return quests.IsCompleted(); }));
    ASSERT_EQ(quests.Result().size(), 1u);
    EXPECT_EQ(quests.Result()[0].Task.Target, 3);

    // Joining must finish first, since the state read next is expected to say that the user can
    // compete.
    const auto join = client->JoinLeaderboardAsync("race");
    ASSERT_TRUE(PumpUntil([&] { return join.IsCompleted(); }));
    EXPECT_TRUE(join.IsCompletedSuccessfully()) << FailureText(join);
    const auto state = client->GetLeaderboardAndOwnerStateAsync("race");
    ASSERT_TRUE(PumpUntil([&] { return state.IsCompleted(); }));
    EXPECT_TRUE(state.Result().CanUserCompete);
    const auto last = server.RequestsButAccountReads().back();
    EXPECT_EQ(last.headers.at("x-appkey"), GameServerStandin::DefaultAppKey);
    // Only the scheme is compared, the seven characters of "Bearer ", because the token after it
    // differs between sessions.
    EXPECT_EQ(last.headers.at("authorization").substr(0, 7), "Bearer ");

    // The settings are the process's once: an empty version is the build's, and a second start
    // keeps the first key.
    const auto& services = Quillbay::Services::QuillbayServicesInternal::Instance();
    const std::optional<Version> version = BuildInfo::Version();
    // Config leaves AppVersion empty, so the build's version is expected, or an empty string when
    // the build has none.
    EXPECT_EQ(services->AppVersion(), version ? version->ToString() : std::string());
    // True proves that the first start registered its data provider. It is removed here because
    // the second client uses the same provider id.
    EXPECT_TRUE(Halden::Storage::StorageService::Instance().RemoveDataProvider(
        NakamaBaseClient::DataProviderId));
    auto other = Config(StartupConnectionMode::None);
    other->AppKey = "another-key";
    auto second = Start(other);
    EXPECT_EQ(services->GetRequiredAppKey(), GameServerStandin::DefaultAppKey);
    // The second configuration named "another-key", yet the address still holds the first key. An
    // empty path adds no slash at the end.
    EXPECT_EQ(second->GetUrl(""),
              std::string("http://127.0.0.1/api/") + GameServerStandin::DefaultAppKey);
}

TEST_F(QuillbayServicesClientTest, ChatHistoryAndGroupMembersReadTheProtocolsLists) {
    AddDeviceUser();
    auto client = Start(Config(StartupConnectionMode::Login));
    // Uses a fresh client, so the missing start is reported whatever state the signed-in one is
    // in.
    EXPECT_EQ(FailureText(QuillbayServicesClient::Create()->GetChatHistoryAsync("c", 10, false,
                                                                                std::nullopt)),
              "Service not ready.");
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));

    const auto joined = client->JoinChatAsync("harbour", ::Nakama::ChannelType::Room);
    ASSERT_TRUE(PumpUntil([&] { return joined.IsCompleted(); }));
    std::optional<::Nakama::ChannelMessageAck> ack;
    // The join result is a pair: the channel comes first and the socket that sends on it second.
    // The callback writes to a local variable, so the wait below must finish before the test goes
    // on.
    joined.Result().second->SendMessage(joined.Result().first, R"({"text":"hi"})",
                                        [&](const ::Nakama::ChannelMessageAck& a) { ack = a; });
    ASSERT_TRUE(PumpUntil([&] { return ack.has_value(); }));
    const auto history = client->GetChatHistoryAsync(joined.Result().first, 20, true, "c0");
    ASSERT_TRUE(PumpUntil([&] { return history.IsCompleted(); }));
    const auto request = server.RequestsButAccountReads().back();
    // The form that takes a channel puts the channel's id in the path. For the room "harbour" that
    // id is "2...harbour", which the string form below uses directly.
    EXPECT_EQ(request.path, "/v2/channel/2...harbour");
    EXPECT_EQ(request.QueryValue("forward"), "true");
    EXPECT_EQ(request.QueryValue("limit"), "20");
    EXPECT_EQ(request.QueryValue("cursor"), "c0");

    // Without a cursor the list starts at the beginning, so it holds just the message sent above,
    // recognised by the id from its acknowledgement.
    const auto fromStart = client->GetChatHistoryAsync("2...harbour", 20, true, std::nullopt);
    ASSERT_TRUE(PumpUntil([&] { return fromStart.IsCompleted(); }));
    ASSERT_EQ(fromStart.Result().messages.size(), 1u);
    EXPECT_EQ(fromStart.Result().messages[0].messageId, ack->messageId);

    // The path is needed in two spellings: escaped, as it travels in the request target, and with
    // a plain space, as the server matches its scripted answers.
    const std::string path =
        std::string("/api/") + GameServerStandin::DefaultAppKey + "/v1/groups/g%201/list";
    server.ScriptNext(
        "GET", std::string("/api/") + GameServerStandin::DefaultAppKey + "/v1/groups/g 1/list",
        {200, R"({"group_users":[{"user":{"id":"u1","username":"bee"},"state":1}],)"
              R"("cursor":"next"})"});
    // The spaces in the id and the cursor check the escaping in both the path and the query; each
    // must become %20.
    const auto members = client->ListGroupUsersExAsync("g 1", true, 2, 30, "a b");
    ASSERT_TRUE(PumpUntil([&] { return members.IsCompleted(); }));
    EXPECT_EQ(server.RequestsButAccountReads().back().target,
              path + "?only_members=true&state=2&limit=30&cursor=a%20b");
    ASSERT_EQ(members.Result().groupUsers.size(), 1u);
    EXPECT_EQ(members.Result().groupUsers[0].user.username, "bee");
    // The request asked for state 2 but the scripted member has state 1. The client passes on what
    // the server sent and does not filter it.
    EXPECT_EQ(members.Result().groupUsers[0].state, 1);
    EXPECT_EQ(members.Result().cursor, "next");
    // Only the parameter's name is looked for, so the rest of the message may change freely.
    EXPECT_NE(FailureText(client->ListGroupUsersExAsync("", false, std::nullopt, 10, std::nullopt))
                  .find("groupId"),
              std::string::npos);
    const auto closing = client->CloseAsync();
    // The server and the client's socket may notice the close at different moments, so each is
    // waited for separately.
    ASSERT_TRUE(PumpUntil([&] { return server.OpenSockets() == 0; }));
    ASSERT_TRUE(PumpUntil([&] { return !joined.Result().second->IsConnected(); }));
}

// Goes through a whole host instead of Start, so the module's configure and run actions are tested
// in their real order.
TEST_F(QuillbayServicesClientTest, TheModuleBindsThreeInterfacesAndKeepsTheOwnersDataFile) {
    AddDeviceUser();
    auto builder = Halden::AppHost::CreateDefault();
    Loomwork::Nakama::QuillbayServicesClientModuleExtensions::AddQuillbayServicesClient(
        *builder, [&](QuillbayServicesClientConfig& config) {
            // Assigning the whole object replaces the module's defaults, including port 443, with
            // the settings for the local server.
            config = *Config(StartupConnectionMode::Login);
        });
    auto host = builder->Build();
    const Runtime::Task<> run = host->RunAsync({});
    ASSERT_TRUE(PumpUntil([&] { return run.IsCompleted(); }));
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << FailureText(run);
    auto client =
        Halden::Ioc::GetService<QuillbayServicesClient>(Halden::AppHost::ServiceContainer());
    ASSERT_TRUE(client);
    // This client was not made by Start, so it is added by hand for the destructor to close.
    _started.push_back(client);
    // Comparing pointers shows that the interfaces lead to one shared instance and not to separate
    // clients.
    EXPECT_EQ(Halden::Ioc::GetService<INakamaClient>(Halden::AppHost::ServiceContainer()), client);
    EXPECT_EQ(Halden::Ioc::GetService<IQuillbayServicesClient>(Halden::AppHost::ServiceContainer()),
              client);
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    const auto path = folders.Persistent() / QuillbayServicesClient::FileName;
    ASSERT_TRUE(std::filesystem::exists(path));
    // Masks out the owner's bits and expects nothing to remain: mode 0600 gives 0 and passes,
    // while 0640 leaves 0040 and fails.
    EXPECT_EQ(std::filesystem::status(path).permissions()
                  & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

}  // namespace
}  // namespace Loomwork::Nakama
