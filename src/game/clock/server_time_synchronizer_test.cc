/*
 * Follows one component from an offline start through its first answer to a pause and resume, with
 * the scripted server deciding when replies arrive.
 */
#include "game/clock/server_time_synchronizer.h"

#include <gtest/gtest.h>

#include "game/clock/clock_test_support.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_object.h"

namespace Game {
namespace {

class ServerTimeSynchronizerTest : public Testing::ClockTest {};

TEST_F(ServerTimeSynchronizerTest, NowIsTheLastAnswerPlusRealTimeAndNoneUntilAnAnswer) {
    SetReachable(false);
    AnswerTimestamp(1'700'000'000);
    Engine::SceneObject::Create("Sync")->AddComponent<ServerTimeSynchronizer>();
    StepFrames(3);
    EXPECT_EQ(ServerTimeSynchronizer::Now(), std::nullopt);
    EXPECT_EQ(_server.RequestCount("/runtime"), 0);

    SetReachable(true);  // the waiting routine asks once the network is there
    PumpUntil([] { return ServerTimeSynchronizer::Now().has_value(); });
    // Two seconds of manual time pass after the answer, which moves 1'700'000'000 on to
    // 1'700'000'002.
    StepFrame(2);
    EXPECT_EQ(ServerTimeSynchronizer::Now(), Runtime::FromUnixTimeSeconds(1'700'000'002));

    // The reply is held back, so the empty Now can be observed without racing the network's
    // thread.
    AnswerTimestamp(1'700'000'100, true);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_EQ(ServerTimeSynchronizer::Now(), std::nullopt);  // until the next answer
    ASSERT_TRUE(_server.WaitForRequests("/runtime", 2));
    _server.ReleaseHeld();
    PumpUntil([] { return ServerTimeSynchronizer::Now().has_value(); });
    // The pump's frames have no length, so no elapsed time is added and the comparison can be
    // exact.
    EXPECT_EQ(ServerTimeSynchronizer::Now(), Runtime::FromUnixTimeSeconds(1'700'000'100));
}

}  // namespace
}  // namespace Game
