/*
 * Checks the procedural image widgets through the meshes, textures and rebuild counters they end
 * up with. A widget is made by the fixture, changed through its setters, and then given a frame or
 * a forced canvas update before its mesh is read, because the rebuild happens in that step. The
 * expected numbers rest on a 200 by 100 rectangle centred on the origin, a corner radius of 40
 * unless a test sets another, and a sprite that covers 0.25 to 0.75 of its texture on both axes.
 * Changing any of these in the fixture shifts nearly every literal below.
 */
#include "ui/widgets/base_sprite_image.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "ui/widgets/linear_simple_gradient_image.h"
#include "ui/widgets/procedural_image_test_support.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "ui/widgets/rounded_rect_image.h"

namespace Loomwork::UI {
namespace {

using Engine::Color32;
using Engine::Vector2;
using Engine::Vector4;
using Testing::Expected;
using Testing::ProceduralImageTest;
using Testing::Triangles;

TEST_F(ProceduralImageTest, UvHelpersMapRelativeUvsOntoTheSpritesOuterRectangle) {
    auto image = Make<RoundedRectImage>();
    EXPECT_EQ(image->GetOuterUvRect(false), (Vector4{0.25f, 0.25f, 0.75f, 0.75f}));
    // The inset variant pulls each side in by half a texel, 0.5 / 256 across and 0.5 / 128 up, so
    // the two axes differ.
    EXPECT_EQ(image->GetOuterUvRect(true), (Vector4{0.25f + 0.5f / 256, 0.25f + 0.5f / 128,
                                                    0.75f - 0.5f / 256, 0.75f - 0.5f / 128}));
    // Relative coordinates are clamped to 0..1 before they are mapped: 1.5 counts as 1 and gives
    // 0.75, -1 counts as 0 and gives 0.25.
    EXPECT_EQ(BaseSpriteImage::GetAbsoluteUvFromRelated({0.25f, 0.25f, 0.75f, 0.75f}, 1.5f, -1),
              (Vector2{0.75f, 0.25f}));
    // Halfway across is 0.25 + 0.5 * 0.5 = 0.5, and the full height is the upper edge, 0.75.
    EXPECT_EQ(image->GetAbsoluteUvFromRelated(Vector2{0.5f, 1}), (Vector2{0.5f, 0.75f}));

    // With no sprite the outer rectangle is all zeros and a relative UV comes back as it went in,
    // without the clamp.
    auto bare = Make<RoundedRectImage>(false);
    EXPECT_EQ(bare->GetOuterUvRect(true), Vector4());
    EXPECT_EQ(bare->GetAbsoluteUvFromRelated(Vector2{1.5f, -1}), (Vector2{1.5f, -1}));
}

TEST_F(ProceduralImageTest, TheTextureComesFromTheMaterialTheSpriteOrIsWhite) {
    auto image = Make<RoundedRectImage>(false);
    StepFrame();
    EXPECT_EQ(image->RenderedTexture(), Engine::Texture2D::WhiteTexture());

    // A new sprite costs a material rebuild but no mesh rebuild: the material count goes to 2
    // while the mesh count stays at 1.
    image->SetSprite(_sprite);
    StepFrame();
    EXPECT_EQ(image->RenderedTexture(), _texture);
    EXPECT_EQ(image->MaterialRebuildCount(), 2);
    EXPECT_EQ(image->MeshRebuildCount(), 1);

    // The same sprite again and a new material fall into one frame and cost one material rebuild
    // together. The material's own texture wins over the sprite, which is still set.
    image->SetSprite(_sprite);
    auto material = Engine::Material::Create("Tinted");
    material->SetMainTexture(Engine::Texture2D::Create("Noise", 8, 8));
    image->SetMaterial(material);
    StepFrame();
    EXPECT_EQ(image->RenderedTexture(), material->MainTexture());
    EXPECT_EQ(image->MaterialRebuildCount(), 3);
}

// The mesh is four corner quads of four vertices each, in the order left bottom, right bottom,
// right top, left top. Vertices 2, 5, 8 and 15 are the inner ones, 40 away from both sides, and
// all sample the sprite's middle (0.5, 0.5), so the edges and the centre stretch that middle
// instead of the corners.
TEST_F(ProceduralImageTest, ARoundedRectangleHasSixteenVerticesInEighteenTriangles) {
    auto image = Make<RoundedRectImage>();
    StepFrame();
    ExpectVertices(*image,
                   {{-100, -50, 0.25f, 0.25f},
                    {-100, -10, 0.25f, 0.5f},
                    {-60, -10, 0.5f, 0.5f},
                    {-60, -50, 0.5f, 0.25f},
                    {60, -50, 0.5f, 0.25f},
                    {60, -10, 0.5f, 0.5f},
                    {100, -10, 0.75f, 0.5f},
                    {100, -50, 0.75f, 0.25f},
                    {60, 10, 0.5f, 0.5f},
                    {60, 50, 0.5f, 0.75f},
                    {100, 50, 0.75f, 0.75f},
                    {100, 10, 0.75f, 0.5f},
                    {-100, 10, 0.25f, 0.5f},
                    {-100, 50, 0.25f, 0.75f},
                    {-60, 50, 0.5f, 0.75f},
                    {-60, 10, 0.5f, 0.5f}},
                   kColor);
    // Nine quads of two triangles: the corners alternate with the bottom, right, top and left
    // edges, except that the left top corner precedes the left edge, and the centre (2, 15, 5, 8)
    // comes last. Every triangle winds clockwise with y pointing up.
    EXPECT_EQ(image->Mesh().triangles, (Triangles{{0, 1, 3},
                                                  {2, 3, 1},
                                                  {3, 2, 4},
                                                  {5, 4, 2},
                                                  {7, 4, 6},
                                                  {5, 6, 4},
                                                  {6, 5, 8},
                                                  {11, 6, 8},
                                                  {10, 11, 9},
                                                  {8, 9, 11},
                                                  {9, 8, 14},
                                                  {15, 14, 8},
                                                  {13, 14, 12},
                                                  {15, 12, 14},
                                                  {1, 12, 2},
                                                  {15, 2, 12},
                                                  {2, 15, 5},
                                                  {8, 5, 15}}));
}

// Two limits apply at different places. The setter raises a negative radius to 0, while a radius
// too large for the rectangle is stored as given and cut only when the mesh is built: 80 becomes
// 50, half the height of 100.
TEST_F(ProceduralImageTest, CornerRadiiAreLimitedAndWithoutASpriteTheUvsAreRelative) {
    auto image = Make<RoundedRectImage>(false);
    image->SetIsCornersLinked(false);
    image->SetLeftBottomRadius(10);
    image->SetRightBottomRadius(20);
    image->SetRigthTopRadius(80);
    image->SetLeftTopRadius(-5);
    StepFrame();
    const auto& vertices = image->Mesh().vertices;
    ASSERT_EQ(vertices.size(), 16U);
    // Inner vertices show the radius used: 10 puts vertex 2 at (-90, -40), and the limited 50 puts
    // vertex 8 at (50, 0). With radius 0, vertices 14 and 15 share a position but keep different
    // UVs. The UVs span 0 to 1, as there is no sprite to map them onto.
    const std::vector<std::pair<int, Expected>> rows{
        {2, {-90, -40, 0.5f, 0.5f}}, {5, {80, -30, 0.5f, 0.5f}}, {8, {50, 0, 0.5f, 0.5f}},
        {11, {100, 0, 1, 0.5f}},     {14, {-100, 50, 0.5f, 1}},  {15, {-100, 50, 0.5f, 0.5f}},
    };
    for (const auto& [index, each] : rows) {
        EXPECT_EQ(vertices[index].position, (Engine::Vector3{each.x, each.y, 0})) << index;
        EXPECT_EQ(vertices[index].uv0, (Vector4{each.u, each.v, 0, 0})) << index;
    }
    EXPECT_EQ(image->LeftTopRadius(), 0);
    // The getter returns the stored 80, not the 50 drawn. An index beyond the four corners, here
    // 7, gives the shared radius of 40.
    EXPECT_EQ(image->GetRadius(2), 80);
    EXPECT_EQ(image->GetRadius(7), 40);
}

TEST_F(ProceduralImageTest, RadiusSettersRebuildOnlyForTheRadiiInUse) {
    auto image = Make<RoundedRectImage>();
    StepFrame();
    // Counts the mesh rebuilds that one change causes within one frame.
    const auto rebuildsAfter = [&](auto change) {
        const int before = image->MeshRebuildCount();
        change();
        StepFrame();
        return image->MeshRebuildCount() - before;
    };
    // 40 is already the shared radius, so nothing is rebuilt. While the corners are linked, a
    // single corner's radius is stored but not drawn.
    EXPECT_EQ(rebuildsAfter([&] { image->SetRadius(40); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { image->SetLeftBottomRadius(10); }), 0);
    EXPECT_EQ(image->LeftBottomRadius(), 10);
    EXPECT_EQ(rebuildsAfter([&] { image->SetRadius(30); }), 1);
    // Unlinking brings the stored corner radii into use: vertex 2 moves to (-90, -40) by the 10
    // set earlier. From here on the shared radius is the one that causes no rebuild.
    EXPECT_EQ(rebuildsAfter([&] { image->SetIsCornersLinked(false); }), 1);
    EXPECT_EQ(image->Mesh().vertices[2].position, (Engine::Vector3{-90, -40, 0}));
    EXPECT_EQ(rebuildsAfter([&] { image->SetRadius(5); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { image->SetRigthTopRadius(12); }), 1);
    EXPECT_EQ(rebuildsAfter([&] { image->SetRigthTopRadius(12); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { image->SetIsCornersLinked(false); }), 0);
}

// A section, meaning a cap or the middle, has 8 vertices and 6 triangles, so the totals tell how
// many were drawn.
TEST_F(ProceduralImageTest, TheFillBarDrawsTheSectionsUpToTheFillEnd) {
    struct Case {
        float fill, radius;
        std::size_t vertices, triangles;
    };

    // At radius 40, fill 0 still yields one section, 0.5 ends at x = 0 and yields two, and 1
    // yields three. At radius 0 there are two sections, whether the bar is full or at 0.3.
    const Case cases[] = {
        {0, 40, 8, 6}, {0.5f, 40, 16, 12}, {1, 40, 24, 18}, {1, 0, 16, 12}, {0.3f, 0, 16, 12},
    };
    for (const Case& each : cases) {
        auto image = Make<RoundedRectFillImage>();
        image->SetFillAmount(each.fill);
        image->SetRadius(each.radius);
        Engine::UI::Canvas::ForceUpdateCanvases();
        EXPECT_EQ(image->Mesh().vertices.size(), each.vertices) << each.fill << " " << each.radius;
        EXPECT_EQ(image->Mesh().triangles.size(), each.triangles)
            << each.fill << " " << each.radius;
    }
}

TEST_F(ProceduralImageTest, AFillEndInsideACapCutsTheCapAndItsUvs) {
    auto image = Make<RoundedRectFillImage>();
    image->SetFillAmount(0.1f);
    StepFrame();
    // The cap ends at -80, half its width: its UVs reach a quarter of the sprite (0.375).
    ExpectVertices(*image,
                   {{-100, -50, 0.25f, 0.25f},
                    {-100, -10, 0.25f, 0.5f},
                    {-80, -10, 0.375f, 0.5f},
                    {-80, -50, 0.375f, 0.25f},
                    {-100, 10, 0.25f, 0.5f},
                    {-100, 50, 0.25f, 0.75f},
                    {-80, 50, 0.375f, 0.75f},
                    {-80, 10, 0.375f, 0.5f}},
                   kColor);
    // A section is three stacked quads: lower corner, the strip between (1, 4, 7, 2) and upper
    // corner.
    EXPECT_EQ(image->Mesh().triangles,
              (Triangles{{0, 1, 3}, {2, 3, 1}, {1, 4, 7}, {7, 2, 1}, {4, 5, 6}, {6, 7, 4}}));

    // Ending at 80 cuts the right cap halfway: 0.5 + 0.25 of the sprite's right half.
    image->SetFillAmount(0.9f);
    StepFrame();
    // The middle runs from -60 to 60 with every UV at the sprite's centre, so its length never
    // stretches the rounded art.
    const std::vector<Expected> middle{{-60, -50, 0.5f, 0.5f}, {-60, -10, 0.5f, 0.5f},
                                       {60, -10, 0.5f, 0.5f},  {60, -50, 0.5f, 0.5f},
                                       {-60, 10, 0.5f, 0.5f},  {-60, 50, 0.5f, 0.5f},
                                       {60, 50, 0.5f, 0.5f},   {60, 10, 0.5f, 0.5f}};
    const std::vector<Expected> rightCap{{60, -50, 0.5f, 0.25f},  {60, -10, 0.5f, 0.5f},
                                         {80, -10, 0.625f, 0.5f}, {80, -50, 0.625f, 0.25f},
                                         {60, 10, 0.5f, 0.5f},    {60, 50, 0.5f, 0.75f},
                                         {80, 50, 0.625f, 0.75f}, {80, 10, 0.625f, 0.5f}};
    // The left cap is complete here, since the fill end lies beyond -60.
    std::vector<Expected> all{{-100, -50, 0.25f, 0.25f}, {-100, -10, 0.25f, 0.5f},
                              {-60, -10, 0.5f, 0.5f},    {-60, -50, 0.5f, 0.25f},
                              {-100, 10, 0.25f, 0.5f},   {-100, 50, 0.25f, 0.75f},
                              {-60, 50, 0.5f, 0.75f},    {-60, 10, 0.5f, 0.5f}};
    // The order is part of the check: left cap 0 to 7, middle 8 to 15, right cap 16 to 23.
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), rightCap.begin(), rightCap.end());
    ExpectVertices(*image, all, kColor);
    const Triangles& triangles = image->Mesh().triangles;
    ASSERT_EQ(triangles.size(), 18U);
    // Each section repeats the same six triangles, offset by 8 per section: {0, 1, 3} + 8 opens
    // the middle, and {6, 7, 4} + 16 closes the right cap.
    EXPECT_EQ(triangles[6], (std::array<int, 3>{8, 9, 11}));
    EXPECT_EQ(triangles[17], (std::array<int, 3>{22, 23, 20}));
}

TEST_F(ProceduralImageTest, FillSettersClampAndDoFillAmountStepsThroughTheSetter) {
    auto image = Make<RoundedRectFillImage>();
    image->SetFillAmount(0);
    image->SetRadius(-3);
    EXPECT_EQ(image->Radius(), 0);
    StepFrame();
    const int built = image->MeshRebuildCount();
    // Values are clamped before they are compared: -1 becomes the current 0, so no rebuild
    // follows.
    image->SetFillAmount(-1);
    image->SetRadius(0);
    StepFrame();
    EXPECT_EQ(image->MeshRebuildCount(), built);

    // The target of 2 is clamped to 1 before the tween starts. Halfway through, the fill is
    // therefore 0.5, where an unclamped target would give 1.
    Engine::Tween fill = image->DOFillAmount(2, 1).SetEase(Engine::Ease::Linear);
    StepFrame(0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_EQ(image->MeshRebuildCount(), built + 1);
    StepFrames(2, 0.5f);
    EXPECT_EQ(image->FillAmount(), 1);
    EXPECT_FALSE(fill.IsActive());

    // The tween is registered under the image, so it can be killed by target. The count is 1
    // because the finished tween is no longer among them.
    image->DOFillAmount(0, 1);
    EXPECT_EQ(Engine::Tweens::KillTarget(image.Get()), 1);
}

// A corner's blend factor is its relative position times the direction, summed over both axes and
// limited to 1. The corners run left bottom, left top, right top, right bottom, so direction (1,
// 1) gives 0, 1, 2 limited to 1, and 1.
TEST_F(ProceduralImageTest, AGradientColoursTheCornersAlongItsDirectionTruncated) {
    struct Case {
        Vector2 direction;
        std::array<Color32, 4> colors;
    };

    const Color32 one{255, 200, 100, 255};
    const Color32 two{0, 51, 255, 0};
    const Case cases[] = {
        {{1, 0}, {one, one, two, two}},
        {{1, 1}, {one, two, two, two}},
        // t = 0.5 and 0.25: 127.5 becomes 127, 162.75 becomes 162.
        {{0.5f, 0.25f}, {one, {191, 162, 138, 191}, {63, 88, 216, 63}, {127, 125, 177, 127}}},
    };
    for (const Case& each : cases) {
        auto image = Make<LinearSimpleGradientImage>();
        image->SetGradientColorOne(Engine::Color::From(one));
        image->SetGradientColorTwo(Engine::Color::From(two));
        image->SetGradientDirection(each.direction);
        Engine::UI::Canvas::ForceUpdateCanvases();
        const auto& vertices = image->Mesh().vertices;
        ASSERT_EQ(vertices.size(), 4U);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(vertices[i].color, each.colors[i]) << each.direction.x << " " << i;
        }
        // The direction affects colours alone; position, UV and triangles are the same in each
        // case.
        EXPECT_EQ(vertices[2].position, (Engine::Vector3{100, 50, 0}));
        EXPECT_EQ(vertices[2].uv0, (Vector4{0.75f, 0.75f, 0, 0}));
        EXPECT_EQ(image->Mesh().triangles, (Triangles{{0, 1, 2}, {2, 3, 0}}));
    }
}

TEST_F(ProceduralImageTest, GradientSettersIgnoreValuesWithinTheEqualityTolerance) {
    auto image = Make<LinearSimpleGradientImage>();
    StepFrame();
    // Both values differ from the current ones by about 1e-6, which counts as equal, so the count
    // stays at the first build. The alpha of 0.5 below is a real change.
    image->SetGradientDirection({1 + 1e-6f, 0});
    image->SetGradientColorTwo({1, 1, 1, 1e-6f});
    StepFrame();
    EXPECT_EQ(image->MeshRebuildCount(), 1);
    image->SetGradientColorOne({1, 1, 1, 0.5f});
    StepFrame();
    EXPECT_EQ(image->MeshRebuildCount(), 2);
}

}  // namespace
}  // namespace Loomwork::UI
