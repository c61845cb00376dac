/*
 * Builds the mesh of a rounded rectangle from 16 vertices, four per corner, and 18 triangles that
 * refer to them by position.
 */
#include "ui/widgets/rounded_rect_image.h"

#include <algorithm>
#include <array>

namespace Loomwork::UI {

void RoundedRectImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    const Engine::Rect rect = LayoutRect();
    const float xMin = rect.XMin();
    const float yMin = rect.YMin();
    const float xMax = rect.XMax();
    const float yMax = rect.YMax();
    std::array<float, 4> r{};
    for (int corner = 0; corner < 4; ++corner) {
        // The cap at half of each side lets two radii on one side meet but not overlap: in a 100
        // by 40 rectangle a radius of 30 becomes min(50, 20, 30) = 20.
        r[corner] = std::min({rect.width / 2, rect.height / 2, GetRadius(corner)});
    }
    const Engine::Color32 color = Engine::Color32::From(Color());

    struct Vertex {
        float x, y, u, v;
    };

    // Each run of four belongs to one corner, and kTriangles depends on this order; 2, 5, 8 and 15
    // are the inner points. A corner ends at 0.5 in u or v, so the stretch between two corners
    // samples the sprite's middle.
    const std::array<Vertex, 16> vertices{{
        {xMin, yMin, 0, 0},
        {xMin, yMin + r[0], 0, 0.5f},
        {xMin + r[0], yMin + r[0], 0.5f, 0.5f},
        {xMin + r[0], yMin, 0.5f, 0},
        {xMax - r[1], yMin, 0.5f, 0},
        {xMax - r[1], yMin + r[1], 0.5f, 0.5f},
        {xMax, yMin + r[1], 1, 0.5f},
        {xMax, yMin, 1, 0},
        {xMax - r[2], yMax - r[2], 0.5f, 0.5f},
        {xMax - r[2], yMax, 0.5f, 1},
        {xMax, yMax, 1, 1},
        {xMax, yMax - r[2], 1, 0.5f},
        {xMin, yMax - r[3], 0, 0.5f},
        {xMin, yMax, 0, 1},
        {xMin + r[3], yMax, 0.5f, 1},
        {xMin + r[3], yMax - r[3], 0.5f, 0.5f},
    }};
    for (const Vertex& vertex : vertices) {
        AddVertex(builder, vertex.x, vertex.y, color, {vertex.u, vertex.v});
    }
    // Corners, edges and the centre, two triangles each.
    constexpr int kTriangles[18][3] = {
        {0, 1, 3},    {2, 3, 1},    {3, 2, 4},   {5, 4, 2},   {7, 4, 6},  {5, 6, 4},
        {6, 5, 8},    {11, 6, 8},   {10, 11, 9}, {8, 9, 11},  {9, 8, 14}, {15, 14, 8},
        {13, 14, 12}, {15, 12, 14}, {1, 12, 2},  {15, 2, 12}, {2, 15, 5}, {8, 5, 15},
    };
    // All 18 triangles wind the same way; swapping two indices of one would turn it to face the
    // other way.
    for (const auto& triangle : kTriangles) {
        builder.AddTriangle(triangle[0], triangle[1], triangle[2]);
    }
}

}  // namespace Loomwork::UI
