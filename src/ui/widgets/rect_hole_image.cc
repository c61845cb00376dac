/*
 * Draws a mesh with a fixed layout of vertices and triangles, of which the fields move only the
 * positions. The setters change the stored values and request a rebuild; OnPopulateMesh blends the
 * stored rectangle with the element's without writing the result back, so the getters keep
 * reporting the unblended one. DoLerpRect animates through SetRectLerp, so each step requests a
 * rebuild.
 */
#include "ui/widgets/rect_hole_image.h"

#include <algorithm>
#include <array>

#include "platform/engine/mathf.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork::UI {

void RectHoleImage::SetFocusedRect(const Engine::Rect& rect) {
    _rect = rect;
    SetVerticesDirty();
}

Engine::Vector2 RectHoleImage::FocusedRectCenter() const {
    return {_rect.x + _rect.width / 2, _rect.y + _rect.height / 2};
}

void RectHoleImage::SetFocusedRectCenter(const Engine::Vector2& center) {
    _rect.x = center.x - _rect.width / 2;
    _rect.y = center.y - _rect.height / 2;
    SetVerticesDirty();
}

// The centre moves with the size: x 10 and width 20 centre on 20, width 40 on 30. To set both, set
// the size before the centre.
void RectHoleImage::SetFocusedRectSize(const Engine::Vector2& size) {
    _rect.width = size.x;
    _rect.height = size.y;
    SetVerticesDirty();
}

void RectHoleImage::SetMargin(float margin) {
    _margin = margin;
    SetVerticesDirty();
}

void RectHoleImage::SetPadding(float padding) {
    _padding = padding;
    SetVerticesDirty();
}

void RectHoleImage::SetRectLerp(float value) {
    _rectLerp = value;
    SetVerticesDirty();
}

// Uses the stored rectangle and the full padding, without the mesh's blend or limit: width 100
// with padding 60 gives -20.
Engine::Rect RectHoleImage::PaddingRect() const {
    const float p = _padding;
    return {_rect.x + p, _rect.y + p, _rect.width - 2 * p, _rect.height - 2 * p};
}

Engine::Rect RectHoleImage::MarnigRect() const {
    const float m = _margin;
    return {_rect.x - m, _rect.y - m, _rect.width + 2 * m, _rect.height + 2 * m};
}

Engine::Tween RectHoleImage::DoLerpRect(float value, float duration) {
    return Engine::Tweens::To(
        Engine::Ref<Engine::Object>(Engine::Ref<RectHoleImage>::From(this)),
        [this] { return _rectLerp; }, [this](float step) { SetRectLerp(step); }, value, duration);
}

void RectHoleImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    const Engine::Rect element = LayoutRect();
    const float xMin = element.XMin();
    const float yMin = element.YMin();
    const float xMax = element.XMax();
    const float yMax = element.YMax();
    const float lerp = Engine::Mathf::Clamp01(_rectLerp);
    // For an element from 0 to 1000 and a focus at 400 of width 200, a lerp of 0.5 gives x 200 and
    // width 600.
    const float fx = xMin + (_rect.x - xMin) * lerp;
    const float fy = yMin + (_rect.y - yMin) * lerp;
    const float fw = element.width + (_rect.width - element.width) * lerp;
    const float fh = element.height + (_rect.height - element.height) * lerp;
    const float m = _margin;
    // The limit lets opposite padding edges meet but not cross: padding 80 in a 100 by 300
    // rectangle becomes 50, which closes the hole.
    const float p = std::min({_padding, fh / 2, fw / 2});
    const float mx0 = fx - m;
    const float my0 = fy - m;
    const float mx1 = fx + fw + m;
    const float my1 = fy + fh + m;
    const float px0 = fx + p;
    const float py0 = fy + p;
    const float px1 = fx + fw - p;
    const float py1 = fy + fh - p;

    struct Vertex {
        float x, y, u, v;
    };

    // Five vertices per corner, in the order lower-left, upper-left, upper-right, lower-right: the
    // element, margin and padding corners, then two points on the margin rectangle in line with
    // the padding edges. The upper-left group holds those two in the opposite order (8 and 9),
    // which the side table allows for.
    const std::array<Vertex, 20> vertices{{
        {xMin, yMin, 0, 0},     {mx0, my0, 0, 0},       {px0, py0, 0.5f, 0.5f},
        {px0, my0, 0.5f, 0},    {mx0, py0, 0, 0.5f},    {xMin, yMax, 0, 1},
        {mx0, my1, 0, 1},       {px0, py1, 0.5f, 0.5f}, {mx0, py1, 0, 0.5f},
        {px0, my1, 0.5f, 1},    {xMax, yMax, 1, 1},     {mx1, my1, 1, 1},
        {px1, py1, 0.5f, 0.5f}, {px1, my1, 0.5f, 1},    {mx1, py1, 1, 0.5f},
        {xMax, yMin, 1, 0},     {mx1, my0, 1, 0},       {px1, py0, 0.5f, 0.5f},
        {px1, my0, 0.5f, 0},    {mx1, py0, 1, 0.5f},
    }};
    const Engine::Vector4 outerUv = GetOuterUvRect(true);
    const Engine::Color32 color = Engine::Color32::From(Color());
    for (const Vertex& each : vertices) {
        builder.AddVert({each.x, each.y, 0}, color,
                        GetAbsoluteUvFromRelated(outerUv, each.u, each.v));
    }

    // Bottom, right, top and left: the corner sets of the element's side and of the next side.
    const std::array<std::array<int, 8>, 4> sides{{
        {0, 1, 2, 3, 15, 16, 17, 18},
        {15, 16, 17, 19, 10, 11, 12, 14},
        {10, 11, 12, 13, 5, 6, 7, 9},
        {5, 6, 7, 8, 0, 1, 2, 4},
    }};
    // Each side draws its part of the frame, half of the band's two corner pieces and the
    // stretched middle between them; the adjoining sides draw the other halves. The indices count
    // from 0, so the builder must be empty at the start.
    for (const auto& side : sides) {
        const int a0 = side[0], a1 = side[1], a2 = side[2], a3 = side[3];
        const int b0 = side[4], b1 = side[5], b2 = side[6], b3 = side[7];
        builder.AddTriangle(a0, b1, a1);
        builder.AddTriangle(b1, a0, b0);
        builder.AddTriangle(a1, a3, a2);
        builder.AddTriangle(b1, b2, b3);
        builder.AddTriangle(a3, b2, a2);
        builder.AddTriangle(b2, a3, b3);
    }
}

}  // namespace Loomwork::UI
