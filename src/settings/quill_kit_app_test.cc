#include "settings/quill_kit_app.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

class QuillKitAppTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    void RegisterSettings() {
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [] { return std::make_shared<GameSettings>(); });
    }
};

TEST_F(QuillKitAppTest, EachUpdateAppliesTheCurrentConfigurationAgain) {
    RegisterSettings();
    int reapplied = 0;
    QuillKitApp::RemoteConfigReapplied().Add([&reapplied] { ++reapplied; });
    Runtime::ConsoleCapture console;

    QuillKitApp::ApplyRemoteConfig();  // no update reported: nothing happens
    EXPECT_EQ(reapplied, 0);

    QuillKitInternal::QuillKitGameConfig config;
    config.RemoteConfigJson = R"({"_startingMoney": 300})";
    QuillKitInternal::QuillKit::SetGameConfig(config);
    QuillKitApp::OnRemoteConfigUpdated();
    EXPECT_EQ(GameSettings::Get().StartingMoney(), 300);
    EXPECT_FALSE(QuillKitApp::ApplyRemoteConfigRequired());

    config.RemoteConfigJson = R"({"_startingMoney": 400})";
    QuillKitInternal::QuillKit::SetGameConfig(config);
    QuillKitApp::OnRemoteConfigUpdated();
    EXPECT_EQ(GameSettings::Get().StartingMoney(), 400);
    EXPECT_EQ(reapplied, 2);
    EXPECT_EQ(console.Messages(), (std::vector<std::string>{"[DEBUG] Re-apply remote config...",
                                                            "[DEBUG] Re-apply remote config..."}));
}

TEST_F(QuillKitAppTest, InitStartsTheSdkWithTheGamesValuesAndItsUpdateCallback) {
    QuillKitApp::init("abcdefg");
    const QuillKitInternal::QuillKitConfig* config = QuillKitInternal::QuillKit::InitConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->appKey, "abcdefg");
    EXPECT_TRUE(config->attributionConfigUpdate);
    EXPECT_TRUE(config->disableAutoBanner);
    EXPECT_TRUE(config->disableAutoBannerTimeouts);
    EXPECT_EQ(config->canvasSortingOrder, 2000);

    RegisterSettings();
    QuillKitInternal::QuillKitGameConfig remote;
    remote.RemoteConfigJson = R"({"_startingMoney": 700})";
    QuillKitInternal::QuillKit::SetGameConfig(remote);
    Runtime::ConsoleCapture console;
    config->remoteConfigUpdated();  // the SDK reports an update
    EXPECT_EQ(GameSettings::Get().StartingMoney(), 700);
}

TEST_F(QuillKitAppTest, AnUpdateBeforeTheSettingsAreLoadedFails) {
    EXPECT_THROW(QuillKitApp::OnRemoteConfigUpdated(), Runtime::InvalidOperationException);
    EXPECT_FALSE(QuillKitApp::ApplyRemoteConfigRequired());
}

}  // namespace
}  // namespace Game
