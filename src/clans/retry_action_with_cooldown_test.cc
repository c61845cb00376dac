/*
 * Plays errors at chosen times against the cooldown and checks which ones run, with a growing
 * pause, after a clear and with a maximum of zero.
 */
#include "clans/retry_action_with_cooldown.h"

#include <vector>

#include <gtest/gtest.h>

namespace Game::Clans {
namespace {

TEST(RetryActionWithCooldownTest, TheFirstErrorRetriesAtOnceAndAStormAtMostEveryEightSeconds) {
    RetryActionWithCooldown retry(8);
    std::vector<double> runs;
    // Errors every half second for a minute.
    for (int step = 0; step <= 120; ++step) {
        const double now = step * 0.5;
        retry.Retry([&runs, now] { runs.push_back(now); }, now);
    }
    // The run at 13.5 raises the pause to its maximum of 8 s, so from then on runs come 8.5 s
    // apart, the first half-second step beyond it.
    EXPECT_EQ(runs, (std::vector<double>{0, 2.5, 7, 13.5, 22, 30.5, 39, 47.5, 56}));

    retry.Clear();
    int again = 0;
    retry.Retry([&again] { ++again; }, 56.5);
    retry.Retry([&again] { ++again; }, 58);
    EXPECT_EQ(again, 1) << "two errors within 2 s retry once";
}

TEST(RetryActionWithCooldownTest, AMaximumOfZeroCountsAsHalfASecond) {
    RetryActionWithCooldown retry(0);
    int runs = 0;
    for (const double now : {0.0, 0.4, 0.6, 1.0, 1.2}) {
        retry.Retry([&runs] { ++runs; }, now);
    }
    // The runs are at 0, 0.6 and 1.2; the errors at 0.4 and 1.0 come only 0.4 s after a run.
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace Game::Clans
