#pragma once

// An axis-aligned box, as a centre and extents (half the size). A box with a zero or negative
// extent on an axis is flat or empty there; nothing normalises it.

#include <optional>
#include <tuple>

#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds FromCenterAndSize(const Vector3& center, const Vector3& size) {
        return {center, size * 0.5f};
    }

    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 Size() const { return extents * 2.0f; }

    constexpr Vector3 Min() const { return center - extents; }

    constexpr Vector3 Max() const { return center + extents; }

    void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }

    // Grows the box to hold the point (the other box).
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);

    // Grows the size by `amount` on every axis.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;
    // The distance along the ray (origin, unit direction) to where it enters the box: 0 when the
    // origin is inside, none when it misses.
    std::optional<float> IntersectRay(const Vector3& origin, const Vector3& direction) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace Engine

template <>
struct Runtime::DataConverter<Engine::Bounds> {
    template <class Self = Engine::Bounds>
    static constexpr auto Fields() {
        return std::tuple{Field("center", &Self::center), Field("extents", &Self::extents)};
    }
};
