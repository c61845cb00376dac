/*
 * Drives QuillKitApp through a scripted native SDK and checks what reaches GameSettings, the
 * console and the reapplied event. Two tests deliver updates as remote config JSON through the
 * started SDK; the last calls the callback directly, with neither the SDK started nor settings
 * registered.
 */
#include "settings/quill_kit_app.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

class QuillKitAppTest : public ::testing::Test {
protected:
    // Kept apart from StartSdk so that a test can decide when, or whether, the settings become
    // loadable.
    void RegisterSettings() {
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [] { return std::make_shared<GameSettings>(); });
    }

    // The SDK started by the game, over its native stand-in.
    static void StartSdk() {
        Sdk::QuillKitNative::Install();
        Sdk::QuillKitNative::Scripted().remoteConfig = "{}";
        QuillKitApp::init("abcdefg");
        QuillKitInternal::Testing::Pump(10);
        // A failed ASSERT leaves only this helper; the calling test would still run on.
        ASSERT_TRUE(QuillKitInternal::QuillKit::isInitialized());
    }

    Engine::ScopedTestFolders _folders;
};

TEST_F(QuillKitAppTest, EachUpdateAppliesTheCurrentConfigurationAgain) {
    RegisterSettings();
    StartSdk();
    int reapplied = 0;
    QuillKitApp::RemoteConfigReapplied().Add([&reapplied] { ++reapplied; });
    // Capturing begins after the start, so the exact list compared below holds only lines logged
    // from here on.
    Runtime::ConsoleCapture console;

    QuillKitApp::ApplyRemoteConfig();  // no update reported: nothing happens
    EXPECT_EQ(reapplied, 0);

    // The settings travel as JSON text inside a JSON string, hence the escaped quotes.
    QuillKitInternal::Testing::ReceiveRemoteConfig(
        R"({"game_settings": {"RemoteConfigJson": "{\"_startingMoney\": 300}"}})");
    EXPECT_EQ(GameSettings::Get().StartingMoney(), 300);
    EXPECT_FALSE(QuillKitApp::ApplyRemoteConfigRequired());

    // A second update must set the mark anew. Two raises and two log lines in total also show that
    // the unmarked call above did neither.
    QuillKitInternal::Testing::ReceiveRemoteConfig(
        R"({"game_settings": {"RemoteConfigJson": "{\"_startingMoney\": 400}"}})");
    EXPECT_EQ(GameSettings::Get().StartingMoney(), 400);
    EXPECT_EQ(reapplied, 2);
    EXPECT_EQ(console.Messages(), (std::vector<std::string>{"[DEBUG] Re-apply remote config...",
                                                            "[DEBUG] Re-apply remote config..."}));
}

TEST_F(QuillKitAppTest, InitStartsTheSdkWithTheGamesValuesAndItsUpdateCallback) {
    StartSdk();
    const QuillKitInternal::QuillKitConfig& config = QuillKitInternal::QuillKit::config();
    EXPECT_EQ(config.appKey, "abcdefg");
    EXPECT_EQ(config.canvasSortingOrder, 2000);
    const std::vector<std::string> methods = QuillKitInternal::Testing::NativeMethods();
    const auto callback = std::find(methods.begin(), methods.end(), "setCallback");
    // Fatal on purpose: the next line steps past this iterator, which is not allowed at the end.
    // That line then requires the callback to be registered immediately before the native start.
    ASSERT_NE(callback, methods.end());
    EXPECT_EQ(*std::next(callback), "initIfNeeded");
    const nlohmann::json payload = nlohmann::json::parse(
        std::find_if(Sdk::QuillKitNative::Calls().begin(), Sdk::QuillKitNative::Calls().end(),
                     [](const auto& call) { return call.method == "initIfNeeded"; })
            ->args.at(0));
    EXPECT_EQ(payload["appKey"], "abcdefg");
    EXPECT_EQ(payload["attributionConfigUpdate"], true);
    EXPECT_EQ(payload["disableAutoBanner"], true);
    EXPECT_EQ(payload["disableAutoBannerTimeouts"], true);

    // Registered only now, because starting the SDK needs no settings; the first update does.
    RegisterSettings();
    Runtime::ConsoleCapture console;
    QuillKitInternal::Testing::ReceiveRemoteConfig(
        R"({"game_settings": {"RemoteConfigJson": "{\"_startingMoney\": 700}"}})");
    EXPECT_EQ(GameSettings::Get().StartingMoney(), 700);
    EXPECT_EQ(console.Messages(), (std::vector<std::string>{"[DEBUG] Re-apply remote config..."}));
}

TEST_F(QuillKitAppTest, AnUpdateBeforeTheSettingsAreLoadedFails) {
    EXPECT_THROW(QuillKitApp::OnRemoteConfigUpdated(), Runtime::InvalidOperationException);
    // The mark is already cleared when loading the settings throws, so the failed update is not
    // left pending.
    EXPECT_FALSE(QuillKitApp::ApplyRemoteConfigRequired());
}

}  // namespace
}  // namespace Game
