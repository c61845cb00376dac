/*
 * Runs the static functions of CloudSavesHelper against a recording screen and an in-memory
 * client. The fixture registers the screens, then starts a fresh run with given settings and a new
 * save; a test sets the save's cloud time and the cloud header, calls the helper and compares both
 * the answer and what the screens recorded. The client's tasks are completed when they are
 * returned and the screen answers within its own call, so a sync finishes without an event loop.
 */
#include "game/liveops/cloud_saves_helper.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/liveops/cloud_save_screens.h"
#include "host/framework/build_info.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/game_save_metadata.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// Stands in for the player: the two flags decide whether a choice can be shown and which save is
// picked, and the lists keep what was shown, in order.
class RecordingScreens final : public CloudSaveScreens {
public:
    bool ShowSaveSelectionScreen(const SavePreviewData& local, const SavePreviewData& cloud,
                                 std::function<void(bool)> chosen) override {
        // Returning false without calling the callback means that no choice was shown; the sync
        // must then settle on a result by itself.
        if (!offersChoice) {
            return false;
        }
        // The local level comes first, so a local level of 1 against a cloud level of 4 is kept as
        // "1 or 4".
        choices.push_back(std::to_string(local.IslandLevel) + " or "
                          + std::to_string(cloud.IslandLevel));
        // The callback runs before this method returns. The sync test needs that, because it reads
        // the task's result at once.
        chosen(pickCloud);
        return true;
    }

    void ShowCloudSaveAlertScreen(const std::string& remoteGameVersion) override {
        alerts.push_back(remoteGameVersion);
    }

    std::vector<std::string> alerts;
    std::vector<std::string> choices;
    bool offersChoice = false;
    bool pickCloud = false;
};

// Slot 1's header as the test sets it; the other operations are not used by the sync.
class HeaderOnlyClient final : public Loomwork::Nakama::CloudSave::ICloudSaveClient {
public:
    Runtime::Task<std::vector<::Nakama::ApiStorageObject>>
    ListCloudSaveHeaderObjectsAsync(Token) override {
        return Runtime::Task<std::vector<::Nakama::ApiStorageObject>>::FromResult({});
    }

    Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    GetCloudSaveHeaderObjectAsync(int slot, Token) override {
        // Checked here because the fake returns the same header for whatever slot is asked, so a
        // wrong slot would otherwise go unnoticed.
        EXPECT_EQ(slot, CloudSavesHelper::UserSaveSlot);
        return Runtime::Task<std::optional<::Nakama::ApiStorageObject>>::FromResult(header);
    }

    Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    GetLastCloudSaveHeaderObjectAsync(Token) override {
        return Runtime::Task<std::optional<::Nakama::ApiStorageObject>>::FromResult(header);
    }

    Runtime::Task<> UploadCloudSaveAsync(int, std::optional<std::string>,
                                         std::optional<std::string>, Token) override {
        return Runtime::Task<>::CompletedTask();
    }

    Runtime::Task<std::string> DownloadCloudSaveAsync(int, Token) override {
        return Runtime::Task<std::string>::FromResult("");
    }

    Runtime::Task<bool> DeleteCloudSaveAsync(int, Token) override {
        return Runtime::Task<bool>::FromResult(false);
    }

    Runtime::Task<> DeleteAllCloudSavesAsync(Token) override {
        return Runtime::Task<>::CompletedTask();
    }

    // No value stands for a cloud without a save, which the sync reports as NoData.
    std::optional<::Nakama::ApiStorageObject> header;
};

class CloudSavesHelperTest : public ::testing::Test {
protected:
    CloudSavesHelperTest() {
        // Registered before UseSettings resets the process state; the tests that read the alerts
        // and choices rely on this registration outliving that reset.
        CloudSaveScreens::SetCurrent(screens);
        UseSettings("{}");
    }

    // A new run with these settings and a new save.
    static void UseSettings(const char* json) {
        // The reset comes before the installs, so that the settings and the provider below belong
        // to the new run. A save pointer taken before this call belongs to the previous run.
        Runtime::ResetProcessState();
        Testing::InstallSettings(json);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
    }

    // Takes this test's screens out of the shared registration, so a later test does not record
    // into them.
    ~CloudSavesHelperTest() override { CloudSaveScreens::SetCurrent(nullptr); }

    static Runtime::DateTime At(int hour, int minute, int second) {
        return Runtime::DateTime(2026, 3, 1, hour, minute, second, Runtime::DateTimeKind::Utc);
    }

    // Declared first, so the folders are in place before the constructor body creates a save, and
    // they are released after the screens.
    Engine::ScopedTestFolders folders;
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
};

// Every step-th level uploads; a step of 0 only level 0; hostile values answer without a fault.
TEST(CloudSavesUploadStepTest, EveryStepthLevelUploads) {
    // Zero and negative steps are included because a bare remainder would divide by zero for 3
    // over 0 and overflow for the lowest int over -1. The sign does not matter otherwise: -6 over
    // 3 leaves 0 and uploads, 7 over 3 leaves 1 and does not.
    const struct {
        int level;
        int step;
        bool uploads;
    } cases[] = {{0, 0, true},
                 {3, 0, false},
                 {6, 3, true},
                 {7, 3, false},
                 {-6, 3, true},
                 {5, -1, true},
                 {std::numeric_limits<int>::min(), -1, true},
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), false}};

    for (const auto& each : cases) {
        EXPECT_EQ(CloudSavesHelper::IsOnUploadStep(each.level, each.step), each.uploads)
            << each.level << " over " << each.step;
    }
}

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
    // Without a delta, 10:00:10 and 10:00:40 share a minute and do not ask, while 10:00:50 and
    // 10:01:05 ask though only 15 seconds apart. Another save line asks even when the cloud save
    // is older. With a delta of 120 seconds, 10:02:30 against 10:00:50 is still within it, and
    // 10:03:00 is beyond it.
    const Case cases[] = {
        {none, At(10, 0, 10), At(10, 0, 40), false, false},
        {none, At(10, 0, 50), At(10, 1, 5), false, true},
        {none, At(10, 5, 0), At(10, 1, 0), true, true},
        {delta, At(10, 0, 50), At(10, 2, 30), false, false},
        {delta, At(10, 0, 50), At(10, 3, 0), false, true},
    };
    for (const Case& test : cases) {
        // Must come before CurrentSave, since it installs a new provider with a new save; the
        // settings of one row do not reach the next.
        UseSettings(test.settings);
        const auto save = CurrentSave();
        SaveArea<CoreSaveArea>(save)->SetCloudSaveTime(test.local);
        GameSaveMetadata remote;
        // Taking the id from the local save itself makes both saves one line, so that the times
        // alone decide.
        remote.SetCloudSaveInstanceId(
            test.otherLine ? "another-line" : SaveArea<CoreSaveArea>(save)->CloudSaveInstanceId());
        remote.SetCloudSaveTime(test.cloud);
        EXPECT_EQ(CloudSavesHelper::ShouldShowSaveSelectionScreen(*save, remote), test.asks)
            << test.local.ToString("o") << " " << test.cloud.ToString("o");
    }
}

TEST_F(CloudSavesHelperTest, ASaveOfANewerBuildIsRefusedWithTheNotice) {
    // Falls back to a default version when the build carries none, so the comparisons below stay
    // relative to whatever is running.
    const Loomwork::Version running = Loomwork::BuildInfo::Version().value_or(Loomwork::Version{});
    const auto text = [](int major, int minor, int build) {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
    };
    // A header without a version text passes.
    EXPECT_TRUE(CloudSavesHelper::CheckGameVersion(""));
    EXPECT_TRUE(CloudSavesHelper::CheckGameVersion(
        "v" + text(running.major, running.minor, running.build)));
    EXPECT_TRUE(screens->alerts.empty());
    // One minor version up is newer whatever the running build number is, so the build part can be
    // 0.
    const std::string newer = text(running.major, running.minor + 1, 0);
    EXPECT_FALSE(CloudSavesHelper::CheckGameVersion("v" + newer));
    EXPECT_FALSE(CloudSavesHelper::CheckGameVersion(newer));
    // Both spellings, with and without the leading "v", reach the alert without it, one alert for
    // each refusal.
    EXPECT_EQ(screens->alerts, (std::vector<std::string>{newer, newer}));
    // A text that is no version throws instead of passing or being refused as newer, so a caller
    // must expect the exception.
    EXPECT_THROW(CloudSavesHelper::CheckGameVersion("vnext"), Runtime::FormatException);
}

// The steps share one save, client and set of screens and run in order: a header stays until the
// next one replaces it, and the alerts and choices add up.
TEST_F(CloudSavesHelperTest, TheSyncJudgesTheCloudHeader) {
    using Result = CloudSavesHelper::SyncGameSaveResult;
    const auto save = CurrentSave();
    SaveArea<CoreSaveArea>(save)->SetCloudSaveTime(At(10, 0, 0));
    auto client = std::make_shared<HeaderOnlyClient>();
    const auto sync = [&] {
        const Runtime::Task<Result> task = CloudSavesHelper::SyncGameSaveFunc(client, {});
        // Checked before Result is read, since the test has nothing that would drive a pending
        // task to its end.
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    };
    // Wraps the given JSON text as the Metadata member, so the argument "null" makes a header that
    // exists but has no metadata. That is InvalidData, not the NoData of a missing header.
    const auto header = [&](const std::string& metadata) {
        ::Nakama::ApiStorageObject object;
        object.value = R"({"BlocksCount":1,"Encoder":"gz.base64","Metadata":)" + metadata + "}";
        client->header = object;
    };
    EXPECT_EQ(sync(), Result::NoData);
    header("null");
    EXPECT_EQ(sync(), Result::InvalidData);
    const std::string line = SaveArea<CoreSaveArea>(save)->CloudSaveInstanceId();
    // The line and time would be acceptable; the version 999.0.0 alone makes this InvalidData, and
    // it also raises the notice.
    header(R"({"CloudSaveInstanceId":")" + line
           + R"(","CloudSaveTime":"2026-03-01T10:00:40Z","GameVersion":"v999.0.0"})");
    EXPECT_EQ(sync(), Result::InvalidData);
    EXPECT_EQ(screens->alerts, std::vector<std::string>{"999.0.0"});
    // Same line, 40 seconds later but within the same minute as the local 10:00:00, so no question
    // arises and the local save is kept.
    header(R"({"CloudSaveInstanceId":")" + line
           + R"(","CloudSaveTime":"2026-03-01T10:00:40Z","GameVersion":"","IslandLevel":4})");
    EXPECT_EQ(sync(), Result::KeepLocalSave);
    header(R"({"CloudSaveInstanceId":"another-line","GameVersion":"","IslandLevel":4})");
    EXPECT_EQ(sync(), Result::KeepLocalSave) << "no choice screen: the local save stays";
    screens->offersChoice = true;
    // With pickCloud still false the player picks the local save. That is ApplyLocalSave, a
    // different result from KeepLocalSave, where nobody chose.
    EXPECT_EQ(sync(), Result::ApplyLocalSave);
    EXPECT_EQ(screens->choices, std::vector<std::string>{"1 or 4"});
}

}  // namespace
}  // namespace Game
