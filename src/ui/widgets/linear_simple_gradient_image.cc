/*
 * Builds the gradient quad and asks for a new mesh when a setting changes. The setters store
 * through StoreChanged and mark the vertices dirty only if the value differed. OnPopulateMesh then
 * reads the stored settings and computes a colour for each corner; the colours between come from
 * interpolation across the triangles.
 */
#include "ui/widgets/linear_simple_gradient_image.h"

#include <cstdint>

#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::UI {

namespace {

// The difference b - a is an int, so a falling channel works too: a = 200, b = 100, t = 0.25 gives
// 200 - 25 = 175. With t from 0 to 1 the result stays between a and b and fits the 8 bits.
std::uint8_t Channel(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
}

template <class T>
bool StoreChanged(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

void LinearSimpleGradientImage::SetGradientDirection(const Engine::Vector2& value) {
    if (StoreChanged(_gradientDirection, value)) {
        SetVerticesDirty();
    }
}

void LinearSimpleGradientImage::SetGradientColorOne(const Engine::Color& value) {
    if (StoreChanged(_gradientColorOne, value)) {
        SetVerticesDirty();
    }
}

void LinearSimpleGradientImage::SetGradientColorTwo(const Engine::Color& value) {
    if (StoreChanged(_gradientColorTwo, value)) {
        SetVerticesDirty();
    }
}

void LinearSimpleGradientImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    const Engine::Rect rect = GetPixelAdjustedRect();
    const Engine::Color32 a = Engine::Color32::From(_gradientColorOne);
    const Engine::Color32 b = Engine::Color32::From(_gradientColorTwo);
    const auto add = [&](float x, float y, float u, float v) {
        // Direction (1, 1) gives the corners 0, 1, 1 and 1 in the order added below, as the sum of
        // 2 at UV (1, 1) is clamped.
        const float t = Engine::Mathf::Clamp01(u * _gradientDirection.x + v * _gradientDirection.y);
        const Engine::Color32 color{Channel(a.r, b.r, t), Channel(a.g, b.g, t),
                                    Channel(a.b, b.b, t), Channel(a.a, b.a, t)};
        AddVertex(builder, x, y, color, {u, v});
    };
    // The order of these calls fixes the vertex indices 0 to 3 that the triangles use; both
    // triangles share the diagonal from 0 to 2.
    add(rect.XMin(), rect.YMin(), 0, 0);
    add(rect.XMin(), rect.YMax(), 0, 1);
    add(rect.XMax(), rect.YMax(), 1, 1);
    add(rect.XMax(), rect.YMin(), 1, 0);
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

RUNTIME_RECORD_CONVERSIONS(LinearSimpleGradientImage)
ENGINE_COMPONENT_TYPE(LinearSimpleGradientImage)

}  // namespace Loomwork::UI
