#pragma once

// A 4x4 matrix of floats acting on column vectors, as the engine's transforms use it: Get(row,
// column), TRS composes translation, rotation and scale (scale applied first), and a product
// a * b applies b first.

#include <array>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace Engine {

struct Matrix4x4 {
    // Row-major: element (row, column) is values[row * 4 + column].
    std::array<float, 16> values{};

    static constexpr Matrix4x4 Identity() {
        return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    }

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    constexpr float Get(int row, int column) const { return values[row * 4 + column]; }

    constexpr void Set(int row, int column, float value) { values[row * 4 + column] = value; }

    // The inverse; the zero matrix when there is none.
    Matrix4x4 Inverse() const;

    // The point moved by the affine part (the bottom row is taken as 0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;

    // The direction turned and scaled, without the translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;
};

}  // namespace Engine
