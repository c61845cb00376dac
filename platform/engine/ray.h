#pragma once

// A half-line from a point and a plane, for casts through what a camera sees.

#include <optional>

#include "platform/engine/mathf.h"
#include "platform/engine/vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    // Of length one.
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    // The distance along the ray to the plane; none when the ray runs along the plane or points
    // away from it.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const {
        const float facing = Vector3::Dot(normal, ray.direction);
        if (Mathf::Approximately(facing, 0)) {
            return std::nullopt;
        }
        const float t = (-Vector3::Dot(normal, ray.origin) - distance) / facing;
        if (t <= 0) {
            return std::nullopt;
        }
        return t;
    }
};

}  // namespace Engine
