/*
 * Drives ExecuteSafe with finished, failed and hand-completed calls and checks the status, the
 * value and the number of handler calls. Time is manual: a test moves the clock and then runs the
 * pending main-thread work, so no test waits for real milliseconds. The last two tests exercise
 * the status type itself, its fixed samples and its choice of log.
 */
#include "backend/results/task_extensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/dev_only_debug.h"
#include "platform/gameserver/api_response_exception.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/task_completion_source.h"

namespace Sunmeadow::Nakama {
namespace {

class TaskExtensionsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Set before each test body, so a minimum wait can end only when the test advances the clock.
    TaskExtensionsTest() { Runtime::Clock::UseManualTime(); }

    // The clock takes a finer unit, a million to the millisecond, so 99 becomes 99,000,000. The
    // product is widened to 64 bits first, as 3000 ms would already overflow an int. Pumping
    // afterwards lets continuations that became due run before the test looks at the result.
    static void AdvanceAndPump(int milliseconds) {
        Runtime::Clock::Advance(std::int64_t{milliseconds} * 1'000'000);
        Runtime::MainThreadContext::RunPending();
    }

    // The lambda holds this, so it must not outlive the fixture; each status is copied, which lets
    // a test count and inspect the calls afterwards.
    TaskExtensions::ErrorHandler Recorder() {
        return [this](const NakamaOperationStatus& status) {
            handled.push_back(status);
        };
    }

    std::vector<NakamaOperationStatus> handled;
};

TEST_F(TaskExtensionsTest, SuccessKeepsTheValueAndCallsNoHandler) {
    // The call is already finished and has no minimum time, so the result is ready without
    // pumping.
    auto result =
        TaskExtensions::ExecuteSafe(Runtime::Task<int>::FromResult(7), Recorder(), 0, "GetCount");
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_TRUE(result.Result().IsSuccess());
    EXPECT_EQ(result.Result().Value(), 7);
    EXPECT_EQ(result.Result().Status().source, "GetCount");
    EXPECT_EQ(result.Result().Status().message, "");
    EXPECT_TRUE(handled.empty());
}

TEST_F(TaskExtensionsTest, FailureBecomesAStatusAndAnEmptyValue) {
    auto call = Runtime::Task<int>::FromException(
        std::make_exception_ptr(::Nakama::ApiResponseException(404, "gone")));
    auto result = TaskExtensions::ExecuteSafe(call, Recorder(), 0, "GetCount");
    // The outer task succeeds although the call failed, because the failure travels inside the
    // status.
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result().Status().code, NakamaResultCode::NotFound);
    // The empty value is T{}, which is 0 for an int; the failed call's own result is not read.
    EXPECT_EQ(result.Result().Value(), 0);
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].message, "gone");
    EXPECT_FALSE(result.Result().JustResult().IsSuccess());
}

TEST_F(TaskExtensionsTest, SuccessDuringACancelledMinimumWaitReadsAsAborted) {
    Runtime::CancellationTokenSource cancellation;
    // Completed by hand, so the test decides when the call succeeds relative to the wait.
    Runtime::TaskCompletionSource<> call;
    auto result =
        TaskExtensions::ExecuteSafe(call.Task(), Recorder(), 100, "Op", cancellation.Token());
    // Only 10 of the 100 milliseconds pass, so the delay is still running when the token is
    // cancelled.
    AdvanceAndPump(10);
    // The call succeeds first, which leaves the cancelled delay as the only failure of the pair
    // and gives 499.
    call.SetResult();
    cancellation.Cancel();
    Runtime::MainThreadContext::RunPending();
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result().Status().code, NakamaResultCode::ClientAbortedError);
    // The handler hears of the abort too, although the server call itself went through.
    EXPECT_EQ(handled.size(), 1u);
}

// The call has failed before ExecuteSafe starts, yet the result is still pending at 99 ms and
// arrives at 100, because the call and the delay are awaited together to their end.
TEST_F(TaskExtensionsTest, TheMinimumTimeHoldsAFastFailureBack) {
    auto call = Runtime::Task<>::FromException(
        std::make_exception_ptr(::Nakama::ApiResponseException(500, "down")));
    auto result = TaskExtensions::ExecuteSafe(call, Recorder(), 100, "Op");
    AdvanceAndPump(99);
    EXPECT_FALSE(result.IsCompleted());
    AdvanceAndPump(1);
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result().Status().code, NakamaResultCode::ServerError);
    EXPECT_EQ(handled.size(), 1u);
}

TEST_F(TaskExtensionsTest, WithoutAMinimumTheTokenIsNotUsed) {
    Runtime::CancellationTokenSource cancellation;
    // Cancelled before the call starts, so any use of the token would show up as a 499.
    cancellation.Cancel();
    auto result = TaskExtensions::ExecuteSafe(Runtime::Task<>::CompletedTask(), Recorder(), 0, "Op",
                                              cancellation.Token());
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_TRUE(result.Result().IsSuccess());
}

// Also runs with every optional argument left out, including the handler.
TEST_F(TaskExtensionsTest, AnEmptySourceNamesTheTaskType) {
    auto result = TaskExtensions::ExecuteSafe(Runtime::Task<>::CompletedTask());
    EXPECT_EQ(result.Result().Status().source, TaskExtensions::TaskTypeName);
}

TEST_F(TaskExtensionsTest, ANullCallFailsTheTaskWithoutAStatus) {
    auto result = TaskExtensions::ExecuteSafe(Runtime::Task<>(), Recorder());
    // A programming error shows as a faulted task, unlike a failed call, which completes with a
    // status.
    ASSERT_TRUE(result.IsFaulted());
    // Rethrown to reach the exception's fields; another type would pass the catch and fail the
    // test.
    try {
        std::rethrow_exception(result.Exception());
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "apiCall");
        EXPECT_EQ(error.Message(), "Api call is null (Parameter 'apiCall')");
    }
    EXPECT_TRUE(handled.empty());
}

TEST_F(TaskExtensionsTest, TestStatuses) {
    EXPECT_TRUE(NakamaOperationStatus::TestSuccess("s").IsSuccess());
    const NakamaOperationStatus error = NakamaOperationStatus::TestError("s");
    EXPECT_EQ(error.code, NakamaResultCode::ServerError);
    EXPECT_EQ(error.message, "Test Message: Error!");
    EXPECT_FALSE(error.IsSuccess());
    // With no exception attached, ToString joins the message and the code's name.
    EXPECT_EQ(error.ToString(), "Test Message: Error! : ServerError");
}

TEST_F(TaskExtensionsTest, HarmlessStatusesGoToTheDevelopmentOnlyLog) {
    // Switched on for the first two statuses and off before the third, so that both states of the
    // development-only log are seen.
    Loomwork::DevOnlyDebug::SetEnabled(true);
    const auto isHidden = [](const NakamaOperationStatus& status) {
        return status.code == NakamaResultCode::NotFound;
    };
    Runtime::ConsoleCapture console;
    NakamaOperationStatus(NakamaResultCode::NotFound, "gone", "Op").LogAsCloud(isHidden);
    NakamaOperationStatus(NakamaResultCode::ServerError, "down", "Op").LogAsCloud(isHidden);
    Loomwork::DevOnlyDebug::SetEnabled(false);
    NakamaOperationStatus(NakamaResultCode::NotFound, "quiet", "Op").LogAsCloud(isHidden);
    // Three calls leave two entries: the hidden status appears with the prefix, the server error
    // goes to the ordinary log without it, and the hidden one logged after the switch-off leaves
    // nothing. Both texts end in a line break because no exception follows.
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{std::string(Loomwork::DevOnlyDebug::Prefix)
                                            + "<color=red>Op</color>: gone\n",
                                        "<color=red>Op</color>: down\n"}));
}

}  // namespace
}  // namespace Sunmeadow::Nakama
