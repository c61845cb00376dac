#pragma once

// For tests of engine math: component-wise comparison of vectors within a tolerance, with the
// case's name in the failure.

#include <gtest/gtest.h>

#include "platform/engine/vector3.h"

namespace Engine::Testing {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, const char* name,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
}

}  // namespace Engine::Testing
