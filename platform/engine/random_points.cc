#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace Engine {

// Each form maps uniform draws to a uniform distribution directly, so every point costs the
// same draws and a scripted generator can place it exactly.

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
    // Heights are uniform on a sphere (Archimedes), so height and angle are drawn directly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - height * height));
    return {ring * std::cos(angle), ring * std::sin(angle), height};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quaternion Random::RotationUniform() {
    // Shoemake's method: three uniform values give a uniformly distributed unit quaternion.
    const float u1 = Value();
    const float u2 = Range(0.0f, 2.0f * Mathf::PI);
    const float u3 = Range(0.0f, 2.0f * Mathf::PI);
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

}  // namespace Engine
