/*
 * Checks Mathf against fixed numbers through its public functions, with no fixture or shared
 * state. A table covers the helpers that need one call and one expected value, and a failing row
 * does not stop the rest. Approximate equality and damping have tests of their own, the first
 * because its tolerance changes with the size of the inputs, the second because its result builds
 * up over many calls.
 */
#include "platform/engine/mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MathfTest, ScalarHelpersFollowTheEngineRules) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };

    // Some rows fix a choice that is easy to change by accident. LerpAngle from 350 to 10 goes
    // half of +20 and gives 360, not 0, so the result is not wrapped. PingPong with length 3 has a
    // period of 6, so 4 is on the way back at 2 and 7 has started again at 1.
    const Case cases[] = {
        {"Clamp inside", Mathf::Clamp(5.0f, 0.0f, 10.0f), 5.0f},
        {"Clamp inverted bounds, low value", Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f},
        {"Clamp inverted bounds, high value", Mathf::Clamp(20.0f, 10.0f, 0.0f), 0.0f},
        {"Lerp clamps t", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"InverseLerp of equal ends", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"InverseLerp clamps", Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat above", Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {"PingPong going back", Mathf::PingPong(4.0f, 3.0f), 2.0f},
        {"PingPong second lap", Mathf::PingPong(7.0f, 3.0f), 1.0f},
        {"DeltaAngle across 0", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle forwards", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"LerpAngle the short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"MoveTowards by the step", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards stops at the target", Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f},
        {"MoveTowardsAngle across 0", Mathf::MoveTowardsAngle(350.0f, 20.0f, 5.0f), 355.0f},
        {"Round half to even (down)", Mathf::Round(2.5f), 2.0f},
        {"Round half to even (up)", Mathf::Round(3.5f), 4.0f},
        {"RoundToInt negative half", static_cast<float>(Mathf::RoundToInt(-2.5f)), -2.0f},
        {"Sign of zero", Mathf::Sign(0.0f), 1.0f},
        {"SmoothStep middle", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"sRGB to linear", Mathf::GammaToLinearSpace(0.5f), 0.21404114f},
        {"linear to sRGB", Mathf::LinearToGammaSpace(0.21404114f), 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
    }
}

TEST(MathfTest, ApproximatelyUsesARelativeToleranceAndTheDenormalFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The tolerance grows with the operands: at one million it is about 1, so a gap of 0.5 counts
    // as equal.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    // Near zero only differences below 8 times the smallest denormal count as equal.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-44f));
    // 1e-43 is about 71 denormal steps, well over the floor of 8, while the 1e-44 above is about
    // 7.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-43f));
    EXPECT_FLOAT_EQ(Mathf::Epsilon, 1.401298464e-45f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershooting) {
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    // 200 steps of 0.02 s make 4 s, over 13 times the smoothing time, which leaves room to settle
    // within 1e-3. The velocity must be carried from step to step, and each value must neither
    // fall back nor pass 10.
    for (int step = 0; step < 200; ++step) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The speed limit bounds each step.
    velocity = 0.0f;
    // At most 5 units per second for 0.1 s allows a move of 0.5; the extra 1e-4 is for rounding.
    EXPECT_LE(Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 5.0f, 0.1f), 0.5f + 1e-4f);
}

}  // namespace
}  // namespace Engine
