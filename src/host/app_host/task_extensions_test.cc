/*
 * Checks which console entries forgotten tasks and continuations produce, when they produce them,
 * and that cancelling the global token unwinds the work waiting under it. The tests end tasks by
 * hand through completion sources and then pump the main-thread context, because a waiting
 * coroutine resumes there. Console captures compare whole entries, so a missing, extra or reworded
 * message fails a test.
 */
#include "host/app_host/task_extensions.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/no_throw_awaiter.h"
#include "platform/engine/application.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/task_completion_source.h"

namespace Halden::Threading {
namespace {

using Runtime::ConsoleEntry;
using Runtime::LogType;

enum class Outcome {
    Succeeded,
    Faulted,
    Canceled
};

// The fault is a TimeoutException with its default message, which is the text kFaultEntry expects.
void Complete(Runtime::TaskCompletionSource<>& source, Outcome outcome) {
    switch (outcome) {
    case Outcome::Succeeded:
        source.SetResult();
        break;
    case Outcome::Faulted:
        source.SetException(std::make_exception_ptr(Runtime::TimeoutException()));
        break;
    case Outcome::Canceled:
        source.SetCanceled();
        break;
    }
}

class TaskExtensionsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    TaskExtensionsTest() { Runtime::Clock::UseManualTime(); }
};

const ConsoleEntry kFaultEntry{LogType::Exception,
                               "System.TimeoutException: The operation has timed out.", true};
// Forget writes "canceled" here while ApplyEngineExceptionLogger writes "cancelled"; the entries
// are compared exactly, so the two spellings must stay apart.
const ConsoleEntry kCanceledEntry{LogType::Error, "Task canceled.", true};
const ConsoleEntry kSucceededEntry{LogType::Log, "Task successfully compleleted.", true};

TEST_F(TaskExtensionsTest, ForgetLogsTheOutcomeTheOptionsAskForAndObservesFaults) {
    struct Case {
        bool editor;
        std::optional<ForgetOptions> options;  // none: the default options
        Outcome outcome;
        // When true, the task has ended before Forget sees it, which leads to the early return for
        // a success or a cancellation.
        bool completedBeforeForget;
        std::vector<ConsoleEntry> expected;
    };

    // The second case asks for success logs yet expects none, because the task had already
    // succeeded and Forget returned at once. The third expects none because the editor checks
    // LogSucceededInEditor, and only the runtime flag is set. The last three use the default
    // options, under which only a fault in the editor is logged.
    const Case cases[] = {
        {false, ForgetOptions::LogSucceeded, Outcome::Succeeded, false, {kSucceededEntry}},
        {false, ForgetOptions::LogSucceeded, Outcome::Succeeded, true, {}},
        {true, ForgetOptions::LogSucceededInRuntime, Outcome::Succeeded, false, {}},
        {true, ForgetOptions::LogSucceededInEditor, Outcome::Succeeded, false, {kSucceededEntry}},
        {false, ForgetOptions::LogFaultedInRuntime, Outcome::Faulted, true, {kFaultEntry}},
        {false, ForgetOptions::LogFaultedInRuntime, Outcome::Faulted, false, {kFaultEntry}},
        {false, ForgetOptions::LogFaultedInEditor, Outcome::Faulted, false, {}},
        {true, ForgetOptions::LogFaultedInEditor, Outcome::Faulted, false, {kFaultEntry}},
        {false, ForgetOptions::LogCanceled, Outcome::Canceled, false, {kCanceledEntry}},
        {false, ForgetOptions::LogCanceled, Outcome::Canceled, true, {}},
        {true, ForgetOptions::LogCanceledInRuntime, Outcome::Canceled, false, {}},
        {false,
         ForgetOptions::LogSucceeded | ForgetOptions::LogFaulted | ForgetOptions::LogCanceled,
         Outcome::Faulted,
         false,
         {kFaultEntry}},
        {false, std::nullopt, Outcome::Faulted, false, {}},
        {true, std::nullopt, Outcome::Faulted, false, {kFaultEntry}},
        {true, std::nullopt, Outcome::Canceled, false, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Engine::Application::SetIsEditor(c.editor);
        // A new capture for each case keeps the entries of one case out of the next comparison.
        Runtime::ConsoleCapture console;
        {
            Runtime::TaskCompletionSource<> source;
            if (c.completedBeforeForget) {
                Complete(source, c.outcome);
            }
            if (c.options) {
                TaskExtensions::Forget(source.Task(), *c.options);
            } else {
                TaskExtensions::Forget(source.Task());
            }
            if (!c.completedBeforeForget) {
                EXPECT_TRUE(console.Entries().empty()) << "case " << i;
                Complete(source, c.outcome);
            }
            // The observer of a task that ends later resumes from the context, so its entry
            // appears only after this pump.
            Runtime::MainThreadContext::RunPending();
        }
        // The task is gone here: an unobserved fault would have added an entry.
        EXPECT_EQ(console.Entries(), c.expected) << "case " << i;
    }
}

TEST_F(TaskExtensionsTest, AlreadyFaultedTaskIsReportedInsideForget) {
    Runtime::ConsoleCapture console;
    TaskExtensions::Forget(
        Runtime::Task<>::FromException(std::make_exception_ptr(Runtime::TimeoutException())),
        ForgetOptions::LogFaulted);
    // No pump comes before this check: the await of a finished task does not suspend, so the entry
    // is already there.
    EXPECT_EQ(console.Entries(), std::vector<ConsoleEntry>{kFaultEntry});
    // An empty task is refused by the first check in Forget; the test only needs the call to
    // return.
    TaskExtensions::Forget(Runtime::Task<>());
}

TEST_F(TaskExtensionsTest, ApplyEngineExceptionLoggerReportsFaultsAndOptionallyCancellations) {
    struct Case {
        Outcome outcome;
        bool logIfCanceled;
        std::vector<ConsoleEntry> expected;
    };

    // The two canceled cases differ only in the flag, which decides whether the error is written.
    // A success stays silent even with the flag set.
    const Case cases[] = {
        {Outcome::Faulted, false, {kFaultEntry}},
        {Outcome::Canceled, false, {}},
        {Outcome::Canceled, true, {{LogType::Error, "Task cancelled", true}}},
        {Outcome::Succeeded, true, {}},
    };
    for (const Case& c : cases) {
        Runtime::ConsoleCapture console;
        Runtime::TaskCompletionSource<> source;
        // The task ends before the logger is attached, which takes the yielding branch of
        // RunContinuation.
        Complete(source, c.outcome);
        Runtime::Task<> logger =
            TaskExtensions::ApplyEngineExceptionLogger(source.Task(), c.logIfCanceled);
        EXPECT_TRUE(console.Entries().empty()) << "runs from the context, not inside the call";
        Runtime::MainThreadContext::RunPending();
        // The logger's own task succeeds even when the source faulted, because the action logs the
        // error and does not rethrow it.
        EXPECT_TRUE(logger.IsCompletedSuccessfully());
        EXPECT_EQ(console.Entries(), c.expected);
    }
}

TEST_F(TaskExtensionsTest, ContinueInContextWithRunsOnceThePendingTaskCompletes) {
    // The int task is passed as a plain task, so the action sees its status but not the value 3.
    Runtime::TaskCompletionSource<int> source;
    std::vector<Runtime::TaskStatus> seen;
    Runtime::Task<> continuation = TaskExtensions::ContinueInContextWith(
        source.Task(), [&seen](const Runtime::Task<>& task) { seen.push_back(task.Status()); });
    // A pump while the source is still pending must not run the action.
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(seen.empty());
    source.SetResult(3);
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(seen, std::vector<Runtime::TaskStatus>{Runtime::TaskStatus::RanToCompletion});
    EXPECT_TRUE(continuation.IsCompletedSuccessfully());

    Runtime::Task<> failing = TaskExtensions::ContinueInContextWith(
        Runtime::Task<>::CompletedTask(),
        [](const Runtime::Task<>&) { throw Runtime::FormatException("bad"); });
    Runtime::MainThreadContext::RunPending();
    // The fault belongs to the continuation, since the task it followed had succeeded. Reading the
    // exception afterwards observes it, so it is not reported when the task goes away.
    EXPECT_TRUE(failing.IsFaulted());
    (void)failing.Exception();
    // The null action is rejected before any coroutine starts, so the call itself throws and there
    // is no task to inspect.
    EXPECT_THROW(
        (void)TaskExtensions::ContinueInContextWith(Runtime::Task<>::CompletedTask(), nullptr),
        Runtime::ArgumentNullException);
}

TEST_F(TaskExtensionsTest, NoThrowAwaiterWaitsAndObservesWithoutThrowing) {
    // Declared outside the inner block, so the last check runs after the faulted task is gone and
    // would also catch an unobserved error.
    Runtime::ConsoleCapture console;
    bool resumed = false;
    {
        Runtime::TaskCompletionSource<> source;
        // The captured reference lives in the closure, not in the coroutine frame, so body must
        // stay alive until the coroutine has finished. The task is a parameter and is copied into
        // the frame.
        auto body = [&resumed](Runtime::Task<> task) -> Runtime::Task<> {
            co_await NoThrowAwaiter(task);
            resumed = true;
        };
        Runtime::Task<> waiting = body(source.Task());
        EXPECT_FALSE(NoThrowAwaiter(source.Task()).IsCompleted());
        source.SetException(std::make_exception_ptr(Runtime::TimeoutException()));
        Runtime::MainThreadContext::RunPending();
        // The waiting coroutine succeeds although the task it awaited faulted: await_resume
        // observes the error and does not throw.
        EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    }
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(console.Entries().empty());
}

TEST(EngineCancellationTokenSource, GlobalTokenIsOneLiveToken) {
    Runtime::CancellationToken first = EngineCancellationTokenSource::GlobalToken();
    EXPECT_TRUE(first == EngineCancellationTokenSource::GlobalToken());
    EXPECT_TRUE(first.CanBeCanceled());
    EXPECT_FALSE(first.IsCancellationRequested());

    // A separate source has its own state, so cancelling it must leave the global token live.
    EngineCancellationTokenSource own;
    own.Cancel();
    EXPECT_TRUE(own.Token().IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested());
}

// Clears its flag when destroyed: shows whether a coroutine's frame was unwound.
struct FrameAlive {
    // Refers to a flag in the test, which must outlive the coroutine frame that holds this object.
    bool& alive;

    ~FrameAlive() { alive = false; }
};

Runtime::Task<> WaitUnderGlobalToken(bool& alive) {
    const FrameAlive frame{alive};
    const Runtime::CancellationToken token = EngineCancellationTokenSource::GlobalToken();
    // The loop has no exit of its own; it ends when the cancelled delay throws, which destroys
    // frame and leaves the task canceled.
    for (;;) {
        co_await Runtime::Delay(1000, token);
    }
}

// A coroutine waiting under the global token holds the token's state, and the state holds the
// wait's callback: dropped while suspended, neither is ever freed. The end of the process
// therefore cancels and unwinds such work.
TEST_F(TaskExtensionsTest, CancelGlobalUnwindsTheWorkWaitingUnderTheGlobalToken) {
    bool alive = true;
    // This copy still refers to the old source, so its cancellation can be checked after
    // GlobalToken has moved on to a new one.
    const Runtime::CancellationToken old = EngineCancellationTokenSource::GlobalToken();
    Runtime::Task<> waiting = WaitUnderGlobalToken(alive);
    // One timer without any pump shows that the coroutine ran up to its delay inside the call.
    EXPECT_EQ(Runtime::MainThreadContext::PendingTimerCount(), 1u);

    EngineCancellationTokenSource::CancelGlobal();
    // Nothing is pumped in between, so the work must have unwound before CancelGlobal returned.
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(alive);
    EXPECT_EQ(Runtime::MainThreadContext::PendingTimerCount(), 0u);
    EXPECT_TRUE(old.IsCancellationRequested());
    // The next run starts with a live token of a new source.
    EXPECT_FALSE(EngineCancellationTokenSource::GlobalToken().IsCancellationRequested());
    EXPECT_FALSE(EngineCancellationTokenSource::GlobalToken() == old);
}

// A test that ends with work waiting under the global token leaves it to the process reset,
// which cancels the token and unwinds that work before the layers below the host go.
TEST_F(TaskExtensionsTest, AProcessResetUnwindsTheWorkWaitingUnderTheGlobalToken) {
    bool alive = true;
    const Runtime::CancellationToken old = EngineCancellationTokenSource::GlobalToken();
    Runtime::Task<> waiting = WaitUnderGlobalToken(alive);

    // Reset explicitly inside the test, so the effects can be checked while the flag and both
    // handles to the old work still exist.
    Runtime::ResetProcessState();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(alive);
    EXPECT_TRUE(old.IsCancellationRequested());
    EXPECT_FALSE(EngineCancellationTokenSource::GlobalToken().IsCancellationRequested());
}

}  // namespace
}  // namespace Halden::Threading
