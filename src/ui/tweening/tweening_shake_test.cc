/*
 * Checks the build-up shake first as a bare list of steps and then as a tween playing on a
 * transform, and after that the conversion between the two sets of easing names. The shake tests
 * script the random generator, so angles and turns are known and the offsets can be worked out by
 * hand. Scripted values are used as they are, in degrees, and must be queued before the call that
 * draws them, in the order it draws them.
 */
#include "ui/tweening/tweening_shake.h"

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "ui/tweening/ease_converters.h"

namespace Loomwork {
namespace {

using Engine::Vector3;

class TweeningShakeTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    // Held by the fixture so that a test can queue values on it, or replace it with a newly
    // installed one to start from an empty script.
    std::shared_ptr<Engine::Testing::ScriptedRandom> _random =
        Engine::Testing::ScriptedRandom::Install();
};

TEST_F(TweeningShakeTest, StepsGrowInMagnitudeAndLengthAndTheLastReturnsToTheStart) {
    // Start at angle 0 and turn by exactly half a circle each step (no random part): every
    // offset points along x or against it, so the magnitudes show directly.
    _random->Floats({0}).Floats({0, 0, 0, 0, 0, 0, 0, 0});
    TweeningShake::Steps steps =
        TweeningShake::BuildUpShakeSteps(1, {3, 3, 3}, 10, 90, true, false);
    ASSERT_EQ(steps.offsets.size(), 10u);
    ASSERT_EQ(steps.durations.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        // The shares 1 to 10 sum to 55, so step k lasts (k + 1) / 55 of the one second.
        EXPECT_NEAR(steps.durations[k], (k + 1) / 55.0f, 1e-6f) << k;
    }
    for (int k = 0; k < 9; ++k) {
        // The sign of x flips from step to step, hence the absolute value. The sizes run from 0.3
        // to 2.7, as the full strength of 3 would fall on the last step, which is zero instead.
        EXPECT_NEAR(std::abs(steps.offsets[k].x), 3.0f * (k + 1) / 10, 1e-5f) << k;
        EXPECT_NEAR(steps.offsets[k].y, 0, 1e-5f) << k;
        EXPECT_EQ(steps.offsets[k].z, 0) << k;
    }
    EXPECT_EQ(steps.offsets[9], Vector3::Zero());
}

TEST_F(TweeningShakeTest, AShortShakeHasTwoStepsAndTheAxesFollowTheMode) {
    struct Case {
        const char* name;
        Vector3 strength;
        bool ignoreZAxis;
        bool vectorBased;
        std::vector<float> draws;  // the first angle, then the turn about the up axis
        Vector3 offset;
    };

    // With two steps there is a single offset, half the strength long. Angle 90 at strength 2
    // gives (0, 1, 0); angle 0 gives (1, 0, 0), which a quarter turn about the up axis takes to
    // (0, 0, -1).
    const Case cases[] = {
        {"in the plane", {2, 2, 2}, true, false, {90}, {0, 1, 0}},
        {"turned about up", {2, 2, 2}, false, false, {0, 90}, {0, 0, -1}},
        // Limited to the strength's axis (y), at half the strength's length.
        {"vector-based", {0, 4, 0}, false, true, {90, 0}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh script for each case, so that no value left by one case is drawn by the next.
        _random = Engine::Testing::ScriptedRandom::Install();
        for (float draw : c.draws) {
            _random->Floats({draw});
        }
        // 0.15 s × 10 is 1.5: truncated to 1, then raised to 2 steps.
        TweeningShake::Steps steps = TweeningShake::BuildUpShakeSteps(0.15f, c.strength, 10, 90,
                                                                      c.ignoreZAxis, c.vectorBased);
        ASSERT_EQ(steps.offsets.size(), 2u);
        EXPECT_EQ(steps.offsets[0], c.offset);
        EXPECT_EQ(steps.offsets[1], Vector3::Zero());
        // Shares of 1 and 2 thirds of 0.15 s.
        EXPECT_NEAR(steps.durations[0], 0.05f, 1e-6f);
        EXPECT_NEAR(steps.durations[1], 0.1f, 1e-6f);
    }
    // Products that are too large for an int, negative or infinite fall back to two steps. One
    // scripted value is enough, since two steps in the plane draw the start angle alone.
    for (float duration : {1e30f, -1.0f, std::numeric_limits<float>::infinity()}) {
        _random = Engine::Testing::ScriptedRandom::Install();
        _random->Floats({0});
        EXPECT_EQ(TweeningShake::BuildUpShakeSteps(duration, {1, 1, 1}, 10, 90, true, false)
                      .offsets.size(),
                  2u)
            << duration;
    }
}

TEST_F(TweeningShakeTest, APositionShakePlaysOnTheLocalPositionAndEndsWhereItStarted) {
    auto object = Engine::SceneObject::Create("shaken");
    object->Transform().SetLocalPosition({10, 0, 0});
    // The first angle, straight up, and no turn about the up axis, which the position shake draws
    // because it uses the z axis.
    _random->Floats({90, 0});
    Engine::ArrayTween tween =
        TweeningShake::DOBuildUpShakePosition(object->Transform(), 0.15f, 1, 10, 90, true);
    ASSERT_TRUE(tween.IsActive());
    // Exactly the first of the two steps, 0.05 s and 0.1 s long.
    StepFrame(0.05f);
    EXPECT_EQ(object->Transform().LocalPosition(), Vector3(10, 0, 0));  // 0.5 up, snapped to even
    StepFrame(0.2f);
    EXPECT_EQ(object->Transform().LocalPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(tween.IsActive());

    _random->Floats({90, 0});
    tween = TweeningShake::DOBuildUpShakePosition(object->Transform(), 0.15f, 3);
    StepFrame(0.05f);
    // Without snapping the half shows: strength 3 over two steps gives a first offset of 1.5,
    // added to the start position.
    EXPECT_EQ(object->Transform().LocalPosition(), Vector3(10, 1.5f, 0));
    // The shake is found through its target, the transform, and is still alive because its second
    // step has not run.
    EXPECT_EQ(Engine::Tweens::KillTarget(&object->Transform()), 1);
}

TEST_F(TweeningShakeTest, WithoutDurationThereIsNoTweenAndAWarningWhileTheEngineLogs) {
    Runtime::ConsoleCapture console;
    for (bool logging : {true, false}) {
        Engine::Tweens::SetLogging(logging);
        auto object = Engine::SceneObject::Create("still");
        EXPECT_FALSE(TweeningShake::DOBuildUpShakePosition(object->Transform(), 0).IsActive());
        EXPECT_FALSE(TweeningShake::DOBuildUpShakePosition(object->Transform(), -1).IsActive());
    }
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    // Two warnings in all: one each for 0 and -1 while logging is on, and none from the second
    // round.
    EXPECT_EQ(
        console.Messages(),
        std::vector<std::string>(
            2, "DOShakePosition: duration can't be 0, returning NULL without creating a tween"));
}

TEST(EaseConvertersTest, CurvesAndEasesConvertByNameBothWays) {
    using Engine::Ease;
    using Function = Engine::Easing::Function;
    for (int value = 0; value <= 31; ++value) {
        const auto function = static_cast<Function>(value);
        // Spring has no counterpart among the tween eases. It becomes Unset, which converts back
        // to Linear, so it cannot make the round trip.
        if (function == Function::Spring) {
            EXPECT_EQ(EaseConverters::ToTweeningEasing(function), Ease::Unset);
            continue;
        }
        EXPECT_EQ(EaseConverters::ToEasingFunction(EaseConverters::ToTweeningEasing(function)),
                  function)
            << value;
    }
    // In this direction several eases share a result: the flash eases map to Linear or the sine of
    // the same shape, while Unset, the internal eases and unknown values become Linear.
    const std::pair<Ease, Function> cases[] = {
        {Ease::Unset, Function::Linear},
        {Ease::Linear, Function::Linear},
        {Ease::InSine, Function::InSine},
        {Ease::OutElastic, Function::OutElastic},
        {Ease::InOutBounce, Function::InOutBounce},
        {Ease::Flash, Function::Linear},
        {Ease::InFlash, Function::InSine},
        {Ease::OutFlash, Function::OutSine},
        {Ease::InOutFlash, Function::InOutSine},
        {Ease::InternalZero, Function::Linear},
        {Ease::InternalCustom, Function::Linear},
        {static_cast<Ease>(99), Function::Linear},
    };
    for (const auto& [ease, function] : cases) {
        EXPECT_EQ(EaseConverters::ToEasingFunction(ease), function) << static_cast<int>(ease);
    }
    EXPECT_EQ(EaseConverters::ToTweeningEasing(Function::OutQuad), Ease::OutQuad);
    // The values just outside the range looped over above, on either side.
    EXPECT_EQ(EaseConverters::ToTweeningEasing(static_cast<Function>(32)), Ease::Unset);
    EXPECT_EQ(EaseConverters::ToTweeningEasing(static_cast<Function>(-1)), Ease::Unset);
}

}  // namespace
}  // namespace Loomwork
