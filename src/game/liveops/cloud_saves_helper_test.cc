#include "game/liveops/cloud_saves_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/liveops/cloud_save_screens.h"
#include "host/framework/build_info.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/game_save_metadata.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class RecordingScreens final : public CloudSaveScreens {
public:
    void ShowCloudSaveAlertScreen(const std::string& remoteGameVersion) override {
        alerts.push_back(remoteGameVersion);
    }

    std::vector<std::string> alerts;
};

class CloudSavesHelperTest : public ::testing::Test {
protected:
    CloudSavesHelperTest() {
        CloudSaveScreens::SetCurrent(screens);
        UseSettings("{}");
    }

    // A new run with these settings and a new save.
    static void UseSettings(const char* json) {
        Runtime::ResetProcessState();
        Testing::InstallSettings(json);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    }

    ~CloudSavesHelperTest() override { CloudSaveScreens::SetCurrent(nullptr); }

    static Runtime::DateTime At(int hour, int minute, int second) {
        return Runtime::DateTime(2026, 3, 1, hour, minute, second, Runtime::DateTimeKind::Utc);
    }

    Engine::ScopedTestFolders folders;
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
};

TEST_F(CloudSavesHelperTest, AsksOnlyForAnotherSaveLineOrACloudSaveOfALaterMinute) {
    struct Case {
        const char* settings;
        Runtime::DateTime local;
        Runtime::DateTime cloud;
        bool otherLine;
        bool asks;
    };

    const char* none = "{}";
    const char* delta = R"({"_cloudSaveSettings": {"_syncDeltaSeconds": 120}})";
    const Case cases[] = {
        {none, At(10, 0, 10), At(10, 0, 40), false, false},
        {none, At(10, 0, 50), At(10, 1, 5), false, true},
        {none, At(10, 5, 0), At(10, 1, 0), true, true},
        {delta, At(10, 0, 50), At(10, 2, 30), false, false},
        {delta, At(10, 0, 50), At(10, 3, 0), false, true},
    };
    for (const Case& test : cases) {
        UseSettings(test.settings);
        const auto save = GameSaveData::Instance();
        save->SetCloudSaveTime(test.local);
        GameSaveMetadata remote;
        remote.SetCloudSaveInstanceId(test.otherLine ? "another-line"
                                                     : save->CloudSaveInstanceId());
        remote.SetCloudSaveTime(test.cloud);
        EXPECT_EQ(CloudSavesHelper::ShouldShowSaveSelectionScreen(*save, remote), test.asks)
            << test.local.ToString("o") << " " << test.cloud.ToString("o");
    }
}

TEST_F(CloudSavesHelperTest, ASaveOfANewerBuildIsRefusedWithTheNotice) {
    const Loomwork::Version running = Loomwork::BuildInfo::Version().value_or(Loomwork::Version{});
    const auto text = [](int major, int minor, int build) {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
    };
    EXPECT_TRUE(CloudSavesHelper::CheckGameVersion(""));
    EXPECT_TRUE(CloudSavesHelper::CheckGameVersion(
        "v" + text(running.major, running.minor, running.build)));
    EXPECT_TRUE(screens->alerts.empty());
    const std::string newer = text(running.major, running.minor + 1, 0);
    EXPECT_FALSE(CloudSavesHelper::CheckGameVersion("v" + newer));
    EXPECT_FALSE(CloudSavesHelper::CheckGameVersion(newer));
    EXPECT_EQ(screens->alerts, (std::vector<std::string>{newer, newer}));
    EXPECT_THROW(CloudSavesHelper::CheckGameVersion("vnext"), Runtime::FormatException);
}

}  // namespace
}  // namespace Game
