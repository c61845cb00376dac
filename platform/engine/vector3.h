#pragma once

// A point or direction in 3D space, with the engine's semantics and axes: x right, y up,
// z forward. == is approximate (the squared distance below 1e-10; Equals is exact), normalising a
// vector of length 1e-5 or less gives the zero vector, and angles are in degrees unless a name
// says radians.

#include <tuple>

#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"

namespace Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }

    static constexpr Vector3 One() { return {1, 1, 1}; }

    static constexpr Vector3 Up() { return {0, 1, 0}; }

    static constexpr Vector3 Down() { return {0, -1, 0}; }

    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    static constexpr Vector3 Right() { return {1, 0, 0}; }

    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // The 2D vector (x, y) with z = 0, and back.
    static constexpr Vector3 From(const Vector2& v) { return {v.x, v.y, 0}; }

    constexpr Vector2 XY() const { return {x, y}; }

    float Magnitude() const;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }

    Vector3 Normalized() const;

    void Normalize() { *this = Normalized(); }

    constexpr bool Equals(const Vector3& other) const {
        return x == other.x && y == other.y && z == other.z;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }

    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    static float Distance(const Vector3& a, const Vector3& b);
    // Unsigned angle in degrees, 0 ... 180; 0 when |from| * |to| is below 1e-15.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle, negative when from x to points against `axis` (an exact 0 counts as positive).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Interpolates direction by angle and length linearly, t clamped to [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    // Turns `current` towards `target` by at most `maxRadiansDelta` and changes its length by at
    // most `maxMagnitudeDelta`.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target,
                                 float maxRadiansDelta, float maxMagnitudeDelta);
    // Vector form of Mathf::SmoothDamp; `deltaTime` defaults to the frame's.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime);

    // Onto the line along `onNormal` (zero for a zero normal), and onto the plane across it.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }

    constexpr Vector3& operator+=(const Vector3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }

    constexpr Vector3& operator-=(const Vector3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }

    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }

    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }

    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }

    friend constexpr Vector3 operator*(Vector3 a, float s) { return a *= s; }

    friend constexpr Vector3 operator*(float s, Vector3 a) { return a *= s; }

    friend constexpr Vector3 operator/(Vector3 a, float s) { return a /= s; }

    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
};

}  // namespace Engine

template <>
struct Runtime::DataConverter<Engine::Vector3> {
    template <class Self = Engine::Vector3>
    static constexpr auto Fields() {
        return std::tuple{Field("x", &Self::x), Field("y", &Self::y), Field("z", &Self::z)};
    }
};
