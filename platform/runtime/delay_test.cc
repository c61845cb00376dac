/*
 * Checks when delays and yields complete, using a manual clock so that no test really waits. Time
 * and completion are separate steps: advancing the clock makes a timer due, and pumping the main
 * thread completes it. Coroutines awaiting delays show the order of resumption and when a
 * following delay starts.
 */
#include "platform/runtime/delay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/yield.h"

namespace Runtime {
namespace {

class DelayTest : public ::testing::Test, private ScopedProcessReset {
protected:
    // Base classes are constructed before this body runs, so manual time is set after the process
    // reset object exists.
    DelayTest() { Clock::UseManualTime(); }

    static void AdvanceAndPump(int milliseconds) {
        Clock::Advance(std::int64_t{milliseconds} * 1'000'000);
        MainThreadContext::RunPending();
    }
};

TEST_F(DelayTest, CompletesAtTheFirstPumpAtOrAfterItsTime) {
    Task<> delay = Delay(100);
    AdvanceAndPump(99);
    EXPECT_FALSE(delay.IsCompleted());
    Clock::Advance(1'000'000);
    EXPECT_FALSE(delay.IsCompleted()) << "only a pump completes it";
    MainThreadContext::RunPending();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(DelayTest, TimeSpanDelaysCountToTheTickAndSaturate) {
    Task<> precise = Delay(TimeSpan::FromMilliseconds(1.5));
    // Converted to nanoseconds, this span exceeds 64 bits; had it wrapped to a negative number,
    // the delay would complete at once.
    Task<> endless = Delay(TimeSpan::MaxValue());
    EXPECT_TRUE(Delay(TimeSpan::MinValue()).IsCompletedSuccessfully());
    AdvanceAndPump(1);
    EXPECT_FALSE(precise.IsCompleted());
    // 1 ms plus 500,000 ns reaches exactly 1.5 ms.
    Clock::Advance(500'000);
    MainThreadContext::RunPending();
    EXPECT_TRUE(precise.IsCompletedSuccessfully());
    EXPECT_FALSE(endless.IsCompleted());
}

TEST_F(DelayTest, ImmediateOutcomes) {
    CancellationTokenSource canceled;
    canceled.Cancel();
    EXPECT_TRUE(Delay(0).IsCompletedSuccessfully());
    EXPECT_TRUE(Delay(-5).IsCompletedSuccessfully());
    EXPECT_TRUE(Delay(100, canceled.Token()).IsCanceled());
    // Cancellation takes precedence over the immediate success of a zero delay.
    EXPECT_TRUE(Delay(0, canceled.Token()).IsCanceled());
    EXPECT_EQ(MainThreadContext::PendingTimerCount(), 0u);
}

TEST_F(DelayTest, CancellationWhileWaitingCancelsAtOnceAndFreesTheTimer) {
    CancellationTokenSource source;
    Task<> delay = Delay(1000, source.Token());
    auto awaiting = [](Task<> inner) -> Task<> {
        co_await inner;
    };
    Task<> outer = awaiting(delay);
    AdvanceAndPump(10);
    source.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(MainThreadContext::PendingTimerCount(), 0u);
    // The delay was cancelled without a pump; the coroutine awaiting it is checked after one.
    MainThreadContext::RunPending();
    EXPECT_TRUE(outer.IsCanceled());
}

TEST_F(DelayTest, AwaitersOfDelaysResumeInDueOrderWithinOnePump) {
    std::vector<std::string> log;
    // The capture lives in the lambda object, so `wait` must outlive its coroutines. The name is
    // taken by value and so is kept in the coroutine's own frame.
    auto wait = [&log](int milliseconds, std::string name) -> Task<> {
        co_await Delay(milliseconds);
        log.push_back(name);
    };
    // Started first but due last; the two 10 ms waits tie and keep their starting order.
    Task<> late = wait(30, "late");
    Task<> early = wait(10, "early");
    Task<> same = wait(10, "same");
    AdvanceAndPump(50);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "same", "late"}));
}

TEST_F(DelayTest, AChainOfDelaysAdvancesOneStepPerDueTime) {
    int steps = 0;
    auto chain = [&steps]() -> Task<> {
        for (int i = 0; i < 3; ++i) {
            // Each delay starts only when the one before has resumed the loop, so the due times
            // are 10, 20 and 30 ms.
            co_await Delay(10);
            ++steps;
        }
    };
    Task<> task = chain();
    AdvanceAndPump(10);
    EXPECT_EQ(steps, 1) << "a timer added during a pump waits for a later pump";
    AdvanceAndPump(10);
    AdvanceAndPump(10);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(DelayTest, YieldCompletesAtTheNextPumpOnly) {
    int frames = 0;
    auto loop = [&frames]() -> Task<> {
        while (frames < 3) {
            co_await Yield();
            ++frames;
        }
    };
    Task<> task = loop();
    // The call has already run up to its first yield, but nothing is counted before a pump.
    EXPECT_EQ(frames, 0);
    MainThreadContext::RunPending();
    EXPECT_EQ(frames, 1);
    MainThreadContext::RunPending();
    MainThreadContext::RunPending();
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
}  // namespace Runtime
