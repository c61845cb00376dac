/*
 * Checks download operations against the content system's test hooks, and repeat policies against
 * scripted operations. Time moves only when a test steps frames, so each test starts a run, steps
 * to a chosen moment and compares the status, the number of runs or the log of writes. The two
 * differ on cancellation: a cancelled download completes its task with status Failed, while a
 * cancelled policy run ends as a cancelled task.
 */
#include "content/service/download_operation.h"

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "content/service/repeat_policy.h"
#include "platform/content/addressables.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/internet_reachability.h"

namespace Loomwork::Addressable {
namespace {

using Content::Addressables;
using Content::AddressablesTesting;
using Operations::DownloadOperation;
using Policies::RepeatPolicy;
using Testing::RecordingProgress;
using Testing::ScriptedOperation;
using Writes = std::vector<std::string>;

class DownloadOperationTest : public ::testing::Test, protected Testing::ContentTest {
protected:
    // The ContentTest base is constructed first, so the catalog is already written when
    // initialization starts.
    DownloadOperationTest() {
        auto init = Addressables::InitializeAsync(true);
        StepFrame();
    }
};

TEST_F(DownloadOperationTest, ASuccessfulRunReportsItsCourseToTheSink) {
    // The item is 2500 bytes, so steps of 1000 give 1000, 2000 and 2500 bytes, or 40%, 80% and
    // 100%.
    AddressablesTesting::SetDownloadBytesPerStep(1000);
    auto progress = std::make_shared<RecordingProgress>();
    DownloadOperation operation(std::string("Level3"), "tag", progress);
    Runtime::Task<> run = operation.RunAsync({});
    // The run goes up to its first real wait inside the call, so Running shows before any frame is
    // stepped.
    EXPECT_EQ(operation.Status(), OperationStatus::Running);
    StepFrames(4);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(operation.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(
        progress->Take(),
        (Writes{"Stage=Downloading", "Status=Running",  // the start (zeros unchanged)
                "TotalSize=2500", "DownloadedSize=1000", "Progress=40%", "DownloadedSize=2000",
                "Progress=80%", "DownloadedSize=2500", "Progress=100%",  // the final report
                "Status=Succeeded"}));
    // The content system counts its live operations; zero shows that the run released its handle.
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
    EXPECT_EQ(operation.GetDownloadSizeAsync({}).IsCompleted(), false);
    StepFrame();
    EXPECT_EQ(operation.Status(), OperationStatus::Succeeded);  // a size query leaves it
}

TEST_F(DownloadOperationTest, FailuresAndCancellationEndTheRunAsFailedWithoutAnError) {
    auto progress = std::make_shared<RecordingProgress>();
    DownloadOperation operation(std::string("Level2"), "", progress);

    // One failure without an exception: the run has to report Failed although there is no error to
    // show.
    AddressablesTesting::FailDownloads(1, nullptr);
    Runtime::Task<> silent = operation.RunAsync({});
    StepFrames(2);
    EXPECT_TRUE(silent.IsCompletedSuccessfully());
    EXPECT_EQ(operation.Status(), OperationStatus::Failed);
    EXPECT_EQ(operation.Exception(), nullptr);

    Runtime::CancellationTokenSource source;
    // Small steps keep the copy going, so the cancel arrives in the middle of the download.
    AddressablesTesting::SetDownloadBytesPerStep(100);
    Runtime::Task<> cancelled = operation.RunAsync(source.Token());
    EXPECT_EQ(operation.Status(), OperationStatus::Running);  // a new run starts afresh
    StepFrame();
    source.Cancel();
    StepFrame();
    // The cancel becomes a status and a stored exception; the task itself still completes
    // normally.
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
    EXPECT_EQ(operation.Status(), OperationStatus::Failed);
    EXPECT_EQ(Testing::Message(operation.Exception()), "A task was canceled.");
    EXPECT_EQ(progress->Status(), OperationStatus::Failed);
    StepFrames(40);  // the deferred release, once the copy ends
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST(RepeatPolicyTest, StandardPolicies) {
    auto standard = RepeatPolicy::CreateDefaultPolicy();
    EXPECT_EQ(standard->Attempts(), 3);
    EXPECT_FLOAT_EQ(standard->Timeout(), 5.0f);
    EXPECT_TRUE(standard->WaitForInternetReachable());
    // An attempt count of -1 stands for no limit.
    EXPECT_EQ(RepeatPolicy::CreateDefaultInfinityPolicy()->Attempts(), -1);
}

class RepeatPolicyRunTest : public ::testing::Test, protected Testing::ContentTest {
protected:
    static void Advance(int milliseconds) {
        // Steps of 0.1 s, finer than the default 0.25 s, let a test stop just before a pause ends.
        // Integer division drops a remainder: 250 gives two steps.
        for (int step = 0; step < milliseconds / 100; ++step) {
            StepFrame(0.1f);
        }
    }

    const ScriptedOperation::Outcome kFailed{OperationStatus::Failed, Testing::Error("lost")};
    const ScriptedOperation::Outcome kSucceeded{OperationStatus::Succeeded, nullptr};
};

TEST_F(RepeatPolicyRunTest, FailedRunsArePausedAndRepeatedUntilTheAttemptsAreUsedUp) {
    auto operation = std::make_shared<ScriptedOperation>(std::vector{kFailed});
    // Three attempts with pauses of 5 s: the first run starts at once, the second falls between
    // 4.9 s and 5.1 s, and the third has happened by 10.1 s.
    RepeatPolicy policy(3, 5.0f, true);
    Runtime::Task<> run = policy.RunOperationAsync(operation, {});
    EXPECT_EQ(operation->runs, 1u);
    Advance(4900);
    EXPECT_EQ(operation->runs, 1u);
    Advance(200);
    EXPECT_EQ(operation->runs, 2u);
    Advance(5000);
    EXPECT_EQ(operation->runs, 3u);
    EXPECT_TRUE(run.IsCompletedSuccessfully());  // no pause after the last run
    EXPECT_EQ(operation->Status(), OperationStatus::Failed);

    auto once = std::make_shared<ScriptedOperation>(std::vector{kFailed});
    // A temporary policy is enough here, because a single attempt finishes within this expression.
    EXPECT_TRUE(RepeatPolicy(1, 5.0f, true).RunOperationAsync(once, {}).IsCompletedSuccessfully());
    auto quick = std::make_shared<ScriptedOperation>(std::vector{kFailed, kFailed, kSucceeded});
    // Zero attempts also means no limit: the run goes on past two failures to the success. The
    // policy is a named variable because the run spans several frames and the policy has to
    // outlive it.
    RepeatPolicy endlessPolicy(0, 0.0f, false);
    Runtime::Task<> endless = endlessPolicy.RunOperationAsync(quick, {});
    StepFrames(3);
    EXPECT_TRUE(endless.IsCompletedSuccessfully());
    EXPECT_EQ(quick->runs, 3u);
}

TEST_F(RepeatPolicyRunTest, AnOfflineDeviceIsWaitedForInsteadOfPausing) {
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    auto operation = std::make_shared<ScriptedOperation>(std::vector{kFailed, kSucceeded});
    RepeatPolicy policy(-1, 5.0f, true);
    Runtime::Task<> run = policy.RunOperationAsync(operation, {});
    // Twice the 5 s pause passes without a second run, so it is the missing connection that holds
    // the policy back.
    Advance(10000);
    EXPECT_EQ(operation->runs, 1u);
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Far less than the 5 s pause, so the return of the connection alone starts the next run.
    Advance(300);
    EXPECT_EQ(operation->runs, 2u);
    EXPECT_TRUE(run.IsCompletedSuccessfully());

    // Told not to wait: the pause, offline or not.
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    auto pausing = std::make_shared<ScriptedOperation>(std::vector{kFailed, kSucceeded});
    RepeatPolicy pausingPolicy(-1, 1.0f, false);
    Runtime::Task<> paused = pausingPolicy.RunOperationAsync(pausing, {});
    // Just over the 1 s pause; the device is still offline, and the second run succeeds all the
    // same.
    Advance(1100);
    EXPECT_TRUE(paused.IsCompletedSuccessfully());
}

TEST_F(RepeatPolicyRunTest, CancellationAndUnknownKeysStopThePolicy) {
    Runtime::CancellationTokenSource source;
    auto operation = std::make_shared<ScriptedOperation>(std::vector{kFailed});
    RepeatPolicy policy(-1, 5.0f, true);
    Runtime::Task<> run = policy.RunOperationAsync(operation, source.Token());
    // One second into the 5 s pause, so the cancel has to break off a wait and not a run.
    Advance(1000);
    source.Cancel();
    StepFrame();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(operation->runs, 1u);

    // A wait that ends at once (the device is online) still meets the cancelled token.
    auto spinning = std::make_shared<ScriptedOperation>(std::vector{kFailed});
    Runtime::Task<> spin = policy.RunOperationAsync(spinning, source.Token());
    EXPECT_TRUE(spin.IsCanceled());
    // Zero runs: an already cancelled token is noticed before the first attempt.
    EXPECT_EQ(spinning->runs, 0u);

    auto unknown = std::make_shared<ScriptedOperation>(std::vector<ScriptedOperation::Outcome>{
        {OperationStatus::Failed,
         std::make_exception_ptr(Content::InvalidKeyException("No content found for key 'x'."))}});
    // An unknown key cannot be cured by trying again, so even an unlimited policy stops after one
    // run. Finishing within the call also shows that no pause was begun.
    EXPECT_TRUE(
        RepeatPolicy(-1, 5.0f, true).RunOperationAsync(unknown, {}).IsCompletedSuccessfully());
    EXPECT_EQ(unknown->runs, 1u);
}

}  // namespace
}  // namespace Loomwork::Addressable
