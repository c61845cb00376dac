/*
 * Checks the gradient image's mesh against positions, texture coordinates, colours and triangles
 * worked out by hand. The element is 200 by 100 and centred on the origin, so an offset of 40
 * along the width is x = -60. A change reaches the mesh only at the next frame, so each test
 * changes settings, steps a frame and then reads the mesh. The slice helpers and the fixed vertex
 * indices rely on four vertices per slice.
 */
#include "ui/widgets/rounded_rect_gradient_image.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ui/widgets/procedural_image_test_support.h"

namespace Loomwork::UI {
namespace {

using Testing::Expected;
using Testing::Triangles;
using Direction = RoundedRectGradientImage::Direction;

class GradientImageTest : public Testing::ProceduralImageTest {
protected:
    // Each call makes a new shared list, so SetStops takes it as a change even when the stops are
    // equal.
    static GradientStops Stops(std::vector<GradientStop> stops) {
        return std::make_shared<std::vector<GradientStop>>(std::move(stops));
    }

    // The alpha of the first vertex of each slice.
    static std::vector<int> SliceAlphas(const Engine::UI::Graphic& image) {
        // Only vertex 0 of each slice is read, the bottom or left half; a slanted slice's other
        // half needs a check of its own.
        std::vector<int> alphas;
        const auto& vertices = image.Mesh().vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            alphas.push_back(vertices[i].color.a);
        }
        return alphas;
    }

    // The x (or y) of the first vertex of each slice.
    static std::vector<float> SliceStarts(const Engine::UI::Graphic& image, bool vertical = false) {
        std::vector<float> starts;
        const auto& vertices = image.Mesh().vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            starts.push_back(vertical ? vertices[i].position.y : vertices[i].position.x);
        }
        return starts;
    }
};

TEST_F(GradientImageTest, TheWorkedExampleCutsFiveColumnsAtTheCornersAndTheStops) {
    auto image = Make<RoundedRectGradientImage>();
    StepFrame();
    // Columns at offsets 0, 40, 160, 160 and 200 of the 200 wide element; rows at 0, 40, 60, 100.
    std::vector<Expected> expected;
    // With the sprite, the relative range 0 to 1 lands on 0.25 to 0.75, so the outer edges read
    // 0.25 and 0.75 and the centre stays 0.5. The column at 60 appears twice because both end
    // corners begin there.
    const std::vector<std::pair<float, float>> columns = {
        {-100, 0.25f}, {-60, 0.5f}, {60, 0.5f}, {60, 0.5f}, {100, 0.75f}};
    for (const auto& [x, u] : columns) {
        expected.insert(
            expected.end(),
            {{x, -50, u, 0.25f}, {x, -10, u, 0.5f}, {x, 10, u, 0.5f}, {x, 50, u, 0.75f}});
    }
    // Opaque to transparent white times the graphic's colour: alphas at 0, 0.2, 0.8, 0.8 and 1.
    const auto& vertices = image->Mesh().vertices;
    ASSERT_EQ(vertices.size(), 20U);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_EQ(vertices[i].position, (Engine::Vector3{expected[i].x, expected[i].y, 0})) << i;
        EXPECT_EQ(vertices[i].uv0, (Engine::Vector4{expected[i].u, expected[i].v, 0, 0})) << i;
        EXPECT_EQ(vertices[i].color.r, 255) << i;
        EXPECT_EQ(vertices[i].color.g, 128) << i;
        EXPECT_EQ(vertices[i].color.b, 64) << i;
    }
    // Alpha falls evenly over the 200 units: 1 - 40 / 200 = 0.8 gives 204, and 1 - 160 / 200 = 0.2
    // gives 51.
    EXPECT_EQ(SliceAlphas(*image), (std::vector<int>{255, 204, 51, 51, 0}));
    const Triangles& triangles = image->Mesh().triangles;
    // Five slices leave four gaps of six triangles each, counting the gap of no width between the
    // two slices at 160.
    ASSERT_EQ(triangles.size(), 24U);
    EXPECT_EQ(Triangles(triangles.begin(), triangles.begin() + 6),
              (Triangles{{0, 1, 4}, {1, 5, 4}, {1, 2, 5}, {2, 6, 5}, {2, 3, 6}, {3, 7, 6}}));
}

TEST_F(GradientImageTest, CornersStopsAndDirectionsShapeTheSlices) {
    // Without a sprite the UVs stay relative.
    auto image = Make<RoundedRectGradientImage>(false);

    image->SetRadius(0);
    // Equal stop colours keep every vertex the same colour, so one expected colour serves the
    // whole mesh.
    image->SetStops(Stops({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}}));
    StepFrame();
    // The closing column at 0 and the end-region column at W, all bands 0; u 0, 0.5, 0.5, 1.
    ExpectVertices(*image,
                   {{-100, -50, 0, 0},
                    {-100, -50, 0, 0.5f},
                    {-100, 50, 0, 0.5f},
                    {-100, 50, 0, 1},
                    {-100, -50, 0.5f, 0},
                    {-100, -50, 0.5f, 0.5f},
                    {-100, 50, 0.5f, 0.5f},
                    {-100, 50, 0.5f, 1},
                    {100, -50, 0.5f, 0},
                    {100, -50, 0.5f, 0.5f},
                    {100, 50, 0.5f, 0.5f},
                    {100, 50, 0.5f, 1},
                    {100, -50, 1, 0},
                    {100, -50, 1, 0.5f},
                    {100, 50, 1, 0.5f},
                    {100, 50, 1, 1}},
                   {255, 128, 64, 255}, 0);
    // Three gaps of six triangles; only the middle gap has any width.
    EXPECT_EQ(image->Mesh().triangles.size(), 18U);

    image->SetRadius(40);
    image->SetStops(Stops({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 0.05f}, {{1, 1, 1, 1}, 1}}));
    StepFrame();
    // A stop inside the start corners, at 10 of 40: u = 10 / 40 / 2 in both halves.
    ASSERT_GE(image->Mesh().vertices.size(), 8U);
    EXPECT_EQ(image->Mesh().vertices[4].position.x, -90);
    EXPECT_EQ(image->Mesh().vertices[4].uv0.x, 0.125f);
    EXPECT_EQ(image->Mesh().vertices[7].uv0.x, 0.125f);

    // The last stop at the middle: the mesh ends there.
    image->SetStops(Stops({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 0.5f}}));
    StepFrame();
    // The offsets are 0, 40 and 100. The stop at 100 lies before the end corners' start at 160, so
    // no end-region slice is added.
    EXPECT_EQ(SliceStarts(*image), (std::vector<float>{-100, -60, 0}));

    // One stop, or none, draws nothing; a value that is no direction neither.
    for (auto stops : {Stops({{{1, 1, 1, 1}, 0}}), Stops({})}) {
        image->SetStops(stops);
        StepFrame();
        // A single stop still adds its slice at the start edge, four vertices with nothing to join
        // them to; an empty list adds none.
        EXPECT_EQ(image->Mesh().vertices.size(), stops->empty() ? 0U : 4U);
        EXPECT_TRUE(image->Mesh().triangles.empty());
    }
    // Two stops again, so the empty mesh below can come only from the direction.
    image->SetStops(Stops({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}}));
    image->SetGradientDirection(static_cast<Direction>(2));
    StepFrame();
    EXPECT_TRUE(image->Mesh().vertices.empty());
}

TEST_F(GradientImageTest, UnequalStartCornersSlantTheClosingColumn) {
    auto image = Make<RoundedRectGradientImage>();
    // Once unlinked, the other three corners count with their own stored 40, so the start radii
    // are 20 at the bottom and 40 at the top.
    image->SetIsCornersLinked(false);
    image->SetLeftBottomRadius(20);
    StepFrame();
    const auto& vertices = image->Mesh().vertices;
    ASSERT_EQ(vertices.size(), 20U);
    // The bottom half closes at 20, the top half at 40, each in its own blend.
    EXPECT_EQ(vertices[4].position, (Engine::Vector3{-80, -50, 0}));
    // Each half also uses its own radius as the band height: -50 + 20 = -30 at the bottom and 50 -
    // 40 = 10 at the top.
    EXPECT_EQ(vertices[5].position, (Engine::Vector3{-80, -30, 0}));
    EXPECT_EQ(vertices[6].position, (Engine::Vector3{-60, 10, 0}));
    EXPECT_EQ(vertices[7].position, (Engine::Vector3{-60, 50, 0}));
    EXPECT_EQ(vertices[7].color.a, 204);
    // The bottom half closes at 20 of 200, where alpha is still 0.9, against 0.8 for the top half
    // at 40.
    EXPECT_GT(vertices[4].color.a, 204);
}

TEST_F(GradientImageTest, TheVerticalTwinRunsBottomToTopWithTheOtherWinding) {
    auto image = Make<RoundedRectGradientImage>();
    image->SetGradientDirection(Direction::Vertical);
    StepFrame();
    // 100 high: rows at offsets 0, 40, 60, 60 and 100; each row at x -100, -60, 60, 100.
    EXPECT_EQ(SliceStarts(*image, true), (std::vector<float>{-50, -10, 10, 10, 50}));
    const auto& vertices = image->Mesh().vertices;
    ASSERT_EQ(vertices.size(), 20U);
    // The inner vertices of a row sit one corner radius in from the sides, at -100 + 40 and 100 -
    // 40.
    EXPECT_EQ(vertices[5].position, (Engine::Vector3{-60, -10, 0}));
    EXPECT_EQ(vertices[6].position, (Engine::Vector3{60, -10, 0}));
    EXPECT_EQ(vertices[5].uv0, (Engine::Vector4{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(vertices[19].uv0, (Engine::Vector4{0.75f, 0.75f, 0, 0}));
    // Over a height of 100 the cuts at 40 and 60 leave alphas of 0.6 and 0.4, which are 153 and
    // 102.
    EXPECT_EQ(SliceAlphas(*image), (std::vector<int>{255, 153, 102, 102, 0}));
    const Triangles& triangles = image->Mesh().triangles;
    ASSERT_EQ(triangles.size(), 24U);
    // The second and third vertices of the horizontal test's triangles change roles here, because
    // the slices now follow each other upwards.
    EXPECT_EQ(Triangles(triangles.begin(), triangles.begin() + 6),
              (Triangles{{0, 4, 1}, {4, 5, 1}, {1, 5, 2}, {5, 6, 2}, {2, 6, 3}, {6, 7, 3}}));
}

TEST_F(GradientImageTest, OnlyANewStopListOrAChangedSettingRebuilds) {
    auto image = Make<RoundedRectGradientImage>();
    StepFrame();
    auto rebuildsAfter = [&](const auto& change) {
        // Counts the rebuilds of the single frame after the change, so earlier changes do not add
        // to the result.
        const int before = image->MeshRebuildCount();
        change();
        StepFrame();
        return image->MeshRebuildCount() - before;
    };
    // Copies the shared pointer, not the list; the const covers only the pointer, so the edit of
    // the location below reaches the list the image holds.
    const GradientStops stops = image->Stops();
    EXPECT_EQ(rebuildsAfter([&] { image->SetStops(stops); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { (*stops)[1].location = 0.5f; }), 0);
    // The copied stops are equal to the held ones, but the list is another one, and that alone
    // causes the rebuild.
    EXPECT_EQ(rebuildsAfter([&] { image->SetStops(Stops(*stops)); }), 1);
    EXPECT_EQ(rebuildsAfter([&] { image->SetGradientDirection(Direction::Horizontal); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { image->SetGradientDirection(Direction::Vertical); }), 1);
    // The corner's radius is stored but not in use while the corners are linked; the shared radius
    // in the next check is, so it rebuilds.
    EXPECT_EQ(rebuildsAfter([&] { image->SetRightTopRadius(10); }), 0);  // linked
    EXPECT_EQ(rebuildsAfter([&] { image->SetRadius(10); }), 1);
}

}  // namespace
}  // namespace Loomwork::UI
