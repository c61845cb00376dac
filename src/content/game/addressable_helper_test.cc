#include "content/game/addressable_helper.h"

#include <gtest/gtest.h>

#include "content/game/transition_splash.h"
#include "content/service/addressable_service.h"
#include "content/service/content_service_test_support.h"
#include "host/framework/engine_console_logger.h"
#include "platform/engine/internet_reachability.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_logger.h"

namespace {

// The value of a task that is complete at once.
template <class T>
T Now(Runtime::Task<T> task) {
    return task.Result();
}

using Loomwork::Addressable::AddressableService;
using Loomwork::Addressable::AddressableServiceConfig;
using Strings = std::vector<std::string>;

class RecordingSplash final : public ITransitionSplash {
public:
    bool TransitionSplashVisible() const override { return visible; }

    Runtime::Task<> ShowTransitionSplashAsync(TransitionSplashStyle,
                                              Runtime::CancellationToken) override {
        visible = true;
        calls.push_back("show");
        return Runtime::Task<>::CompletedTask();
    }

    Runtime::Task<> HideTransitionSplashAsync(Runtime::CancellationToken) override {
        visible = false;
        calls.push_back("hide");
        return Runtime::Task<>::CompletedTask();
    }

    bool visible = false;
    Strings calls;
};

class AddressableHelperTest : public ::testing::Test,
                              protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    AddressableHelperTest() { ITransitionSplash::SetCurrent(_splash); }

    template <class T>
    static T Finish(Runtime::Task<T>& task) {
        StepFrames(12);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    std::shared_ptr<RecordingSplash> _splash = std::make_shared<RecordingSplash>();
};

TEST_F(AddressableHelperTest, BuiltInScreensCountAsDownloadedWithoutAService) {
    WriteBuiltInScenes(R"(["DownloadingScreen"])");
    EXPECT_TRUE(AddressableHelper::IsDownloaded("DownloadingScreen"));
    EXPECT_TRUE(AddressableHelper::IsReachable("DownloadingScreen"));
    EXPECT_TRUE(Now(AddressableHelper::IsDownloadedAsync("DownloadingScreen")));
    EXPECT_THROW(AddressableHelper::IsDownloaded("Level2"), Runtime::InvalidOperationException);
}

TEST_F(AddressableHelperTest, TheSplashCoversOnlyADownloadThisCallStarted) {
    StartHost();
    Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync("Level2", "", true);
    EXPECT_TRUE(Finish(download));
    EXPECT_EQ(_splash->calls, (Strings{"show", "hide"}));

    _splash->calls.clear();
    Runtime::Task<bool> again = AddressableHelper::TryDownloadAsync("Level2", "", true);
    EXPECT_TRUE(Finish(again));  // already there

    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    Runtime::Task<bool> offline = AddressableHelper::TryDownloadAsync("Chest", "", true);
    EXPECT_FALSE(Finish(offline));
    EXPECT_EQ(AddressableHelper::GetLocalizedExceptionMessage(nullptr),
              (AddressableHelper::LocalizedMessage{"Internet connection required.",
                                                   "no_internet_connection_key"}));
    EXPECT_TRUE(_splash->calls.empty());

    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    _splash->visible = true;
    Runtime::Task<bool> covered = AddressableHelper::TryDownloadAsync("Chest", "", true);
    EXPECT_TRUE(Finish(covered));
    EXPECT_TRUE(_splash->visible);  // someone else's splash stays
    EXPECT_TRUE(_splash->calls.empty());
}

TEST_F(AddressableHelperTest, ADisabledServiceShowsNoSplashAndRefusesTheDownload) {
    StartHost({}, [](AddressableServiceConfig& config) { config.Enabled = false; });
    Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync("Level2", "", true);
    StepFrames(4);
    EXPECT_EQ(Loomwork::Addressable::Testing::Message(download.Exception()),
              "Service is not enabled.");
    EXPECT_TRUE(_splash->calls.empty());
    EXPECT_EQ(
        AddressableHelper::GetLocalizedExceptionMessage(download.Exception()),
        (AddressableHelper::LocalizedMessage{"Something went wrong.", "something_wrong_key"}));
    EXPECT_EQ(AddressableHelper::GetLocalizedExceptionMessage(nullptr),
              (AddressableHelper::LocalizedMessage{"Undefined error.", std::nullopt}));
}

TEST_F(AddressableHelperTest, BackgroundDownloadsSkipWhatIsThereAndReportFailures) {
    StartHost();
    Runtime::Task<> download = AddressableHelper::DownloadInBackgroundAsync(std::string("Level2"));
    StepFrames(12);
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_TRUE(AddressableHelper::IsDownloaded("Level2"));
    Runtime::Task<bool> unknown =
        AddressableHelper::TryDownloadInBackgroundAsync(std::string("Nothing"));
    StepFrames(4);
    EXPECT_TRUE(unknown.IsFaulted());  // the availability query's error passes through
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableHelperTest, EachDownloadRunIsReportedToAnalytics) {
    StartHost({}, &AddressableHelper::Configure);
    Runtime::Task<> download = AddressableHelper::DownloadInBackgroundAsync(std::string("Level2"));
    StepFrames(12);
    ASSERT_TRUE(download.IsCompletedSuccessfully());
    Strings events;
    for (const auto& event : QuillKitInternal::QuillKit::TrackedEvents()) {
        if (event.name.starts_with("download_assets")) {
            events.push_back(event.name + " "
                             + event.extra.substr(0, event.extra.find(",\"time\"")));
        }
    }
    EXPECT_EQ(events, (Strings{R"(download_assets_started {"tag":"Level2","size":400})",
                               R"(download_assets_completed {"tag":"Level2","size":400)"}));
}

TEST_F(AddressableHelperTest, ConfigureSetsTheGamesValuesAndTheRemoteEndpoint) {
    AddressableHelper::SetEndpoint("https://build.example");
    AddressableServiceConfig config;
    config.Enabled = false;
    config.Loggers().push_back(nullptr);
    AddressableHelper::Configure(config);
    EXPECT_TRUE(config.Enabled);
    EXPECT_TRUE(config.PerformCatalogUpdates);
    EXPECT_EQ(config.DefaultPolicy, AddressableHelper::DefaultPolicy());
    ASSERT_EQ(config.Loggers().size(), 3U);
    EXPECT_NE(
        std::dynamic_pointer_cast<Loomwork::Loggers::EngineConsoleLogger>(config.Loggers()[1]),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QuillKitInternal::QuillKitLogger>(config.Loggers()[2]),
              nullptr);
    EXPECT_EQ(AddressableHelper::Endpoint(), "https://build.example");  // no remote value

    QuillKitInternal::QuillKitGameConfig remote;
    remote.CdnEndpoint = "https://cdn.example";
    QuillKitInternal::QuillKit::SetGameConfig(remote);
    AddressableHelper::Configure(config);
    EXPECT_EQ(AddressableHelper::Endpoint(), "https://cdn.example");
}

}  // namespace
