/*
 * Drives the stopwatch with a clock that moves only when a test advances it, so elapsed times can
 * be compared exactly.
 */
#include "platform/runtime/stopwatch.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"

namespace Runtime {
namespace {

class StopwatchTest : public ::testing::Test {
protected:
    StopwatchTest() { Clock::UseManualTime(); }

    // The clock mode is shared by the whole process, so each test hands it back to system time.
    ~StopwatchTest() override { Clock::UseSystemTime(); }
};

TEST_F(StopwatchTest, AccumulatesRunningPeriodsOnly) {
    Stopwatch stopwatch;
    EXPECT_FALSE(stopwatch.IsRunning());
    Clock::Advance(1'000'000'000);
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::Zero());

    stopwatch.Start();
    Clock::Advance(1'500'000'000);
    stopwatch.Start();  // already running: the period keeps its start
    // The total is 1,500,000,000 + 250,000,099 ns. Milliseconds and the 100 ns ticks of a TimeSpan
    // drop the odd 99 ns.
    Clock::Advance(250'000'099);
    EXPECT_TRUE(stopwatch.IsRunning());
    EXPECT_EQ(stopwatch.ElapsedTicks(), 1'750'000'099);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 1'750);
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::FromTicks(17'500'000));

    stopwatch.Stop();
    stopwatch.Stop();
    // Time that passes while stopped is not counted.
    Clock::Advance(5'000'000'000);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 1'750);

    // Starting again keeps the earlier 1,750 ms, so 250 ms more make 2,000.
    stopwatch.Start();
    Clock::Advance(250'000'000);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 2'000);
}

TEST_F(StopwatchTest, ResetRestartAndStartNew) {
    Stopwatch stopwatch = Stopwatch::StartNew();
    EXPECT_TRUE(stopwatch.IsRunning());
    Clock::Advance(3'000'000);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 3);

    stopwatch.Restart();
    EXPECT_TRUE(stopwatch.IsRunning());
    EXPECT_EQ(stopwatch.ElapsedTicks(), 0);
    Clock::Advance(2'000'000);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 2);

    stopwatch.Reset();
    EXPECT_FALSE(stopwatch.IsRunning());
    Clock::Advance(2'000'000);
    EXPECT_EQ(stopwatch.ElapsedTicks(), 0);
}

}  // namespace
}  // namespace Runtime
