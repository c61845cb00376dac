/*
 * Drives the tween engine frame by frame and checks the values, callbacks and lifetimes that
 * result. Most tests build a linear tween over the fixture's float, advance simulated frames, and
 * compare the value and the callback log after each one. Others animate locals captured by
 * reference, or a scene object whose destruction must end its tween. Several tests loop over a
 * table of cases and restart the harness before each. Frame lengths are mostly quarters or halves
 * of a second over ranges such as 0 to 8, so the expected floats are exact and can be compared
 * with plain equality.
 */
#include "platform/engine/tween/tweens.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

// The tweens built here capture `this` and write into the fixture's members, so tests that run
// several cases in one body must reset those members themselves.
class TweensTest : public Testing::TweenTest, public ::testing::Test {
protected:
    // A linear tween of `_value` to `end`.
    Tween Linear(float end, float duration) {
        // The getter is not read here but when the tween starts, after any delay, so a test may
        // still change `_value` between creating the tween and its first step.
        return Tweens::To([this] { return _value; }, [this](float v) { _value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Steps one frame of `seconds` and returns the value after it.
    float Step(float seconds = 0.25f) {
        StepFrame(seconds);
        return _value;
    }

    // Logs the four callbacks under short names so that a test can compare their exact order, and
    // notice a callback that is missing or fires twice.
    void Record(Tween& tween) {
        tween.OnStart([this] { _log.push_back("start"); })
            .OnStepComplete([this] { _log.push_back("step"); })
            .OnComplete([this] { _log.push_back("complete"); })
            .OnKill([this] { _log.push_back("kill"); });
    }

    float _value = 0;
    std::vector<std::string> _log;
};

// With a delay of 0.5 s, the second quarter-second frame uses up the delay exactly: the tween
// starts there, reads 2 and has moved by nothing. The next frame is a quarter of the way from 2 to
// 10, which is 4.
TEST_F(TweensTest, ATweenWaitsItsDelayThenAnimatesFromTheValueItFindsAndDies) {
    Tween tween = Linear(10, 1).SetDelay(0.5f);
    Record(tween);

    EXPECT_EQ(Step(), 0);
    _value = 2;  // changed during the delay: the tween starts from here
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(_log, (std::vector<std::string>{"start"}));
    EXPECT_EQ(Step(), 4);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(Step(0.5f), 8);
    // Only 0.25 s of the tween is left, so the longer frame must stop at the end value and not run
    // past it.
    EXPECT_EQ(Step(0.5f), 10);
    EXPECT_EQ(_log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType loopType;
        std::vector<float> values;  // after each frame of 0.25 s, one loop lasting 0.5 s
    };

    // A boundary between two loops tells the types apart: at 0.5 s a restart already shows the new
    // loop's start, 0, while a yoyo shows its turning point, 8. The fifth frame comes after a
    // two-loop tween has died, so its value repeats, but the endless one goes on to 4.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {4, 0, 4, 8, 8}},
        {"yoyo twice", 2, LoopType::Yoyo, {4, 8, 4, 0, 0}},
        {"yoyo endless", -1, LoopType::Yoyo, {4, 8, 4, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        _value = 0;
        Linear(8, 0.5f).SetLoops(c.loops, c.loopType);
        std::vector<float> values;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            values.push_back(Step());
        }
        EXPECT_EQ(values, c.values);
    }
}

TEST_F(TweensTest, GotoJumpsIntoTheTimelineAndPlaysOrPausesThere) {
    // An endless yoyo of 0.5 s a loop: 0.75 s is halfway back.
    Tween endless = Linear(8, 0.5f).SetLoops(-1, LoopType::Yoyo).SetDelay(1);
    // The position passed to Goto does not count the delay: despite the delay of 1 s, 0.75 s lies
    // 0.25 s into the second, backward loop, so the value falls from 8 to 4.
    endless.Goto(0.75f, true);
    EXPECT_EQ(_value, 4);
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(endless.IsPlaying());

    // Without the second argument Goto leaves the tween paused, so the frame that follows must not
    // move it.
    endless.Goto(0.25f);
    EXPECT_EQ(_value, 4);
    EXPECT_EQ(Step(), 4);  // paused there

    // Out of range and non-finite times land on the ends.
    endless.Goto(std::numeric_limits<float>::quiet_NaN(), true);
    EXPECT_EQ(_value, 0);
    // An endless tween has no last moment to land on, so an infinite time must neither complete
    // nor kill it.
    endless.Goto(std::numeric_limits<float>::infinity(), true);
    EXPECT_TRUE(endless.IsActive());
    endless.Kill();

    Tween once = Linear(8, 1);
    Record(once);
    // Jumping past the end runs the whole life in one call: a tween that never had a frame still
    // reports its start before its completion, then dies.
    once.Goto(2, true);
    EXPECT_EQ(_value, 8);
    EXPECT_EQ(_log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(once.IsActive());
}

TEST_F(TweensTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesRunOnRealTime) {
    float unscaled = 0;
    Linear(8, 1);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 8.0f, 1)
        .SetEase(Ease::Linear)
        .SetTimeMode(TimeMode::Unscaled);
    Time::SetTimeScale(0.5f);

    // Half a second at time scale 0.5 is 0.25 s for the scaled tween, giving 8 * 0.25 = 2. The
    // unscaled one gets the full half second and reaches 4.
    EXPECT_EQ(Step(0.5f), 2);
    EXPECT_EQ(unscaled, 4);
}

TEST_F(TweensTest, KillingStopsWhereTheTweenIsOrCompletesItFirst) {
    struct Case {
        const char* name;
        bool complete;
        float value;
        std::vector<std::string> log;
    };

    const Case cases[] = {
        {"kill", false, 2, {"start", "kill"}},
        {"kill completed", true, 8, {"start", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The value and the log outlive a case, so what the previous one left must be cleared
        // before the new tween reads its start.
        _value = 0;
        _log.clear();
        Tween tween = Linear(8, 1);
        Record(tween);
        Step();
        tween.Kill(c.complete);
        EXPECT_EQ(_value, c.value);
        EXPECT_EQ(_log, c.log);
        EXPECT_FALSE(tween.IsActive());
        // One more frame shows that a killed tween no longer writes.
        EXPECT_EQ(Step(), c.value);
    }
}

TEST_F(TweensTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    Linear(8, 1).SetLoops(-1, LoopType::Yoyo).SetId("pulse");
    StepFrames(5);  // into the backward second loop

    EXPECT_EQ(Tweens::Complete("pulse"), 1);
    // The loop under way runs from 8 back to 0, so completing it leaves the start value, not the
    // end value.
    EXPECT_EQ(_value, 0);
}

TEST_F(TweensTest, TweensAreFoundAndKilledByIdOrTarget) {
    int owner = 0;
    // The same address serves as an id here and as a target two lines below, to show that the two
    // lookups are separate: killing by id must leave the targeted tween for KillTarget.
    Linear(8, 1).SetId(&owner);
    Linear(8, 1).SetId(7);
    Linear(8, 1).SetTarget(&owner);
    Tween paused = Linear(8, 1).SetId("paused");
    paused.Pause();

    EXPECT_TRUE(Tweens::IsTweening(&owner));
    EXPECT_FALSE(Tweens::IsTweening(static_cast<const void*>(&_value)));
    EXPECT_TRUE(Tweens::IsTweening("paused"));
    EXPECT_FALSE(Tweens::IsTweening("paused", true));
    EXPECT_FALSE(Tweens::IsTweening(7L + 1));

    EXPECT_EQ(Tweens::Kill(&owner), 1);
    EXPECT_EQ(Tweens::Kill(&owner), 0);
    EXPECT_EQ(Tweens::KillTarget(&owner), 1);
    // An empty id must match nothing, rather than act as a wildcard.
    EXPECT_EQ(Tweens::Kill(TweenId()), 0);
    // The tweens with ids 7 and "paused" remain. The killed ones drop out of the count at once,
    // without waiting for a frame, and the paused one still counts as live.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    EXPECT_EQ(Tweens::KillAll(), 2);
}

TEST_F(TweensTest, PausedTweensKeepTheirPlace) {
    Tween tween = Linear(8, 1);
    Step();
    tween.Pause();
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    EXPECT_EQ(Step(), 4);
}

TEST_F(TweensTest, EveryValueKindInterpolatesAndRotationsTurnTheShortWay) {
    Vector3 position;
    Color color;
    Quaternion rotation = Quaternion::Euler({0, 0, 170});
    int count = 0;
    // The type of the end value selects the kind of tween: a plain 5 makes an int tween, which
    // rounds at each step, while 5.0f would make a float one.
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 5, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{4, -8, 2}, 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color v) { color = v; }, Color::White(), 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return rotation; }, [&](Quaternion v) { rotation = v; },
               Quaternion::Euler({0, 0, -170}), 1)
        .SetEase(Ease::Linear);

    StepFrame(0.5f);
    // 2.5 whole numbers: the half goes to the even neighbour.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(position, (Vector3{2, -4, 1}));
    EXPECT_EQ(color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Half way from 170 to -170 degrees the short way is 180, not 0.
    EXPECT_NEAR(std::abs(Quaternion::Dot(rotation, Quaternion::Euler({0, 0, 180}))), 1, 1e-5);
    StepFrame(0.25f);
    // At 0.75 s the eased value is 3.75, which rounds to 4. Rounding applies to the exact value
    // each time, so the earlier 2 causes no drift.
    EXPECT_EQ(count, 4);
}

TEST_F(TweensTest, APathTweenMovesThroughItsWaypointsAtEvenSpeed) {
    struct Case {
        const char* name;
        Vector3 start;
        std::vector<Vector3> waypoints;
        Vector3 halfWay;
    };

    // Even speed goes by distance, not by waypoint: on a path of length 3 half the time gives 1.5,
    // where equal time per segment would give 1. The second case has length zero and must still
    // yield the point itself.
    const Case cases[] = {
        {"straight", {0, 0, 0}, {{1, 0, 0}, {3, 0, 0}}, {1.5f, 0, 0}},
        {"to itself", {1, 1, 1}, {{1, 1, 1}, {1, 1, 1}}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 point = c.start;
        Tweens::Path([&] { return point; }, [&](Vector3 v) { point = v; }, c.waypoints, 1)
            .SetEase(Ease::Linear);
        StepFrame(0.5f);
        // The curve's length is measured from samples, so the middle is only approximate, but the
        // last point must be hit exactly.
        EXPECT_NEAR(point.x, c.halfWay.x, 0.02f);
        EXPECT_NEAR(point.y, c.halfWay.y, 1e-5f);
        StepFrame(0.5f);
        EXPECT_EQ(point, c.waypoints.back());
    }
}

TEST_F(TweensTest, ALinearPathRunsStraightThroughItsCorners) {
    Vector3 point{0, 0, 0};
    // Two legs of 3 and 1: at half the time the point is half way along the first leg's
    // length of the whole, on the straight line (a curve would bulge past the corner).
    Tweens::Path([&] { return point; }, [&](Vector3 v) { point = v; }, {{3, 0, 0}, {3, 1, 0}}, 1,
                 10, PathType::Linear)
        .SetEase(Ease::Linear);
    StepFrame(0.5f);
    EXPECT_NEAR(point.x, 2, 1e-4f);
    EXPECT_EQ(point.y, 0);
    // This brings the time to 0.875 s, which is 3.5 of the total length of 4: past the corner and
    // half way up the second leg.
    StepFrame(0.375f);
    EXPECT_NEAR(point.x, 3, 1e-4f);
    EXPECT_NEAR(point.y, 0.5f, 1e-4f);
    StepFrame(0.125f);
    EXPECT_EQ(point, (Vector3{3, 1, 0}));
}

TEST_F(TweensTest, ATweenWithoutAutoKillStaysCompleteUntilRestartedOrRewound) {
    Tween tween = Linear(10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    Record(tween);
    Step(0.5f);
    Step(1.0f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_EQ(Step(1.0f), 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.CompletedLoops(), 2);
    // No "kill" entry follows "complete", because the tween stays alive.
    EXPECT_EQ(_log, (std::vector<std::string>{"start", "step", "step", "complete"}));
    // A complete tween kept alive does not move on.
    EXPECT_EQ(Step(), 0);

    _value = 7;  // the start value read at the first start stays
    tween.Restart(/*includeDelay=*/false);
    // Restart writes the start value at once, before any frame, and that value is the 0 read at
    // the first start, not the 7 just assigned.
    EXPECT_EQ(_value, 0);
    EXPECT_EQ(tween.CompletedLoops(), 0);
    EXPECT_EQ(Step(0.5f), 5);
    tween.Restart();
    EXPECT_EQ(Step(0.5f), 0);  // waits its delay again
    EXPECT_EQ(Step(0.25f), 2.5f);

    tween.Rewind();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Step(2.0f), 0);
    tween.Play();
    // Rewinding brings the delay back: 0.5 s of this frame goes to waiting and 0.25 s to moving,
    // so the value is 2.5.
    EXPECT_EQ(Step(0.75f), 2.5f);
    // The log has not grown, since a restart or a rewind does not report the start again and none
    // of the replays reached the end of a loop.
    EXPECT_EQ(_log, (std::vector<std::string>{"start", "step", "step", "complete"}));

    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    // A handle whose tween is dead answers with 0 instead of the last count.
    EXPECT_EQ(tween.CompletedLoops(), 0);
}

TEST_F(TweensTest, AnArrayTweenReachesEachPointInItsOwnTimeAndAShakeEndsWhereItBegan) {
    struct Case {
        const char* name;
        ArrayStartup startup;
        bool snapping;
        // The value at 0.25 s, 0.5 s, 0.625 s and 1 s.
        std::vector<Vector3> values;
    };

    // Absolute points are positions, so the first leg is half done at (6, 2.5). For a shake the
    // same points are offsets from (10, 5), so the last offset of zero brings it home. Snapping
    // rounds what is written: 5.5 becomes 6.
    const Case cases[] = {
        {"absolute",
         ArrayStartup::Absolute,
         false,
         {{6, 2.5f, 0}, {2, 0, 0}, {2, 0.5f, 0}, {0, 0, 0}}},
        {"shake", ArrayStartup::Shake, false, {{11, 5, 0}, {12, 5, 0}, {12, 5.5f, 0}, {10, 5, 0}}},
        {"snapped shake",
         ArrayStartup::Shake,
         true,
         {{11, 5, 0}, {12, 5, 0}, {12, 6, 0}, {10, 5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 point{10, 5, 0};
        ArrayTween tween =
            Tweens::ToArray([&] { return point; }, [&](Vector3 v) { point = v; },
                            {{2, 0, 0}, {2, 1, 0}, {0, 0, 0}}, {0.5f, 0.25f, 0.25f}, c.startup)
                .SetSnapping(c.snapping);
        if (c.startup == ArrayStartup::Absolute) {
            tween.SetEase(Ease::Linear);  // a shake is linear by itself
        }
        EXPECT_FLOAT_EQ(Tween(tween).Duration(), 1);
        const float steps[] = {0.25f, 0.25f, 0.125f, 0.375f};
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // The frames add up to 0.25, 0.5, 0.625 and 1 s, which samples the inside of a leg, a
            // point itself, the inside of another leg and the end.
            StepFrame(steps[i]);
            EXPECT_EQ(point, c.values[i]) << "step " << i;
        }
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweensTest, CustomCurvesReplaceTheEase) {
    Linear(8, 1).SetEase(EaseFunction([](float t) { return t * t * t; }));
    // The curve turns progress 0.5 into 0.125, and 8 * 0.125 is 1.
    EXPECT_EQ(Step(0.5f), 1);
}

TEST_F(TweensTest, ATransformTweenDiesWithItsObjectWithoutCompleting) {
    auto object = SceneObject::Create("Panel");
    bool completed = false;
    bool killed = false;
    Tween move = TransformTweens::LocalMove(object->Transform(), {8, 0, 0}, 1)
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { completed = true; })
                     .OnKill([&] { killed = true; });
    StepFrame();
    EXPECT_EQ(object->Transform().LocalPosition(), (Vector3{2, 0, 0}));

    Object::Destroy(object.Get());
    StepFrame();  // destroyed at the end of this frame
    StepFrame();
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweensTest, LinkedTweensDieWithTheLinkedObject) {
    auto object = SceneObject::Create("Owner");
    Tween tween = Linear(8, 1).SetLink(Ref<Object>(object));
    Object::Destroy(object.Get());
    StepFrame();
    StepFrame();
    EXPECT_FALSE(tween.IsActive());
    // The object still exists during the first frame, so the tween steps once to 2. In the second
    // frame it is killed before it can step to 4.
    EXPECT_EQ(_value, 2);
}

TEST_F(TweensTest, AFailingSetterIsLoggedAndKillsOnlyItsTween) {
    Runtime::ConsoleCapture console;
    Tween failing =
        Tweens::To([] { return 0.0f; },
                   [](float) { throw Runtime::InvalidOperationException("broken"); }, 1.0f, 1);
    Tween healthy = Linear(8, 1);

    // The failing tween was created first and so steps first. The healthy one reaching 2 shows
    // that the exception did not cut the frame's pass short.
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(healthy.IsActive());
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
}

TEST_F(TweensTest, ATweenCreatedByACallbackTakesItsFirstStepInTheNextFrame) {
    float second = 0;
    Linear(8, 0.25f).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 8.0f, 1)
            .SetEase(Ease::Linear);
    });
    Step();
    EXPECT_EQ(second, 0);
    Step();
    EXPECT_EQ(second, 2);
}

TEST_F(TweensTest, AHandleOfADeadTweenNeverReachesTheTweenThatReusesItsPlace) {
    Tweens::SetCapacity(1, 1);
    Tween old = Linear(8, 1);
    old.Kill();
    StepFrame();  // the frame pass gives the dead tween's place back
    Tween reused = Linear(8, 1);
    // With room for a single tween, `reused` sits where `old` was. Calls through the stale handle
    // must do nothing, or they would rename and kill the new tween.
    old.SetId("old").Kill();

    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(reused.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("old"));
    EXPECT_FALSE(old == reused);
}

TEST_F(TweensTest, TimingIsFixedOnceATweenHasStarted) {
    Tween tween = Linear(8, 1);
    Step();
    EXPECT_THROW(tween.SetDelay(1), Runtime::InvalidOperationException);
    EXPECT_THROW(tween.SetLoops(2), Runtime::InvalidOperationException);
}

TEST_F(TweensTest, RunningPastTheCapacityRaisesItWithAWarning) {
    Runtime::ConsoleCapture console;
    Tweens::SetCapacity(2, 1);
    std::vector<float> values(3);
    // The vector has its full size before the loop, so the references captured by the lambdas stay
    // valid while the tweens run.
    for (float& value : values) {
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 8.0f, 1)
            .SetEase(Ease::Linear);
    }
    EXPECT_EQ(Tweens::TweenCapacity(), 4);
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Tween capacity of 2 exceeded: raised to 4."}));
    StepFrame();
    // The tweens created before the growth must step just like the third one, which caused it.
    EXPECT_EQ(values, (std::vector<float>{2, 2, 2}));
}

// Reads the animated value in LateUpdate.
class LateReader : public Behaviour {
public:
    explicit LateReader(const float& value) : _value(value) {}

    // Starts at a value the tween never produces, so a LateUpdate that did not run cannot pass for
    // one that read too early and saw 0.
    float seen = -1;

protected:
    void LateUpdate() override { seen = _value; }

private:
    const float& _value;
};

TEST_F(TweensTest, LateUpdateSeesTheValuesOfItsOwnFrame) {
    // The component keeps a reference to the fixture's value, not a copy, so it reads whatever the
    // Tweens phase has just written.
    auto reader = SceneObject::Create("Reader")->AddComponent<LateReader>(_value);
    Linear(8, 1);
    StepFrame();
    EXPECT_EQ(reader->seen, 2);
}

}  // namespace
}  // namespace Engine
