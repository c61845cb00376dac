/*
 * Checks the client set-up against a recorded native SDK and fresh process state. Each simulated
 * run resets the process and installs its own settings and save, while stored preferences carry
 * over from one run to the next, which is how the one-time sign-in is followed across runs. What
 * reached the publisher is read back from the recorded SDK calls and tracked events.
 */
#include "game/liveops/nakama_client_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/device_id_authenticator.h"
#include "backend/client/game_social_authenticator.h"
#include "backend/services/quillbay_services_client.h"
#include "host/framework/engine_console_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Loomwork::BuildConfiguration;
using Mode = Loomwork::Nakama::StartupConnectionMode;

class NakamaClientHelperTest : public ::testing::Test {
protected:
    // A new run with these settings and a save that has had its first cloud sync.
    static void NewRun(const char* settings) {
        // The reset drops the cached forced sign-in, so the next question goes to the stored
        // preference. It precedes the installs so that the new settings and save belong to the new
        // run.
        Runtime::ResetProcessState();
        Testing::InstallSettings(settings);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        // Left on, this flag could make cloud save ask for Login by itself and hide what the
        // settings and the forced sign-in decide.
        AreaOf<CoreSaveArea>(*provider->Data()).SetIsCloudSaveFirstSyncRequired(false);
        Testing::InstallSaveProvider(provider);
    }

    using Texts = std::vector<std::string>;

    // The arguments of every crash report parameter the SDK was given, in order.
    static Texts CrashParameters() {
        // Names and values end up flat in one list: a single call with "nakama_token" and "none"
        // gives two entries.
        Texts texts;
        for (const Sdk::QuillKitNative::Call& call : Sdk::QuillKitNative::Calls()) {
            if (call.method == "setCrashlyticsParam") {
                texts.insert(texts.end(), call.args.begin(), call.args.end());
            }
        }
        return texts;
    }

    // A fixture object is built for each test, so each test gets its own folders.
    Engine::ScopedTestFolders folders;
};

TEST_F(NakamaClientHelperTest, ConfigureSetsTheSignInChainAndTheLoggersInOrder) {
    NewRun(R"({"_nakamaSettings": {"_startupConnectionMode": "None"}})");
    Sdk::QuillKitNative::Install();
    Loomwork::Nakama::QuillbayServicesClientConfig config;
    NakamaClientHelper::Configure(config, Loomwork::Loggers::LogLevel::Error);
    EXPECT_EQ(config.ServerUrl, NakamaClientHelper::ProductionEndpoint);
    EXPECT_EQ(config.Port, 443) << "the address carries no port";
    // The settings say None, yet no preference is stored, so it reads as 1 and the forced sign-in
    // wins.
    EXPECT_EQ(config.StartupMode, Mode::Login) << "a fresh installation signs in once";
    // The sizes are asserted, not just expected, because the lines after them index into the
    // vectors.
    ASSERT_EQ(config.Authenticators.size(), 2u);
    EXPECT_NE(dynamic_cast<Loomwork::Nakama::GameSocialMigrationAuthenticator*>(
                  config.Authenticators[0].get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<Loomwork::Nakama::DeviceIdAuthenticator*>(config.Authenticators[1].get()),
        nullptr);
    ASSERT_EQ(config.Loggers.size(), 2u);
    EXPECT_NE(dynamic_cast<Loomwork::Loggers::EngineConsoleLogger*>(config.Loggers[0].get()),
              nullptr);
    EXPECT_NE(dynamic_cast<QuillKitNakamaLogger*>(config.Loggers[1].get()), nullptr);
}

TEST_F(NakamaClientHelperTest, TheEditorAlwaysUsesTheDevelopmentEndpoint) {
    EXPECT_EQ(NakamaClientHelper::GetServerUrl(BuildConfiguration::Release, true),
              NakamaClientHelper::DevelopmentEndpoint);
    EXPECT_EQ(NakamaClientHelper::GetServerUrl(BuildConfiguration::Release, false),
              NakamaClientHelper::ProductionEndpoint);
    // 7 names no configuration. The editor flag has to be false, since the editor's answer is
    // given before the configuration is looked at.
    EXPECT_THROW(NakamaClientHelper::GetServerUrl(static_cast<BuildConfiguration>(7), false),
                 Runtime::NotImplementedException);
}

TEST_F(NakamaClientHelperTest, AFreshInstallationSignsInOnceThenFollowsTheSettings) {
    const char* none = R"({"_nakamaSettings": {"_startupConnectionMode": "None"}})";
    NewRun(none);
    EXPECT_EQ(NakamaClientHelper::GetStartupConnectionMode(), Mode::Login);
    Sdk::QuillKitNative::Install();
    // A null account still sends one event and one crash parameter, with the placeholders in place
    // of ids.
    NakamaClientHelper::LogAccountChanged(nullptr);
    EXPECT_TRUE(NakamaClientHelper::Hotfix_ShouldForceLoginToQBS()) << "no account, no change";
    const auto events = QuillKitInternal::Testing::TrackedEvents("nakama_token");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].extra1, "none");
    EXPECT_EQ(events[0].extra2, "undefined");
    EXPECT_EQ(CrashParameters(), (Texts{"nakama_token", "none"}));

    // Stands in for the first account, which would switch the flag off through the same setter.
    NakamaClientHelper::SetHotfix_ShouldForceLoginToQBS(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(NakamaClientHelper::ForceLoginPreference, 1), 0);
    // The second run finds the stored 0, so nothing overrides the settings' None any more.
    NewRun(none);
    EXPECT_EQ(NakamaClientHelper::GetStartupConnectionMode(), Mode::None);
    EXPECT_FALSE(NakamaClientHelper::ShouldEnableService());

    // A save waiting for its first cloud sync signs in whatever the mode.
    NewRun(R"({"_nakamaSettings": {"_startupConnectionMode": "None"},
               "_cloudSaveSettings": {"_isEnabled": true}})");
    // The forced sign-in is still off from the earlier step, which leaves the pending cloud sync
    // as the only reason for Login.
    CurrentSaveArea<CoreSaveArea>()->SetIsCloudSaveFirstSyncRequired(true);
    EXPECT_EQ(NakamaClientHelper::GetStartupConnectionMode(), Mode::Login);
}

TEST_F(NakamaClientHelperTest, AnUnreachableNetworkIsNoErrorForThePublisher) {
    Sdk::QuillKitNative::Install();
    // The logger's level is Warning so that the second message gets past the level check and
    // reaches the text filter.
    QuillKitNakamaLogger logger(Loomwork::Loggers::LogLevel::Warning);
    logger.Log(Loomwork::Loggers::LogLevel::Error, "connect: Network is unreachable");
    logger.Log(Loomwork::Loggers::LogLevel::Warning, "connect: Network is unreachable");
    logger.Log(Loomwork::Loggers::LogLevel::Error, "Auth token invalid");
    const auto events = QuillKitInternal::Testing::TrackedEvents("nakama_service");
    // Three messages go in and two come out: the unreachable network is dropped as an Error but
    // kept as a Warning, so the Warning is the first event and the token error the second.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].extra1, "Warning");
    EXPECT_EQ(events[1].extra2, "Auth token invalid");
}

}  // namespace
}  // namespace Game
