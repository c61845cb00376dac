/*
 * Drives the reachability waits with a manual clock and a simulated network state, so no test
 * really waits. A wait runs to its first delay within the call that starts it; after that it moves
 * on only when a test advances the clock and pumps the main thread, which lets the tests pin down
 * the millisecond at which it ends.
 */
#include "extensions/scene/network_utils.h"

#include <gtest/gtest.h>

#include "platform/engine/internet_reachability.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

using Engine::InternetReachability;
using Engine::NetworkReachability;

class NetworkUtilsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Time has to be manual before a test starts a wait, and the network starts out unreachable so
    // that the wait has something to wait for.
    NetworkUtilsTest() {
        Runtime::Clock::UseManualTime();
        InternetReachability::Set(NetworkReachability::NotReachable);
    }

    static void AdvanceAndPump(int milliseconds) {
        // The clock takes nanoseconds. The product is formed in 64 bits because 32 would overflow
        // from 2148 ms on.
        Runtime::Clock::Advance(std::int64_t{milliseconds} * 1'000'000);
        Runtime::MainThreadContext::RunPending();
    }
};

TEST_F(NetworkUtilsTest, CarrierOrLocalNetworkCountsAsReachable) {
    EXPECT_FALSE(NetworkUtils::IsInternetReachable());
    InternetReachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(NetworkUtils::IsInternetReachable());
    InternetReachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(NetworkUtils::IsInternetReachable());
}

TEST_F(NetworkUtilsTest, TimedWaitGivesUpAfterItsBudget) {
    Runtime::Task<bool> wait = NetworkUtils::WaitForInternetReachableAsync(0.5f);
    // Waits of 200, 200 and 100 ms.
    for (const int step : {200, 200, 99}) {
        // The steps add up to 499 ms, one short of the 500 ms budget, so the last delay is still
        // open after them.
        AdvanceAndPump(step);
        ASSERT_FALSE(wait.IsCompleted()) << step;
    }
    AdvanceAndPump(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    // Running out of time is a normal result, not a failure: the task succeeds and carries false.
    EXPECT_FALSE(wait.Result());
}

TEST_F(NetworkUtilsTest, TimedWaitEndsTrueAtTheFirstPollThatSeesTheNetwork) {
    InternetReachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    Runtime::Task<bool> atOnce = NetworkUtils::WaitForInternetReachableAsync(0.5f);
    ASSERT_TRUE(atOnce.IsCompletedSuccessfully());
    EXPECT_TRUE(atOnce.Result());

    InternetReachability::Set(NetworkReachability::NotReachable);
    Runtime::Task<bool> wait = NetworkUtils::WaitForInternetReachableAsync(1.0f);
    AdvanceAndPump(100);
    // The network appears at 100 ms, but the wait looks again only when its 200 ms delay ends, so
    // it is still pending at 199.
    InternetReachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    AdvanceAndPump(99);
    EXPECT_FALSE(wait.IsCompleted());
    AdvanceAndPump(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());

    InternetReachability::Set(NetworkReachability::NotReachable);
    // 0.9 ms holds no whole millisecond, so the budget is 0 and the task ends without a delay.
    Runtime::Task<bool> noBudget = NetworkUtils::WaitForInternetReachableAsync(0.0009f);
    ASSERT_TRUE(noBudget.IsCompletedSuccessfully());
    EXPECT_FALSE(noBudget.Result());
}

TEST_F(NetworkUtilsTest, UntimedWaitPollsUntilReachable) {
    Runtime::Task<> wait = NetworkUtils::WaitForInternetReachableAsync();
    for (int poll = 0; poll < 10; ++poll) {
        // One pump per poll, as the next delay starts only once the previous poll has run.
        AdvanceAndPump(200);
    }
    EXPECT_FALSE(wait.IsCompleted());
    InternetReachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    AdvanceAndPump(200);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(NetworkUtilsTest, CancellationEndsTheWaitsAsCanceled) {
    Runtime::CancellationTokenSource source;
    Runtime::Task<> untimed = NetworkUtils::WaitForInternetReachableAsync(source.Token());
    Runtime::Task<bool> timed = NetworkUtils::WaitForInternetReachableAsync(5.0f, source.Token());
    // One poll has found no network by now, so the cancellation meets both waits in their second
    // delay, far from the end of the 5 s budget.
    AdvanceAndPump(300);
    source.Cancel();
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(untimed.IsCanceled());
    EXPECT_TRUE(timed.IsCanceled());
}

}  // namespace
}  // namespace Loomwork
