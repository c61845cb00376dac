/*
 * Checks EvaluateEase at both ends of every ease and at known points in between, then checks the
 * stand-alone Easing::Evaluate, which numbers its curves differently. The expected values are
 * constants worked out from the formulas, so a changed curve or a shifted enumerator shows up as a
 * wrong number.
 */
#include "platform/engine/tween/ease.h"

#include <gtest/gtest.h>

#include "platform/engine/tween/easing.h"

namespace Engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Counting through the numbers works because Ease has no gaps: InOutBounce is 31 and Flash
    // follows at 32.
    for (int value = 0; value <= static_cast<int>(Ease::InternalCustom); ++value) {
        const auto ease = static_cast<Ease>(value);
        SCOPED_TRACE(value);
        // InternalZero is already at 1 when time is 0, so it is held to the end check alone.
        if (ease != Ease::InternalZero) {
            EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6);
        }
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6);
    }
}

TEST(EaseTest, CurvesFollowTheStandardEquations) {
    struct Case {
        Ease ease;
        float t;
        float progress;
    };

    // InOutQuart at 0.75, for example: t doubles to 1.5, less 2 is -0.5, and -0.5 * (0.0625 - 2)
    // gives 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease is OutQuad
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.25f, 0.14644662f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.75f, 0.984375f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InOutFlash, 0.25f, 0.14644662f},  // as InOutSine
        {Ease::InternalZero, 0.25f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.progress, 1e-5);
    }
}

TEST(EasingTest, TheStandAloneCurvesMapBetweenTwoValuesInTheirOwnNumbering) {
    using Easing::Function;
    // Pins the fixed numbering near its middle and at its end, so an enumerator inserted earlier
    // fails here.
    EXPECT_EQ(static_cast<int>(Function::Linear), 21);
    EXPECT_EQ(static_cast<int>(Function::InOutElastic), 31);
    // OutQuad is at 0.75 halfway through, and 10 + 10 * 0.75 = 17.5.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Function::OutQuad, 10, 20, 0.5f), 17.5f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Function::Linear, -4, 4, 0.25f), -2);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Function::Spring, 0, 10, 1), 10);
    EXPECT_GT(Easing::Evaluate(Function::Spring, 0, 10, 0.6f), 10);  // overshoots, then settles
    for (int value = 0; value <= 31; ++value) {
        SCOPED_TRACE(value);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Function>(value), 3, 5, 1), 5, 1e-5);
    }
}

}  // namespace
}  // namespace Engine
