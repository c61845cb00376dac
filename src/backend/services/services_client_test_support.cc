/*
 * Gives tests a client signed in to a GameServerStandin over the loopback address, and winds it
 * down again. The sign-in waits until the run has completed and an account is there, since both
 * must hold before a test may start.
 */
#include "backend/services/services_client_test_support.h"

#include <gtest/gtest.h>

#include "backend/services/quillbay_services_client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Nakama::Testing {

std::shared_ptr<QuillbayServicesClient>
SignedInServicesClient(::Nakama::Testing::GameServerStandin& server,
                       std::shared_ptr<Loggers::ILogger> log) {
    auto config = std::make_shared<QuillbayServicesClientConfig>();
    config->ServerUrl = "http://127.0.0.1";
    config->ServerKey = server.ServerKey();
    config->Port = server.Port();
    config->StartupMode = StartupConnectionMode::Login;
    config->AppKey = ::Nakama::Testing::GameServerStandin::DefaultAppKey;
    config->Loggers = {std::move(log)};
    std::shared_ptr<QuillbayServicesClient> client = QuillbayServicesClient::Create();
    const Runtime::Task<> run = client->RunAsync(config);
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return run.IsCompleted() && client->HasAccount(); }));
    // Drops the sign-in traffic, so a test's request counts start from zero.
    server.ClearRequests();
    return client;
}

void CloseServicesClient(const std::shared_ptr<QuillbayServicesClient>& client) {
    if (client) {
        if (const auto& connection = client->GetConnection()) {
            // Set before the close, so the closing connection is not one to restore.
            connection->SetKeepConnected(false);
            [[maybe_unused]] auto closing = connection->CloseAsync();
        }
    }
    // Pumped for a null client too; the close above is not awaited.
    for (int pump = 0; pump < 10; ++pump) {
        Runtime::MainThreadContext::RunPending();
    }
}

}  // namespace Loomwork::Nakama::Testing
