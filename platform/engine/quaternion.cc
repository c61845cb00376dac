/*
 * Builds, reads back and blends rotations held as quaternions. Angles cross the interface in
 * degrees and are halved and turned into radians inside, because a quaternion stores the sine and
 * cosine of half the turn. Reading Euler angles and building look rotations go through a 3x3
 * matrix computed in double. A quaternion and its negation are the same rotation, so the blends
 * and Angle accept either sign. Input of zero length gives the identity instead of a division by
 * zero.
 */
#include "platform/engine/quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.h"

namespace Engine {

namespace {

// Row-major 3x3 rotation matrix.
struct Matrix3 {
    double m[3][3];
};

// Needs a unit quaternion, which is why EulerAngles normalises first. The columns are where the x,
// y and z axes end up, so the third one is the turned forward axis.
Matrix3 ToMatrix(const Quaternion& q) {
    const double x = q.x;
    const double y = q.y;
    const double z = q.z;
    const double w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
             {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
             {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

// The trace is 4w² - 1, so `s` is four times |w| in the first branch. With a trace of 0 or less w
// is small and dividing by it would magnify rounding errors, so the largest diagonal entry picks
// x, y or z as the divisor instead. Example: a half turn about y has the diagonal (-1, 1, -1) and
// trace -1; the third branch gets s = 4 and y = 1, the rest 0.
Quaternion FromMatrix(const Matrix3& matrix) {
    const auto& m = matrix.m;
    const double trace = m[0][0] + m[1][1] + m[2][2];
    double x;
    double y;
    double z;
    double w;
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        w = 0.25 * s;
        x = (m[2][1] - m[1][2]) / s;
        y = (m[0][2] - m[2][0]) / s;
        z = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2;
        w = (m[2][1] - m[1][2]) / s;
        x = 0.25 * s;
        y = (m[0][1] + m[1][0]) / s;
        z = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2;
        w = (m[0][2] - m[2][0]) / s;
        x = (m[0][1] + m[1][0]) / s;
        y = 0.25 * s;
        z = (m[1][2] + m[2][1]) / s;
    } else {
        const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2;
        w = (m[1][0] - m[0][1]) / s;
        x = (m[0][2] + m[2][0]) / s;
        y = (m[1][2] + m[2][1]) / s;
        z = 0.25 * s;
    }
    return Quaternion::Normalize({static_cast<float>(x), static_cast<float>(y),
                                  static_cast<float>(z), static_cast<float>(w)});
}

// Degrees in [0, 360).
float WrapDegrees(double radians) {
    // fmod keeps the sign of its input, so -10 stays -10 here and becomes 350 below.
    double degrees = std::fmod(radians * 180.0 / 3.14159265358979323846, 360.0);
    if (degrees < 0) {
        degrees += 360.0;
    }
    // A tiny negative angle becomes a double just under 360 that rounds to 360.0f, which the last
    // line turns into 0 to keep the range half-open.
    const auto result = static_cast<float>(degrees);
    return result >= 360.0f ? 0.0f : result;
}

// Expects a unit vector. The cross product with the x axis vanishes when `direction` lies along
// that axis; the y axis is then far from parallel and serves instead.
Vector3 AnyPerpendicular(const Vector3& direction) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), direction);
    if (axis.SqrMagnitude() < 1e-6f) {
        axis = Vector3::Cross(Vector3::Up(), direction);
    }
    return axis.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    // Example: 90 degrees about (0, 2, 0) has the unit axis (0, 1, 0) and a half angle of 45
    // degrees, giving (0, 0.7071, 0, 0.7071).
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Rotation about z first, then x, then y: q = qy * qx * qz.
    const double hx = x * Mathf::Deg2Rad * 0.5;
    const double hy = y * Mathf::Deg2Rad * 0.5;
    const double hz = z * Mathf::Deg2Rad * 0.5;
    const double cx = std::cos(hx);
    const double sx = std::sin(hx);
    const double cy = std::cos(hy);
    const double sy = std::sin(hy);
    const double cz = std::cos(hz);
    const double sz = std::sin(hz);
    // The product written out. For Euler(0, 90, 0) the x and z sines are 0 and their cosines 1,
    // which leaves (0, sy, 0, cy) = (0, 0.7071, 0, 0.7071).
    return {static_cast<float>(cy * sx * cz + sy * cx * sz),
            static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz),
            static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    const Matrix3 matrix = ToMatrix(Normalize(*this));
    const auto& m = matrix.m;
    // Rounding can push the entry slightly past 1, where asin would give NaN.
    const double sinX = std::clamp(-m[1][2], -1.0, 1.0);
    // Both atan2 calls divide out a common cos(x), which fades to 0 near 90 degrees; the limit is
    // reached about 0.08 degrees before that. Since asin stays within -90 to 90, other pitches
    // come back as an equal rotation: Euler(100, 0, 0) reads as (80, 180, 180).
    if (std::fabs(sinX) < 0.999999) {
        return {WrapDegrees(std::asin(sinX)), WrapDegrees(std::atan2(m[0][2], m[2][2])),
                WrapDegrees(std::atan2(m[1][0], m[1][1]))};
    }
    // Looking straight up or down: y and z turn about the same axis, so z is folded into y.
    return {WrapDegrees(std::asin(sinX)), WrapDegrees(std::atan2(-m[2][0], m[0][0])), 0.0f};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    const float clampedW = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // w is the cosine of half the angle, so a negative w gives an angle above 180, up to 360.
    angle = 2.0f * std::acos(clampedW) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - clampedW * clampedW);
    // `s` is the sine of half the angle. Near 0 the vector part is too short to give a direction,
    // so the x axis stands in.
    axis = s < 1e-4f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    const float dot = Vector3::Dot(a, b);
    // For opposite vectors the cross product and 1 + dot both vanish and name no axis; a half turn
    // about any perpendicular does the job.
    if (dot <= -1.0f + kEpsilon) {
        return AngleAxis(180.0f, AnyPerpendicular(a));
    }
    // The cross product has length sin(angle) and 1 + dot is 1 + cos(angle); their ratio is the
    // tangent of half the angle, so normalising gives the quaternion without trigonometry. Up to
    // right: (0, 0, -1, 1) becomes (0, 0, -0.7071, 0.7071).
    const Vector3 axis = Vector3::Cross(a, b);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + dot});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, f);
    // A zero `up` ends here as well, since its cross product is also zero.
    if (right.SqrMagnitude() < 1e-12f) {
        // Looking along `up`: any up works, so the shortest turn from the forward axis is taken.
        return FromToRotation(Vector3::Forward(), f);
    }
    right = right.Normalized();
    // Replaces the given `up`, which may be tilted or of any length, by the unit vector
    // perpendicular to both others. The three become the matrix columns, as in ToMatrix.
    const Vector3 u = Vector3::Cross(f, right);
    return FromMatrix({{{right.x, u.x, f.x}, {right.y, u.y, f.y}, {right.z, u.z, f.z}}});
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    // Dividing the conjugate by the squared length makes this a true inverse for quaternions that
    // are not of unit length too.
    const float squared = Dot(rotation, rotation);
    if (squared < Mathf::Epsilon) {
        return Identity();
    }
    return {-rotation.x / squared, -rotation.y / squared, -rotation.z / squared,
            rotation.w / squared};
}

Quaternion Quaternion::Normalize(const Quaternion& rotation) {
    const float magnitude = std::sqrt(Dot(rotation, rotation));
    if (magnitude < Mathf::Epsilon) {
        return Identity();
    }
    return {rotation.x / magnitude, rotation.y / magnitude, rotation.z / magnitude,
            rotation.w / magnitude};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double dot = Dot(a, b);
    double sign = 1.0;
    // A negative dot product means the signs are opposed; flipping b's weight blends along the
    // shorter arc.
    if (dot < 0) {
        dot = -dot;
        sign = -1.0;
    }
    double weightA;
    double weightB;
    // Close together (under about 3.6 degrees) sin(theta) nears 0, so plain linear weights are
    // used. This also keeps a dot product rounded above 1 away from acos.
    if (dot > 0.9995) {
        weightA = 1.0 - t;
        weightB = t;
    } else {
        // `theta` is half the angle between the rotations. From the identity to a 90 degree yaw at
        // t = 0.5 it is 45 degrees and both weights are 0.5412, which gives a 45 degree yaw.
        const double theta = std::acos(dot);
        const double sinTheta = std::sin(theta);
        weightA = std::sin((1.0 - t) * theta) / sinTheta;
        weightB = std::sin(t * theta) / sinTheta;
    }
    weightB *= sign;
    return Normalize({static_cast<float>(a.x * weightA + b.x * weightB),
                      static_cast<float>(a.y * weightA + b.y * weightB),
                      static_cast<float>(a.z * weightA + b.z * weightB),
                      static_cast<float>(a.w * weightA + b.w * weightB)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Ends match Slerp but the speed is uneven: a quarter of the way from the identity to a 90 degree
// yaw gives about 21.6 degrees, not 22.5.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float weightA = 1.0f - t;
    const float weightB = Dot(a, b) < 0.0f ? -t : t;
    return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on the target.
    if (angle == 0.0f) {
        return to;
    }
    // 30 of 90 degrees gives t = 1/3; the cap at 1 prevents overshooting. A negative step has no
    // lower cap and turns away from `to`.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as equal, and the cap keeps acos in its domain.
    // Turns under about 0.16 degrees measure as 0, so RotateTowards finishes with a jump of at
    // most that size.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// The matrix of ToMatrix in float, applied directly. It does not normalise, so a rotation that is
// not of unit length distorts the point.
Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const float x = rotation.x * 2.0f;
    const float y = rotation.y * 2.0f;
    const float z = rotation.z * 2.0f;
    const float xx = rotation.x * x;
    const float yy = rotation.y * y;
    const float zz = rotation.z * z;
    const float xy = rotation.x * y;
    const float xz = rotation.x * z;
    const float yz = rotation.y * z;
    const float wx = rotation.w * x;
    const float wy = rotation.w * y;
    const float wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

}  // namespace Engine
