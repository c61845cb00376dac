/*
 * Draws a horizontal bar by building only the part of the sprite left of a cut, whose position
 * comes from the fill and the two progress offsets. Setters clamp and store their value and mark
 * the vertices dirty; the next mesh build reads them all together. A sliced sprite with borders is
 * built as up to three columns of up to three quads, other sprites as one cropped quad.
 */
#include "ui/widgets/progress_bar_fill_image.h"

#include <algorithm>

#include "platform/engine/mathf.h"

namespace Loomwork::UI {

namespace {

// Adds the quad from (x0, y0) to (x1, y1) with the UVs (u0, v0) to (u1, v1).
void AddQuad(Engine::UI::VertexHelper& builder, const Engine::Color32& color, float x0, float y0,
             float x1, float y1, float u0, float v0, float u1, float v1) {
    const int first = builder.CurrentVertCount();
    builder.AddVert({x0, y0, 0}, color, {u0, v0});
    builder.AddVert({x1, y0, 0}, color, {u1, v0});
    builder.AddVert({x1, y1, 0}, color, {u1, v1});
    builder.AddVert({x0, y1, 0}, color, {u0, v1});
    // Both triangles share the diagonal from the first to the third corner and run the same way
    // round, so they face the same side.
    builder.AddTriangle(first, first + 1, first + 2);
    builder.AddTriangle(first + 2, first + 3, first);
}

}  // namespace

void ProgressBarFillImage::SetFill(float value) {
    if (!Engine::Mathf::Approximately(_fill, value)) {
        _fill = Engine::Mathf::Clamp01(value);
        SetVerticesDirty();
    }
}

void ProgressBarFillImage::SetStartProgressOffset(float value) {
    if (!Engine::Mathf::Approximately(_startProgressOffset, value)) {
        // Each offset stops at 0.5, so the two together never exceed 1 and the span left for the
        // fill cannot become negative.
        _startProgressOffset = std::clamp(value, 0.0f, 0.5f);
        SetVerticesDirty();
    }
}

void ProgressBarFillImage::SetEndProgressOffset(float value) {
    if (!Engine::Mathf::Approximately(_endProgressOffset, value)) {
        _endProgressOffset = std::clamp(value, 0.0f, 0.5f);
        SetVerticesDirty();
    }
}

void ProgressBarFillImage::SetColor(const Engine::Color& color) {
    const Engine::Color d{color.r - _color.r, color.g - _color.g, color.b - _color.b,
                          color.a - _color.a};
    // The squared distance over all four channels is compared, so differences below about 1e-5 do
    // not rebuild the mesh.
    if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f) {
        return;
    }
    _color = color;
    SetVerticesDirty();
}

Engine::Ref<Engine::Texture2D> ProgressBarFillImage::MainTexture() const {
    return Sprite() ? Sprite()->Texture() : Image::MainTexture();
}

void ProgressBarFillImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    const Engine::Ref<Engine::Sprite>& sprite = Sprite();
    if (!sprite || _fill <= 0) {
        return;
    }
    const Engine::Rect rect = GetPixelAdjustedRect();
    const float xMin = rect.XMin();
    const float yMin = rect.YMin();
    const float w = rect.width;
    const float h = rect.height;
    const Engine::Vector4 outer = sprite->OuterUV();
    const Engine::Vector4 inner = sprite->InnerUV();
    const Engine::Vector4& border = sprite->Border();  // left, bottom, right, top
    float f = _fill;
    // Partial fills are squeezed between the offsets: with 0.1 at the start and 0.2 at the end,
    // 0.5 becomes 0.1 + 0.5 * 0.7 = 0.45. A full bar skips this and reaches the right edge.
    if (f > 0 && f < 1) {
        f = _startProgressOffset + f * (1 - _startProgressOffset - _endProgressOffset);
    }
    const float cut = xMin + w * f;
    const float d = cut - xMin;
    const Engine::Color32 color = Engine::Color32::From(_color);

    const float largestBorder = std::max({border.x, border.y, border.z, border.w});
    if (ImageType() != Type::Sliced || largestBorder <= 0) {
        // Also keeps a rectangle of zero width away from the division by w. The texture is
        // cropped, not squeezed: at 0.45 of the width, U from 0.25 to 0.75 ends at 0.475.
        if (d > 0) {
            AddQuad(builder, color, xMin, yMin, cut, yMin + h, outer.x, outer.y,
                    outer.x + (outer.z - outer.x) * d / w, outer.w);
        }
        return;
    }

    // Borders are limited to half the size so that opposite ones cannot overlap: at width 40, two
    // borders of 30 become 20 each and the centre vanishes.
    const float half = w / 2;
    const float wl = std::min(border.x, half);
    const float wr = std::min(border.z, half);
    const float wc = w - wl - wr;
    const float bb = std::min(border.y, h / 2);
    const float bt = std::min(border.w, h / 2);
    // A column from x of width `width` with the UVs u0 to u1 across: up to three quads.
    auto column = [&](float x, float width, float u0, float u1) {
        // Rows without height are left out, so a sprite lacking a top or bottom border gets fewer
        // quads.
        if (bb > 0) {
            AddQuad(builder, color, x, yMin, x + width, yMin + bb, u0, outer.y, u1, inner.y);
        }
        if (h - bb - bt > 0) {
            AddQuad(builder, color, x, yMin + bb, x + width, yMin + h - bt, u0, inner.y, u1,
                    inner.w);
        }
        if (bt > 0) {
            AddQuad(builder, color, x, yMin + h - bt, x + width, yMin + h, u0, inner.w, u1,
                    outer.w);
        }
    };
    // A cut inside the left border crops its UVs in proportion: 5 of 20 units shows the first
    // quarter.
    if (wl > 0 && d > 0) {
        column(xMin, std::min(d, wl), outer.x,
               wl > d ? outer.x + (inner.x - outer.x) * d / wl : inner.x);
    }
    float x = xMin + wl;
    if (wc > 0 && wl < d) {
        // The centre takes its whole UV range at whatever width is visible, so it is stretched to
        // fit, unlike the cropped end columns.
        column(x, std::min(d - wl, wc), inner.x, inner.z);
    }
    // Advances by the full centre width even if less was drawn, so the rest is positive only once
    // the cut passes into the right border. At width 200 with borders of 20 and a cut at 190, the
    // rest is 10 and half of the right border's UVs are used.
    x += wc;
    const float rest = cut - x;
    if (wr > 0 && rest > 0) {
        column(x, std::min(rest, wr), inner.z,
               wr > rest ? inner.z + (outer.z - inner.z) * rest / wr : outer.z);
    }
}

}  // namespace Loomwork::UI
