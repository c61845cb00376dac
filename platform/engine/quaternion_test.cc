/*
 * Pins down the rotation conventions by turning known axes and comparing where they land, then
 * covers Euler read-back, blending and comparison. Vectors are compared with ExpectNear. EXPECT_EQ
 * on quaternions uses their own tolerant ==, which lets differences below about 0.16 degrees pass
 * but tells a quaternion from its negation.
 */
#include "platform/engine/quaternion.h"

#include <gtest/gtest.h>

#include "platform/engine/math_test_support.h"

namespace Engine {
namespace {

using Testing::ExpectNear;

TEST(QuaternionTest, RotatesVectorsWithEulerAnglesAboutZThenXThenY) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 vector;
        Vector3 expected;
    };

    // Turning a vector shows the order and direction of a rotation whatever the sign of its
    // quaternion. Several entries reach special branches: an axis of length 2 must turn like a
    // unit one, "from-to opposite" takes the half turn, "look rotation along up" has no usable
    // cross product, and the zero inputs must leave forward where it is.
    const Case cases[] = {
        {"yaw turns forward to the right", Quaternion::Euler(0, 90, 0), Vector3::Forward(),
         Vector3::Right()},
        {"pitch turns forward down", Quaternion::Euler(90, 0, 0), Vector3::Forward(),
         Vector3::Down()},
        {"roll turns right up", Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},
        // z first (right to up), then x (up to forward); the other order would give up.
        {"z before x", Quaternion::Euler(90, 0, 90), Vector3::Right(), Vector3::Forward()},
        // x first (forward to down), then y, which leaves down as it is.
        {"x before y", Quaternion::Euler(90, 90, 0), Vector3::Forward(), Vector3::Down()},
        {"angle-axis", Quaternion::AngleAxis(90, {0, 2, 0}), Vector3::Forward(), Vector3::Right()},
        {"angle-axis of a zero axis", Quaternion::AngleAxis(90, {}), Vector3::Forward(),
         Vector3::Forward()},
        {"from-to", Quaternion::FromToRotation(Vector3::Up(), Vector3::Right()), Vector3::Up(),
         Vector3::Right()},
        {"from-to opposite", Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()),
         Vector3::Up(), Vector3::Down()},
        {"look rotation", Quaternion::LookRotation(Vector3::Right()), Vector3::Forward(),
         Vector3::Right()},
        {"look rotation keeps up", Quaternion::LookRotation(Vector3::Right()), Vector3::Up(),
         Vector3::Up()},
        {"look rotation with a tilted up", Quaternion::LookRotation(Vector3::Forward(), {1, 1, 0}),
         Vector3::Up(), Vector3{1, 1, 0}.Normalized()},
        {"look rotation along up", Quaternion::LookRotation(Vector3::Down()), Vector3::Forward(),
         Vector3::Down()},
        {"look rotation of zero", Quaternion::LookRotation({}), Vector3::Forward(),
         Vector3::Forward()},
        {"inverse", Quaternion::Inverse(Quaternion::Euler(0, 90, 0)), Vector3::Right(),
         Vector3::Forward()},
        {"product applies the right one first",
         Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0), Vector3::Forward(),
         Vector3::Down()},
    };
    for (const Case& c : cases) {
        // The name is handed over to tell the table entries apart.
        ExpectNear(c.rotation * c.vector, c.expected, c.name);
    }
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 written;
        Vector3 read;
    };

    // Negative and large angles wrap: -10 reads as 350 and 370 as 10. In the last row the pitch is
    // 90, so yaw and roll turn about one axis and only their difference remains, 30 - 20 = 10.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, 370, 0}, {350, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        // Straight down: the roll folds into the yaw.
        {{90, 30, 20}, {90, 10, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(Quaternion::Euler(c.written).EulerAngles(), c.read, "euler angles");
    }
}

TEST(QuaternionTest, BlendsClampTheirParameterAndTakeTheShorterWay) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), quarter, 0.5f),
              Quaternion::Euler(0, 45, 0));
    // A parameter of 2 is clamped to 1 and, in the next check, -1 to 0, so both land on an end.
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), quarter, 2.0f), quarter);
    EXPECT_EQ(Quaternion::Lerp(Quaternion::Identity(), quarter, -1.0f), Quaternion::Identity());
    // Without the clamp the turn continues at the same rate: the weights are -1 and 1.4142, giving
    // (0, 1, 0, 0), a half turn about y.
    EXPECT_EQ(Quaternion::SlerpUnclamped(Quaternion::Identity(), quarter, 2.0f),
              Quaternion::Euler(0, 180, 0));
    // The same rotation written with the opposite sign is blended without a detour.
    const Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    // The dot product with the identity is -0.7071. If the sign were not flipped, the halfway
    // point would be a yaw of -135 instead of 45. Angle is used for the check because it ignores
    // the sign of the result.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f),
                                  Quaternion::Euler(0, 45, 0)),
                0.0f, 1e-3f);
    // 30 of 90 degrees is a third of the way; the step of 120 below exceeds the whole angle and
    // stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), quarter, 30.0f),
              Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), quarter, 120.0f), quarter);
}

TEST(QuaternionTest, AnglesAndEquality) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f,
                1e-3f);
    EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::Identity(), Quaternion::Identity()), 0.0f);
    float angle = 0;
    Vector3 axis;
    // Goes there and back: angle and axis must come out as they were put in.
    Quaternion::AngleAxis(60, Vector3::Up()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    ExpectNear(axis, Vector3::Up(), "axis");
    // One degree gives a dot product of cos(0.5°), about 0.99996, which is below 1 - 1e-6 and so
    // unequal.
    EXPECT_NE(Quaternion::Identity(), Quaternion::Euler(0, 1, 0));
    // At 0.01 degrees y is about 0.00009, enough for the exact Equals to differ, while the dot
    // product is so close to 1 that == still holds.
    EXPECT_FALSE(Quaternion::Identity().Equals(Quaternion::Euler(0, 0.01f, 0)));
    EXPECT_EQ(Quaternion::Identity(), Quaternion::Euler(0, 0.01f, 0));
}

}  // namespace
}  // namespace Engine
