#pragma once

// A rotation, with the engine's semantics:
// - Euler angles are degrees, applied about z, then x, then y (world axes), and read back in
//   [0, 360);
// - == is true when the dot product is above 1 - 1e-6 (Equals compares exactly);
// - Slerp and Lerp clamp their parameter to [0, 1] and take the shorter way; Lerp normalises;
// - a look rotation turns the forward axis (0, 0, 1) onto the given direction with its up axis
//   towards `up`; a zero direction gives the identity.

#include <tuple>

#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr float kEpsilon = 1e-6f;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // `angle` degrees about `axis` (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    static Quaternion Euler(float x, float y, float z);

    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }

    // The rotation that turns `from` onto `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    static Quaternion Inverse(const Quaternion& rotation);
    static Quaternion Normalize(const Quaternion& rotation);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // `from` turned towards `to` by at most `maxDegreesDelta`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);
    // The angle in degrees between two rotations, 0 ... 180.
    static float Angle(const Quaternion& a, const Quaternion& b);

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Vector3 EulerAngles() const;
    // The angle in degrees and the unit axis of the rotation (the x axis for the identity).
    void ToAngleAxis(float& angle, Vector3& axis) const;

    Quaternion Normalized() const { return Normalize(*this); }

    constexpr bool Equals(const Quaternion& other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    // `b` first, then `a`.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    friend Vector3 operator*(const Quaternion& rotation, const Vector3& point);

    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - kEpsilon;
    }
};

}  // namespace Engine

template <>
struct Runtime::DataConverter<Engine::Quaternion> {
    template <class Self = Engine::Quaternion>
    static constexpr auto Fields() {
        return std::tuple{Field("x", &Self::x), Field("y", &Self::y), Field("z", &Self::z),
                          Field("w", &Self::w)};
    }
};
