#pragma once

// Helpers on 2D and 3D vectors: moving, replacing and flipping components, clamping, projecting,
// sizes, nearest points, point-in-shape tests, averages, division and random picks between two
// bounds. Results are new values.

#include <span>

#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector2_int.h"
#include "platform/engine/vector3.h"

namespace Tarn::Extensions {

class VectorExtensions {
public:
    VectorExtensions() = delete;

    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    static Vector3 Translate(const Vector3& v, float dX, float dY, float dZ) {
        return {v.x + dX, v.y + dY, v.z + dZ};
    }

    static Vector3 Translate(const Vector3& v, const Vector3& d) { return v + d; }

    static Vector3 Translate(const Vector3& v, const Vector2& d) {
        return {v.x + d.x, v.y + d.y, v.z};
    }

    static Vector2 Translate(const Vector2& v, float dX, float dY) { return {v.x + dX, v.y + dY}; }

    static Vector2 Translate(const Vector2& v, const Vector2& d) { return v + d; }

    // A 3D vector whose z is dZ.
    static Vector3 Translate(const Vector2& v, float dX, float dY, float dZ) {
        return {v.x + dX, v.y + dY, dZ};
    }

    static Vector3 TranslateX(const Vector3& v, float d) { return {v.x + d, v.y, v.z}; }

    static Vector3 TranslateY(const Vector3& v, float d) { return {v.x, v.y + d, v.z}; }

    static Vector3 TranslateZ(const Vector3& v, float d) { return {v.x, v.y, v.z + d}; }

    static Vector2 TranslateX(const Vector2& v, float d) { return {v.x + d, v.y}; }

    static Vector2 TranslateY(const Vector2& v, float d) { return {v.x, v.y + d}; }

    static Vector3 SetX(const Vector3& v, float value) { return {value, v.y, v.z}; }

    static Vector3 SetY(const Vector3& v, float value) { return {v.x, value, v.z}; }

    static Vector3 SetZ(const Vector3& v, float value) { return {v.x, v.y, value}; }

    static Vector2 SetX(const Vector2& v, float value) { return {value, v.y}; }

    static Vector2 SetY(const Vector2& v, float value) { return {v.x, value}; }

    static Vector3 FlipX(const Vector3& v) { return {-v.x, v.y, v.z}; }

    static Vector3 FlipY(const Vector3& v) { return {v.x, -v.y, v.z}; }

    static Vector3 FlipZ(const Vector3& v) { return {v.x, v.y, -v.z}; }

    static Vector2 FlipX(const Vector2& v) { return {-v.x, v.y}; }

    static Vector2 FlipY(const Vector2& v) { return {v.x, -v.y}; }

    static Vector3 AddZ(const Vector2& v, float z = 0) { return {v.x, v.y, z}; }

    // Each component clamped on its own: below a gives a, above b gives b.
    static Vector2 Clamp(const Vector2& v, float a, float b);
    static Vector3 Clamp(const Vector3& v, float a, float b);

    // The projection on `onNormal`; zero when onNormal is (nearly) zero.
    static Vector2 Project(const Vector2& v, const Vector2& onNormal);

    static float Volume(const Vector3& size) { return size.x * size.y * size.z; }

    static float Area(const Vector2& size) { return size.x * size.y; }

    // The point of the segment vA-vB nearest to vPoint (vA when the segment has no length).
    static Vector3 ClosestPointOnLine(const Vector3& vPoint, const Vector3& vA, const Vector3& vB);

    // Whether p lies in the rectangle p1-p2-p3-p4 (corners in order around it, bounds included):
    // exact for rectangles, rotated ones too; for other quadrilaterals what it computes.
    static bool IsInsideRectangle(const Vector2& p, const Vector2& p1, const Vector2& p2,
                                  const Vector2& p3, const Vector2& p4);
    static bool IsInsideRectangle(const Vector2& p, const Engine::Rect& rect);
    // `rect` must hold four corners; otherwise an argument-out-of-range error for "rect".
    static bool IsInsideRectangle(const Vector2& p, std::span<const Vector2> rect);

    // Point in a convex polygon (either winding) on x and y. A point on the line through an
    // edge counts as inside, as does any point for a polygon of fewer than two vertices.
    static bool IsInPolygon(const Vector3& point, std::span<const Vector3> poly);

    // The component-wise mean; zero for no vectors.
    static Vector3 Average(std::span<const Vector3> vectors);
    static Vector2 Average(std::span<const Vector2> vectors);

    // Component-wise ordinary float division.
    static Vector2 Divide(const Vector2& dividend, const Vector2& divisor) {
        return {dividend.x / divisor.x, dividend.y / divisor.y};
    }

    static Vector3 Divide(const Vector3& dividend, const Vector3& divisor) {
        return {dividend.x / divisor.x, dividend.y / divisor.y, dividend.z / divisor.z};
    }

    // A float draw between x (lower) and y (upper), both included.
    static float RandomBetween(const Vector2& value);

    // An integer draw in [x, y), or [x, y] with inclusiveMax.
    static int RandomBetween(const Engine::Vector2Int& value, bool inclusiveMax = false);
};

}  // namespace Tarn::Extensions
