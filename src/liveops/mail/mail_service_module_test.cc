/*
 * Builds a default host with the mail module, runs it to the end and checks the state this leaves
 * in MailService::Instance().
 */
#include "liveops/mail/mail_service_module.h"

#include <memory>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "liveops/mail/mail_service.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Mail {
namespace {

class MailServiceModuleTest : public ::testing::Test {
protected:
    void Run(const std::function<void(Halden::IAppHostBuilder&)>& add) {
        auto builder = Halden::AppHost::CreateDefault();
        add(*builder);
        _host = builder->Build();
        // The run depends on work queued for the main thread: RunPending carries it out, and only
        // then is Result asked, which rethrows a failure of the run.
        Runtime::Task<> run = _host->RunAsync({});
        Runtime::MainThreadContext::RunPending();
        run.Result();
    }

    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Halden::IAppHost> _host;
};

// Enabled is true by default; what disables the service here is the empty provider list.
TEST_F(MailServiceModuleTest, TheDefaultsDisableTheServiceWhichStillBecomesReady) {
    Run([](Halden::IAppHostBuilder& builder) {
        MailServiceModuleExtensions::AddMailService(builder, MailServiceModule::ConfigAction());
    });
    EXPECT_TRUE(MailService::Instance().IsReady());
    EXPECT_FALSE(MailService::Instance().IsEnabled());
}

TEST_F(MailServiceModuleTest, TheCallbackFillsTheGivenConfiguration) {
    auto config = std::make_shared<MailServiceConfig>();
    MailServiceConfig* seen = nullptr;
    Run([&](Halden::IAppHostBuilder& builder) {
        MailServiceModuleExtensions::AddMailService(builder, config, [&](MailServiceConfig& given) {
            seen = &given;
            given.Enabled = false;
        });
    });
    // Equal addresses show that the callback edits the caller's own object and not a copy.
    EXPECT_EQ(seen, config.get());
    EXPECT_TRUE(MailService::Instance().IsReady());
}

}  // namespace
}  // namespace Loomwork::Mail
