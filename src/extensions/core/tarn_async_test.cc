/*
 * Drives the bridges with tasks that are finished, cancelled or completed by hand, and steps scene
 * frames so that routines and delays can advance. The fixture's callback stores what it hears in
 * _heard, which the expectations read after each step.
 */
#include "extensions/core/tarn_async.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/task_completion_source.h"

namespace Tarn {
namespace {

class Host : public Engine::Behaviour {};

class TarnAsyncTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    std::function<void(bool, int)> Record() {
        // Each call overwrites the last outcome, so a test sees only the most recent one.
        return [this](bool succeeded, int value) {
            _heard = {succeeded, value};
        };
    }

    Engine::Ref<Host> _host = Engine::SceneObject::Create("host")->AddComponent<Host>();
    std::optional<std::pair<bool, int>> _heard;
};

TEST_F(TarnAsyncTest, ARoutineHearsTheOutcomeOfItsTask) {
    _host->StartRoutine(Async::ToRoutine(Runtime::Task<int>::FromResult(7), Record()));
    EXPECT_EQ(_heard, std::make_pair(true, 7));  // inside the call

    Runtime::TaskCompletionSource<int> later;
    _host->StartRoutine(Async::ToRoutine(later.Task(), Record()));
    StepFrame();
    // The second task is still pending, so the pair left by the first routine must be untouched.
    EXPECT_EQ(_heard, std::make_pair(true, 7));
    later.SetException(std::make_exception_ptr(std::runtime_error("broken")));
    StepFrame();
    EXPECT_EQ(_heard, std::make_pair(false, 0));

    // With no callback to hear it, a cancelled task must simply end the routine.
    _host->StartRoutine(Async::ToRoutine(Runtime::Task<int>::FromCanceled(), {}));
}

TEST_F(TarnAsyncTest, SynchronizeCallsBackWithTheOutcome) {
    Runtime::TaskCompletionSource<int> source;
    Async::Synchronize(source.Task(), Record());
    EXPECT_FALSE(_heard);
    source.SetResult(4);
    StepFrame();
    EXPECT_EQ(_heard, std::make_pair(true, 4));

    std::optional<bool> plain;
    Async::Synchronize(Runtime::Task<>::FromCanceled(), [&](bool succeeded) { plain = succeeded; });
    StepFrame();
    EXPECT_EQ(plain, false);
}

TEST_F(TarnAsyncTest, AConditionIsTestedAtOnceThenAfterEachDelay) {
    int tests = 0;
    // True at the third test: one inside this call, then one after each of two 500 ms delays.
    Runtime::Task<> wait = Async::WaitForCondition([&] { return ++tests == 3; }, 500);
    EXPECT_EQ(tests, 1);
    StepFrames(2);  // 0.5 s
    EXPECT_EQ(tests, 2);
    StepFrames(2);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());

    Runtime::CancellationTokenSource cancel;
    Runtime::Task<> cancelled = Async::WaitForCondition([] { return false; }, 500, cancel.Token());
    cancel.Cancel();
    StepFrame();
    EXPECT_TRUE(cancelled.IsCanceled());

    Runtime::Task<> failing =
        Async::WaitForCondition([]() -> bool { throw std::runtime_error("broken"); });
    // The first test runs inside the call, so the task has faulted before any frame is stepped.
    EXPECT_TRUE(failing.IsFaulted());
    (void)failing.Exception();
}

}  // namespace
}  // namespace Tarn
