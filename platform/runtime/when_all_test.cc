/*
 * Checks how WhenAll and WhenAny combine task outcomes, covering values, faults, cancellation and
 * empty input. Tasks under test come either already completed or from a TaskCompletionSource that
 * the test settles by hand. After settling a source, a test calls MainThreadContext::RunPending
 * before it looks at the combined task, so that posted continuations have run.
 */
#include "platform/runtime/when_all.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/task_completion_source.h"
#include "platform/runtime/when_any.h"

namespace Runtime {
namespace {

// The ScopedProcessReset base is constructed before the members and the constructor body and
// destroyed after them, so manual time and the console capture exist only within its scope.
class WhenAllTest : public ::testing::Test, private ScopedProcessReset {
protected:
    WhenAllTest() { Clock::UseManualTime(); }

    ConsoleCapture _console;
};

TEST_F(WhenAllTest, ResultsInTheGivenOrderOnceAllComplete) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task()});
    // `b` finishes before `a`, yet the expected result is {1, 2}: values follow the position in
    // the list, not the order of completion.
    b.SetResult(2);
    MainThreadContext::RunPending();
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult(1);
    MainThreadContext::RunPending();
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll().IsCompletedSuccessfully());
}

TEST_F(WhenAllTest, OutcomeOfMixedCompletions) {
    auto fault = [](const char* message) {
        return Task<>::FromException(std::make_exception_ptr(FormatException(message)));
    };
    Task<> ok = Task<>::CompletedTask();
    Task<> canceled = Task<>::FromCanceled();

    // The cancelled task stands ahead of both faults, so this shows that a fault outranks a
    // cancellation wherever it stands; among faults the earliest argument gives the message.
    Task<> faulted = WhenAll(ok, canceled, fault("first"), fault("second"));
    ASSERT_TRUE(faulted.IsFaulted());
    EXPECT_EQ(ExceptionMessage(faulted.Exception()), "first");

    EXPECT_TRUE(WhenAll(ok, canceled, Task<int>::FromResult(1)).IsCanceled());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{ok, ok}).IsCompletedSuccessfully());
    EXPECT_TRUE(_console.Entries().empty()) << "every child error counts as observed";
}

TEST_F(WhenAllTest, WhenAnyGivesTheFirstTaskToComplete) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> fast;
    Task<Task<int>> any = WhenAny(std::vector<Task<int>>{slow.Task(), fast.Task()});
    EXPECT_FALSE(any.IsCompleted());
    fast.SetException(std::make_exception_ptr(TimeoutException()));
    MainThreadContext::RunPending();
    ASSERT_TRUE(any.IsCompleted());
    // Compares task identity, not outcome: the result is the very task that finished first, and
    // its fault stays inside it while `any` itself succeeds.
    EXPECT_TRUE(any.Result() == fast.Task());
    EXPECT_TRUE(any.Result().IsFaulted());
    (void)fast.Task().Exception();

    // The second completion also reaches the shared source, where TrySetResult leaves the winner
    // already stored in place.
    slow.SetResult(1);
    MainThreadContext::RunPending();
    EXPECT_TRUE(any.Result() == fast.Task());
}

TEST_F(WhenAllTest, WhenAnyPrefersTheFirstAlreadyCompletedAndRefusesAnEmptyList) {
    TaskCompletionSource<> pending;
    Task<> done = Task<>::CompletedTask();
    Task<> canceled = Task<>::FromCanceled();
    // The pending task is skipped and `canceled` wins over `done` by position. No pump is needed,
    // because an already completed task is returned directly.
    Task<Task<>> any = WhenAny(std::vector<Task<>>{pending.Task(), canceled, done});
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_TRUE(any.Result() == canceled);
    EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), ArgumentException);
    pending.SetResult();
}

}  // namespace
}  // namespace Runtime
