/*
 * Checks the random points and rotations in two ways. A scripted generator feeds chosen draws, so
 * each result can be worked out by hand and the recorded draws show the order and bounds asked
 * for. The engine's own generator then supplies many samples, which must keep to their shape.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/math_test_support.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/vector2.h"

namespace Engine {
namespace {

using Testing::ExpectNear;

class RandomPointsTest : public ::testing::Test {
protected:
    // The generator is shared by the whole process, so a scripted one left installed would answer
    // the draws of later tests.
    ~RandomPointsTest() override { Random::SetGenerator(nullptr); }
};

TEST_F(RandomPointsTest, ScriptedDrawsPlaceThePointsExactly) {
    const float quarterTurn = Mathf::PI / 2;
    auto random = Testing::ScriptedRandom::Install();
    // A quarter turn points along y, and the radius is sqrt(0.25) = 0.5, which gives (0, 0.5).
    random->Floats({quarterTurn, 0.25f});
    const Vector2 inCircle = Random::InsideUnitCircle();
    EXPECT_NEAR(inCircle.x, 0.0f, 1e-6f);
    EXPECT_NEAR(inCircle.y, 0.5f, 1e-6f);

    // Height 0 and angle 0 give a ring of 1 and so (1, 0, 0). Height 1 shrinks the ring to 0,
    // leaving (0, 0, 1), which cbrt(0.125) = 0.5 scales.
    random->Floats({0.0f, 0.0f, 1.0f, 0.0f, 0.125f});
    ExpectNear(Random::OnUnitSphere(), {1, 0, 0}, "on the sphere");
    ExpectNear(Random::InsideUnitSphere(), {0, 0, 0.5f}, "inside the sphere");

    random->Floats({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Random::RotationUniform(), (Quaternion{0, 1, 0, 0}));
    EXPECT_EQ(random->Draws(), (std::vector<Testing::ScriptedRandom::Draw>{
                                   {false, 0, 2 * Mathf::PI},
                                   {false, 0, 1},  // circle
                                   {false, -1, 1},
                                   {false, 0, 2 * Mathf::PI},  // on the sphere
                                   {false, -1, 1},
                                   {false, 0, 2 * Mathf::PI},
                                   {false, 0, 1},  // inside
                                   {false, 0, 1},
                                   {false, 0, 2 * Mathf::PI},
                                   {false, 0, 2 * Mathf::PI}}));
}

TEST_F(RandomPointsTest, EngineDrawsStayInsideAndSpreadEvenly) {
    Vector3 sum;
    // Each coordinate's mean deviates by about sqrt(1/3 / 20000) = 0.004, so unseeded draws stay
    // well under the 0.05 below.
    constexpr int kSamples = 20000;
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 onSphere = Random::OnUnitSphere();
        ASSERT_NEAR(onSphere.Magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
        const Quaternion rotation = Random::RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f);
        sum += onSphere;
    }
    // An even spread has its centre of mass at the origin (the bound is many deviations wide).
    EXPECT_LT((sum / kSamples).Magnitude(), 0.05f);
}

}  // namespace
}  // namespace Engine
