/*
 * Holds the four components as plain values and builds the binary operators on the compound ones,
 * which change a by-value copy of the left operand. Magnitude and Lerp are defined in
 * vector_math.cc, and the DataConverter at the end names the components for storage.
 */
#pragma once

// Four float components, with the engine's approximate == (the squared distance below 1e-10).

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    // A length, not a squared length; operator== squares it before comparing.
    static constexpr float kEpsilon = 1e-5f;

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }

    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }

    float Magnitude() const;

    constexpr bool Equals(const Vector4& other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }

    constexpr Vector4& operator+=(const Vector4& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        w += v.w;
        return *this;
    }

    constexpr Vector4& operator-=(const Vector4& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        w -= v.w;
        return *this;
    }

    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }

    friend constexpr Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }

    friend constexpr Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }

    friend constexpr Vector4 operator*(Vector4 a, float s) { return a *= s; }

    // Four differences of 1e-6 give a squared distance of 4e-12 and count as equal; a single
    // difference of 2e-5 gives 4e-10 and does not. The relation is not transitive, and a vector
    // with a NaN or infinite component is unequal even to itself. Use Equals for an exact
    // comparison.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
};

}  // namespace Engine

// Stands outside namespace Engine, because a specialization must be declared in a namespace that
// encloses its template.
template <>
struct Runtime::DataConverter<Engine::Vector4> {
    template <class Self = Engine::Vector4>
    static constexpr auto Fields() {
        return std::tuple{Field("x", &Self::x), Field("y", &Self::y), Field("z", &Self::z),
                          Field("w", &Self::w)};
    }
};
