/*
 * Checks the vector maths where callers are most easily surprised: thresholds for tiny vectors,
 * exact against approximate equality, the sign of angles, clamped steps and the JSON form. Results
 * that may carry rounding are compared with a tolerance, while zero, unit and stored values use
 * the exact Equals. The tests share no fixture or state, so their order does not matter.
 */
#include "platform/engine/vector3.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/math_test_support.h"
#include "platform/engine/mathf.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/json_codec.h"

namespace Engine {
namespace {

using Testing::ExpectNear;

TEST(Vector3Test, NormalisingAVectorOfLengthUpTo1e5GivesZero) {
    // A length at the limit still counts as zero, because UnitOrZero divides only when the
    // magnitude is greater than it; at 2e-5 the result is already a full unit vector.
    EXPECT_TRUE((Vector3{1e-5f, 0, 0}.Normalized().Equals(Vector3::Zero())));
    EXPECT_TRUE((Vector3{0, -2e-5f, 0}.Normalized().Equals(Vector3::Down())));
    EXPECT_TRUE((Vector2{0, 1e-6f}.Normalized().Equals(Vector2::Zero())));
    Vector3 v{3, 0, 4};
    v.Normalize();
    ExpectNear(v, {0.6f, 0, 0.8f}, "normalised in place");
}

TEST(Vector3Test, EqualityIsApproximateAndEqualsIsExact) {
    const Vector3 a{1, 2, 3};
    // 1 + 1e-6f is off by about 1e-6, whose square of 1e-12 passes as equal; 1.0001f is off by
    // 1e-4, whose square of 1e-8 does not.
    EXPECT_EQ(a, (Vector3{1 + 1e-6f, 2, 3}));
    EXPECT_NE(a, (Vector3{1.0001f, 2, 3}));
    EXPECT_FALSE(a.Equals({1 + 1e-6f, 2, 3}));
    EXPECT_EQ((Vector2{1, 2}), (Vector2{1, 2 + 1e-6f}));
}

TEST(Vector3Test, AnglesAreInDegreesAndZeroForTinyVectors) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Left()), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), {1e-8f, 0, 0}), 0.0f);
    // Right cross Forward points down, so its dot product with the Up axis is negative and the
    // quarter turn reads -90; swapping the two vectors flips the sign.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()),
                    -90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()),
                    90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
}

TEST(Vector3Test, BlendsAndSteps) {
    const float half = std::sqrt(0.5f);

    struct Case {
        const char* name;
        Vector3 actual;
        Vector3 expected;
    };

    // The turning cases change direction and length together: halfway from length 1 to length 2 is
    // 1.5, and 45 degrees spreads it as half * 1.5, about 1.061, on both x and z.
    const Case cases[] = {
        {"Lerp clamps t", Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), {10, 0, 0}},
        {"LerpUnclamped", Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, -0.5f), {-5, 0, 0}},
        {"Slerp turns and scales",
         Vector3::Slerp(Vector3::Right(), {0, 0, 2}, 0.5f),
         {half * 1.5f, 0, half * 1.5f}},
        {"MoveTowards by the step", Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0}},
        {"MoveTowards stops at the target",
         Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f),
         {1, 0, 0}},
        {"RotateTowards by the angle",
         Vector3::RotateTowards({1, 0, 0}, {0, 0, 2}, 0.785398f, 0.5f),
         {half * 1.5f, 0, half * 1.5f}},
        {"RotateTowards stops at the target",
         Vector3::RotateTowards({1, 0, 0}, {0, 0, 1}, 3.0f, 0),
         {0, 0, 1}},
        {"Project", Vector3::Project({3, 4, 0}, {2, 0, 0}), {3, 0, 0}},
        {"Project on a zero normal", Vector3::Project({3, 4, 0}, {0, 0, 0}), {0, 0, 0}},
        {"ProjectOnPlane", Vector3::ProjectOnPlane({3, 4, 0}, Vector3::Up()), {3, 0, 0}},
        {"Reflect", Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}},
        {"ClampMagnitude", Vector3::ClampMagnitude({0, 0, 10}, 2.0f), {0, 0, 2}},
        {"Cross of right and up", Vector3::Cross(Vector3::Right(), Vector3::Up()), {0, 0, 1}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.actual, c.expected, c.name);
    }
    // Halfway between opposite directions lies some direction at right angles to both.
    const Vector3 across = Vector3::Slerp(Vector3::Up(), Vector3::Down(), 0.5f);
    // Only the length and the right angle are checked, because the direction depends on which
    // perpendicular axis TurnAxis picks.
    EXPECT_NEAR(across.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::Up()), 0.0f, 1e-5f);
}

TEST(Vector3Test, SmoothDampReachesTheTargetWithoutPassingIt) {
    Vector3 velocity;
    Vector3 position;
    // 300 steps of 0.02 make 6 seconds, twelve times the smooth time of 0.5. The same velocity
    // variable must go into each call, which reads and updates it.
    for (int step = 0; step < 300; ++step) {
        position =
            Vector3::SmoothDamp(position, {0, 0, 10}, velocity, 0.5f, Mathf::Infinity, 0.02f);
        ASSERT_LE(position.z, 10.0f);
    }
    ExpectNear(position, {0, 0, 10}, "converged");
}

TEST(Vector3Test, StoredAsXYZ) {
    Vector3 read;
    Runtime::PopulateFromJson(nlohmann::json::parse(R"({"x":1.5,"y":-2,"z":3})"),
                              Runtime::RecordRef(read));
    EXPECT_TRUE(read.Equals({1.5f, -2, 3}));
    // The whole numbers -2 and 3 come back as -2.0 and 3.0, since the components are floats.
    EXPECT_EQ(Runtime::ToJsonText(Runtime::ConstRecordRef(read)), R"({"x":1.5,"y":-2.0,"z":3.0})");
}

}  // namespace
}  // namespace Engine
