/*
 * Tests the tween countdown by stepping frames by hand and recording the events it raises. Record
 * collects each update as seconds left and normalized value and counts starts and ends, so a test
 * can compare totals before and after a step. Start ticks synchronously, while the sequence ticks
 * only when a frame is stepped, and most expected counts rest on that difference.
 */
#include "ui/widgets/tween_timer_controller.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/tween_timer_controller_debug.h"

namespace Loomwork::Timer {
namespace {

using Runtime::TimeSpan;

// Countdowns in manual time with the game's time scale at 0: they run on unscaled time.
class TweenTimerControllerTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    // With scaled time standing still, a countdown that used it would never advance.
    TweenTimerControllerTest() { Engine::Time::SetTimeScale(0); }

    // Records every event of `controller`.
    void Record(TimerController& controller) {
        controller.Updated().Add([this](TimeSpan left, float normalized) {
            updates.emplace_back(left.TotalSeconds(), normalized);
        });
        controller.Started().Add([this] { ++started; });
        controller.Ended().Add([this] { ++ended; });
    }

    std::shared_ptr<TweenTimerController> _controller = std::make_shared<TweenTimerController>();
    std::vector<std::pair<double, float>> updates;
    int started = 0;
    int ended = 0;
};

TEST_F(TweenTimerControllerTest, AFiveSecondCountdownFallsToZeroAndEndsOnce) {
    Record(*_controller);
    _controller->Start(5.0);
    // Replaces the sequence but does not tick by itself, so the only update so far is the one from
    // Start: 5 seconds left of 5, normalized to 1.
    _controller->ChangeUpdatePeriod(0.5f);
    EXPECT_EQ(started, 1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], std::make_pair(5.0, 1.0f));

    // 30 frames of 0.25 s make 7.5 s, which outlasts the countdown and leaves frames in which a
    // second end would show.
    StepFrames(30, 0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(_controller->IsRunning());
    EXPECT_EQ(updates.back(), std::make_pair(0.0, 0.0f));
    for (std::size_t i = 1; i < updates.size(); ++i) {
        // Strictly falling times also rule out a tick reported twice.
        EXPECT_LT(updates[i].first, updates[i - 1].first);
        EXPECT_LE(updates[i].second, updates[i - 1].second);
    }
    EXPECT_EQ(updates.size(), 12u) << "a tick at once, on the first frame, then every half second";
}

TEST_F(TweenTimerControllerTest, AnEndTimeInThePastEndsOnTheNextFrame) {
    Record(*_controller);
    // The end lies three seconds back, yet Start raises only Started. The update and the end both
    // wait for the sequence's first tick.
    _controller->Start(Runtime::DateTime::UtcNow() - TimeSpan::FromSeconds(3));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(ended, 0);
    StepFrame();
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_LE(updates[0].first, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(_controller->IsRunning());
}

TEST_F(TweenTimerControllerTest, StopsPausesAndSimulations) {
    Record(*_controller);
    // With nothing running, Simulate passes its span straight to the listeners.
    _controller->Simulate(TimeSpan::FromSeconds(7));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].first, 7);

    // 60 seconds left of a starting span of 120 gives 0.5, and the silent start leaves the started
    // count at 0.
    _controller->Start(60.0, TimeSpan::FromSeconds(120), true);
    _controller->ChangeUpdatePeriod(0.25f);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(updates.back().second, 0.5f);
    // Still two updates, one from the first Simulate and one from Start.
    _controller->Simulate(TimeSpan::FromSeconds(7));
    EXPECT_EQ(updates.size(), 2u) << "no simulation while running";

    _controller->SetPaused(true);
    EXPECT_FALSE(_controller->IsRunning());
    StepFrames(3);
    EXPECT_EQ(updates.size(), 2u);
    _controller->SetPaused(false);
    // The sequence was paused before it had a frame, so its opening tick is still due and arrives
    // now.
    StepFrame();
    EXPECT_GT(updates.size(), 2u);

    std::size_t ticks = updates.size();
    _controller->Stop(true);
    // Silence holds back Ended only; the last update is still delivered.
    EXPECT_EQ(updates.size(), ticks + 1);
    EXPECT_EQ(ended, 0);
    _controller->Stop(false);
    EXPECT_EQ(updates.size(), ticks + 1) << "stopping a stopped countdown raises nothing";
    EXPECT_EQ(ended, 0);
}

TEST_F(TweenTimerControllerTest, OnlyAChangedPeriodRestartsTheTicking) {
    Record(*_controller);
    _controller->Start(100.0);
    _controller->ChangeUpdatePeriod(1.0f);
    StepFrame();  // the restarted sequence ticks on its first frame
    std::size_t ticks = updates.size();
    StepFrame();
    // The sum rounds to the float just above 1, about 1.2e-7 away and within the tolerance of
    // about 1e-6, so the sequence is not replaced and no new opening tick comes.
    _controller->ChangeUpdatePeriod(1.0f + 1e-7f);
    StepFrame();
    EXPECT_EQ(updates.size(), ticks) << "the same period waits out its second";
    // A real change replaces the sequence, which ticks on the next frame instead of waiting out
    // the old second.
    _controller->ChangeUpdatePeriod(0.5f);
    StepFrame();
    EXPECT_EQ(updates.size(), ticks + 1);

    _controller->Stop(true);
    _controller->ChangeUpdatePeriod(2.0f);
    EXPECT_TRUE(_controller->IsRunning()) << "a period change starts a stopped controller";
}

TEST_F(TweenTimerControllerTest, DisposeDropsListenersAndAZeroStartingSpanReadsAsEmpty) {
    Record(*_controller);
    // Ten seconds left of a zero span would mean dividing by zero; the normalized value must read
    // 0.
    _controller->Start([] { return TimeSpan::FromSeconds(10); }, TimeSpan::Zero());
    EXPECT_EQ(updates.back().second, 0.0f);
    _controller->Dispose();
    EXPECT_FALSE(_controller->IsRunning());
    std::size_t count = updates.size();
    // Simulate works on a countdown that is not running, so an unchanged count here shows that the
    // listeners are gone.
    _controller->Simulate(TimeSpan::FromSeconds(1));
    StepFrames(3);
    EXPECT_EQ(updates.size(), count);
    EXPECT_EQ(_controller->GetCurrentTimeSpan(), TimeSpan::Zero());
}

TEST_F(TweenTimerControllerTest, AFailingListenerIsLoggedAndTheCountdownGoesOn) {
    Runtime::ConsoleCapture console;
    _controller->Start(100.0);
    _controller->ChangeUpdatePeriod(0.25f);
    // Added after Start, whose own tick runs outside the sequence's catch block; the failures
    // below therefore all come from sequence ticks.
    _controller->Updated().Add(
        [](TimeSpan, float) { throw Runtime::InvalidOperationException("view failed"); });
    StepFrames(3);
    EXPECT_TRUE(_controller->IsRunning());
    // Kept to show that no further tick fails after the controller is dropped.
    std::size_t failures = console.Entries().size();
    EXPECT_GE(failures, 3u) << "every tick still runs";
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);

    _controller.reset();  // a dropped controller takes its ticking with it
    StepFrames(2);
    EXPECT_EQ(console.Entries().size(), failures);
}

TEST_F(TweenTimerControllerTest, TheDebugControllerLogsItsLife) {
    auto controller = std::make_shared<TweenTimerControllerDebug>();
    Runtime::ConsoleCapture console;
    controller->EnableLogs("Chest", true);
    // No frame is stepped in this test, so the one "updated" line comes from the tick inside this
    // Start.
    controller->Start(10.0);
    controller->SetPaused(true);
    controller->SetPaused(false);
    controller->Stop();
    // Same mark but without ticks, so the second Start leaves only its "started" line.
    controller->EnableLogs("Chest", false);
    controller->Start(10.0);
    // Logging goes off before the second Stop, which therefore adds nothing to the expected list.
    controller->DisableLogs();
    controller->Stop();
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"[Chest]: Timer updated", "[Chest]: Timer started",
                                        "[Chest]: Timer paused", "[Chest]: Timer resumed",
                                        "[Chest]: Timer stopped", "[Chest]: Timer started"}));
}

}  // namespace
}  // namespace Loomwork::Timer
