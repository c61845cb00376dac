/*
 * Setters store a value and mark the vertices dirty; OnPopulateMesh then generates the whole shape
 * from the stored fields and the layout rectangle. The Add helpers return vertex indices so that
 * neighbouring triangles can share vertices. The mode selects both the inner points' UVs and the
 * way the triangles are joined, so the two branches have to be changed together.
 */
#include "ui/widgets/rays_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"

namespace Loomwork::UI {

namespace {

// The comparison keeps a setter that is called repeatedly with the same value from causing a
// rebuild.
template <class T>
void StoreAndRedraw(T& field, T value, Engine::UI::Graphic& graphic) {
    if (field != value) {
        field = value;
        graphic.SetVerticesDirty();
    }
}

Engine::Vector2 Clamp01(const Engine::Vector2& uv) {
    return {Engine::Mathf::Clamp01(uv.x), Engine::Mathf::Clamp01(uv.y)};
}

Engine::Vector2 Normal(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void RaysImage::SetMode(RaysImageMode mode) {
    StoreAndRedraw(_mode, mode, *this);
}

void RaysImage::SetRaysCount(int count) {
    StoreAndRedraw(_raysCount, count, *this);
}

void RaysImage::SetRayWidth(float width) {
    StoreAndRedraw(_rayWidth, width, *this);
}

void RaysImage::SetInnerRadius(float radius) {
    StoreAndRedraw(_innerRadius, radius, *this);
}

float RaysImage::GetOuterRadius() const {
    const Engine::Rect rect = LayoutRect();
    return std::min(rect.width, rect.height) / 2;
}

Engine::Vector2 RaysImage::GetUvForNormal(const Engine::Vector2& normal) {
    return Clamp01((normal + Engine::Vector2{1, 1}) * 0.5f);
}

Engine::Vector2 RaysImage::GetUvForPointOnCircle(const Engine::Vector2& normal, float radius) {
    return Clamp01((normal * radius + Engine::Vector2{1, 1}) * 0.5f);
}

int RaysImage::AddVertex(Engine::UI::VertexHelper& builder, const Engine::Vector2& point,
                         const Engine::Vector2& uv) const {
    // Read before the append, when the count equals the new vertex's index.
    const int index = builder.CurrentVertCount();
    BaseSpriteImage::AddVertex(builder, point.x, point.y, Engine::Color32::From(Color()), uv);
    return index;
}

int RaysImage::AddPointOnCircle(Engine::UI::VertexHelper& builder, float angle, float radius,
                                float outerRadius) const {
    const Engine::Vector2 normal = Normal(angle);
    Engine::Vector2 uv;
    if (_mode == RaysImageMode::Muddy) {
        uv = GetUvForNormal(normal);
    } else if (_fillCenter) {
        uv = {0.5f, 0.5f};
    } else {
        // The radius is made relative so that the sprite spans the outer circle: 20 of 50 gives
        // 0.4, and at angle 0 the UV (0.7, 0.5).
        uv = GetUvForPointOnCircle(normal, radius / outerRadius);
    }
    return AddVertex(builder, normal * radius, uv);
}

int RaysImage::AddPointOnTangent(Engine::UI::VertexHelper& builder, const Engine::Vector2& normal,
                                 float radius, float offset) const {
    // A positive offset lies clockwise of the ray: normal (1, 0), radius 50 and offset 5 give (50,
    // -5). Both tips of a ray get the same UV.
    return AddVertex(builder, normal * radius + Engine::Vector2{normal.y, -normal.x} * offset,
                     GetUvForNormal(normal));
}

void RaysImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    // A count of 0 would divide by zero below, and with 1 the same inner point would stand on both
    // sides of the ray.
    if (_raysCount <= 1) {
        Runtime::Console::LogWarning("Wrong number of rays in object '" + SceneObject()->Name()
                                     + "'. It must be greater or equal to 2.");
        // Written directly, since SetRaysCount would mark the vertices dirty in the middle of
        // their own build.
        _raysCount = 2;
    }
    const float outer = GetOuterRadius();
    // With 6 rays this is 30 degrees: inner points at -30, 30, 90 and so on, between tips at 0, 60
    // and 120.
    const float halfStep = std::numbers::pi_v<float> / static_cast<float>(_raysCount);
    const int centre = AddVertex(builder, {0, 0}, {0.5f, 0.5f});
    const int first = AddPointOnCircle(builder, -halfStep, _innerRadius, outer);
    int previous = first;
    for (int i = 0; i < _raysCount; ++i) {
        const float angle =
            static_cast<float>(i) / static_cast<float>(_raysCount) * 2 * std::numbers::pi_v<float>;
        const Engine::Vector2 normal = Normal(angle);
        const int tip1 = AddPointOnTangent(builder, normal, outer, _rayWidth / 2);
        const int tip2 = AddPointOnTangent(builder, normal, outer, -_rayWidth / 2);
        // The last ray ends on the first inner point, which closes the ring without a duplicate
        // vertex.
        const int next = i < _raysCount - 1
                             ? AddPointOnCircle(builder, angle + halfStep, _innerRadius, outer)
                             : first;
        if (_mode == RaysImageMode::Muddy) {
            builder.AddTriangle(centre, previous, tip1);
            builder.AddTriangle(centre, tip1, tip2);
            builder.AddTriangle(centre, tip2, next);
        } else {
            builder.AddTriangle(centre, previous, next);
            builder.AddTriangle(previous, tip1, tip2);
            builder.AddTriangle(previous, tip2, next);
        }
        previous = next;
    }
}

}  // namespace Loomwork::UI
