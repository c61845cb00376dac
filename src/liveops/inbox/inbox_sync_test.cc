/*
 * Checks the delay conversion at its limits and how the sync counter pairs starts with stops,
 * without a service or a real wait.
 */
#include "liveops/inbox/inbox_sync.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Loomwork::Inbox {
namespace {

TEST(InboxSync, DelaysInSecondsBecomeWholeMillisecondsWithinRange) {
    constexpr int kMax = std::numeric_limits<int>::max();

    // 0.25 and 3 are exact in float, so truncation cannot lose a millisecond.
    const struct {
        float seconds;
        int milliseconds;
    } cases[] = {
        {0.25F, 250},
        {3.0F, 3000},
        {0.0F, 0},
        {-1.0F, 0},
        {std::nanf(""), 0},
        {1e10F, kMax},
        {std::numeric_limits<float>::infinity(), kMax},
        {-std::numeric_limits<float>::infinity(), 0},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(SyncDelayMilliseconds(c.seconds), c.milliseconds) << c.seconds;
    }
}

TEST(InboxSync, TheCounterUndoesAFailedOutermostStartAndIgnoresAStrayStop) {
    InboxSyncCounter counter;
    EXPECT_THROW(counter.Start([] { throw Runtime::InvalidOperationException("snapshot"); }),
                 Runtime::InvalidOperationException);
    EXPECT_FALSE(counter.InProgress());
    // The count is back at 0, so this stop is refused and its `true` is not recorded.
    EXPECT_FALSE(counter.Stop(true));
    int outermost = 0;
    counter.Start([&] { ++outermost; });
    counter.Start([&] { ++outermost; });
    EXPECT_EQ(outermost, 1);
    EXPECT_FALSE(counter.Stop(true));
    // This stop takes the count from 1 to 0; the change remembered below came from the earlier,
    // nested stop.
    EXPECT_TRUE(counter.Stop(false));
    EXPECT_TRUE(counter.NeedDropCaches());
    EXPECT_FALSE(counter.InProgress());
    // A new outermost start clears the remembered change.
    counter.Start([] {});
    EXPECT_FALSE(counter.NeedDropCaches());
}

}  // namespace
}  // namespace Loomwork::Inbox
