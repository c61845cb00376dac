/*
 * Compares two vectors one component at a time. The checks are non-fatal, so one call can report
 * x, y and z together.
 */
#include "platform/engine/math_test_support.h"

#include <gtest/gtest.h>

#include "platform/engine/vector3.h"

namespace Engine::Testing {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* name, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
}

}  // namespace Engine::Testing
