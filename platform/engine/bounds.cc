/*
 * Grows boxes and answers containment, overlap, distance and ray queries, working on the corners
 * derived from centre and extents. Growing rebuilds the box from its new corners, and the distance
 * query rests on the closest point.
 */
#include "platform/engine/bounds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/mathf.h"

namespace Engine {

void Bounds::Encapsulate(const Vector3& point) {
    // With x from 0 to 2 and a point at 5, the new range is 0 to 5: centre 2.5, extent 2.5.
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y
           && point.z >= min.z && point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    // Boxes overlap only if their ranges meet on all three axes; touching faces count.
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y
           && min.z <= otherMax.z && max.z >= otherMin.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

float Bounds::SqrDistance(const Vector3& point) const {
    // Zero for a point inside, which is its own closest point.
    return (ClosestPoint(point) - point).SqrMagnitude();
}

std::optional<float> Bounds::IntersectRay(const Vector3& origin, const Vector3& direction) const {
    // Slabs: the ray is inside the box between the largest entry and the smallest exit.
    const float origins[3] = {origin.x, origin.y, origin.z};
    const float directions[3] = {direction.x, direction.y, direction.z};
    const Vector3 minCorner = Min();
    const Vector3 maxCorner = Max();
    const float mins[3] = {minCorner.x, minCorner.y, minCorner.z};
    const float maxs[3] = {maxCorner.x, maxCorner.y, maxCorner.z};
    // Starting at 0 rejects boxes behind the origin, whose exit is negative, and yields 0 from
    // inside.
    float entry = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab never crosses its faces, so the origin must already lie
        // between them; dividing could give infinity or NaN.
        if (std::fabs(directions[axis]) < 1e-12f) {
            if (origins[axis] < mins[axis] || origins[axis] > maxs[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (mins[axis] - origins[axis]) / directions[axis];
        float far = (maxs[axis] - origins[axis]) / directions[axis];
        // A negative direction meets the max face first.
        if (near > far) {
            std::swap(near, far);
        }
        entry = Mathf::Max(entry, near);
        exit = Mathf::Min(exit, far);
        if (entry > exit) {
            return std::nullopt;
        }
    }
    // For a box from -1 to 1 and a ray from x = -3 along +x, entry is 2 and exit 4.
    return entry;
}

}  // namespace Engine
