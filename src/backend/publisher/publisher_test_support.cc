#include "backend/publisher/publisher_test_support.h"

#include "backend/publisher/quillbay_services_internal.h"
#include "platform/net/testing/await_task.h"

namespace Quillbay::Services::Testing {

using ::Nakama::Testing::GameServerStandin;

// The client's initialiser reads the port and key from server, so server must stay declared before
// client.
PublisherCallsTest::PublisherCallsTest()
    : client(std::make_shared<::Nakama::Client>("http", "127.0.0.1", server.Port(),
                                                server.ServerKey())) {
    GameServerStandin::User user;
    user.devices = {"device-0001"};
    // The device must be registered before the sign-in below can find it.
    userId = server.AddUser(user);
    session = Net::Testing::Await(client->AuthenticateDeviceAsync("device-0001", false, {}));
    QuillbayServicesConfig config;
    config.AppKey = GameServerStandin::DefaultAppKey;
    config.ServerKey = server.ServerKey();
    config.DeviceId = "device-0001";
    config.Idfa = "idfa-1";
    QuillbayServices::Instance()->Initialize(&config);
    // Drops the sign-in request, so tests see only their own calls in the log.
    server.ClearRequests();
}

std::string PublisherCallsTest::Path(const std::string& tail) {
    return std::string("/api/") + GameServerStandin::DefaultAppKey + tail;
}

}  // namespace Quillbay::Services::Testing
