/*
 * Provides a two-float value type with its arithmetic, comparison and stored form. The binary
 * operators take their left operand by value and apply the compound ones to that copy, so each
 * operation is written once. Approximate equality is built on subtraction and the squared length,
 * and the converter at the end names the fields for the data records.
 */
#pragma once

// A point or direction in 2D space, with the engine's semantics: == is approximate (the squared
// distance below 1e-10), and normalising a vector of length 1e-5 or less gives the zero vector.

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine {

// Has no constructors, so {x, y} fills the members in this order and {} gives the zero vector.
struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    static constexpr Vector2 Zero() { return {0, 0}; }

    static constexpr Vector2 One() { return {1, 1}; }

    static constexpr Vector2 Up() { return {0, 1}; }

    static constexpr Vector2 Down() { return {0, -1}; }

    static constexpr Vector2 Left() { return {-1, 0}; }

    static constexpr Vector2 Right() { return {1, 0}; }

    float Magnitude() const;

    // Needs no square root; compare it with a squared limit, as == does.
    constexpr float SqrMagnitude() const { return x * x + y * y; }

    Vector2 Normalized() const;

    void Normalize() { *this = Normalized(); }

    // Bitwise-exact comparison; == is the approximate one.
    constexpr bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

    static float Distance(const Vector2& a, const Vector2& b);
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);

    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }

    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }

    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);

    constexpr Vector2 operator-() const { return {-x, -y}; }

    constexpr Vector2& operator+=(const Vector2& v) {
        x += v.x;
        y += v.y;
        return *this;
    }

    constexpr Vector2& operator-=(const Vector2& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }

    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }

    // Zero is not checked for: dividing by it gives infinite or NaN components.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }

    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }

    friend constexpr Vector2 operator*(Vector2 a, float s) { return a *= s; }

    friend constexpr Vector2 operator*(float s, Vector2 a) { return a *= s; }

    friend constexpr Vector2 operator/(Vector2 a, float s) { return a /= s; }

    // (0, 0) equals (0.000005, 0), as 2.5e-11 is below 1e-10. Equality does not chain: x values of
    // 0, 0.000006 and 0.000012 match their neighbours, but the outer two differ. This makes it
    // unfit for hashing or for finding duplicates by key. A NaN component makes the result false.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
};

}  // namespace Engine

// Stands outside Engine because a specialisation must be declared in a namespace that encloses its
// template.
template <>
struct Runtime::DataConverter<Engine::Vector2> {
    template <class Self = Engine::Vector2>
    static constexpr auto Fields() {
        // The strings are the names the components are listed under, separate from the C++ member
        // names.
        return std::tuple{Field("x", &Self::x), Field("y", &Self::y)};
    }
};
