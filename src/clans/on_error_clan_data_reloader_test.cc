/*
 * Drives the reloader against a fake clan state whose clock the tests set by hand and whose
 * recorded calls and kept callbacks they inspect. One test plays a storm of errors and compares
 * the reload times, one runs the kept load callback with either answer, and one passes no clans.
 */
#include "clans/on_error_clan_data_reloader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/chat_test_support.h"

namespace Game::Clans::OnErrorClanDataReloaderTests {
namespace {

using Testing::FakeClanState;

// Errors every half second for a minute: the seconds at which the clan reloads.
std::vector<double> ReloadTimesOfAStorm(OnErrorClanDataReloader& reloader, FakeClanState& clans) {
    const Runtime::DateTime start = clans.now;
    std::vector<double> reloads;
    for (int step = 0; step <= 120; ++step) {
        clans.now = start.Add(Runtime::TimeSpan::FromSeconds(step * 0.5));
        if (reloader.TryReload(&clans, nullptr)) {
            reloads.push_back(step * 0.5);
        }
    }
    return reloads;
}

TEST(OnErrorClanDataReloaderTest,
     AStormOfErrorsReloadsAtOnceThenAfterGrowingPausesUpToSixteenSeconds) {
    FakeClanState clans;
    OnErrorClanDataReloader reloader;
    // A pause must be exceeded, not just reached: the run at 0 sets it to 2 s, so the error at 2
    // is dropped and 2.5 runs; the pause is then 4 s, so 6.5 is dropped and 7 runs.
    EXPECT_EQ(ReloadTimesOfAStorm(reloader, clans),
              (std::vector<double>{0, 2.5, 7, 13.5, 22, 32.5, 45, 59.5}));
    EXPECT_EQ(clans.calls.size(), 8u);
    EXPECT_EQ(clans.calls.front(), "reload clan") << "the members are not reloaded";

    reloader.Clear();
    EXPECT_TRUE(reloader.TryReload(&clans, nullptr)) << "a cleared reloader reloads at once";
    EXPECT_FALSE(reloader.TryReload(&clans, nullptr)) << "and drops an error in the same second";
}

TEST(OnErrorClanDataReloaderTest, TheCallerRefreshesOnlyWhenThePlayerMayStillBeInAClan) {
    for (const bool inClan : {true, false}) {
        FakeClanState clans;
        OnErrorClanDataReloader reloader;
        int refreshes = 0;
        ASSERT_TRUE(reloader.TryReload(&clans, [&refreshes] { ++refreshes; }));
        ASSERT_EQ(clans.clanReloads.size(), 1u);
        EXPECT_EQ(refreshes, 0) << "nothing runs before the clan is loaded";
        // The fake only keeps the callback, so calling it here plays the end of the load.
        clans.clanReloads.front()(inClan);
        EXPECT_EQ(refreshes, inClan ? 1 : 0) << "in a clan: " << inClan;
    }
}

TEST(OnErrorClanDataReloaderTest, WithoutTheClansNothingReloadsAndThePauseDoesNotGrow) {
    OnErrorClanDataReloader reloader;
    EXPECT_FALSE(reloader.TryReload(nullptr, [] { FAIL() << "no clans, no refresh"; }));
    FakeClanState clans;
    // The null call returned before it reached the limiter, so this still counts as the first
    // error and runs at once.
    EXPECT_TRUE(reloader.TryReload(&clans, nullptr));
}

}  // namespace
}  // namespace Game::Clans::OnErrorClanDataReloaderTests
