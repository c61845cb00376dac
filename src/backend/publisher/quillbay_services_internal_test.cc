#include "backend/publisher/quillbay_services_internal.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application_info.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Quillbay::Services {
namespace {

using ::Nakama::Testing::GameServerStandin;

// Storage writes over the stand-in, read back as the query the server received.
class QuillbayServicesInternalTest : public ::testing::Test {
protected:
    // Sets the engine's device id and version to known values for the fallbacks to show, and logs
    // in without initialising the settings. Each test decides when that happens.
    QuillbayServicesInternalTest() {
        Engine::SystemInfo::SetDeviceUniqueIdentifier("engine-device");
        Engine::ApplicationInfo::SetVersion("2.4.0");
        GameServerStandin::User user;
        user.devices = {"device-0001"};
        server.AddUser(user);
        session = Net::Testing::Await(client.AuthenticateDeviceAsync("device-0001", false, {}));
    }

    // The smallest config that initialises without a warning. Device id, version and the two
    // sources stay unset, so their fallbacks apply.
    static QuillbayServicesConfig Config() {
        QuillbayServicesConfig config;
        config.AppKey = "app-1";
        config.ServerKey = "server-1";
        config.Idfa = "idfa-1";
        return config;
    }

    // The raw query of one storage write.
    std::string WrittenQuery() {
        // Cleared so that entry 0 below is this write and not the login or an earlier write.
        server.ClearRequests();
        Net::Testing::Await(client.WriteStorageObjectsAsync(
            session, {{"c", "k", R"({"a":1})", std::nullopt, 1, 1}}, {}));
        const std::string target = server.Requests().at(0).target;
        // Without a '?', find gives npos, and npos + 1 wraps to 0, so the whole target would be
        // returned and the comparison would show it.
        return target.substr(target.find('?') + 1);
    }

    Runtime::ScopedProcessReset reset;
    GameServerStandin server;
    ::Nakama::Client client{"http", "127.0.0.1", server.Port(), server.ServerKey()};
    ::Nakama::SessionPtr session;
};

TEST_F(QuillbayServicesInternalTest, BeforeInitialisationWritesCarryEmptyFields) {
    // Unset fields are sent empty, not left out, and the level and playing time are 0 without
    // their sources.
    EXPECT_EQ(WrittenQuery(), "idfa=&device_id=&app_key=&build_version=&level=0&ptime=0");
    EXPECT_THROW(static_cast<void>(QuillbayServicesInternal::Instance()->GetRequiredAppKey()),
                 Runtime::NullReferenceException);
}

TEST_F(QuillbayServicesInternalTest, TheSettingsFillEveryWrite) {
    QuillbayServicesConfig config = Config();
    config.DeviceId = "my device";
    config.GetLevel = [] {
        return 12;
    };
    config.GetPlayingTime = [] {
        return 345;
    };
    QuillbayServices::Instance()->Initialize(&config);
    // The space in the device id is sent as %20. The config names no version, so 2.4.0 comes from
    // the engine value set in the constructor.
    EXPECT_EQ(WrittenQuery(),
              "idfa=idfa-1&device_id=my%20device&app_key=app-1&build_version=2.4.0&level=12&"
              "ptime=345");
    EXPECT_EQ(QuillbayServicesInternal::Instance()->SdkVersion(), "1.0.57");

    // Fixed once initialised.
    QuillbayServicesConfig other = Config();
    // A valid config with another key: the second call returns before reading it, so app-1 stays.
    other.AppKey = "app-2";
    QuillbayServices::Instance()->Initialize(&other);
    EXPECT_EQ(QuillbayServices::Instance()->GetRequiredAppKey(), "app-1");
}

TEST_F(QuillbayServicesInternalTest, AdvertisingIdsAndFallBacks) {
    struct Case {
        std::string idfa;
        std::string sent;
        bool warned;
    };

    const std::vector<Case> cases = {
        {"00000000-0000-0000-0000-000000000000", "", false},
        {"", "", true},
        {"ab-12", "ab-12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idfa);
        // Without a reset, Initialize would return early from the second case on. The device id is
        // then set again but the version is not, so 0.1.0 is expected below instead of 2.4.0.
        Runtime::ResetProcessState();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("engine-device");
        // Starts before Initialize, which is where the warning is logged.
        Runtime::ConsoleCapture console;
        QuillbayServicesConfig config = Config();
        config.Idfa = c.idfa;
        QuillbayServicesInternal::Instance()->Initialize(&config);
        const std::string query = WrittenQuery();
        EXPECT_TRUE(query.starts_with("idfa=" + c.sent + "&device_id=engine-device&")) << query;
        EXPECT_TRUE(query.ends_with("&build_version=0.1.0&level=0&ptime=0")) << query;
        const std::vector<std::string> messages = console.Messages();
        // Two of the cases send an empty id, but just the empty config value warns, and exactly
        // once.
        EXPECT_EQ(std::ranges::count(messages, "Idfa not specified."), c.warned ? 1 : 0);
    }
}

TEST_F(QuillbayServicesInternalTest, MissingKeysLeaveItUninitialised) {
    struct Case {
        bool withConfig;
        std::string appKey;
        std::string serverKey;
        std::string named;
    };

    const std::vector<Case> cases = {
        {false, "", "", "config"},
        {true, "", "server-1", "AppKey"},
        {true, "app-1", "", "ServerKey"},
    };
    // The cases share one instance with no reset between them. If a failed call left it
    // initialised, the next would return early and reach ADD_FAILURE.
    for (const Case& c : cases) {
        QuillbayServicesConfig config = Config();
        config.AppKey = c.appKey;
        config.ServerKey = c.serverKey;
        try {
            QuillbayServicesInternal::Instance()->Initialize(c.withConfig ? &config : nullptr);
            ADD_FAILURE() << "no error for " << c.named;
        } catch (const Runtime::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.named);
        }
        EXPECT_FALSE(QuillbayServicesInternal::Instance()->IsInitialized());
        // The library is given the settings after the checks, so a failed call must leave it with
        // none.
        EXPECT_FALSE(::Nakama::QBSInject::Services());
    }
}

}  // namespace
}  // namespace Quillbay::Services
