#include "save/time_container.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class TimeContainerTest : public ::testing::Test {
protected:
    TimeContainerTest() { GameSaveServices::SetCurrent(_services); }

    ~TimeContainerTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
};

TEST_F(TimeContainerTest, TheTimerCountsOnTheGameClockAndNeverGoesBelowZero) {
    TimeContainer timer(30, _services->now.AddSeconds(-12.5));
    EXPECT_DOUBLE_EQ(timer.Timer(), 12.5);
    EXPECT_EQ(TimeContainer(30, _services->now.AddSeconds(5)).Timer(), 0);

    timer.UpdateLastIterationTime(4);
    EXPECT_DOUBLE_EQ(timer.Timer(), 4);
    timer.UpdateLastIterationTime(-3);
    EXPECT_EQ(timer.LastIterationTime(), _services->now);
    EXPECT_EQ(timer.Interval(), 30);
}

TEST_F(TimeContainerTest, OlderKeysAreReadButOnlyTheShortKeysAreWritten) {
    TimeContainer timer;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_lastInerationTime": "2026-01-01T11:59:00.0000000Z", "_interval": 8.5})", timer));
    EXPECT_DOUBLE_EQ(timer.Timer(), 60);
    EXPECT_EQ(Runtime::ToJsonText(timer), R"({"t":"2026-01-01T11:59:00.0000000Z","i":8.5})");
    EXPECT_EQ(Runtime::ToJsonText(TimeContainer()),
              R"({"t":"0001-01-01T00:00:00.0000000Z","i":0.0})");
}

}  // namespace
}  // namespace Game
