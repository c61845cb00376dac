/*
 * Checks tasks both as coroutines and as operations completed by hand: status, results, errors,
 * the order in which awaiters resume and which errors reach the console. Tests that suspend follow
 * one path: start a coroutine on an open completion source, complete the source, then call
 * RunPending to resume the waiters. The fixture holds a log for the order of events and a console
 * capture for errors nobody observed.
 */
#include "platform/runtime/task.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/task_completion_source.h"

namespace Runtime {
namespace {

class TaskTest : public ::testing::Test, private ScopedProcessReset {
protected:
    TaskTest() { Clock::UseManualTime(); }

    std::vector<std::string> _log;
    ConsoleCapture _console;
};

// The frame owns its own input handle but only a reference to the log, so the log must outlive the
// coroutine.
Task<int> AddOneAfter(Task<int> input, std::vector<std::string>& log) {
    log.push_back("before");
    int value = co_await input;
    log.push_back("after " + std::to_string(value));
    co_return value + 1;
}

Task<> Fail(Task<> gate) {
    co_await gate;
    throw InvalidOperationException("Broken.");
}

// With no try block, the exception from the await escapes the body and becomes this task's own
// error.
Task<> Rethrow(Task<> inner) {
    co_await inner;
}

Task<std::string> Catch(Task<> inner) {
    try {
        co_await inner;
    } catch (const Exception& e) {
        co_return std::string(e.TypeName()) + ": " + e.Message();
    }
    co_return "none";
}

TEST_F(TaskTest, BodyRunsEagerlyToItsFirstSuspensionAndResumesFromThePump) {
    TaskCompletionSource<int> source;
    Task<int> task = AddOneAfter(source.Task(), _log);
    EXPECT_EQ(_log, std::vector<std::string>{"before"});
    EXPECT_EQ(task.Status(), TaskStatus::Running);

    source.SetResult(41);
    EXPECT_EQ(_log.size(), 1u) << "completion never resumes inside the completing call";
    MainThreadContext::RunPending();
    EXPECT_EQ(_log, (std::vector<std::string>{"before", "after 41"}));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingCompletedTasksContinuesInline) {
    auto body = []() -> Task<int> {
        co_await Task<>::CompletedTask();
        int a = co_await Task<int>::FromResult(2);
        int b = co_await Task<int>::FromResult(3);
        co_return a* b;
    };
    // None of the three awaits suspends, so the body ends inside this call with 2 * 3 = 6 and
    // needs no pump.
    Task<int> task = body();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 6);
}

TEST_F(TaskTest, FaultsTravelThroughAwaitChains) {
    TaskCompletionSource<> gate;
    Task<> failing = Fail(gate.Task());
    Task<> middle = Rethrow(failing);
    Task<std::string> caught = Catch(middle);
    gate.SetResult();
    // One pump carries the error through the whole chain: the gate resumes failing, its fault
    // schedules middle, and that fault schedules caught. Continuations scheduled during a pump
    // still run in it.
    MainThreadContext::RunPending();

    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(middle.IsFaulted());
    EXPECT_EQ(ExceptionText(middle.Exception()), "System.InvalidOperationException: Broken.");
    EXPECT_EQ(caught.Result(), "System.InvalidOperationException: Broken.");
    EXPECT_TRUE(_console.Entries().empty());
}

TEST_F(TaskTest, OperationCanceledMakesATaskCanceledAndAwaitingItThrowsTaskCanceled) {
    auto canceled = []() -> Task<> {
        throw OperationCanceledException();
        // Never reached, but without it the lambda would be no coroutine and the throw would leave
        // the call itself.
        co_return;
    };
    Task<> task = canceled();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(task.Exception(), nullptr);
    Task<std::string> caught = Catch(task);
    // The await builds a new TaskCanceledException from the status; the original exception was not
    // kept.
    EXPECT_EQ(caught.Result(),
              "System.Threading.Tasks.TaskCanceledException: A task was canceled.");
    EXPECT_TRUE(Catch(Task<>::FromCanceled()).IsCompletedSuccessfully());
}

// Whether Result() can be called on a task of this value category.
template <class TaskRef>
concept HasResult = requires(TaskRef&& task) {
    std::forward<TaskRef>(task).Result();
};

// The result of a temporary task would dangle: reading it does not compile.
static_assert(HasResult<const Task<int>&> && !HasResult<Task<int>>);
// Here Result() returns nothing, so no reference can dangle and a temporary may call it.
static_assert(HasResult<Task<>>);

TEST_F(TaskTest, ResultOfEachOutcome) {
    TaskCompletionSource<int> running;
    const Task<int> pending = running.Task();
    EXPECT_THROW(pending.Result(), InvalidOperationException);
    const Task<int> faulted = Task<int>::FromException(std::make_exception_ptr(TimeoutException()));
    EXPECT_THROW(faulted.Result(), TimeoutException);
    const Task<int> canceled = Task<int>::FromCanceled();
    EXPECT_THROW(canceled.Result(), TaskCanceledException);
    const Task<int> done = Task<int>::FromResult(7);
    EXPECT_EQ(done.Result(), 7);
    const Task<int> none;
    EXPECT_THROW(none.Result(), NullReferenceException);
    EXPECT_FALSE(Task<>());
    running.SetResult(1);
}

TEST_F(TaskTest, SeveralAwaitersResumeInTheOrderTheyStartedWaiting) {
    TaskCompletionSource<int> source;
    Task<int> shared = source.Task();
    Task<int> copy = shared;
    // A coroutine lambda reaches its captures through the closure object, not the frame, so waiter
    // must live until the last of its coroutines has finished.
    auto waiter = [this](Task<int> task, std::string name) -> Task<> {
        int value = co_await task;
        _log.push_back(name + std::to_string(value));
    };
    // The first waiter takes the inline slot and the next two go to the vector. Completion
    // schedules the slot first, then the vector from the front, which gives a, b, c.
    Task<> first = waiter(shared, "a");
    Task<> second = waiter(copy, "b");
    Task<> third = waiter(shared, "c");
    source.SetResult(1);
    MainThreadContext::RunPending();
    EXPECT_EQ(_log, (std::vector<std::string>{"a1", "b1", "c1"}));
    EXPECT_TRUE(copy == shared);
}

TEST_F(TaskTest, WorkPostedDuringAPumpWaitsButContinuationsOfThatPumpRunInIt) {
    TaskCompletionSource<> source;
    auto waiter = [this](Task<> task) -> Task<> {
        co_await task;
        _log.push_back("continuation");
    };
    Task<> waiting = waiter(source.Task());
    MainThreadContext::Post([&] {
        _log.push_back("A");
        source.SetResult();
        MainThreadContext::Post([this] { _log.push_back("C"); });
    });
    MainThreadContext::Post([this] { _log.push_back("B"); });

    MainThreadContext::RunPending();
    // A completes the source, and its waiter runs ahead of B although B was posted earlier. C was
    // posted while the pump ran, so it is left for the next one.
    EXPECT_EQ(_log, (std::vector<std::string>{"A", "continuation", "B"}));
    MainThreadContext::RunPending();
    EXPECT_EQ(_log, (std::vector<std::string>{"A", "continuation", "B", "C"}));
}

TEST_F(TaskTest, DetachedTaskFinishesOnItsOwnAndLogsItsUnobservedError) {
    TaskCompletionSource<> gate;
    auto body = [this](Task<> task) -> Task<> {
        co_await task;
        _log.push_back("finished");
        throw InvalidOperationException("Lost.");
    };
    // The count goes from 2 to 1 here, not to 0: the coroutine still holds its own reference.
    static_cast<void>(body(gate.Task()));  // handle dropped at once
    gate.SetResult();
    MainThreadContext::RunPending();

    EXPECT_EQ(_log, std::vector<std::string>{"finished"});
    const std::vector<ConsoleEntry> expected = {
        {LogType::Exception, "System.InvalidOperationException: Lost.", true}};
    // The entry is there right after the pump, because Finish drops the last reference and the
    // state's destructor logs.
    EXPECT_EQ(_console.Entries(), expected);
}

TEST_F(TaskTest, ObservedErrorsAreNotLogged) {
    auto error = [] {
        return std::make_exception_ptr(FormatException("x"));
    };
    {
        // Three ways to observe an error: awaiting, Exception() and Result(). The block ends the
        // last references, so a missed error would be logged before the check below.
        Task<> awaited = Task<>::FromException(error());
        static_cast<void>(Catch(awaited));
        Task<> read = Task<>::FromException(error());
        (void)read.Exception();
        Task<> resulted = Task<>::FromException(error());
        EXPECT_THROW(resulted.Result(), FormatException);
    }
    EXPECT_TRUE(_console.Entries().empty());
    {
        TaskCompletionSource<int> source;
        // Nobody reads this error, so it is logged when the source goes out of scope and frees the
        // state.
        source.SetException(error());
    }
    EXPECT_EQ(_console.Messages(), std::vector<std::string>{"System.FormatException: x"});
}

TEST_F(TaskTest, CompletionSourceCompletesOnce) {
    TaskCompletionSource<int> source;
    // The null check throws before the state is touched, so the source can still take a result.
    EXPECT_THROW(source.TrySetException(nullptr), ArgumentNullException);
    EXPECT_TRUE(source.TrySetResult(3));
    // TrySetResult checks for completion before it stores the value, so 4 never replaces 3.
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(5), InvalidOperationException);
    EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(TimeoutException())),
                 InvalidOperationException);
    const Task<int> completed = source.Task();
    EXPECT_EQ(completed.Result(), 3);

    TaskCompletionSource<> canceled;
    canceled.SetCanceled();
    EXPECT_TRUE(canceled.Task().IsCanceled());
}

TEST_F(TaskTest, TypedTaskIsAwaitableAsATaskWithoutResult) {
    TaskCompletionSource<std::string> source;
    // The base handle points to the same state, so an error set through the typed source reaches
    // whoever awaits it.
    Task<> untyped = source.Task();
    Task<std::string> outcome = Catch(untyped);
    source.SetException(std::make_exception_ptr(KeyNotFoundException("k")));
    MainThreadContext::RunPending();
    EXPECT_EQ(outcome.Result(), "System.Collections.Generic.KeyNotFoundException: k");
}

}  // namespace
}  // namespace Runtime
