/*
 * Checks the frame loop on the manual clock, where time moves by exactly the length given to Step
 * and no test waits. The tests put handlers into the process-wide table, step frames and compare
 * what the handlers logged with the expected order, step counts and console entries. Because that
 * table outlives a test while the handlers capture the fixture or local variables, the fixture is
 * also a scoped process reset.
 */
#include "platform/engine/frame_loop.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

// The reset base is constructed before the constructor body runs, so manual time is chosen after
// it and before the test body.
class FrameLoopTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    FrameLoopTest() { Runtime::Clock::UseManualTime(); }

    std::vector<std::string> _log;
};

TEST_F(FrameLoopTest, PhasesRunInTheirFixedOrderAfterTheFrameStarts) {
    // Listed out of running order to show that the order of registration does not matter.
    // TaskContinuations is left out, since its startup handler has to run the posted callback
    // below.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::EndOfFrame, "end"},  {FramePhase::LateUpdate, "late"},
        {FramePhase::Tweens, "tweens"},   {FramePhase::Routines, "routines"},
        {FramePhase::Update, "update"},   {FramePhase::FixedStepRoutines, "fixed routines"},
        {FramePhase::Physics, "physics"}, {FramePhase::FixedUpdate, "fixed"},
    };
    for (const auto& [phase, name] : phases) {
        FrameLoop::SetPhaseHandler(phase, [this, name = std::string(name)] {
            _log.push_back(name + " " + std::to_string(Time::FrameCount()));
        });
    }
    Runtime::MainThreadContext::Post([this] { _log.push_back("continuations"); });

    // One step of 0.02 s completes exactly one fixed step, so each phase appears once. The count 1
    // in the first entries shows that the frame's time starts before any phase runs.
    FrameLoop::Step(0.02f);
    EXPECT_EQ(_log, (std::vector<std::string>{"fixed 1", "physics 1", "fixed routines 1",
                                              "update 1", "routines 1", "continuations", "tweens 1",
                                              "late 1", "end 1"}));
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_EQ(Runtime::Clock::MonotonicNanoseconds(), 20'000'000);
}

TEST_F(FrameLoopTest, EachFrameRunsTheFixedStepsItsScaledTimeCompletes) {
    std::vector<double> stepTimes;
    FrameLoop::SetPhaseHandler(FramePhase::FixedUpdate, [&] {
        EXPECT_TRUE(Time::InFixedTimeStep());
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
        stepTimes.push_back(Time::TimeSinceStart());
    });
    FrameLoop::SetPhaseHandler(FramePhase::Update, [] { EXPECT_FALSE(Time::InFixedTimeStep()); });

    struct Case {
        float frameSeconds;
        float timeScale;
        std::size_t steps;
    };

    // The cases depend on their order, because time left over from one frame is owed to the next.
    // After the fourth, 0.01 is owed; the fifth adds 0.05 * 0.5 = 0.025, and 0.035 pays for one
    // step. In the last, 16 steps make 0.32 s, while a 17th would need 0.34, more than a third of
    // a second.
    const Case cases[] = {
        {0.01f, 1, 0},     // half a step owed
        {0.01f, 1, 1},     // completed
        {0.02f, 1, 1},     // exactly one
        {0.07f, 1, 3},     // three, with 0.01 owed
        {0.05f, 0.5f, 1},  // 0.025 of scaled time and the owed 0.01
        {0.5f, 0, 0},      // a paused game runs none
        {1.0f, 1, 16},     // at most a third of a second, the rest dropped
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        stepTimes.clear();
        FrameLoop::Step(c.frameSeconds);
        EXPECT_EQ(stepTimes.size(), c.steps) << c.frameSeconds << " s at " << c.timeScale;
    }
    EXPECT_LT(Time::TimeSinceStart() - Time::FixedTime(), 0.02);
    // The sum of the steps column: 0 + 1 + 1 + 3 + 1 + 0 + 16.
    EXPECT_EQ(Time::FixedStepCount(), 22);
    EXPECT_THROW(Time::SetFixedDeltaTime(0), Runtime::ArgumentOutOfRangeException);
}

TEST_F(FrameLoopTest, AFailingPhaseIsLoggedAndTheFrameGoesOn) {
    Runtime::ConsoleCapture console;
    FrameLoop::SetPhaseHandler(FramePhase::Update,
                               [] { throw Runtime::InvalidOperationException("Update broke."); });
    FrameLoop::SetPhaseHandler(FramePhase::LateUpdate, [this] { _log.push_back("late"); });
    FrameLoop::Step(0.01f);
    EXPECT_EQ(_log, std::vector<std::string>{"late"});
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"System.InvalidOperationException: Update broke."});
}

TEST_F(FrameLoopTest, RunUntilStepsManualFramesUntilThePredicateHolds) {
    // Four frames of 25 ms reach the 100 ms delay, and the test before the fifth frame ends the
    // run.
    Runtime::Task<> delay = Runtime::Delay(100);
    EXPECT_TRUE(FrameLoop::RunUntil([&] { return delay.IsCompleted(); }, 100, 0.025f));
    EXPECT_EQ(Time::FrameCount(), 4);

    // Three frames cover 75 ms of 10 seconds, so the frame limit ends this run and the count goes
    // from 4 to 7.
    Runtime::Task<> never = Runtime::Delay(10'000);
    EXPECT_FALSE(FrameLoop::RunUntil([&] { return never.IsCompleted(); }, 3, 0.025f));
    EXPECT_EQ(Time::FrameCount(), 7);
}

}  // namespace
}  // namespace Engine
