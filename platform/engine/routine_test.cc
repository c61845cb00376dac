/*
 * Runs routines on a behaviour through real frames and checks when each one resumes, ends or is
 * dropped. Most tests have a routine append to a list of steps and compare that list after a set
 * number of frames, so both the order and the frame of each step count. The fixture supplies an
 * object with a host behaviour, and tables of cases rebuild both before each case. Frames move on
 * only when a test steps them, which makes the expected numbers exact.
 */
#include "platform/engine/routine.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/wait_for_end_of_frame.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class Host : public Behaviour {};

class RoutineTest : public ::testing::Test, public Testing::SceneTest {
public:
    // A fresh process with a new host, for the next case of a table.
    void RestartWithNewHost() {
        Restart();
        _object = SceneObject::Create("Host");
        _host = _object->AddComponent<Host>();
        _steps.clear();
    }

    // Declared before `_host`, whose initializer adds the component to this object; members are
    // initialized in the order of declaration.
    Ref<SceneObject> _object = SceneObject::Create("Host");
    Ref<Host> _host = _object->AddComponent<Host>();
    std::vector<std::string> _steps;
    // Stays -1 until a routine resumes; frame counts are not negative, so it cannot be taken for a
    // frame.
    int _resumedAt = -1;
};

// The routine under test yields one wait, then records the frame in which it resumed.
template <class Wait>
Routine YieldOnce(Wait wait, int& resumedAtFrame) {
    co_yield std::move(wait);
    resumedAtFrame = Time::FrameCount();
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterAPhysicsStep) {
    std::vector<std::string> log;
    // The coroutine reaches `log` through this lambda object, not through a copy in its own frame,
    // so the lambda must outlive the last step of the routines it makes. A temporary would leave
    // them with a dangling capture.
    auto waitTwice = [&log]() -> Routine {
        co_yield WaitForFixedUpdate{};
        log.push_back("resumed " + std::to_string(Time::FixedStepCount()));
        co_yield WaitForFixedUpdate{};
        log.push_back("resumed " + std::to_string(Time::FixedStepCount()));
    };
    // Yielded before a step's physics has run, the wait ends with that step.
    FrameLoop::SetPhaseHandler(FramePhase::Physics, [&] {
        log.push_back("physics " + std::to_string(Time::FixedStepCount()));
        // Starts the routine in the first physics step only; the handler goes on logging the later
        // ones.
        if (Time::FixedStepCount() == 1) {
            _host->StartRoutine(waitTwice());
        }
    });
    // With a fixed step of 0.02, a frame of 0.05 holds two steps and carries 0.01 over. The first
    // wait begins in the Physics phase of step 1 and ends in that step; the second begins after
    // physics, so it ends with step 2.
    StepFrame(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"physics 1", "resumed 1", "physics 2", "resumed 2"}));

    // Yielded between frames, it ends with the next step, however many frames that takes.
    log.clear();
    _host->StartRoutine(waitTwice());
    // The carried 0.01 grows to 0.015, too little for a step, so a whole frame passes without
    // resuming the routine. The next frame brings it to 0.025, and step 3 runs.
    StepFrame(0.005f);
    EXPECT_TRUE(log.empty());
    StepFrame(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"physics 3", "resumed 3"}));
}

// Frames last 0.25 seconds here, so one second takes four of them at normal speed and eight at
// half speed. The real-time case still takes four while game time stands, and zero seconds still
// costs one frame.
TEST_F(RoutineTest, EachWaitResumesInTheFrameItIsOver) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<Routine(int&)> routine;
        int expectedFrame;
    };

    const Case cases[] = {
        {"next frame", 1, [](int& f) { return YieldOnce(nullptr, f); }, 1},
        {"three frames", 1, [](int& f) { return YieldOnce(WaitForFrames{3}, f); }, 3},
        {"zero seconds", 1, [](int& f) { return YieldOnce(WaitForSeconds{0}, f); }, 1},
        {"one scaled second", 1, [](int& f) { return YieldOnce(WaitForSeconds{1}, f); }, 4},
        {"one scaled second at half speed", 0.5f,
         [](int& f) { return YieldOnce(WaitForSeconds{1}, f); }, 8},
        {"one real second while time stands", 0,
         [](int& f) { return YieldOnce(WaitForSecondsRealtime{1}, f); }, 4},
        {"until frame 5", 1,
         [](int& f) {
             return YieldOnce(WaitUntil{[] {
                                  return Time::FrameCount() >= 5;
                              }},
                              f);
         },
         5},
        {"while before frame 3", 1,
         [](int& f) {
             return YieldOnce(WaitWhile{[] {
                                  return Time::FrameCount() < 3;
                              }},
                              f);
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithNewHost();
        Time::SetTimeScale(c.timeScale);
        int resumedAt = -1;
        auto handle = _host->StartRoutine(c.routine(resumedAt));
        // No wait in the table may end inside the start call, not even the one of zero seconds.
        EXPECT_TRUE(handle.IsRunning());
        // The limit lies above the largest expected frame, 8, so a wait that never ends fails the
        // check below instead of hanging the test.
        for (int frame = 1; frame <= 10 && resumedAt < 0; ++frame) {
            StepFrame(0.25f);
        }
        EXPECT_EQ(resumedAt, c.expectedFrame);
        EXPECT_FALSE(handle.IsRunning());
    }
}

// Two frame waits split it into three steps: the first runs in the start call, the others in the
// two frames after it.
Routine Steps(std::vector<std::string>& steps) {
    steps.push_back("first");
    co_yield nullptr;
    steps.push_back("second");
    co_yield nullptr;
    steps.push_back("third");
}

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartCall) {
    auto handle = _host->StartRoutine(Steps(_steps));
    EXPECT_THAT(_steps, ElementsAre("first"));
    StepFrames(2);
    EXPECT_THAT(_steps, ElementsAre("first", "second", "third"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine Outer(std::vector<std::string>& steps) {
    steps.push_back("outer begins");
    co_yield Steps(steps);
    steps.push_back("outer ends");
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeTheOuterOneGoesOn) {
    _host->StartRoutine(Outer(_steps));
    // The nested routine has already taken its first step, although no frame has run since the
    // start.
    EXPECT_THAT(_steps, ElementsAre("outer begins", "first"));
    StepFrame();
    EXPECT_THAT(_steps, ElementsAre("outer begins", "first", "second"));
    StepFrame();
    // The end of the nested routine costs no extra frame: its last step and the rest of the outer
    // one share frame 2.
    EXPECT_THAT(_steps, ElementsAre("outer begins", "first", "second", "third", "outer ends"));
}

// Each way of stopping is applied right after the start, when "first" is the one step taken.
// Whatever appears beyond it was run by a later frame.
TEST_F(RoutineTest, RoutinesStopWhenStoppedDisabledOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(RoutineTest&, const RoutineHandle&)> stop;
        std::vector<std::string> expectedSteps;
    };

    const Case cases[] = {
        {"stopped",
         [](RoutineTest& t, const RoutineHandle& h) { t._host->StopRoutine(h); },
         {"first"}},
        {"all stopped",
         [](RoutineTest& t, const RoutineHandle&) { t._host->StopAllRoutines(); },
         {"first"}},
        {"disabled",
         [](RoutineTest& t, const RoutineHandle&) { t._host->SetEnabled(false); },
         {"first"}},
        {"object deactivated",
         [](RoutineTest& t, const RoutineHandle&) { t._object->SetActive(false); },
         {"first"}},
        // A destroyed behaviour lives to the end of the frame, and so do its routines.
        {"destroyed",
         [](RoutineTest& t, const RoutineHandle&) { Object::Destroy(t._host.Get()); },
         {"first", "second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithNewHost();

        auto handle = _host->StartRoutine(Steps(_steps));
        c.stop(*this, handle);
        // Three frames would be enough for both remaining steps, so a list that stays short shows
        // that the routine was dropped and not merely late.
        StepFrames(3);
        EXPECT_EQ(_steps, c.expectedSteps);
        EXPECT_FALSE(handle.IsRunning());
        // Empty in the destroyed case, where there is no behaviour left to switch on again.
        if (_host) {
            // Switching the behaviour and its object back on must not revive a routine that was
            // dropped; it would have to be started anew.
            _host->SetEnabled(true);
            _object->SetActive(true);
            StepFrames(3);
            EXPECT_EQ(_steps, c.expectedSteps);
        }
    }
}

Routine StopsItself(Behaviour& host, std::vector<std::string>& steps) {
    steps.push_back("running");
    co_yield nullptr;
    // The coroutine is running at this moment, so its frame cannot be destroyed yet. The body goes
    // on to its next co_yield and is dropped there, which is why "never" must not show up in the
    // list.
    host.SetEnabled(false);
    steps.push_back("after disabling");
    co_yield nullptr;
    steps.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatDisablesItsBehaviourFinishesItsStepAndEnds) {
    auto handle = _host->StartRoutine(StopsItself(*_host, _steps));
    StepFrames(3);
    EXPECT_THAT(_steps, ElementsAre("running", "after disabling"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine Fails(std::vector<std::string>& steps) {
    steps.push_back("before");
    co_yield nullptr;
    // Thrown in the first frame after the start, so it comes out of a frame's step and not out of
    // the call to StartRoutine.
    throw Runtime::InvalidOperationException("routine failed");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    Runtime::ConsoleCapture console;
    auto handle = _host->StartRoutine(Fails(_steps));
    // Started second on the same behaviour, to show that the failure does not keep the routines
    // after it from being stepped.
    auto other = _host->StartRoutine(Steps(_steps));
    StepFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(_steps, ElementsAre("before", "first", "second", "third"));
    // One entry after two frames: the failed routine is not stepped, and so not logged, a second
    // time.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
    EXPECT_THAT(console.Entries()[0].message, ::testing::HasSubstr("routine failed"));
}

TEST_F(RoutineTest, ABehaviourThatIsNotRunningRefusesRoutines) {
    Runtime::ConsoleCapture console;
    _host->SetEnabled(false);
    auto handle = _host->StartRoutine(Steps(_steps));
    EXPECT_FALSE(handle.IsRunning());
    // Not even the first step ran. A routine's body starts suspended, so calling Steps only
    // creates it, and a refused start leaves it unrun.
    EXPECT_TRUE(_steps.empty());
    ASSERT_EQ(console.Entries().size(), 1u);
    // A refusal is logged as an error, unlike a failure inside a routine, which is logged as an
    // exception.
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
}

// Waits for the end of two frames in a row, the second time from inside a nested routine.
Routine AtFrameEnds(std::vector<std::string>& steps) {
    co_yield WaitForEndOfFrame{};
    steps.push_back("end of " + std::to_string(Time::FrameCount()));
    // The nested routine begins while the end-of-frame pass of the first wait is running, so its
    // own wait must hold until the end of the next frame.
    co_yield [](std::vector<std::string>& inner) -> Routine {
        co_yield WaitForEndOfFrame{};
        inner.push_back("nested end of " + std::to_string(Time::FrameCount()));
    }(steps);
    steps.push_back("done");
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterTheCanvasUpdateOfItsOwnFrame) {
    // Started in an Update beside a next-frame wait, which must not come along at the frame's end.
    class Starter : public Behaviour {
    public:
        std::function<void()> onFirstUpdate;

    protected:
        void Update() override {
            if (onFirstUpdate) {
                // Empties the member before the call, so later updates start nothing more, while
                // the function itself stays alive in the temporary until it returns.
                std::exchange(onFirstUpdate, nullptr)();
            }
        }
    };

    auto starter = _object->AddComponent<Starter>();
    RoutineHandle handle;
    starter->onFirstUpdate = [&] {
        handle = starter->StartRoutine(AtFrameEnds(_steps));
        starter->StartRoutine(YieldOnce(nullptr, _resumedAt));
    };
    // The canvas entries mark where the canvas update falls in each frame, so the list proves that
    // the routines resume after it.
    FrameLoop::SetPhaseHandler(FramePhase::CanvasUpdate, [this] {
        _steps.push_back("canvas " + std::to_string(Time::FrameCount()));
    });

    StepFrame();
    EXPECT_THAT(_steps, ElementsAre("canvas 1", "end of 1"));
    // The next-frame wait began in this frame too, and the end-of-frame pass must leave it alone
    // until frame 2.
    EXPECT_EQ(_resumedAt, -1);
    StepFrame();
    // The nested wait ends in frame 2, and the outer routine finishes in the same pass.
    EXPECT_THAT(_steps, ElementsAre("canvas 1", "end of 1", "canvas 2", "nested end of 2", "done"));
    EXPECT_EQ(_resumedAt, 2);
    EXPECT_FALSE(handle.IsRunning());

    // Yielded between frames it ends with the next frame; a behaviour disabled meanwhile drops it.
    _steps.clear();
    // Without the handler the list holds the routines' steps alone.
    FrameLoop::SetPhaseHandler(FramePhase::CanvasUpdate, nullptr);
    auto kept = _host->StartRoutine(AtFrameEnds(_steps));
    auto dropped = starter->StartRoutine(AtFrameEnds(_steps));
    starter->SetEnabled(false);
    StepFrame();
    // One entry for two routines: the one on the disabled behaviour was dropped before its wait
    // ended.
    EXPECT_THAT(_steps, ElementsAre("end of 3"));
    EXPECT_FALSE(dropped.IsRunning());
    // Frame 4 ends the nested wait as well, which lets the kept routine finish.
    StepFrame();
    EXPECT_FALSE(kept.IsRunning());
}

}  // namespace
}  // namespace Engine
