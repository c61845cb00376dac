/*
 * Checks that pooled work runs on another thread while its value or error reaches the task only
 * when the main thread pumps. The tests start work with Run and wait in short sleeps up to a
 * deadline, since a worker finishes at no fixed moment. In one test a shared flag holds the worker
 * back, so that the pending count can be read at a known point.
 */
#include "platform/runtime/task_pool.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/pending_work.h"
#include "platform/runtime/process_resets.h"

namespace Runtime {
namespace {

// Pumps the main thread until the task completes (10 s of real time at most).
template <class T>
void PumpUntilCompleted(const Task<T>& task) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
        MainThreadContext::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(task.IsCompleted());
}

// Work is pending from its start until its outcome is posted: once nothing is pending, one pump
// completes the task, which is what lets the headless runner make an answer land in the next
// frame.
TEST(TaskPoolTest, WorkIsPendingUntilItsOutcomeIsPosted) {
    ScopedProcessReset reset;
    const int before = PendingWork::Count();
    // Shared with the worker, so the flag outlives whichever side finishes first.
    auto release = std::make_shared<std::atomic<bool>>(false);
    Task<int> value = TaskPool::Run<int>([release](const TaskPool::CancelFlag&) {
        while (!*release) {
            std::this_thread::yield();
        }
        return 7;
    });
    // Start creates the PendingWork on the calling thread, so the count is already up when Run
    // returns.
    EXPECT_EQ(PendingWork::Count(), before + 1);
    *release = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (PendingWork::Count() > before && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The outcome is posted before Done lowers the count, so from here a single pump is enough.
    ASSERT_EQ(PendingWork::Count(), before);
    MainThreadContext::RunPending();
    ASSERT_TRUE(value.IsCompletedSuccessfully());
    EXPECT_EQ(value.Result(), 7);

    PendingWork ended;
    ended.Done();
    // A second Done changes nothing: the count rose by one and falls by one.
    ended.Done();
    EXPECT_EQ(PendingWork::Count(), before);
}

TEST(TaskPoolTest, WorkRunsOffTheMainThreadAndItsOutcomeComesBackOnIt) {
    ScopedProcessReset reset;
    const std::thread::id main = std::this_thread::get_id();
    Task<std::string> value = TaskPool::Run<std::string>([main](const TaskPool::CancelFlag&) {
        return std::string(std::this_thread::get_id() == main ? "main" : "worker");
    });
    PumpUntilCompleted(value);
    EXPECT_EQ(value.Result(), "worker");

    Task<int> failing = TaskPool::Run<int>(
        [](const TaskPool::CancelFlag&) -> int { throw InvalidDataException("broken"); });
    PumpUntilCompleted(failing);
    EXPECT_THROW(static_cast<void>(failing.Result()), InvalidDataException);

    CancellationTokenSource source;
    // Cancelled before Run, which therefore sets the flag before the worker starts; the first
    // check throws.
    source.Cancel();
    Task<int> cancelled = TaskPool::Run<int>(
        [](const TaskPool::CancelFlag& flag) {
            TaskPool::ThrowIfCancelled(flag);
            return 1;
        },
        source.Token());
    PumpUntilCompleted(cancelled);
    EXPECT_THROW(static_cast<void>(cancelled.Result()), OperationCanceledException);
}

}  // namespace
}  // namespace Runtime
