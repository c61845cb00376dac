/*
 * Drives joined tasks frame by frame to show which outcomes pass through the join and that
 * cancelling the wait leaves the underlying task running.
 */
#include "host/framework/loomwork_task_extensions.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task_completion_source.h"

namespace Loomwork {
namespace {

class JoinTest : public Engine::Testing::SceneTest, public ::testing::Test {};

TEST_F(JoinTest, CancellationStopsTheWaitButNotTheTask) {
    Runtime::TaskCompletionSource<bool> work;
    Runtime::CancellationTokenSource cancel;
    // The source is a parameter, not a capture: captures would live in the temporary lambda, which
    // is gone once this statement ends.
    Runtime::Task<> task = [](Runtime::TaskCompletionSource<bool>& source) -> Runtime::Task<> {
        co_await source.Task();
    }(work);
    Runtime::Task<> joined = TaskExtensions::Join(task, cancel.Token());
    StepFrame();
    cancel.Cancel();
    // The waiting loop sees the cancelled token only when a frame resumes it.
    StepFrame();
    EXPECT_TRUE(joined.IsCanceled());
    EXPECT_FALSE(task.IsCompleted());
    work.SetResult(true);
    StepFrame();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(JoinTest, TheJoinedTaskEndsAsItsTaskEnded) {
    // Its token can be cancelled but never is, so Join takes the polling path. The tasks given are
    // already complete, so no frame step is needed.
    Runtime::CancellationTokenSource never;
    Runtime::Task<> done = Runtime::Task<>::CompletedTask();
    EXPECT_EQ(TaskExtensions::Join(done), done);  // nothing to join on

    Runtime::Task<> failed = TaskExtensions::Join(
        Runtime::Task<>::FromException(std::make_exception_ptr(std::runtime_error("broken"))),
        never.Token());
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), Runtime::AggregateException);

    Runtime::Task<> cancelled =
        TaskExtensions::Join(Runtime::Task<>::FromCanceled(), never.Token());
    EXPECT_TRUE(cancelled.IsCanceled());

    EXPECT_TRUE(TaskExtensions::Join(done, never.Token()).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Loomwork
