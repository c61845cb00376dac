#include "backend/client/nakama_base_client.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/device_id_authenticator.h"
#include "backend/client/nakama_client_module.h"
#include "backend/client/pure_nakama_client.h"
#include "host/app_host/app_host.h"
#include "host/framework/logger_test_support.h"
#include "host/ioc/i_service_provider.h"
#include "host/storage/json_file_provider.h"
#include "host/storage/storage_service.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Nakama {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;

// Gives a finished task's failure as "Type: message", for example
// "System.InvalidOperationException: No account.", and a fixed text for success, so that one
// string comparison checks both type and message. Result() rethrows what the task failed with; an
// exception outside Runtime::Exception passes through to the test.
std::string TaskFailureText(const Runtime::Task<>& task) {
    try {
        task.Result();
    } catch (const Runtime::Exception& error) {
        return std::string(error.TypeName()) + ": " + error.Message();
    }
    return "no failure";
}

// The latest request but the account's own reads, which may reach the server after the call
// under test.
GameServerStandin::LoggedRequest LastCall(const GameServerStandin& server) {
    const std::vector<GameServerStandin::LoggedRequest> requests = server.RequestsButAccountReads();
    if (requests.empty()) {
        // The ASSERT macros return without a value and so do not compile in a function that
        // returns a request. The failure is recorded here, and an empty request lets the caller's
        // own checks go on.
        ADD_FAILURE() << "no request";
        return {};
    }
    return requests.back();
}

// Reaches the protected start, to give it what the plain client never gives.
class StartableClient final : public NakamaBaseClient {
public:
    static std::shared_ptr<StartableClient> Create() {
        // std::make_shared cannot reach the private constructor, so the object is made with new
        // and handed to the shared_ptr at once.
        return std::shared_ptr<StartableClient>(new StartableClient());
    }

    using NakamaBaseClient::RunInternalAsync;

private:
    StartableClient() = default;
};

// Common ground of the client tests: it fixes the clock and the device id before a client exists,
// and it keeps the started clients so that the destructor can close them while server and folders
// still stand.
class NakamaBaseClientTest : public ::testing::Test {
protected:
    NakamaBaseClientTest() {
        Runtime::Clock::UseManualTime();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
    }

    // Ends every started client's connection, so that its background work ends as cancelled.
    ~NakamaBaseClientTest() override {
        for (const auto& client : _started) {
            if (const auto& connection = client->GetConnection()) {
                connection->SetKeepConnected(false);
                [[maybe_unused]] auto closing = connection->CloseAsync();
            }
        }
        // The closing tasks are not awaited, so a fixed number of pumps gives their continuations
        // a chance to run. This has to happen in the destructor's body, because the members those
        // continuations may use are destroyed right after it.
        for (int pump = 0; pump < 10; ++pump) {
            Runtime::MainThreadContext::RunPending();
        }
    }

    // Makes a fresh configuration per call, which matters because a start adds to the
    // authenticator list of the one it is given. The port goes in its own field, since an address
    // that carries a port is refused.
    std::shared_ptr<NakamaClientConfig> Config(StartupConnectionMode mode) const {
        auto config = std::make_shared<NakamaClientConfig>();
        config->ServerUrl = "http://127.0.0.1/";
        config->ServerKey = server.ServerKey();
        config->Port = server.Port();
        config->StartupMode = mode;
        config->Loggers = {log};
        return config;
    }

    // Starts a plain client and waits for the start's task, not for the account, which in the
    // modes Open and Login arrives on later pumps. Tests that need the account wait for HasAccount
    // themselves.
    std::shared_ptr<PureNakamaClient> Start(std::shared_ptr<NakamaClientConfig> config) {
        auto client = PureNakamaClient::Create();
        // Registered before the start is awaited, so the destructor closes the client even when
        // the start does not finish.
        _started.push_back(client);
        Settle(client->RunAsync(std::move(config)));
        return client;
    }

    // Every request of a signed-in start: compressed with gzip asked for when `gzip`, else plain;
    // the account read proves the answers inflate.
    void ExpectTrafficInGzip(bool gzip) {
        auto config = Config(StartupConnectionMode::Login);
        config->UseGZip = gzip;
        auto client = Start(config);
        ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
        const std::vector<GameServerStandin::LoggedRequest> requests = server.Requests();
        ASSERT_FALSE(requests.empty());
        for (const GameServerStandin::LoggedRequest& request : requests) {
            SCOPED_TRACE(request.target);
            const auto encoding = request.headers.find("content-encoding");
            const bool compressed = encoding != request.headers.end() && encoding->second == "gzip";
            // A request without a body has nothing to compress, so with gzip on a GET is expected
            // without the header and a POST with a body is expected with it. With gzip off the
            // right side is false for both.
            EXPECT_EQ(compressed, gzip && !request.body.empty());
            // Unlike the content encoding, this header does not depend on the body: with gzip on
            // it is expected once on GET and POST alike.
            EXPECT_EQ(request.headers.count("accept-encoding"), gzip ? 1u : 0u);
        }
        EXPECT_NE(requests.front().body.find(R"("id")"), std::string::npos);  // read inflated
    }

    // Waits for completion, not for success: a failed task settles too, so tests that care check
    // the result or the failure text afterwards. The assertion leaves this helper only; the
    // calling test runs on.
    static void Settle(const Runtime::Task<>& task) {
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }

    // Writes stored tokens of a new device user into the client's data file.
    std::string StoreTokensOfNewUser() {
        // The user owns the fixture's device id, so the stored tokens and a device sign-in both
        // lead to the same account.
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        user.username = "ada";
        const std::string id = server.AddUser(user);
        const auto [auth, refresh] = server.IssueTokens(id);
        Halden::Storage::JsonFileProvider<NakamaClientData> file(PureNakamaClient::FileName);
        file.LoadOrCreate();
        file.Data()->SetAuthToken(auth);
        file.Data()->SetRefreshToken(refresh);
        // The tokens must be on disk before the client starts, because the client reads them from
        // this file through its own provider.
        file.Save();
        return id;
    }

    // Counts whole-line matches, level prefix included, so that a test can tell one warning from a
    // repeated one.
    int Lines(const std::string& line) const {
        return static_cast<int>(std::ranges::count(log->lines, line));
    }

    // Compares the beginning alone, for lines whose tail holds the text of a failure, and for
    // asking whether a line of some level exists at all.
    bool HasLineStarting(const std::string& start) const {
        return std::ranges::any_of(
            log->lines, [&](const std::string& line) { return line.starts_with(start); });
    }

    // First: the process state and data folder outlive everything below.
    Engine::ScopedTestFolders folders;
    GameServerStandin server;
    std::shared_ptr<Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loggers::Testing::RecordingLogger>();

    // Declared last and therefore destroyed first: the fixture lets go of its clients while the
    // logger, the server and the folders are still there.
    std::vector<std::shared_ptr<NakamaBaseClient>> _started;
};

// Checks that a refused start leaves no trace: the client is not ready, gives out no address and
// has not taken the process-wide data id, so the next case begins from the same state.
TEST_F(NakamaBaseClientTest, AStartRefusesMissingPartsAndUnusableAddresses) {
    struct Case {
        std::string serverUrl;
        bool withProvider;
        bool withConfig;
        // The start of the expected text, not the whole: a null-argument message goes on with the
        // parameter's name.
        std::string failure;
    };

    // The two null cases carry a usable address, so the missing part alone can be what fails them.
    // In the address cases both parts are present for the same reason.
    const std::vector<Case> cases = {
        {"http://127.0.0.1", true, false, "System.ArgumentNullException: Value cannot be null."},
        {"http://127.0.0.1", false, true, "System.ArgumentNullException: Value cannot be null."},
        {"", true, true, "System.ArgumentException: Server url is invalid ''"},
        {"://", true, true, "System.ArgumentException: Server url is invalid '://'"},
        {"http://", true, true, "System.ArgumentException: Server url is invalid 'http://'"},
        // The port comes from the configuration only.
        {"http://127.0.0.1:7350", true, true,
         "System.ArgumentException: Server url is invalid 'http://127.0.0.1:7350'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverUrl);
        auto config = Config(StartupConnectionMode::None);
        config->ServerUrl = c.serverUrl;
        auto provider =
            std::make_shared<Halden::Storage::JsonFileProvider<NakamaClientData>>("any.json");
        provider->LoadOrCreate();
        auto client = StartableClient::Create();
        // Nothing is pumped between the call and the checks, so these refusals must already be in
        // the task when the call returns.
        const Runtime::Task<> start = client->RunInternalAsync(
            c.withConfig ? config : nullptr, "base", c.withProvider ? provider : nullptr, {});
        EXPECT_TRUE(start.IsFaulted());
        EXPECT_TRUE(TaskFailureText(start).starts_with(c.failure)) << TaskFailureText(start);
        EXPECT_FALSE(client->IsReady());
        EXPECT_THROW(static_cast<void>(client->GetUrl("")), Runtime::InvalidOperationException);
        // False means that no provider was registered under the id. A registration left behind by
        // one case would make a later start fail with a duplicate key instead of its own error.
        EXPECT_FALSE(Halden::Storage::StorageService::Instance().RemoveDataProvider(
            NakamaBaseClient::DataProviderId));
    }
    try {
        // With both parts missing the configuration is the one reported, which fixes the order of
        // the two null checks.
        StartableClient::Create()->RunInternalAsync(nullptr, "", nullptr, {}).Result();
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "config");
    }
}

TEST_F(NakamaBaseClientTest, AStartAddsTheDeviceSignInOnceAndOneClientHoldsTheData) {
    auto config = Config(StartupConnectionMode::None);
    auto first = Start(config);
    EXPECT_TRUE(first->IsReady());
    EXPECT_EQ(Lines("Warning: Missing authenticators. Added DeviceIdAuthenticator by default."), 1);
    // The default sign-in is written into the caller's own configuration object, so the test sees
    // it here and the second start below finds a list that is no longer empty.
    ASSERT_EQ(config->Authenticators.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<DeviceIdAuthenticator>(config->Authenticators[0]));

    // The same configuration again: its list is not empty any more, and the data's id is taken.
    auto second = PureNakamaClient::Create();
    const Runtime::Task<> start = second->RunAsync(config);
    EXPECT_EQ(TaskFailureText(start),
              "System.ArgumentException: An item with the same key has already "
              "been added. Key: bw-nakama-service");
    EXPECT_FALSE(second->IsReady());
    EXPECT_EQ(Lines("Warning: Missing authenticators. Added DeviceIdAuthenticator by default."), 1);
    EXPECT_EQ(config->Authenticators.size(), 1u);
    // True means the entry was still there: the failed second start did not take the first
    // client's registration away with it.
    EXPECT_TRUE(Halden::Storage::StorageService::Instance().RemoveDataProvider(
        NakamaBaseClient::DataProviderId));
}

TEST_F(NakamaBaseClientTest, ModeNoneConnectsNothingEvenWithStoredTokens) {
    StoreTokensOfNewUser();
    auto idle = Start(Config(StartupConnectionMode::None));
    // That nothing happens cannot be waited for, so a few pumps give background work the chance to
    // send a request before the log is checked for being empty.
    for (int pump = 0; pump < 5; ++pump) {
        Runtime::MainThreadContext::RunPending();
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(idle->Connected());
    EXPECT_EQ(idle->GetConnectionStatus(), ConnectionStatus::Closed);
    EXPECT_FALSE(idle->HasAccount());
}

TEST_F(NakamaBaseClientTest, OpenWithoutTokensMakesNoAttempt) {
    auto client = Start(Config(StartupConnectionMode::Open));
    for (int pump = 0; pump < 5; ++pump) {
        Runtime::MainThreadContext::RunPending();
    }
    EXPECT_TRUE(server.Requests().empty());
    // Having no tokens counts as nothing to do rather than as a failed open, so no error line may
    // appear either.
    EXPECT_FALSE(HasLineStarting("Error: "));
    EXPECT_EQ(client->GetConnectionStatus(), ConnectionStatus::Closed);
}

TEST_F(NakamaBaseClientTest, ALoginAfterAFailedOpenEndsOpenAndTheFailureIsLogged) {
    StoreTokensOfNewUser();
    // The scripted answer replaces the next account read only. The open with the stored tokens
    // meets the 500 and fails; the read that follows the device sign-in gets the real account.
    server.ScriptNext("GET", "/v2/account", {500, R"({"code":13,"message":"Broken"})"});
    auto client = Start(Config(StartupConnectionMode::Login));
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    EXPECT_TRUE(client->Connected());
    EXPECT_TRUE(HasLineStarting("Error: Failed to open connection (Mode = Login).\n"));
    // One device sign-in shows that the login took over after the failed open and that it was not
    // repeated.
    EXPECT_EQ(server.CountRequests("POST", "/v2/account/authenticate/device"), 1);
}

TEST_F(NakamaBaseClientTest, TheTrafficGoesInGzipByDefault) {
    ExpectTrafficInGzip(true);
}

TEST_F(NakamaBaseClientTest, TheTrafficGoesPlainWithoutGzip) {
    ExpectTrafficInGzip(false);
}

// Follows the account through open, close and open again. The subscriber hears the first account,
// then null for the close, then a second object, and the first object is emptied although the test
// still holds it.
TEST_F(NakamaBaseClientTest, EachOpenBringsANewAccountAfterDisposingTheOld) {
    const std::string id = StoreTokensOfNewUser();
    auto client = Start(Config(StartupConnectionMode::Open));
    std::vector<std::shared_ptr<IAccount>> announced;
    // The start has completed by now but the account has not been announced yet, so a subscriber
    // added here still hears the first one.
    auto subscription = client->AccountChanged().Subscribe(
        [&](std::shared_ptr<IAccount> account) { announced.push_back(std::move(account)); });
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    EXPECT_EQ(Lines("Information: Account loaded. Id = '" + id + "', Name = 'ada'"), 1);
    const std::shared_ptr<IAccount> first = client->Account();
    ASSERT_TRUE(first->CreateTime().has_value());
    EXPECT_EQ(first->UserId(), id);

    Settle(client->CloseAsync());
    EXPECT_FALSE(client->HasAccount());
    EXPECT_EQ(Lines("Information: Account reset."), 1);
    // The account was disposed on close: the held pointer stays valid, but the object no longer
    // has its data. Code that keeps an account across a close has to expect empty values.
    EXPECT_FALSE(first->CreateTime().has_value());
    Settle(client->OpenAsync());
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    EXPECT_NE(client->Account(), first);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced[0], first);
    EXPECT_EQ(announced[1], nullptr);
    EXPECT_EQ(announced[2], client->Account());

    // Closed again, then closing once more without an account: nothing more is announced.
    Settle(client->CloseAsync());
    Settle(client->OpenAsync());
    announced.clear();
    Settle(client->CloseAsync());
    // The open was awaited but not its account, so how many announcements the first close makes is
    // left open. The check compares against this count instead of a fixed number.
    const std::size_t afterClose = announced.size();
    Settle(client->CloseAsync());
    EXPECT_EQ(announced.size(), afterClose);
}

TEST_F(NakamaBaseClientTest, ARaisingSubscriberDoesNotLoseTheAccount) {
    StoreTokensOfNewUser();
    auto client = Start(Config(StartupConnectionMode::Open));
    // The capture has to exist before the account arrives, because the subscriber's exception ends
    // up on the console and not in a task or in the client's logger.
    Runtime::ConsoleCapture console;
    auto subscription = client->AccountChanged().Subscribe(
        [](const std::shared_ptr<IAccount>&) { throw Runtime::InvalidOperationException("boom"); });
    // The account must be set even though announcing it throws; otherwise this wait would run out.
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    EXPECT_TRUE(std::ranges::any_of(console.Messages(), [](const std::string& message) {
        return message.find("boom") != std::string::npos;
    }));
}

TEST_F(NakamaBaseClientTest, GuardsAndWebAddresses) {
    auto unstarted = PureNakamaClient::Create();
    const Runtime::Task<> early = unstarted->GetAccountAsync({});
    EXPECT_EQ(TaskFailureText(early), "System.InvalidOperationException: Service not ready.");
    EXPECT_EQ(TaskFailureText(unstarted->OpenAsync()),
              "System.InvalidOperationException: Service not ready.");
    // GetUrl returns a plain string and so throws at the call, while the asynchronous calls above
    // carry the same refusal inside their task.
    EXPECT_THROW(static_cast<void>(unstarted->GetUrl("p")), Runtime::InvalidOperationException);
    EXPECT_EQ(unstarted->GetConnectionStatus(), ConnectionStatus::Closed);

    auto config = Config(StartupConnectionMode::None);
    config->ServerUrl = "http://127.0.0.1//";
    auto client = Start(config);
    EXPECT_EQ(client->GetUrl(""), "http://127.0.0.1");
    EXPECT_EQ(client->GetUrl("/p"), "http://127.0.0.1/p");
    EXPECT_EQ(client->GetUrl("p"), "http://127.0.0.1/p");
}

TEST_F(NakamaBaseClientTest, TheDataFileIsTheOwnersAndKeepsTheTokens) {
    GameServerStandin::User user;
    user.devices = {"device-of-the-test"};
    const std::string id = server.AddUser(user);
    auto client = Start(Config(StartupConnectionMode::Login));
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    EXPECT_EQ(client->Account()->UserId(), id);
    const auto path = folders.Persistent() / PureNakamaClient::FileName;
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto permissions = std::filesystem::status(path).permissions();
    // Masks out the owner's bits and demands that the rest be zero: a file with mode 0600 passes,
    // while 0644 would leave 0044 and fail.
    EXPECT_EQ(permissions
                  & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // The pattern ends with the opening quote of the value, so a key stored with null would not
    // match.
    EXPECT_NE(text.find(R"("AuthToken":")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("RefreshToken":")"), std::string::npos) << text;
}

TEST_F(NakamaBaseClientTest, StorageOperationsUseTheAccountsUserAndTheirDefaults) {
    auto idle = Start(Config(StartupConnectionMode::None));
    // Even an empty key list is refused here: the check for an account comes before the shortcut
    // for having nothing to do, which succeeds once an account is loaded.
    EXPECT_EQ(TaskFailureText(idle->ReadStorageObjectsAsync("c", {})),
              "System.InvalidOperationException: No account.");
    EXPECT_EQ(TaskFailureText(idle->DeleteStorageObjectsAsync("c", {})),
              "System.InvalidOperationException: No account.");
    Settle(idle->LoginAsync());
    ASSERT_TRUE(PumpUntil([&] { return idle->HasAccount(); }));
    const std::string userId = idle->Account()->UserId();
    // Drops the sign-in's requests, so that the empty log below speaks for the three empty calls
    // alone.
    server.ClearRequests();

    // Nothing to read, write or delete sends nothing.
    const auto none = idle->ReadStorageObjectsAsync("c", {});
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_TRUE(none.Result().empty());
    EXPECT_TRUE(idle->WriteStorageObjectsAsync({}).IsCompletedSuccessfully());
    EXPECT_TRUE(idle->DeleteStorageObjectsAsync("c", {}).IsCompletedSuccessfully());
    EXPECT_TRUE(server.Requests().empty());

    const Runtime::Task<> written = idle->WriteStorageObjectAsync("c", "k1", R"({"n":1})");
    Settle(written);
    EXPECT_TRUE(written.IsCompletedSuccessfully()) << TaskFailureText(written);
    Settle(idle->WriteStorageObjectAsync("c", "k2", R"({"n":2})", ReadPermissions::Anybody));
    ASSERT_TRUE(server.FindObject(userId, "c", "k2").has_value());
    EXPECT_EQ(server.FindObject(userId, "c", "k2")->permissionRead, 2);
    // Three keys are asked for and two come back: a missing object is left out without an error,
    // so results must not be matched to keys by position. The k2 object comes first, as in the
    // request, though k1 was written first.
    const auto read = idle->ReadStorageObjectsAsync("c", {"k2", "k1", "missing"});
    Settle(read);
    ASSERT_EQ(read.Result().size(), 2u);
    EXPECT_EQ(read.Result()[0].value, R"({"n":2})");
    const auto readRequest = LastCall(server);
    EXPECT_NE(readRequest.body.find(R"("user_id":")" + userId + "\""), std::string::npos);
    const auto one = idle->ReadStorageObjectAsync("c", "missing");
    Settle(one);
    // For a single object the gap shows as an empty optional instead of a shorter list.
    EXPECT_FALSE(one.Result().has_value());

    // Through the interface a list asks for one object; through the base client for ten.
    INakamaClient& through = *idle;
    const auto first = through.ListStorageObjectsAsync("c");
    Settle(first);
    EXPECT_EQ(LastCall(server).QueryValue("limit"), "1");
    EXPECT_EQ(LastCall(server).QueryValue("user_id"), userId);
    EXPECT_EQ(first.Result().objects.size(), 1u);
    // Two objects are stored and one was asked for, so the server hands out a cursor for the rest.
    EXPECT_FALSE(first.Result().cursor.empty());
    Settle(idle->ListStorageObjectsAsync("c"));
    EXPECT_EQ(LastCall(server).QueryValue("limit"), "10");

    Settle(idle->DeleteStorageObjectsAsync("c", {"k1", "k2"}));
    EXPECT_FALSE(server.FindObject(userId, "c", "k1").has_value());
    // Deleting an object that is already gone is reported as a failure, unlike reading one.
    const Runtime::Task<> again = idle->DeleteStorageObjectAsync("c", "k1");
    Settle(again);
    EXPECT_TRUE(TaskFailureText(again).find("Storage delete rejected") != std::string::npos);
}

// Takes the other way to a running client: the host builds it from the module's registration and
// starts it, and the test then fetches it from the service container instead of creating it.
TEST_F(NakamaBaseClientTest, TheModuleRegistersAndStartsThePlainClient) {
    auto builder = Halden::AppHost::CreateDefault();
    NakamaClientModuleExtensions::AddNakamaClient(*builder, [&](NakamaClientConfig& config) {
        config.ServerUrl = "http://127.0.0.1";
        config.ServerKey = server.ServerKey();
        config.Port = server.Port();
        config.StartupMode = StartupConnectionMode::None;
        config.Loggers = {log};
    });
    auto host = builder->Build();
    const Runtime::Task<> run = host->RunAsync({});
    Settle(run);
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << TaskFailureText(run);
    auto client = Halden::Ioc::GetService<PureNakamaClient>(Halden::AppHost::ServiceContainer());
    ASSERT_TRUE(client);
    // Interface and concrete type must resolve to one object; two would compete for the same data
    // id.
    EXPECT_EQ(Halden::Ioc::GetService<INakamaClient>(Halden::AppHost::ServiceContainer()), client);
    EXPECT_TRUE(client->IsReady());
    EXPECT_EQ(client->GetUrl("p"), "http://127.0.0.1/p");
    // This client did not come from Start, so it is added by hand for the destructor to close.
    _started.push_back(client);
}

TEST_F(NakamaBaseClientTest, UsersLeaderboardsAndTheAccountsMetadata) {
    GameServerStandin::User friendUser;
    friendUser.username = "bee";
    const std::string friendId = server.AddUser(friendUser);
    GameServerStandin::User player;
    player.devices = {"device-of-the-test"};
    player.metadata = R"({"flag":2})";
    server.AddUser(player);
    auto client = Start(Config(StartupConnectionMode::None));
    EXPECT_EQ(TaskFailureText(client->GetUserAsync(friendId)),
              "System.InvalidOperationException: No account.");
    Settle(client->LoginAsync());
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));

    const auto metadata = client->GetUserMetadataJsonAsync();
    Settle(metadata);
    EXPECT_EQ(metadata.Result(), R"({"flag":2})");
    const auto found = client->GetUserAsync(friendId);
    Settle(found);
    ASSERT_TRUE(found.Result().has_value());
    EXPECT_EQ(found.Result()->username, "bee");
    // One query entry means that the lists a caller leaves empty add no parameters of their own.
    EXPECT_EQ(LastCall(server).query.size(), 1u);
    const auto unknown = client->GetUserAsync("nobody");
    Settle(unknown);
    EXPECT_FALSE(unknown.Result().has_value());
    // A hand-built request gets path and query from the caller, while the client supplies the
    // bearer token of the current session, as the header check below shows. SendAsync gives the
    // raw response text.
    NakamaHttpRequest built = client->CreateHttpRequest();
    built.SetPath("/v2/user").AddQuery("ids", friendId);
    const auto custom = built.SendAsync();
    Settle(custom);
    EXPECT_NE(custom.Result().find(R"("username":"bee")"), std::string::npos) << custom.Result();
    EXPECT_EQ(LastCall(server).headers.at("authorization"),
              "Bearer " + client->GetConnection()->Session()->AuthToken());
    server.AddLeaderboardRecord("race", friendId, 40);
    server.AddLeaderboardRecord("race", client->Account()->UserId(), 90);
    // The friend's 40 ranks second behind the player's 90, so the page holds both records in score
    // order. The owner list does not filter that page; it fills the separate ownerRecords with the
    // friend's entry.
    const auto board = client->ListLeaderboardRecordsAsync("race", {friendId});
    Settle(board);
    EXPECT_EQ(LastCall(server).QueryValue("limit"), "50");
    ASSERT_EQ(board.Result().records.size(), 2u);
    EXPECT_EQ(board.Result().records[0].score, 90);
    EXPECT_EQ(board.Result().records[1].rank, 2);
    ASSERT_EQ(board.Result().ownerRecords.size(), 1u);
    EXPECT_EQ(board.Result().ownerRecords[0].ownerId, friendId);
    // The friend is named twice, by id and by username, yet comes back once, and "a b" matches
    // nobody. Its space must travel as %20 in the query.
    const auto both = client->GetUsersAsync({friendId}, {"bee", "a b"});
    Settle(both);
    EXPECT_EQ(both.Result().size(), 1u);
    EXPECT_NE(LastCall(server).target.find("usernames=a%20b"), std::string::npos);
}

TEST_F(NakamaBaseClientTest, ChatGroupsNotificationsRecordsAndProceduresRunOverTheConnection) {
    GameServerStandin::User friendUser;
    friendUser.username = "bee";
    const std::string friendId = server.AddUser(friendUser);
    GameServerStandin::User player;
    player.devices = {"device-of-the-test"};
    server.AddUser(player);
    auto client = Start(Config(StartupConnectionMode::None));
    EXPECT_EQ(TaskFailureText(client->WriteLeaderboardRecordAsync("race", 5)),
              "System.InvalidOperationException: No account.");
    Settle(client->LoginAsync());
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));

    // Two joins share the connection's one socket, connected once.
    const auto harbour = client->JoinChatAsync("harbour", ::Nakama::ChannelType::Room);
    Settle(harbour);
    const auto market = client->JoinChatAsync("market", ::Nakama::ChannelType::Room);
    Settle(market);
    EXPECT_EQ(server.CountRequests("GET", "/ws"), 1);
    EXPECT_TRUE(harbour.Result().second->IsConnected());
    std::optional<::Nakama::ChannelMessageAck> ack;
    std::vector<std::string> heard;
    // The listener sits on the market handle but hears the harbour message: handles on one socket
    // receive what the socket receives, so a subscriber has to sort messages by channelId.
    Runtime::ScopedSubscription listening = market.Result().second->ReceivedMessage().Subscribe(
        [&](const ::Nakama::ApiChannelMessage& message) { heard.push_back(message.channelId); });
    harbour.Result().second->SendMessage(harbour.Result().first, R"({"text":"hi"})",
                                         [&](const ::Nakama::ChannelMessageAck& a) { ack = a; });
    // The acknowledgement and the message itself arrive separately, so the wait covers both and
    // assumes no order between them.
    ASSERT_TRUE(PumpUntil([&] { return ack.has_value() && heard.size() == 1; }));
    EXPECT_EQ(heard[0], "2...harbour");
    Settle(client->LeaveChatAsync(market.Result().first.id));

    const auto group = client->CreateGroupAsync("Owls");
    Settle(group);
    EXPECT_EQ(group.Result().maxCount, 100);
    Settle(client->AddGroupUserAsync(group.Result().id, friendId));
    // Comparing the whole query, not one value, shows that the user's id is sent and nothing
    // besides.
    EXPECT_EQ(LastCall(server).query,
              (std::vector<std::pair<std::string, std::string>>{{"user_ids", friendId}}));
    const auto members =
        client->ListGroupUsersAsync(group.Result().id, ::Nakama::GroupUserState::Member);
    Settle(members);
    EXPECT_EQ(LastCall(server).QueryValue("state"), "2");
    EXPECT_EQ(LastCall(server).QueryValue("limit"), "10");
    // The group holds the creator and the added friend, but the state filter leaves the friend
    // alone; the creator's own state is 0, as the group list below shows.
    ASSERT_EQ(members.Result().groupUsers.size(), 1u);
    EXPECT_EQ(members.Result().groupUsers[0].user.username, "bee");
    const auto mine = client->ListUserGroupsAsync();
    Settle(mine);
    ASSERT_EQ(mine.Result().userGroups.size(), 1u);
    EXPECT_EQ(mine.Result().userGroups[0].state, 0);

    server.AddNotification(client->Account()->UserId(), "gift", "{}", 3);
    const auto notifications = client->ListNotificationsAsync();
    Settle(notifications);
    EXPECT_EQ(LastCall(server).QueryValue("limit"), "100");
    EXPECT_EQ(notifications.Result().notifications.size(), 1u);

    server.AddLeaderboardRecord("race", friendId, 40);
    const auto written = client->WriteLeaderboardRecordAsync("race", 90);
    Settle(written);
    EXPECT_EQ(written.Result().ownerId, client->Account()->UserId());
    const auto around =
        client->ListLeaderboardRecordsAroundOwnerAsync("race", client->Account()->UserId());
    Settle(around);
    EXPECT_EQ(LastCall(server).QueryValue("limit"), "50");
    // The friend's 40 and the player's 90 make two records; the limit of 50 is the default and
    // cuts nothing off.
    EXPECT_EQ(around.Result().records.size(), 2u);

    server.SetRpc("ping", "pong");
    const auto rpc = client->RpcAsync("ping", std::string(R"({"a":1})"));
    Settle(rpc);
    EXPECT_EQ(rpc.Result().payload, "pong");

    // A token that the socket's server refuses is restored like a rejected call's, and the join
    // runs again with the new session on a new socket.
    Settle(client->CloseAsync());
    EXPECT_FALSE(client->GetConnection()->GetSocket());
    Settle(client->OpenAsync());
    // The account must be loaded before the clock moves. A read still under way could otherwise
    // meet the expired token and use up the one refresh counted below.
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    // Moving the server's clock by 2 * 3600 = 7200 takes it past the life of the session token but
    // not of the refresh token, so the join is refused once and then succeeds after a refresh.
    server.AdvanceClock(2 * 3600);
    const auto rejoined = client->JoinChatAsync("harbour", ::Nakama::ChannelType::Room);
    Settle(rejoined);
    EXPECT_TRUE(rejoined.Result().second->IsConnected());
    // The count covers the whole test: the earlier close and reopen managed without a refresh, and
    // the refused join caused exactly one.
    EXPECT_EQ(server.CountRequests("POST", "/v2/account/session/refresh"), 1);
    EXPECT_EQ(Lines("Warning: Session token invalid."), 1);

    // The close drops the socket.
    Settle(client->CloseAsync());
    EXPECT_FALSE(client->GetConnection()->GetSocket());
    // The client lets go of its socket at once, but the server learns of it later, so its side is
    // waited for.
    EXPECT_TRUE(PumpUntil([&] { return server.OpenSockets() == 0; }));
    EXPECT_TRUE(PumpUntil([&] {
        return !harbour.Result().second->IsConnected() && !rejoined.Result().second->IsConnected();
    }));
}

// Two joins of one channel share a single membership on the server, and the client counts the
// handles. A leave lowers the count, and the one that reaches zero is sent on.
TEST_F(NakamaBaseClientTest, AChannelTwoHandlesJoinedIsLeftOnTheServerByTheLastLeaveOnly) {
    GameServerStandin::User player;
    player.devices = {"device-of-the-test"};
    server.AddUser(player);
    auto client = Start(Config(StartupConnectionMode::None));
    Settle(client->LoginAsync());
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    const auto first = client->JoinChatAsync("harbour", ::Nakama::ChannelType::Room);
    Settle(first);
    const auto second = client->JoinChatAsync("harbour", ::Nakama::ChannelType::Room);
    Settle(second);
    const std::string channel = first.Result().first.id;

    // The first leave stays in the client: the socket's one membership still carries the
    // other handle's messages.
    Settle(client->LeaveChatAsync(channel));
    std::optional<::Nakama::ChannelMessageAck> ack;
    // Sending through the second handle proves the membership is still there: had the first leave
    // reached the server, no acknowledgement would come and the wait would run out.
    second.Result().second->SendMessage(second.Result().first, R"({"text":"hi"})",
                                        [&](const ::Nakama::ChannelMessageAck& a) { ack = a; });
    ASSERT_TRUE(PumpUntil([&] { return ack.has_value(); }));
    const auto last = client->LeaveChatAsync(channel);
    Settle(last);
    EXPECT_EQ(TaskFailureText(last), "no failure");
    // Nothing holds the channel any more: a further leave reaches the server, which refuses it.
    const auto extra = client->LeaveChatAsync(channel);
    Settle(extra);
    EXPECT_NE(TaskFailureText(extra).find("Invalid channel identifier"), std::string::npos)
        << TaskFailureText(extra);

    // A new socket has no membership of the old one's: its one join is left on the server.
    Settle(client->CloseAsync());
    Settle(client->OpenAsync());
    ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
    Settle(client->JoinChatAsync("harbour", ::Nakama::ChannelType::Room));
    // The id from the first socket still names the channel after the reopen. One join was made, so
    // this leave must go to the server; the refusal of the next one proves that it did, and that
    // the earlier refused leave did not upset the count.
    const auto reopened = client->LeaveChatAsync(channel);
    Settle(reopened);
    EXPECT_EQ(TaskFailureText(reopened), "no failure");
    const auto refused = client->LeaveChatAsync(channel);
    Settle(refused);
    EXPECT_NE(TaskFailureText(refused).find("Invalid channel identifier"), std::string::npos);
}

// Checks the client's data object without a client or a server, which is why it makes its own test
// folders. A real change marks the data dirty, a save that writes clears the mark, and setting an
// equal value changes nothing.
TEST(NakamaClientDataTest, ChangesMarkItDirtyAndSavesNeedAProvider) {
    Engine::ScopedTestFolders folders;
    NakamaClientData loose;
    // The token is already unset, so unsetting it is no change and the data stays clean.
    loose.SetAuthToken(std::nullopt);
    EXPECT_FALSE(loose.IsDirty());
    EXPECT_EQ(loose.GetString("deviceId", "fallback"), "fallback");
    loose.SetAuthToken("a");
    EXPECT_TRUE(loose.IsDirty());
    // Even a forced save has nowhere to write without a provider; it returns quietly, and the data
    // stays dirty so that the change is not taken for stored.
    loose.Save(true);
    EXPECT_TRUE(loose.IsDirty());

    auto provider =
        std::make_shared<Halden::Storage::JsonFileProvider<NakamaClientData>>("data.json");
    provider->LoadOrCreate();
    const std::shared_ptr<NakamaClientData> data = provider->Data();
    data->SetDataProvider(provider);
    // Opens the file anew on each call, so the checks see what is on disk and not what the
    // provider holds in memory.
    const auto read = [&] {
        std::ifstream file(folders.Persistent() / "data.json");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    // An unforced save of clean data is skipped even though no file exists yet; creating the data
    // in memory did not write one.
    data->Save(false);
    EXPECT_FALSE(std::filesystem::exists(folders.Persistent() / "data.json"));
    data->Save(true);
    // The forced save writes clean data too, and an empty set of custom values is left out of the
    // file altogether.
    EXPECT_EQ(read().find("CustomData"), std::string::npos);
    data->SetRefreshToken("r");
    data->SetString("deviceId", "d-1");
    EXPECT_TRUE(data->IsDirty());
    // Now the data is dirty, so the same unforced call writes both changes at once and clears the
    // mark.
    data->Save(false);
    EXPECT_FALSE(data->IsDirty());
    EXPECT_NE(read().find(R"("CustomData":{"deviceId":"d-1"})"), std::string::npos) << read();
    data->SetString("deviceId", "d-1");
    data->SetRefreshToken("r");
    EXPECT_FALSE(data->IsDirty());
    EXPECT_EQ(data->GetString("deviceId", std::nullopt), "d-1");
    // The fallback applies to a key that was not set; the stored deviceId above wins over its null
    // fallback.
    EXPECT_EQ(data->GetString("customId", "none"), "none");
}

}  // namespace
}  // namespace Loomwork::Nakama
