#include "game/liveops/mail_service_helper.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "liveops/mail/mail_service.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"

namespace Game {
namespace {

TEST(MailServiceHelper, TheGamesInboxHasItsLocalProviderAndReportsErrorsToThePublisher) {
    Engine::ScopedTestFolders folders;
    Sdk::QuillKitNative::Install();
    std::ofstream(std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
                  / "mail-service.json")
        << R"({"ProvidersData": {"LocalMailProvider": 7}})";
    Runtime::ConsoleCapture console;
    Loomwork::Mail::MailServiceConfig config;
    MailServiceHelper::Configure(config);
    ASSERT_EQ(config.Providers().size(), 1U);
    EXPECT_EQ(config.Providers().front(), MailServiceHelper::LocalProvider());

    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    Runtime::Task<> configure = service.ConfigureAsync(config, {});
    Runtime::Task<> run = service.RunAsync(nullptr, {});
    Runtime::MainThreadContext::RunPending();
    run.Result();
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_EQ(service.Letters()->Count(), 0U);
    const auto events = QuillKitInternal::Testing::TrackedEvents("mail_service");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_NE(events[0].extra2.find("Cannot cast object with id LocalMailProvider"),
              std::string::npos);
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_EQ(console.Entries().front().type, Runtime::LogType::Error);
}

}  // namespace
}  // namespace Game
