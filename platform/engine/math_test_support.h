#pragma once

// For tests of engine math: component-wise comparison of vectors within a tolerance, with the
// case's name in the failure.

namespace Engine {
struct Vector3;
}

namespace Engine::Testing {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* name,
                float tolerance = 1e-4f);

}  // namespace Engine::Testing
