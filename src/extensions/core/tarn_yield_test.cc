/*
 * Runs waits inside routines on stepped frames and checks on which frame each one resumes and how
 * often its condition was tested.
 */
#include "extensions/core/tarn_yield.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"

namespace Tarn::Yield {
namespace {

class Host : public Engine::Behaviour {};

class TarnYieldTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    // Starts `wait` in a routine and returns after how many frames of 0.25 s it resumed (0: never
    // within 12).
    template <class Wait>
    int FramesUntilResumed(Wait wait) {
        auto host = Engine::SceneObject::Create("host")->AddComponent<Host>();
        bool resumed = false;
        // The lambda captures nothing and takes the wait as a parameter: parameters are moved into
        // the coroutine's frame, while captures would die with the temporary lambda after this
        // statement.
        host->StartRoutine([](Wait w, bool& done) -> Engine::Routine {
            co_yield std::move(w);
            done = true;
        }(std::move(wait), resumed));
        for (int frame = 1; frame <= 12; ++frame) {
            StepFrame();
            if (resumed) {
                return frame;
            }
        }
        return 0;
    }

    bool _condition = true;
    int _tests = 0;
};

TEST_F(TarnYieldTest, TheConditionIsTestedOncePerIntervalWithTheExcessCarriedOver) {
    const auto condition = [this] {
        ++_tests;
        return _condition;
    };
    // Asked at 0.25, 0.5, ...: tested at 1.0.
    EXPECT_EQ(FramesUntilResumed(WaitForSecondsUntil(condition, 1)), 4);
    EXPECT_EQ(_tests, 1);
    // Tested at once when asked first.
    EXPECT_EQ(FramesUntilResumed(WaitForSecondsUntil(condition, 1, true)), 1);
    // 0.3 s intervals on 0.25 s frames: tested at 0.5 (0.2 left over) and at 0.75 (0.15 left).
    _tests = 0;
    // A false condition ends a While wait at its first test: 0.25 is short of 0.3, 0.5 is past it,
    // so frame 2.
    _condition = false;
    EXPECT_EQ(FramesUntilResumed(WaitForSecondsWhile(condition, 0.3f)), 2);
    EXPECT_EQ(_tests, 1);
    _condition = true;
    _tests = 0;
    // The third test gives false and comes on frame 4, when 0.15 + 0.25 = 0.4 passes 0.3. Without
    // the carried excess it would come on frame 6.
    EXPECT_EQ(FramesUntilResumed(WaitForSecondsWhile(
                  [this] {
                      ++_tests;
                      return _tests < 3;
                  },
                  0.3f)),
              4);
}

TEST_F(TarnYieldTest, RealtimeWaitsKeepCountingWhileTheGameIsStopped) {
    // Scaled frame time is now 0, so the scaled wait below never fills its 0.5 s and gives 0. The
    // last wait has an interval of 0, which is full at the first ask.
    Engine::Time::SetTimeScale(0);
    EXPECT_EQ(FramesUntilResumed(WaitForSecondsRealtimeWhile([] { return false; }, 0.5f)), 2);
    EXPECT_EQ(FramesUntilResumed(WaitForSecondsWhile([] { return false; }, 0.5f)), 0);
    EXPECT_EQ(FramesUntilResumed(WaitForSecondsRealtimeUntil([] { return true; }, 0)), 1);
}

}  // namespace
}  // namespace Tarn::Yield
