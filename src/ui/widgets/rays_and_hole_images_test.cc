/*
 * Checks the meshes of the rays image and of the image with a rectangular hole, vertex by vertex
 * and triangle by triangle, along with the setters that shape them. Each test makes an element
 * with or without a sprite, changes its settings and steps a frame, because the mesh is rebuilt
 * only then. Vertex order matters throughout: the expected triangles refer to vertices by index.
 * Rebuild counts show which setters skip an unchanged value.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "ui/widgets/procedural_image_test_support.h"
#include "ui/widgets/rays_image.h"
#include "ui/widgets/rect_hole_image.h"

namespace Loomwork::UI {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Testing::Expected;
using Testing::Triangles;

using ProceduralShapesTest = Testing::ProceduralImageTest;

TEST_F(ProceduralShapesTest, RaysFanOutFromThePivotWithTheirTipsOnTheOuterCircle) {
    // R = 50 (half of 100), ray width 10, inner radius 20; without a sprite the UVs are relative.
    struct Case {
        const char* name;
        RaysImageMode mode;
        bool fillCenter;
        // The UVs of vertices 1 and 4, the two points between the rays. Their positions are the
        // same in all three cases.
        Vector2 innerUvBelow;
        Vector2 innerUvAbove;
        Triangles triangles;
    };

    const std::vector<Case> cases = {
        {"default",
         RaysImageMode::Default,
         false,
         {0.5f, 0.3f},
         {0.5f, 0.7f},
         {{0, 1, 4}, {1, 2, 3}, {1, 3, 4}, {0, 4, 1}, {4, 5, 6}, {4, 6, 1}}},
        {"filled centre",
         RaysImageMode::Default,
         true,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {{0, 1, 4}, {1, 2, 3}, {1, 3, 4}, {0, 4, 1}, {4, 5, 6}, {4, 6, 1}}},
        {"muddy",
         RaysImageMode::Muddy,
         false,
         {0.5f, 0},
         {0.5f, 1},
         {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 1}}},
    };
    for (const Case& each : cases) {
        auto rays = Make<RaysImage>(false);
        // Two rays keep the mesh small enough to write out: one pointing right and one pointing
        // left.
        rays->SetRaysCount(2);
        rays->SetMode(each.mode);
        rays->SetFillCenter(each.fillCenter);
        StepFrame();
        SCOPED_TRACE(each.name);
        // Vertex 0 is the pivot. Each ray then adds three: the inner point before it and the two
        // corners of its tip, 5 to either side of its axis for a width of 10. In the default case
        // the inner UV follows the position, 0.5 - 20 / 100 = 0.3.
        ExpectVertices(*rays,
                       {{0, 0, 0.5f, 0.5f},
                        {0, -20, each.innerUvBelow.x, each.innerUvBelow.y},
                        {50, -5, 1, 0.5f},
                        {50, 5, 1, 0.5f},
                        {0, 20, each.innerUvAbove.x, each.innerUvAbove.y},
                        {-50, 5, 0, 0.5f},
                        {-50, -5, 0, 0.5f}},
                       kColor, 1e-5f);
        EXPECT_EQ(rays->Mesh().triangles, each.triangles);
    }
}

TEST_F(ProceduralShapesTest, SixRaysByDefaultAndTooFewRaysAreRaisedToTwoForGood) {
    auto rays = Make<RaysImage>();
    StepFrame();
    // One centre and three vertices for each of six rays: 1 + 6 * 3 = 19, with three triangles per
    // ray.
    EXPECT_EQ(rays->Mesh().vertices.size(), 19U);
    ASSERT_EQ(rays->Mesh().triangles.size(), 18U);
    // The last ray closes the ring: it joins its inner point 16 and tip corner 18 to vertex 1, the
    // first inner point.
    EXPECT_EQ(rays->Mesh().triangles.back(), (std::array<int, 3>{16, 18, 1}));
    // The centre takes the sprite's centre.
    EXPECT_EQ(rays->Mesh().vertices[0].uv0, (Engine::Vector4{0.5f, 0.5f, 0, 0}));

    const int rebuilds = rays->MeshRebuildCount();
    // These are the values the image starts with, so neither call causes a rebuild.
    rays->SetRayWidth(10);
    rays->SetInnerRadius(20);
    StepFrame();
    EXPECT_EQ(rays->MeshRebuildCount(), rebuilds);
    rays->SetInnerRadius(80);  // beyond the tips: still drawn
    StepFrame();
    EXPECT_EQ(rays->MeshRebuildCount(), rebuilds + 1);
    // Six rays stand 60° apart, and the inner point lies half a step before the first ray, at
    // -30°. With the radius of 80 this gives -40.
    EXPECT_NEAR(rays->Mesh().vertices[1].position.y, -80 * 0.5f, 1e-4f);  // sin(-30°) = -0.5

    // The count is raised to 2 after the 1, so the 0 is again too low and warns anew. The seven
    // vertices are 1 + 2 * 3.
    for (int count : {1, 0}) {
        Runtime::ConsoleCapture console;
        rays->SetRaysCount(count);
        StepFrame();
        ASSERT_EQ(console.Entries().size(), 1U);
        EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
        EXPECT_EQ(console.Entries()[0].message,
                  "Wrong number of rays in object 'Image'. It must be greater or equal to 2.");
        EXPECT_EQ(rays->RaysCount(), 2);
        EXPECT_EQ(rays->Mesh().vertices.size(), 7U);
    }
}

TEST_F(ProceduralShapesTest, AHoleImageFramesTheFocusedRectangleWithASoftBand) {
    auto hole = Make<RectHoleImage>();
    // Spans -20..20 by -10..10. The margin of 10 widens it to -30..30 by -20..20, and the padding
    // of 5 narrows it to -15..15 by -5..5; the soft band lies between those two.
    hole->SetFocusedRect({-20, -10, 40, 20});
    hole->SetMargin(10);
    hole->SetPadding(5);
    StepFrame();
    // The sprite's outer UV rectangle shrunk by half a texel of the 256 x 128 atlas.
    const float u0 = 0.25f + 0.5f / 256;
    const float u1 = 0.75f - 0.5f / 256;
    const float v0 = 0.25f + 0.5f / 128;
    const float v1 = 0.75f - 0.5f / 128;
    // The band's inner edge takes the middle of the sprite and its outer edge the sprite's border.
    const float um = u0 + (u1 - u0) * 0.5f;
    const float vm = v0 + (v1 - v0) * 0.5f;
    // Five vertices per corner, from the lower left by way of the upper left and upper right to
    // the lower right: the element's corner, the margin's, the padding's, and two that mix margin
    // and padding coordinates. The two mixed ones come in the opposite order at the upper left.
    ExpectVertices(*hole,
                   {{-100, -50, u0, v0}, {-30, -20, u0, v0}, {-15, -5, um, vm}, {-15, -20, um, v0},
                    {-30, -5, u0, vm},   {-100, 50, u0, v1}, {-30, 20, u0, v1}, {-15, 5, um, vm},
                    {-30, 5, u0, vm},    {-15, 20, um, v1},  {100, 50, u1, v1}, {30, 20, u1, v1},
                    {15, 5, um, vm},     {15, 20, um, v1},   {30, 5, u1, vm},   {100, -50, u1, v0},
                    {30, -20, u1, v0},   {15, -5, um, vm},   {15, -20, um, v0}, {30, -5, u1, vm}},
                   kColor);
    const Triangles& triangles = hole->Mesh().triangles;
    // Six triangles per side: two for the frame out to the element's edge and four for the band.
    // The first six are the bottom side, the last six the left.
    ASSERT_EQ(triangles.size(), 24U);
    EXPECT_EQ(
        Triangles(triangles.begin(), triangles.begin() + 6),
        (Triangles{{0, 16, 1}, {16, 0, 15}, {1, 3, 2}, {16, 17, 18}, {3, 17, 2}, {17, 3, 18}}));
    EXPECT_EQ(Triangles(triangles.end() - 6, triangles.end()),
              (Triangles{{5, 1, 6}, {1, 5, 0}, {6, 8, 7}, {1, 2, 4}, {8, 2, 7}, {2, 8, 4}}));
}

TEST_F(ProceduralShapesTest, TheHoleBlendsFromTheWholeElementAndClampsOnlyInTheMesh) {
    auto hole = Make<RectHoleImage>(false);
    hole->SetFocusedRect({-20, -10, 40, 20});
    hole->SetMargin(10);

    struct Case {
        float lerp;
        float padding;
        Vector2 paddingMin;  // vertex 2
        Vector2 paddingMax;  // vertex 12
        Vector2 marginMin;   // vertex 1
    };

    // The element is 200 x 100, so at 0 the rectangle is the whole of it. At 0.5 each edge is
    // halfway to the focused one: 100 and 20 give 60, 50 and 10 give 30. The margin of 10 is then
    // added outside.
    const std::vector<Case> cases = {
        {0, 0, {-100, -50}, {100, 50}, {-110, -60}},
        {-1, 0, {-100, -50}, {100, 50}, {-110, -60}},
        {0.5f, 0, {-60, -30}, {60, 30}, {-70, -40}},
        {2, 0, {-20, -10}, {20, 10}, {-30, -20}},
        // The padding is at most half the smaller side: the hole collapses to a line.
        {1, 30, {-10, 0}, {10, 0}, {-30, -20}},
    };
    for (const Case& each : cases) {
        hole->SetRectLerp(each.lerp);
        hole->SetPadding(each.padding);
        StepFrame();
        // The stored value stays as it was set, even at -1 or 2; only the mesh treats them as 0
        // and 1.
        EXPECT_EQ(hole->RectLerp(), each.lerp);
        const auto& vertices = hole->Mesh().vertices;
        ASSERT_EQ(vertices.size(), 20U);
        EXPECT_EQ(vertices[2].position, (Engine::Vector3{each.paddingMin.x, each.paddingMin.y, 0}))
            << each.lerp;
        EXPECT_EQ(vertices[12].position, (Engine::Vector3{each.paddingMax.x, each.paddingMax.y, 0}))
            << each.lerp;
        EXPECT_EQ(vertices[1].position, (Engine::Vector3{each.marginMin.x, each.marginMin.y, 0}))
            << each.lerp;
        for (const auto& vertex : vertices) {
            EXPECT_EQ(vertex.uv0, Engine::Vector4());  // no sprite
        }
    }
}

TEST_F(ProceduralShapesTest, TheHolesRectangleSettersAndItsLerpTween) {
    auto hole = Make<RectHoleImage>();
    hole->SetFocusedRect({-20, -10, 40, 20});
    // Moves the rectangle and keeps its size: 10 - 40 / 2 = -10 and 10 - 20 / 2 = 0.
    hole->SetFocusedRectCenter({10, 10});
    EXPECT_EQ(hole->FocusedRect(), (Rect{-10, 0, 40, 20}));
    // Keeps the lower left corner, not the centre, which therefore moves to (-5, 3).
    hole->SetFocusedRectSize({10, 6});
    EXPECT_EQ(hole->FocusedRect(), (Rect{-10, 0, 10, 6}));
    EXPECT_EQ(hole->FocusedRectCenter(), (Vector2{-5, 3}));
    hole->SetPadding(2);
    hole->SetMargin(4);
    // Padding comes off both sides, 10 - 2 * 2 = 6 wide; the margin is added to both, 10 + 2 * 4 =
    // 18 wide.
    EXPECT_EQ(hole->PaddingRect(), (Rect{-8, 2, 6, 2}));
    EXPECT_EQ(hole->MarnigRect(), (Rect{-14, -4, 18, 14}));
    StepFrame();

    // Every setter rebuilds, even with the stored value.
    const int rebuilds = hole->MeshRebuildCount();
    hole->SetMargin(4);
    StepFrame();
    EXPECT_EQ(hole->MeshRebuildCount(), rebuilds + 1);

    hole->SetRectLerp(0);
    hole->DoLerpRect(1, 1).SetEase(Engine::Ease::Linear);
    StepFrame(0.5f);
    EXPECT_NEAR(hole->RectLerp(), 0.5f, 1e-5f);
    StepFrame(0.5f);
    EXPECT_EQ(hole->RectLerp(), 1);
    // One for the margin and one for each of the two tween steps. SetRectLerp(0) adds none of its
    // own, since it falls into the same frame as the first step.
    EXPECT_EQ(hole->MeshRebuildCount(), rebuilds + 3);

    // Destroyed at the end of the frame, the image's tween goes at the next step.
    const Engine::Tween lerp = hole->DoLerpRect(0, 1);
    Engine::Object::Destroy(hole->SceneObject().Get());
    // The first step carries out the destruction, the second lets the tween find its image gone.
    StepFrames(2, 0.1f);
    EXPECT_FALSE(lerp.IsActive());
}

}  // namespace
}  // namespace Loomwork::UI
