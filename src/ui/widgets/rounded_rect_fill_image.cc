/*
 * Builds the bar's mesh from up to three sections, left to right, and stops after the one in which
 * the fill ends. The setters store a clamped value and mark the vertices dirty; OnPopulateMesh
 * later reads the radius and fill amount together and works out the cuts. The tween goes through
 * SetFillAmount, so its steps follow the same clamping and rebuild rule as direct calls.
 */
#include "ui/widgets/rounded_rect_fill_image.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::UI {

namespace {

// The rows of a section: the bar's bottom, bottom + radius, top - radius and top, with the
// relative v of each.
struct Rows {
    float y[4];
    float v[4];
};

}  // namespace

void RoundedRectFillImage::SetRadius(float value) {
    // Clamped before the comparison, so -5 on a stored 0 changes nothing and causes no rebuild.
    value = std::max(value, 0.0f);
    if (_radius != value) {
        _radius = value;
        SetVerticesDirty();
    }
}

void RoundedRectFillImage::SetFillAmount(float value) {
    value = Engine::Mathf::Clamp01(value);
    if (_fillAmount != value) {
        _fillAmount = value;
        SetVerticesDirty();
    }
}

Engine::Tween RoundedRectFillImage::DOFillAmount(float endValue, float duration) {
    // The target is clamped here as well as in the setter: a linear run from 0 to 1.5 over 3 s
    // would otherwise reach 1 after 2 s and stand still for the rest.
    return Engine::Tweens::Property<&RoundedRectFillImage::FillAmount,
                                    &RoundedRectFillImage::SetFillAmount>(
        Engine::Ref<Engine::Object>(Engine::Ref<RoundedRectFillImage>::From(this)), *this,
        Engine::Mathf::Clamp01(endValue), duration);
}

void RoundedRectFillImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    const Engine::Rect rect = LayoutRect();
    const float xMin = rect.XMin();
    const float yMin = rect.YMin();
    const float xMax = rect.XMax();
    const float yMax = rect.YMax();
    // The limit keeps the rows in order and the caps apart: a 200 by 60 bar with radius 40 gets r
    // = 30, and its two inner rows meet at mid-height.
    const float r = std::min({rect.width / 2, rect.height / 2, _radius});
    const float fx = xMin + rect.width * _fillAmount;
    const Engine::Color32 color = Engine::Color32::From(Color());

    // One section from `left` to `right`: vertices bottom-left, low-left, low-right,
    // bottom-right, high-left, top-left, top-right, high-right, and its six triangles.
    const auto addSection = [&](float left, float right, float uLeft, float uRight,
                                const Rows& rows) {
        // Sections share no vertices, because at a seam the cap's v runs from 0 to 1 while the
        // middle's stays 0.5.
        const int first = builder.CurrentVertCount();
        AddVertex(builder, left, rows.y[0], color, {uLeft, rows.v[0]});
        AddVertex(builder, left, rows.y[1], color, {uLeft, rows.v[1]});
        AddVertex(builder, right, rows.y[1], color, {uRight, rows.v[1]});
        AddVertex(builder, right, rows.y[0], color, {uRight, rows.v[0]});
        AddVertex(builder, left, rows.y[2], color, {uLeft, rows.v[2]});
        AddVertex(builder, left, rows.y[3], color, {uLeft, rows.v[3]});
        AddVertex(builder, right, rows.y[3], color, {uRight, rows.v[3]});
        AddVertex(builder, right, rows.y[2], color, {uRight, rows.v[2]});
        constexpr int kTriangles[6][3] = {{0, 1, 3}, {2, 3, 1}, {1, 4, 7},
                                          {7, 2, 1}, {4, 5, 6}, {6, 7, 4}};
        for (const auto& triangle : kTriangles) {
            builder.AddTriangle(first + triangle[0], first + triangle[1], first + triangle[2]);
        }
    };
    const Rows capRows{{yMin, yMin + r, yMax - r, yMax}, {0, 0.5f, 0.5f, 1}};
    // The whole middle, its top and bottom rows included, shows the sprite's centre.
    const Rows middleRows{{yMin, yMin + r, yMax - r, yMax}, {0.5f, 0.5f, 0.5f, 0.5f}};

    float e = xMin + r;
    float uE = 0.5f;
    // For a bar from -100 to 100 with r = 40 and fill 0.1, fx is -80 and e is -60, so uE = 20 / 40
    // * 0.5 = 0.25. The divisor is r, above 0 whenever e lies beyond fx.
    if (e > fx) {
        uE = (fx - xMin) / (e - xMin) * 0.5f;
        e = fx;
    }
    addSection(xMin, e, 0, uE, capRows);
    if (fx <= e) {
        return;
    }

    const float m = std::min(fx, xMax - r);
    addSection(e, m, 0.5f, 0.5f, middleRows);
    if (fx <= m) {
        return;
    }

    float o = xMax;
    float uO = 1;
    // Getting here means fx > m, so m is xMax - r. In the same bar at fill 0.9, fx is 80 and m is
    // 60, giving uO = (20 / 40 + 1) * 0.5 = 0.75.
    if (fx < xMax) {
        uO = ((fx - m) / (xMax - m) + 1) * 0.5f;
        o = fx;
    }
    addSection(m, o, 0.5f, uO, capRows);
}

RUNTIME_RECORD_CONVERSIONS(RoundedRectFillImage)
ENGINE_COMPONENT_TYPE(RoundedRectFillImage)

}  // namespace Loomwork::UI
