/*
 * Drives AddressableUtils against the content system's test double, stepping frames by hand so
 * that each task advances only when a test says so. The fixture brings the system up first. The
 * tests then start a query, wait or download, step frames and check both the task's outcome and
 * what became of the handle. The closing checks that LiveOperationCount is 0 turn a handle that
 * was never released into a failure, on the error and cancellation paths as well.
 */
#include "content/service/addressable_utils.h"

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/internet_reachability.h"

namespace Loomwork::Addressable {
namespace {

using Content::Addressables;
using Content::AddressablesTesting;
using Content::AsyncOperationStatus;
using Testing::RecordingProgress;
using Writes = std::vector<std::string>;

class AddressableUtilsTest : public ::testing::Test, protected Testing::ContentTest {
protected:
    // Every test needs the catalogue loaded, and the start-up completes only on a frame, hence the
    // step before any test body runs.
    AddressableUtilsTest() {
        auto init = Addressables::InitializeAsync(true);
        StepFrame();
    }
};

TEST_F(AddressableUtilsTest, SizeQueriesCheckTheirKeysAndPassTheSystemsErrorsOn) {
    EXPECT_EQ(AddressableUtils::GetDownloadSize(std::string("Level2")), 3500);
    EXPECT_FALSE(AddressableUtils::IsDownloaded(Content::Key(std::string("islands"))));
    // An empty list is a valid argument: its size is 0, which is below 1, so it counts as
    // downloaded. A default-constructed KeySequence, used further down, is no list at all and is
    // refused.
    EXPECT_TRUE(
        AddressableUtils::IsDownloaded(Content::MakeKeySequence(std::vector<Content::Key>{})));
    EXPECT_THROW(AddressableUtils::GetDownloadSize(std::string("Nope")),
                 Content::InvalidKeyException);
    EXPECT_THROW(AddressableUtils::GetDownloadSize(std::string()), Runtime::ArgumentNullException);
    // Although this is the asynchronous form, the key check throws from the call itself, before
    // there is a task to hold the error.
    EXPECT_THROW((void)AddressableUtils::GetDownloadSizeAsync(Content::KeySequence(), {}),
                 Runtime::ArgumentNullException);

    Runtime::Task<bool> missing = AddressableUtils::IsDownloadedAsync(std::string(), {});
    EXPECT_TRUE(missing.IsFaulted());  // in the task
    (void)missing.Exception();

    Runtime::Task<std::int64_t> size =
        AddressableUtils::GetDownloadSizeAsync(std::string("Level3"), {});
    // Even a size query needs one turn of the main thread before its result can be read.
    EXPECT_FALSE(size.IsCompleted());
    StepFrame();
    EXPECT_EQ(size.Result(), 2500);

    // A reference whose asset is loaded counts as downloaded without a query; the blocking
    // form asks all the same.
    auto reference = std::make_shared<Content::AssetReference>("guid-level2");
    reference->SetAsset(Engine::Ref<Engine::Object>(Engine::AudioClip::Create("Level", 1)));
    Runtime::Task<std::int64_t> loaded = AddressableUtils::GetDownloadSizeAsync(reference, {});
    EXPECT_EQ(loaded.Result(), 0);
    EXPECT_EQ(AddressableUtils::GetDownloadSize(reference), 3500);

    // Level2 still has 3500 bytes to fetch, so the answer here depends on the network alone; a
    // carrier connection is enough.
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(AddressableUtils::IsReachable(std::string("Level2")));
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(AddressableUtils::IsReachable(std::string("Level2")));
    // Covers the failed query for "Nope" too: its handle must be released before the error is
    // thrown.
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableUtilsTest, WaitsReportAtMostEveryFifthOfASecondAndCarryTheExcess) {
    auto progress = std::make_shared<RecordingProgress>();
    // With 100 of 1000 bytes fetched, the report below must show 10%.
    auto handle = AddressablesTesting::Pending(0, {1000, 100, false});
    Runtime::Task<> wait =
        AddressableUtils::WaitForDownloadCompleteAsync(handle, progress, true, {});
    EXPECT_EQ(progress->Take(), Writes{});  // nothing before the first yield
    StepFrame(0.1f);
    EXPECT_EQ(progress->Take(), Writes{});
    StepFrame(0.4f);  // 0.5 s gathered: one report, and 0.1 s carried over
    EXPECT_EQ(progress->Take(), (Writes{"TotalSize=1000", "DownloadedSize=100", "Progress=10%"}));
    // The carried 0.1 s plus 0.09 s makes 0.19 s, just short of the 0.2 s interval. Had only one
    // interval been taken off the 0.5 s, 0.3 s would remain and this frame would report.
    StepFrame(0.09f);
    EXPECT_EQ(progress->Take(), Writes{});
    AddressablesTesting::Complete(handle, AsyncOperationStatus::Succeeded);
    StepFrame(0.01f);
    StepFrame(0.01f);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The final report: the last total read as downloaded, then 1.
    EXPECT_EQ(progress->Take(), (Writes{"DownloadedSize=1000", "Progress=100%"}));
    EXPECT_FALSE(handle.IsValid());  // auto-released
}

TEST_F(AddressableUtilsTest, ADoneOperationEndsTheWaitAtOnceWhateverTheToken) {
    Runtime::CancellationTokenSource source;
    // Cancelled before the wait starts, so the test shows that completion is looked at before the
    // token.
    source.Cancel();
    auto progress = std::make_shared<RecordingProgress>();
    auto done = AddressablesTesting::Completed(AsyncOperationStatus::Succeeded);
    Runtime::Task<> wait =
        AddressableUtils::WaitForOperationCompleteAsync(done, progress, true, source.Token());
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(progress->Take(), Writes{"Progress=100%"});

    auto failed = AddressablesTesting::Completed(AsyncOperationStatus::Failed, Testing::Error("x"));
    Runtime::Task<> failing = AddressableUtils::WaitForOperationCompleteAsync(failed, true, {});
    EXPECT_EQ(Testing::Message(failing.Exception()), "x");  // after the release
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableUtilsTest, CancellationEndsTheWaitAndReleasesTheHandleOnceTheOperationEnds) {
    Runtime::CancellationTokenSource source;
    source.Cancel();
    auto handle = AddressablesTesting::Pending();
    // Auto-release is off, yet cancellation still hands the handle over for release, because the
    // caller gets no further chance to wait for it.
    Runtime::Task<> wait =
        AddressableUtils::WaitForOperationCompleteAsync(handle, nullptr, false, source.Token());
    EXPECT_FALSE(wait.IsCompleted());  // one pass first
    StepFrame();
    EXPECT_TRUE(wait.IsCanceled());
    // The operation is still running, so the handle has to stay valid until it ends.
    EXPECT_TRUE(handle.IsValid());
    AddressablesTesting::Complete(handle, AsyncOperationStatus::Failed, Testing::Error("late"));
    // The release runs in its own task that polls per frame, so it needs turns after the
    // completion to notice it.
    StepFrame();
    StepFrame();
    EXPECT_FALSE(handle.IsValid());  // released, its error reaching nobody
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableUtilsTest, ReleasingThrowsAFailedOperationsErrorOnlyWhenAsked) {
    auto quiet = AddressablesTesting::Completed(AsyncOperationStatus::Failed, Testing::Error("q"));
    AddressableUtils::ReleaseOperationHandle(quiet, false);
    EXPECT_FALSE(quiet.IsValid());
    auto loud = AddressablesTesting::Completed(AsyncOperationStatus::Failed, Testing::Error("l"));
    EXPECT_THROW(AddressableUtils::ReleaseOperationHandle(loud), Runtime::Exception);
    // Shows the order inside the call: the handle is released first and the error thrown
    // afterwards, so a throw leaks nothing.
    EXPECT_FALSE(loud.IsValid());
    AddressableUtils::ReleaseOperationHandle(loud);  // no longer valid: nothing
    AddressableUtils::ReleaseOperationHandleAfterComplete(loud);
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableUtilsTest, DownloadsRunToTheEndAndTheKeyListIsPrinted) {
    auto progress = std::make_shared<RecordingProgress>();
    Runtime::Task<> download = AddressableUtils::DownloadAsync(std::string("Level3"), progress, {});
    StepFrames(3);
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    // The same key had 2500 bytes to fetch before a download, so 0 shows that the content arrived.
    EXPECT_EQ(AddressableUtils::GetDownloadSize(std::string("Level3")), 0);
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);

    const std::string keys = AddressableUtils::Dev_GetAllAssetKeys();
    // Compares from the rule of equals signs onward, which leaves the catalogue's header text out
    // of the test. If the rule were absent, find would give npos and substr would throw.
    EXPECT_EQ(keys.substr(keys.find("=====")),
              "=====================\nLevel2\nguid-level2\nislands\nLevel3\n");
}

}  // namespace
}  // namespace Loomwork::Addressable
