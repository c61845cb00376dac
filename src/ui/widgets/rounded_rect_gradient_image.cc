/*
 * Turns the gradient stops into a strip of slices with four vertices each and joins neighbouring
 * slices with triangles. SliceGradient works in one dimension, with offsets along the gradient and
 * the corner radii of two halves, so the same walk serves both directions. OnPopulateMesh chooses
 * the length and the corner pairs, maps the slices into the rectangle and tints them. The setters
 * only store a value and mark the vertices dirty, so all of this runs at the next rebuild.
 */
#include "ui/widgets/rounded_rect_gradient_image.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/engine/mathf.h"

namespace Loomwork::UI {

namespace {

// clamp01(a / r), with the limit of a divisor just above zero where it is 0.
float Fraction(float a, float r) {
    // Fraction(10, 40) is 0.25. With r = 0 the result jumps from 0 at a = 0 to 1 just after it,
    // which gives a square corner its full texture step and lets two stops at one location blend
    // without a division by zero.
    return r > 0 ? Engine::Mathf::Clamp01(a / r) : (a > 0 ? 1.0f : 0.0f);
}

// One slice across the gradient: two halves (bottom and top of a column, left and right of a
// row), each with its offset from the start edge, colour and texture coordinate along the
// gradient, and the band (the corner height or width) of its edge when the slice was added.
struct Slice {
    std::array<float, 2> offset;
    std::array<Engine::Color, 2> color;
    std::array<float, 2> uv;
    std::array<float, 2> band;
};

// The slices along a gradient of `length`, the corners at its start and end given per half.
std::vector<Slice> SliceGradient(const std::vector<GradientStop>& stops, float length,
                                 std::array<float, 2> start, std::array<float, 2> end) {
    std::vector<Slice> slices;
    if (stops.empty()) {
        return slices;
    }
    // Between the smaller and the larger radius only one half is still inside its corner, so both
    // limits matter as places to cut.
    const float sMin = std::min(start[0], start[1]);
    const float sMax = std::max(start[0], start[1]);
    const float eMin = std::min(end[0], end[1]);
    const float eMax = std::max(end[0], end[1]);
    // `add` captures the band by reference: assigning it later affects only the slices added from
    // then on.
    std::array<float, 2> band = start;
    auto add = [&](std::array<float, 2> offset, std::array<Engine::Color, 2> color,
                   std::array<float, 2> uv) {
        slices.push_back({offset, color, uv, band});
    };
    auto both = [](auto value) {
        return std::array{value, value};
    };
    // Runs from 0 at the edge to 0.5 at each half's own radius and stays there. endUv mirrors it
    // from 0.5 to 1: with length 200 and radius 40, offset 180 gives 0.75.
    auto startUv = [&](float x) {
        return std::array{Fraction(x, start[0]) * 0.5f, Fraction(x, start[1]) * 0.5f};
    };
    auto endUv = [&](float x) {
        return std::array{0.5f + (1 - Fraction(length - x, end[0])) * 0.5f,
                          0.5f + (1 - Fraction(length - x, end[1])) * 0.5f};
    };

    add({0, 0}, both(stops[0].color), {0, 0});
    float prev = 0;
    bool startOpen = true;
    for (std::size_t k = 1; k < stops.size(); ++k) {
        const float d = length * stops[k].location;
        const Engine::Color& stop = stops[k].color;
        // Blends from the previous stop to this one and reads `prev` by reference, so `prev` may
        // move on only after the last use in a pass.
        auto lerp = [&](float x) {
            return Engine::Color::Lerp(stops[k - 1].color, stop, Fraction(x - prev, d - prev));
        };
        if (startOpen && d <= sMax) {
            // The smaller corner ends between two stops, so it gets its own slice where its
            // texture coordinate stops growing. Radii 20 and 40 with a stop at 30 give slices at
            // 20 and 30.
            if (prev < sMin && sMin < d) {
                add(both(sMin), both(lerp(sMin)), startUv(sMin));
            }
            add(both(d), both(stop), startUv(d));
            prev = d;
            continue;
        }
        float lower = prev;
        if (startOpen) {
            // Closes the start region. With radii 20 and 40 and prev 0 the slice is slanted, each
            // half ending at its own radius with its own colour. With prev 30 both halves sit at
            // 40, since 20 has already been cut.
            const float xb = prev < start[0] ? start[0] : start[1];
            const float xt = prev < start[1] ? start[1] : start[0];
            add({xb, xt}, {lerp(xb), lerp(xt)}, {0.5f, 0.5f});
            // The end-region cuts must lie beyond the closing slice: with length 80 and equal
            // radii of 40, length - eMax is 40 and adds no second slice there.
            lower = sMax;
            startOpen = false;
        }
        if (d < length - eMax) {
            add(both(d), both(stop), {0.5f, 0.5f});
        } else {
            if (length - eMax > lower) {
                // Set before the add, so the slice that opens the end region already has the end
                // corners' bands.
                band = end;
                add(both(length - eMax), both(lerp(length - eMax)), {0.5f, 0.5f});
            }
            // With equal end radii this repeats the offset of the slice above, 160 and 160 for
            // length 200 and radius 40, and the column between them has no width.
            if (length - eMin < d && length - eMin > lower) {
                add(both(length - eMin), both(lerp(length - eMin)), endUv(length - eMin));
            }
            add(both(d), both(stop), endUv(d));
        }
        prev = d;
    }
    return slices;
}

}  // namespace

void RoundedRectGradientImage::SetGradientDirection(Direction direction) {
    if (_gradientDirection != direction) {
        _gradientDirection = direction;
        SetVerticesDirty();
    }
}

void RoundedRectGradientImage::SetStops(GradientStops stops) {
    // Compares the shared pointers, not the stops: editing the held list in place does not
    // rebuild, while a new list with equal stops does.
    if (_stops != stops) {
        _stops = std::move(stops);
        SetVerticesDirty();
    }
}

void RoundedRectGradientImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    const bool horizontal = _gradientDirection == Direction::Horizontal;
    if ((!horizontal && _gradientDirection != Direction::Vertical) || !_stops) {
        return;
    }
    const Engine::Rect rect = LayoutRect();
    const float xMin = rect.XMin();
    const float yMin = rect.YMin();
    const float xMax = rect.XMax();
    const float yMax = rect.YMax();
    auto radius = [&](int corner) {
        // Half of each side is the limit, so neighbouring corners never overlap: on 200 by 100 a
        // radius of 80 becomes 50.
        return std::min({rect.width / 2, rect.height / 2, GetRadius(corner)});
    };
    const float lb = radius(RoundedCornersImage::LeftBottom);
    const float rb = radius(RoundedCornersImage::RightBottom);
    const float rt = radius(RoundedCornersImage::RightTop);
    const float lt = radius(RoundedCornersImage::LeftTop);
    // Horizontal: the bottom half runs from the left-bottom to the right-bottom corner, the top
    // half from left-top to right-top. Vertical: the left half from left-bottom to left-top,
    // the right half from right-bottom to right-top.
    const std::vector<Slice> slices = horizontal
                                          ? SliceGradient(*_stops, rect.width, {lb, lt}, {rb, rt})
                                          : SliceGradient(*_stops, rect.height, {lb, rb}, {lt, rt});

    const Engine::Color tint = Color();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const Slice& slice = slices[i];
        // The first two vertices of a slice belong to half 0 and the last two to half 1, each pair
        // with its own colour and offset, which is what allows a slanted slice.
        const Engine::Color32 low = Engine::Color32::From(slice.color[0] * tint);
        const Engine::Color32 high = Engine::Color32::From(slice.color[1] * tint);
        if (horizontal) {
            const float x0 = xMin + slice.offset[0];
            const float x1 = xMin + slice.offset[1];
            AddVertex(builder, x0, yMin, low, {slice.uv[0], 0});
            AddVertex(builder, x0, yMin + slice.band[0], low, {slice.uv[0], 0.5f});
            AddVertex(builder, x1, yMax - slice.band[1], high, {slice.uv[1], 0.5f});
            AddVertex(builder, x1, yMax, high, {slice.uv[1], 1});
        } else {
            const float y0 = yMin + slice.offset[0];
            const float y1 = yMin + slice.offset[1];
            AddVertex(builder, xMin, y0, low, {0, slice.uv[0]});
            AddVertex(builder, xMin + slice.band[0], y0, low, {0.5f, slice.uv[0]});
            AddVertex(builder, xMax - slice.band[1], y1, high, {0.5f, slice.uv[1]});
            AddVertex(builder, xMax, y1, high, {1, slice.uv[1]});
        }
        if (i == 0) {
            continue;
        }
        // Slice i starts at vertex 4 * i, which holds only while nothing else is added to the
        // builder before this loop.
        const int p = static_cast<int>(i - 1) * 4;
        const int q = p + 4;
        if (horizontal) {
            builder.AddTriangle(p, p + 1, q);
            builder.AddTriangle(p + 1, q + 1, q);
            builder.AddTriangle(p + 1, p + 2, q + 1);
            builder.AddTriangle(p + 2, q + 2, q + 1);
            builder.AddTriangle(p + 2, p + 3, q + 2);
            builder.AddTriangle(p + 3, q + 3, q + 2);
        } else {
            // Here p to q runs upwards and p to p + 1 to the right, the reverse of the horizontal
            // case, so the vertex order is swapped to keep the triangles facing the same way.
            builder.AddTriangle(p, q, p + 1);
            builder.AddTriangle(q, q + 1, p + 1);
            builder.AddTriangle(p + 1, q + 1, p + 2);
            builder.AddTriangle(q + 1, q + 2, p + 2);
            builder.AddTriangle(p + 2, q + 2, p + 3);
            builder.AddTriangle(q + 2, q + 3, p + 3);
        }
    }
}

}  // namespace Loomwork::UI
