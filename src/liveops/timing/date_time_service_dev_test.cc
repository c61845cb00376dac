/*
 * Checks how the development offsets change the reported time and when they raise the change
 * event. The fixture counts those events on a service that is never configured or started, so its
 * base time is simply the manually set device time.
 */
#include "liveops/timing/date_time_service_dev.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

class DateTimeServiceDevTest : public ::testing::Test {
protected:
    DateTimeServiceDevTest() {
        // 31 January 2026, 10:00 UTC.
        Runtime::Clock::UseManualTime(1'769'853'600'000'000'000);
        _changed = _service.DateTimeChanged().Subscribe([this](DateTime, bool) { ++changes; });
    }

    // Declared first, so it is destroyed last, after the subscription and the service.
    Runtime::ScopedProcessReset _reset;
    DateTimeService_Dev _service;
    // Declared after the service, so it unsubscribes while the service still exists.
    Runtime::ScopedSubscription _changed;
    int changes = 0;
};

TEST_F(DateTimeServiceDevTest, OffsetsMoveTheTimeOnlyWhileTheToolsAreOn) {
    const DateTime device = DateTime::UtcNow();
    ASSERT_EQ(device, DateTime(2026, 1, 31, 10, 0, 0));
    // Stored without an event while the tools are off; switching them on below announces it.
    _service.SetDiscreteOffset(DateTimeDiscreteOffset(0, 1, 0, 0, 0, 0));
    EXPECT_EQ(_service.UtcNow(), device);
    EXPECT_EQ(changes, 0);

    _service.SetDevToolsEnabled(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(_service.UtcNow(), DateTime(2026, 2, 28, 10, 0, 0));
    _service.SetDiscreteOffset(DateTimeDiscreteOffset(0, 1, 0, 0, 0, 0));  // the same: nothing
    EXPECT_EQ(changes, 1);
    _service.SetIntervalOffset(TimeSpan::FromHours(2));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(_service.UtcNow(), DateTime(2026, 2, 28, 12, 0, 0));

    _service.SetDevToolsEnabled(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(_service.UtcNow(), device);
}

TEST_F(DateTimeServiceDevTest, HugeOffsetsStopAtTheEndsOfTheDateRange) {
    _service.SetDevToolsEnabled(true);
    for (const int sign : {1, -1}) {
        // The years alone already reach the end of the range; the months and days must then stay
        // there rather than wrap around.
        _service.SetDiscreteOffset(DateTimeDiscreteOffset(sign * 20'000, sign * 2'000'000'000,
                                                          sign * 2'000'000'000, 0, 0, 0));
        EXPECT_EQ(_service.UtcNow().Ticks(), sign > 0 ? DateTime::MaxTicks : 0);
        _service.SetDiscreteOffset(std::nullopt);
        _service.SetIntervalOffset(sign > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue());
        EXPECT_EQ(_service.UtcNow().Ticks(), sign > 0 ? DateTime::MaxTicks : 0);
        // The interval is applied last, so a leftover MaxValue would pull the next round's tick 0
        // back up to MaxTicks.
        _service.SetIntervalOffset(std::nullopt);
    }
}

}  // namespace
}  // namespace Loomwork
