/*
 * Implements the vector operations that need square roots, trigonometry or the Mathf helpers.
 * Templates in the unnamed namespace hold the logic that Vector2 and Vector3 share, and the public
 * methods mostly forward to them. Slerp and RotateTowards split a vector into length and unit
 * direction, change each separately and multiply them together again. Nothing is kept between
 * calls: SmoothDamp's velocity belongs to the caller.
 */
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace Engine {

namespace {

// Angle between two vectors in radians; 0 when either length is (nearly) zero.
template <class V>
float AngleRadians(const V& from, const V& to) {
    // One root of the product of squared lengths equals the product of the two lengths. V must
    // define kEpsilonNormalSqrt, which Vector4 does not.
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < V::kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN,
    // hence the clamp.
    return std::acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f));
}

template <class V>
V UnitOrZero(const V& vector) {
    const float magnitude = vector.Magnitude();
    // The comparison is strict, so a length equal to kEpsilon gives zero, and a zero vector is
    // never divided by its length.
    return magnitude > V::kEpsilon ? vector / magnitude : V::Zero();
}

template <class V>
V MoveTowardsPoint(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float squared = delta.SqrMagnitude();
    // The zero test prevents a division by zero below. The sign test matters because squaring
    // hides it: a step of -3 would otherwise seem to reach a target 1 away, while it is meant to
    // move 3 directly away from it.
    if (squared == 0.0f
        || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(squared) * maxDistanceDelta;
}

template <class V>
V ClampLength(const V& vector, float maxLength) {
    const float squared = vector.SqrMagnitude();
    // Comparing squares saves the root for vectors that are short enough. With (0, 0, 10) and a
    // limit of 2, 100 > 4, so the vector is divided by 10 and scaled by 2. An infinite limit
    // leaves finite vectors unchanged.
    if (squared > maxLength * maxLength) {
        return vector / std::sqrt(squared) * maxLength;
    }
    return vector;
}

// `direction` (a unit vector) turned by `radians` about the unit `axis` perpendicular to it.
Vector3 TurnPerpendicular(const Vector3& direction, const Vector3& axis, float radians) {
    // The general rotation formula has a third term along the axis; it is zero here because
    // direction and axis are perpendicular, so other inputs would give a wrong turn.
    return direction * std::cos(radians) + Vector3::Cross(axis, direction) * std::sin(radians);
}

// A unit axis perpendicular to the unit vector `direction`, and to `towards` when it can be.
Vector3 TurnAxis(const Vector3& direction, const Vector3& towards) {
    // For unit vectors the cross product's length is the sine of the angle between them, so it
    // vanishes for equal directions as well as for opposite ones.
    Vector3 axis = Vector3::Cross(direction, towards);
    if (axis.SqrMagnitude() > 1e-12f) {
        return UnitOrZero(axis);
    }
    // Opposite directions: any perpendicular axis turns one into the other.
    axis = Vector3::Cross(direction, Vector3::Right());
    // A direction along Right has no cross product with Right either; Up is then certain to be
    // perpendicular to it.
    if (axis.SqrMagnitude() < 1e-12f) {
        axis = Vector3::Cross(direction, Vector3::Up());
    }
    return UnitOrZero(axis);
}

}  // namespace

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    return UnitOrZero(*this);
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return AngleRadians(from, to) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The second factor is the z component of the 3D cross product, positive when `to` lies
    // counterclockwise from `from`: Right to Up gives 1 * 1 - 0 * 0 = 1, so +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    return ClampLength(vector, maxLength);
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    return UnitOrZero(*this);
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return AngleRadians(from, to) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only decides the sign; the size is the full angle between the vectors, not the
    // angle as seen along the axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // A vector of almost no length has no usable direction to turn from or to, so the blend
    // becomes linear.
    if (lengthA <= kEpsilon || lengthB <= kEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    const float angle = AngleRadians(from, to);
    return TurnPerpendicular(from, TurnAxis(from, to), angle * t) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= kEpsilon || targetLength <= kEpsilon) {
        return MoveTowardsPoint(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    const float angle = AngleRadians(from, to);
    // A negative delta turns away, but never past the opposite direction.
    const float turn = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
    return TurnPerpendicular(from, TurnAxis(from, to), turn) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity,
                      Time::DeltaTime());
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The same critically damped spring as Mathf::SmoothDamp, with the speed limit on the length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    // With a smoothTime of 0.5 and a step of 0.02, omega is 4, x is 0.08 and decay about 0.923,
    // close to exp(-0.08). The floor on smoothTime keeps this division finite.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    // Must be computed before currentVelocity is overwritten on the next line, because the output
    // needs the velocity from the start of the step.
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // A positive dot product means that output lies beyond the real target as seen from current.
    // Snapping there and clearing the velocity stops it from swinging back.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float squared = onNormal.SqrMagnitude();
    if (squared < Mathf::Epsilon) {
        return Zero();
    }
    // Dividing by the squared length makes a unit normal unnecessary: (3, 4, 0) on (2, 0, 0) gives
    // 6 / 4 = 1.5, times 2 is 3.
    return onNormal * (Dot(vector, onNormal) / squared);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    return vector - Project(vector, planeNormal);
}

// The normal must have unit length, as it is not normalised here: (1, -1, 0) on (0, 1, 0) gives
// (1, 1, 0), but on (0, 2, 0) it gives (1, 7, 0).
Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    return ClampLength(vector, maxLength);
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
}

}  // namespace Engine
