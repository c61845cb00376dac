/*
 * Builds and tears down the signed-in session around a test, and gives it direct access to the
 * objects the game server stands in for. The process-wide clock is switched to manual time before
 * the client exists and switched back after the connection has been closed.
 */
#include "backend/cloudsave/cloud_save_test_support.h"

#include <chrono>
#include <utility>

#include "platform/engine/system_info.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Nakama::CloudSave::Testing {

using ::Nakama::Testing::GameServerStandin;

// Reads the system clock, so advancing the manual clock does not change it.
std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

SignedInTest::SignedInTest() {
    Runtime::Clock::UseManualTime();
    Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
    GameServerStandin::User user;
    // Must equal the identifier set above, since the login goes by device.
    user.devices = {"device-of-the-test"};
    userId = server.AddUser(user);
    services = QuillbayServicesClient::Create();
    auto config = std::make_shared<QuillbayServicesClientConfig>();
    config->ServerUrl = "http://127.0.0.1";
    config->ServerKey = server.ServerKey();
    config->Port = server.Port();
    config->StartupMode = StartupConnectionMode::Login;
    config->AppKey = GameServerStandin::DefaultAppKey;
    Net::Testing::Await(services->RunAsync(config));
    // The account may arrive after RunAsync completes, so the main thread is pumped until it is
    // there.
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return services->HasAccount(); }));
}

SignedInTest::~SignedInTest() {
    if (const auto& connection = services->GetConnection()) {
        connection->SetKeepConnected(false);
        [[maybe_unused]] auto closing = connection->CloseAsync();
    }
    // The close is not awaited; a fixed number of pumps lets it progress without the destructor
    // hanging on it.
    for (int pump = 0; pump < 10; ++pump) {
        Runtime::MainThreadContext::RunPending();
    }
    Runtime::Clock::UseSystemTime();
}

void SignedInTest::Put(const std::string& key, std::string value, std::int64_t updated,
                       const std::string& collection) {
    GameServerStandin::StoredObject object;
    object.userId = userId;
    object.collection = collection;
    object.key = key;
    object.value = std::move(value);
    object.createTime = updated;
    object.updateTime = updated;
    server.PutObject(std::move(object));
}

bool SignedInTest::Stored(const std::string& key, const std::string& collection) const {
    return server.FindObject(userId, collection, key).has_value();
}

}  // namespace Loomwork::Nakama::CloudSave::Testing
