/*
 * Tests grants, timeouts and cancellation of the semaphore on a manual clock, so time passes only
 * through AdvanceAndPump. Tasks are inspected directly after the call that should have ended them.
 */
#include "platform/runtime/async_semaphore.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Runtime {
namespace {

// The reset is a base class, so it is in place before the constructor body switches the clock.
class AsyncSemaphoreTest : public ::testing::Test, private ScopedProcessReset {
protected:
    AsyncSemaphoreTest() { Clock::UseManualTime(); }

    // Moving the clock alone fires nothing; the due timers run when the context is pumped.
    static void AdvanceAndPump(int milliseconds) {
        Clock::Advance(std::int64_t{milliseconds} * 1'000'000);
        MainThreadContext::RunPending();
    }
};

TEST_F(AsyncSemaphoreTest, WaitersAreGrantedInOrderOnRelease) {
    AsyncSemaphore semaphore(1, 1);
    Task<> first = semaphore.WaitAsync();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    Task<> second = semaphore.WaitAsync();
    Task<> third = semaphore.WaitAsync();
    EXPECT_FALSE(second.IsCompleted());

    // The entry goes straight to `second`, so the count is 0 before and after the call.
    EXPECT_EQ(semaphore.Release(), 0);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(third.IsCompleted());
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    // The first of these grants `third`; the second finds no waiter and raises the count to its
    // maximum of 1, so one more must throw.
    semaphore.Release();
    semaphore.Release();
    EXPECT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_EQ(semaphore.CurrentCount(), 1);
    EXPECT_THROW(semaphore.Release(), SemaphoreFullException);
}

TEST_F(AsyncSemaphoreTest, TimedWaitGivesUpWithFalseAndLeavesTheQueue) {
    AsyncSemaphore semaphore(0, 1);
    const Task<bool> immediate = semaphore.WaitAsync(0);
    EXPECT_FALSE(immediate.Result());
    Task<bool> timed = semaphore.WaitAsync(30'000);
    Task<bool> patient = semaphore.WaitAsync(60'000);
    // One millisecond short of the 30,000 limit; the next step reaches it exactly.
    AdvanceAndPump(29'999);
    EXPECT_FALSE(timed.IsCompleted());
    AdvanceAndPump(1);
    ASSERT_TRUE(timed.IsCompleted());
    EXPECT_FALSE(timed.Result());

    // `timed` has left the queue, so `patient` is now first. Its grant also removes its 60-second
    // timer.
    semaphore.Release();
    ASSERT_TRUE(patient.IsCompleted());
    EXPECT_TRUE(patient.Result());
    EXPECT_EQ(MainThreadContext::PendingTimerCount(), 0u);
    EXPECT_THROW((void)semaphore.WaitAsync(-2), ArgumentOutOfRangeException);
}

TEST_F(AsyncSemaphoreTest, CancellationEndsAWaitWithoutTakingTheSemaphore) {
    AsyncSemaphore semaphore(0, 2);
    CancellationTokenSource source;
    Task<bool> waiting = semaphore.WaitAsync(1000, source.Token());
    source.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(MainThreadContext::PendingTimerCount(), 0u);
    // The token is already cancelled here, so the wait ends without being queued.
    EXPECT_TRUE(semaphore.WaitAsync(source.Token()).IsCanceled());

    semaphore.Release();
    // With the waiter gone, the release raises the count from 0 to 1.
    EXPECT_EQ(semaphore.CurrentCount(), 1) << "the canceled waiter was not granted";
    EXPECT_THROW(AsyncSemaphore(3, 2), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Runtime
