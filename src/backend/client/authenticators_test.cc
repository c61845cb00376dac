#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/connection_data.h"
#include "backend/client/custom_id_authenticator.h"
#include "backend/client/device_id_authenticator.h"
#include "backend/client/game_social_authenticator.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/api_response_exception.h"
#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Nakama {
namespace {

using ::Nakama::Testing::GameServerStandin;

// An account with a fixed id and token. The token comes in a task that is already complete, so
// asking for it never waits.
class GoogleAccount final : public IGooglePlayGamesAccount {
public:
    GoogleAccount(std::string id, std::string userToken)
        : _id(std::move(id))
        , _token(std::move(userToken)) {}

    const std::string& Id() const override { return _id; }

    Runtime::Task<std::string> RequestUserTokenAsync(Runtime::CancellationToken) override {
        return Runtime::Task<std::string>::FromResult(_token);
    }

private:
    std::string _id;
    std::string _token;
};

// The values are public and start empty, so that a test can fill them one at a time.
class GameCenterAccount final : public IGameCenterAccount {
public:
    std::string id, salt, signature, publicKeyUrl, timestamp;

    const std::string& Id() const override { return id; }

    const std::string& Salt() const override { return salt; }

    const std::string& Signature() const override { return signature; }

    const std::string& PublicKeyUrl() const override { return publicKeyUrl; }

    const std::string& Timestamp() const override { return timestamp; }
};

// A service that is enabled throughout and counts as signed in exactly while an account is set.
// Authenticating succeeds but sets no account, so a test without one stays without one.
class SignIn final : public IGameSocialService {
public:
    std::shared_ptr<IGameSocialAccount> account;

    bool IsEnabled() const override { return true; }

    bool IsAuthenticated() const override { return account != nullptr; }

    std::shared_ptr<IGameSocialAccount> Account() const override { return account; }

    Runtime::Task<> AuthenticateAsync(Runtime::CancellationToken) override {
        return Runtime::Task<>::CompletedTask();
    }
};

using Net::Testing::Await;

// Holds one server, client, data store, log and sign-in service per test. The server starts
// without users, so a test adds those it expects to be found.
class AuthenticatorsTest : public ::testing::Test {
protected:
    ::Nakama::ApiAccount Account(const SessionPtr& session) {
        return Await(client->GetAccountAsync(session, {}));
    }

    // Gives a source that looks up the service when it is called. It captures the fixture, so it
    // must not outlive the test.
    GameSocialServiceSource Service() {
        return [this] {
            return std::static_pointer_cast<IGameSocialService>(signIn);
        };
    }

    std::shared_ptr<GameSocialAuthenticator> Google() {
        return std::make_shared<GameSocialAuthenticator>(
            std::make_shared<GooglePlayGamesAuthenticatorWrapper>(Service()));
    }

    // Lists the sign-in requests in the order they arrived, each as its kind and its create flag.
    // The prefix has 25 characters, so "/v2/account/authenticate/device" with create=false gives
    // "device=false". A request without the flag gives "?", which keeps a missing flag apart from
    // a false one.
    std::vector<std::string> CreateFlags() const {
        std::vector<std::string> flags;
        for (const auto& request : server.Requests()) {
            if (request.path.rfind("/v2/account/authenticate/", 0) == 0) {
                flags.push_back(request.path.substr(25) + "="
                                + request.QueryValue("create").value_or("?"));
            }
        }
        return flags;
    }

    // Declared first and so destroyed last, after the server and the client.
    Runtime::ScopedProcessReset reset;
    GameServerStandin server;
    // Reads the server's port and key, so the server has to be declared before it.
    ClientPtr client =
        std::make_shared<::Nakama::Client>("http", "127.0.0.1", server.Port(), server.ServerKey());
    std::shared_ptr<ConnectionDataStub> data = std::make_shared<ConnectionDataStub>();
    std::shared_ptr<Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loggers::Testing::RecordingLogger>();
    std::shared_ptr<SignIn> signIn = std::make_shared<SignIn>();
};

// No identifier is set here, so an id of 36 characters is made up and stored under "deviceId".
// Another instance must read the same one back, or the player would lose the account at the next
// start.
TEST_F(AuthenticatorsTest, ADeviceWithoutAnIdentifierKeepsOneFakeId) {
    DeviceIdAuthenticator device;
    const SessionPtr session = Await(device.AuthenticateAsync(client, data, log, {}));
    ASSERT_TRUE(session);
    const std::string fake = data->GetString("deviceId", {}).value_or("");
    ASSERT_EQ(fake.size(), 36u);
    EXPECT_EQ(DeviceIdAuthenticator().GetDeviceId(*data, log), fake);
    EXPECT_TRUE(Await(device.IsAppropriateAccountAsync(Account(session), data, log, {})));
    server.ClearRequests();
    // The sign-in already tied the device to this account, so linking has nothing to send.
    Await(device.LinkAsync(client, session, Account(session), data, log, {}));
    EXPECT_EQ(server.CountRequests("POST", "/v2/account/link/device"), 0);
    EXPECT_EQ(log->lines.front(), "Information: Authenticate with device ID: " + fake);
}

// An empty result and an exception both lead to the device's identifier, but only the exception is
// logged: one line after both calls.
TEST_F(AuthenticatorsTest, AnEmptyOrFailingResolverFallsBackToTheDevicesIdentifier) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier("hardware-0001");
    const DeviceIdAuthenticator empty([] { return std::optional<std::string>(""); });
    EXPECT_EQ(empty.GetDeviceId(*data, log), "hardware-0001");
    const DeviceIdAuthenticator failing([]() -> std::optional<std::string> {
        throw Runtime::InvalidOperationException("no idfv");
    });
    EXPECT_EQ(failing.GetDeviceId(*data, log), "hardware-0001");
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0].rfind("Error: Failed to resolve device id. Use idfv instead.\n", 0),
              0u);
    EXPECT_EQ(DeviceIdAuthenticator([] {
                  return std::optional<std::string>("resolved-id");
              }).GetDeviceId(*data, log),
              "resolved-id");
    // A made-up id is stored, but neither a resolved one nor the device's own is.
    EXPECT_FALSE(data->GetString("deviceId", std::nullopt).has_value());
}

// The server has no users, so each attempt must end in an error and not in a new user. The Google
// token is registered, so that request fails for want of a user and not because of the token.
TEST_F(AuthenticatorsTest, ReauthenticationNeverCreatesAnAccount) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier("hardware-0001");
    server.AddGoogleToken("google-token", "google-1");
    signIn->account = std::make_shared<GoogleAccount>("google-1", "google-token");
    std::vector<std::shared_ptr<INakamaAuthenticator>> authenticators = {
        std::make_shared<DeviceIdAuthenticator>(),
        std::make_shared<CustomIdAuthenticator>("custom-1"), Google(),
        std::make_shared<EngineSocialAuthenticator1>(Service())};
    for (const auto& authenticator : authenticators) {
        auto task = authenticator->ReauthenticateAsync(client, data, log, {});
        // The task is pumped to its end first; asking for its result then throws the stored error.
        ASSERT_TRUE(Net::Testing::PumpUntil([&] { return task.IsCompleted(); }));
        EXPECT_THROW(task.Result(), ::Nakama::ApiResponseException) << authenticator->Name();
    }
    // The last authenticator signs in through the custom id request too, hence the second
    // "custom=false".
    EXPECT_EQ(CreateFlags(), (std::vector<std::string>{"device=false", "custom=false",
                                                       "google=false", "custom=false"}));
    EXPECT_EQ(server.UserCount(), 0u);
}

// With no id given and none stored there is no session and no request. After a sign-in with
// "custom-42" the id is in the store, where an instance made without one finds it and reaches the
// same user.
TEST_F(AuthenticatorsTest, ACustomIdIsKeptAfterSignInAndFoundByANewInstance) {
    EXPECT_FALSE(Await(CustomIdAuthenticator().AuthenticateAsync(client, data, log, {})));
    EXPECT_EQ(log->lines,
              (std::vector<std::string>{"Information: Skip authentication. Missing custom ID."}));
    EXPECT_TRUE(server.Requests().empty());

    const SessionPtr session =
        Await(CustomIdAuthenticator("custom-42").AuthenticateAsync(client, data, log, {}));
    ASSERT_TRUE(session);
    EXPECT_EQ(data->GetString("customId", {}), "custom-42");
    CustomIdAuthenticator later;
    EXPECT_EQ(Await(later.ReauthenticateAsync(client, data, log, {}))->UserId(), session->UserId());
    // The id given to the constructor counts here, not the stored one, so an account holding
    // "custom-42" is turned down.
    EXPECT_FALSE(Await(CustomIdAuthenticator("custom-other")
                           .IsAppropriateAccountAsync(Account(session), data, log, {})));
    EXPECT_TRUE(Await(later.IsAppropriateAccountAsync(::Nakama::ApiAccount{}, data, log, {})))
        << "an account without a custom id is accepted";
}

// The match is on the second of two devices, so looking at the first alone would fail. Once that
// device is removed, the account is refused with a warning.
TEST_F(AuthenticatorsTest, AnyLinkedDeviceMatches) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier("hardware-0002");
    ::Nakama::ApiAccount account;
    account.devices = {{"hardware-0001"}, {"hardware-0002"}};
    EXPECT_TRUE(Await(DeviceIdAuthenticator().IsAppropriateAccountAsync(account, data, log, {})));
    account.devices.pop_back();
    EXPECT_FALSE(Await(DeviceIdAuthenticator().IsAppropriateAccountAsync(account, data, log, {})));
    EXPECT_EQ(log->lines.back(), "Warning: Account doesn't match device ID: 'hardware-0002'");
}

TEST_F(AuthenticatorsTest, GameCenterNamesTheFirstMissingValue) {
    const GameCenterAuthenticatorWrapper wrapper(Service(), "com.example.island");
    GameCenterAccount account;

    // Points at the value itself, so that the loop can fill it after checking the message for its
    // absence.
    struct Step {
        std::string* field;
        const char* missing;
    };

    // The order of the checks, which differs from the order the fake declares its values in. In
    // the third round id and signature are set, so the salt is the one reported although the key's
    // URL and the timestamp are missing too.
    const std::vector<Step> order = {
        {&account.id, "GameSocialService account has no user Id."},
        {&account.signature, "GameSocialService account has no Signature."},
        {&account.salt, "GameSocialService account has no Salt."},
        {&account.publicKeyUrl, "GameSocialService account has no PublicKeyUrl."},
        {&account.timestamp, "GameSocialService account has no Timestamp."}};
    for (const Step& step : order) {
        std::string message;
        EXPECT_FALSE(wrapper.Validate(account, message));
        EXPECT_EQ(message, step.missing);
        *step.field = "set";
    }
    std::string message;
    EXPECT_TRUE(wrapper.Validate(account, message));
    EXPECT_EQ(message, "");
}

// The older user has the platform's id as a custom id and no Google link. The Google request
// therefore finds nobody, and the custom id request finds the user.
TEST_F(AuthenticatorsTest, MigrationFindsTheOlderAccountAndLinksThePlatformAccount) {
    GameServerStandin::User older;
    older.customId = "google-7";
    const std::string olderId = server.AddUser(older);
    server.AddGoogleToken("google-token", "google-7");
    signIn->account = std::make_shared<GoogleAccount>("google-7", "google-token");
    GameSocialMigrationAuthenticator migration(
        Google(), std::make_shared<EngineSocialAuthenticator1>(Service()));

    const SessionPtr session = Await(migration.AuthenticateAsync(client, data, log, {}));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->UserId(), olderId);
    EXPECT_EQ(server.UserCount(), 1u);
    EXPECT_EQ(CreateFlags(), (std::vector<std::string>{"google=false", "custom=false"}));
    // Signing in does not link by itself; this call puts the Google id on the older user, so the
    // next sign-in needs one request.
    Await(migration.LinkAsync(client, session, Account(session), data, log, {}));
    EXPECT_EQ(server.FindUser(olderId)->googleId, "google-7");
    server.ClearRequests();
    EXPECT_EQ(Await(migration.AuthenticateAsync(client, data, log, {}))->UserId(), olderId);
    EXPECT_EQ(CreateFlags(), (std::vector<std::string>{"google=false"})) << "found in step 1 now";
}

// Creation comes last: both lookups must fail before the third request may make a user. Were the
// first allowed to create, a player with an older account would end up with a second one.
TEST_F(AuthenticatorsTest, MigrationCreatesANewPlayerByThePlatformAccount) {
    server.AddGoogleToken("google-token", "google-8");
    signIn->account = std::make_shared<GoogleAccount>("google-8", "google-token");
    GameSocialMigrationAuthenticator migration(
        Google(), std::make_shared<EngineSocialAuthenticator1>(Service()));
    // The custom id lookup runs with "google-8", which no user has.
    const SessionPtr session = Await(migration.AuthenticateAsync(client, data, log, {}));
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->Created());
    EXPECT_EQ(CreateFlags(),
              (std::vector<std::string>{"google=false", "custom=false", "google=true"}));
    EXPECT_EQ(server.FindUser(session->UserId())->googleId, "google-8");
}

// Each of the three steps skips itself and logs why, so the log shows the same order as the
// requests of a full run. No session and no error come back, which leaves room for another
// authenticator.
TEST_F(AuthenticatorsTest, WithoutAPlatformAccountMigrationGivesNoneAndTheDeviceSignsIn) {
    GameSocialMigrationAuthenticator migration(
        Google(), std::make_shared<EngineSocialAuthenticator1>(Service()));
    EXPECT_FALSE(Await(migration.AuthenticateAsync(client, data, log, {})));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(log->lines,
              (std::vector<std::string>{
                  "Information: Authentication skipped. GameSocialService has no account.",
                  "Information: Authentication skipped. EngineSocial user ID is null or empty.",
                  "Information: Authentication skipped. GameSocialService has no account."}));
    EXPECT_TRUE(Await(DeviceIdAuthenticator().AuthenticateAsync(client, data, log, {})));
    // Without a platform account there is nothing to compare, so the account is accepted.
    EXPECT_TRUE(Await(migration.IsAppropriateAccountAsync(::Nakama::ApiAccount{}, data, log, {})));
}

// An account without a token is an error, unlike a missing account, which is skipped quietly.
TEST_F(AuthenticatorsTest, AnEmptyPlatformTokenFailsTheSignIn) {
    signIn->account = std::make_shared<GoogleAccount>("google-9", "");
    auto task = Google()->AuthenticateAsync(client, data, log, {});
    // The fake's token is ready at once and the failure comes before any request, so the task is
    // complete without pumping.
    ASSERT_TRUE(task.IsCompleted());
    try {
        task.Result();
        ADD_FAILURE() << "signed in without a token";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "User token is null or empty.");
    }
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace Loomwork::Nakama
