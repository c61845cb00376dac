/*
 * Implements the vector helpers that need more than one expression, and the random picks. The
 * rectangle overloads all end in the four-corner one, which asks ProjectsOnto about four edges,
 * and both averages share one template. Nothing is kept between calls. Degenerate input such as a
 * zero normal or an empty span is mostly caught by an early return before a division or an index.
 */
#include "extensions/core/vector_extensions.h"

#include <cmath>
#include <vector>

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/runtime/exception.h"

namespace Tarn::Extensions {

namespace {

// 0 <= (p - from) · (to - from) <= |to - from|².
bool ProjectsOnto(const Engine::Vector2& p, const Engine::Vector2& from,
                  const Engine::Vector2& to) {
    const Engine::Vector2 edge = to - from;
    const float projection = Engine::Vector2::Dot(p - from, edge);
    // Comparing with the squared length needs no square root and no unit edge. An edge without
    // length gives 0 on both sides and so accepts every point.
    return projection >= 0 && projection <= Engine::Vector2::Dot(edge, edge);
}

template <class V>
V AverageOf(std::span<const V> vectors) {
    // Returning here avoids dividing by a count of zero.
    if (vectors.empty()) {
        return {};
    }
    V sum{};
    for (const V& v : vectors) {
        sum += v;
    }
    return sum / static_cast<float>(vectors.size());
}

}  // namespace

Engine::Vector2 VectorExtensions::Clamp(const Vector2& v, float a, float b) {
    return {NumericExtensions::Clamp(v.x, a, b), NumericExtensions::Clamp(v.y, a, b)};
}

Engine::Vector3 VectorExtensions::Clamp(const Vector3& v, float a, float b) {
    return {NumericExtensions::Clamp(v.x, a, b), NumericExtensions::Clamp(v.y, a, b),
            NumericExtensions::Clamp(v.z, a, b)};
}

Engine::Vector2 VectorExtensions::Project(const Vector2& v, const Vector2& onNormal) {
    const float squared = Vector2::Dot(onNormal, onNormal);
    if (squared < Engine::Mathf::Epsilon) {
        return Vector2::Zero();
    }
    // Dividing by the squared length lets onNormal have any length: (3, 4) on (2, 0) gives 6 / 4 =
    // 1.5, and so (3, 0).
    return onNormal * (Vector2::Dot(v, onNormal) / squared);
}

Engine::Vector3 VectorExtensions::ClosestPointOnLine(const Vector3& vPoint, const Vector3& vA,
                                                     const Vector3& vB) {
    const Vector3 direction = (vB - vA).Normalized();
    // As `direction` has unit length, t is a distance from vA and can be compared with the
    // segment's length below.
    const float t = Vector3::Dot(vPoint - vA, direction);
    if (t <= 0) {
        return vA;
    }
    if (t >= (vB - vA).Magnitude()) {
        return vB;
    }
    return vA + direction * t;
}

bool VectorExtensions::IsInsideRectangle(const Vector2& p, const Vector2& p1, const Vector2& p2,
                                         const Vector2& p3, const Vector2& p4) {
    // Edges are measured from the opposite corners p1 and p3. In a true rectangle the pair from p1
    // already bounds both directions; the pair from p3 narrows the result for other shapes.
    return ProjectsOnto(p, p1, p2) && ProjectsOnto(p, p1, p4) && ProjectsOnto(p, p3, p4)
           && ProjectsOnto(p, p3, p2);
}

bool VectorExtensions::IsInsideRectangle(const Vector2& p, const Engine::Rect& rect) {
    // The corners must go around the rectangle: in a crossed order one of the edges would be a
    // diagonal.
    return IsInsideRectangle(p, {rect.XMin(), rect.YMin()}, {rect.XMin(), rect.YMax()},
                             {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.YMin()});
}

bool VectorExtensions::IsInsideRectangle(const Vector2& p, std::span<const Vector2> rect) {
    // Checked before indexing, since a span's [] doesn't check its bounds.
    if (rect.size() != 4) {
        throw Runtime::ArgumentOutOfRangeException("rect",
                                                   "The rect argument must be a 4 point array!");
    }
    return IsInsideRectangle(p, rect[0], rect[1], rect[2], rect[3]);
}

bool VectorExtensions::IsInPolygon(const Vector3& point, std::span<const Vector3> poly) {
    const std::size_t count = poly.size();
    std::vector<float> crosses(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& current = poly[i];
        const Vector3& previous = poly[i == 0 ? count - 1 : i - 1];
        // The sign tells on which side of the edge from `previous` to `current` the point lies. In
        // the square (0, 0), (2, 0), (2, 2), (0, 2), the point (1, 1) gives -2 four times, while
        // (3, 1) gives -6, -2, 2 and so fails.
        crosses[i] = (previous.x - current.x) * (point.y - current.y)
                     - (previous.y - current.y) * (point.x - current.x);
        if (std::abs(crosses[i]) < Engine::Mathf::Epsilon) {
            return true;
        }
    }
    if (count < 2) {
        return true;
    }
    // No cross product is near zero by now, so equal signs between neighbours mean one sign for
    // the whole polygon.
    for (std::size_t i = 1; i < count; ++i) {
        if (crosses[i] * crosses[i - 1] < 0) {
            return false;
        }
    }
    return true;
}

Engine::Vector3 VectorExtensions::Average(std::span<const Vector3> vectors) {
    return AverageOf(vectors);
}

Engine::Vector2 VectorExtensions::Average(std::span<const Vector2> vectors) {
    return AverageOf(vectors);
}

float VectorExtensions::RandomBetween(const Vector2& value) {
    return Engine::Random::Range(value.x, value.y);
}

int VectorExtensions::RandomBetween(const Engine::Vector2Int& value, bool inclusiveMax) {
    // The integer draw excludes its upper bound, so including 4 in {1, 4} means asking for
    // Range(1, 5).
    return Engine::Random::Range(value.x, inclusiveMax ? NumericExtensions::WrappingPlus(value.y, 1)
                                                       : value.y);
}

}  // namespace Tarn::Extensions
