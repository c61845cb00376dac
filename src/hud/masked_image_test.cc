/*
 * Checks the masked image at its two outputs: the mesh after a frame, and the material returned
 * for a given base. The mesh tests compare positions and both coordinate sets with and without
 * sprites. The material test calls GetModifiedMaterial directly, several times in a row, because
 * what it checks is when the copy is kept and when it is replaced.
 */
#include "hud/masked_image.h"

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/shader.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "ui/widgets/procedural_image_test_support.h"

namespace Game {
namespace {

using Engine::Vector4;

// A 200 x 100 image whose sprite sits at (64, 32, 128, 64) of a 256 x 128 atlas.
using MaskedImageTest = Loomwork::UI::Testing::ProceduralImageTest;

TEST_F(MaskedImageTest, EachCornerTakesTheSpritesAndTheMasksCoordinatesAtTwoTriangles) {
    auto image = Make<MaskedImage>();
    auto maskTexture = Engine::Texture2D::Create("Frames", 128, 64);
    image->SetMask(Engine::Sprite::Create("Circle", maskTexture, {0, 0, 64, 32}));
    // SetMask only marks the vertices dirty, so the mesh is read after a frame has passed.
    StepFrame();
    const auto& vertices = image->Mesh().vertices;
    ASSERT_EQ(vertices.size(), 4U);

    struct Corner {
        Engine::Vector3 position;
        Vector4 uv0;
        Vector4 uv1;
    };

    // The sprite spans 64/256 = 0.25 to 192/256 = 0.75 across and 32/128 = 0.25 to 96/128 = 0.75
    // up. The mask covers 64 of 128 and 32 of 64 texels from the origin, so it ends at 0.5 both
    // ways.
    const Corner corners[] = {{{-100, -50, 0}, {0.25f, 0.25f, 0, 0}, {0, 0, 0, 0}},
                              {{-100, 50, 0}, {0.25f, 0.75f, 0, 0}, {0, 0.5f, 0, 0}},
                              {{100, 50, 0}, {0.75f, 0.75f, 0, 0}, {0.5f, 0.5f, 0, 0}},
                              {{100, -50, 0}, {0.75f, 0.25f, 0, 0}, {0.5f, 0, 0, 0}}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vertices[i].position, corners[i].position);
        EXPECT_EQ(vertices[i].uv0, corners[i].uv0);
        EXPECT_EQ(vertices[i].uv1, corners[i].uv1);
        EXPECT_EQ(vertices[i].color, kColor);
    }
    EXPECT_EQ(image->Mesh().triangles, (std::vector<std::array<int, 3>>{{0, 1, 2}, {2, 3, 0}}));
}

TEST_F(MaskedImageTest, WithoutSpritesTheCoordinatesSpanTheWholeTexture) {
    auto image = Make<MaskedImage>(false);
    StepFrame();
    const auto& vertices = image->Mesh().vertices;
    ASSERT_EQ(vertices.size(), 4U);
    EXPECT_EQ(vertices[1].uv0, (Vector4{0, 1, 0, 0}));
    EXPECT_EQ(vertices[2].uv1, (Vector4{1, 1, 0, 0}));
    EXPECT_EQ(vertices[3].uv0, (Vector4{1, 0, 0, 0}));
}

TEST_F(MaskedImageTest, OneMaterialCopyPerIncomingMaterialCarriesTheMasksTexture) {
    auto image = Make<MaskedImage>();
    auto maskTexture = Engine::Texture2D::Create("Frames", 128, 64);
    image->SetMask(Engine::Sprite::Create("Circle", maskTexture, {0, 0, 64, 32}));
    auto base = Engine::Material::Create("UI");
    const auto first = image->GetModifiedMaterial(base);
    ASSERT_TRUE(first);
    EXPECT_NE(first, base);
    EXPECT_EQ(first->GetTexture(Engine::Shader::PropertyToID("_MaskTex")), maskTexture);
    EXPECT_EQ(image->GetModifiedMaterial(base), first);  // the same copy while the base stays
    auto other = Engine::Material::Create("UI2");
    const auto second = image->GetModifiedMaterial(other);
    EXPECT_NE(second, first);
    // The base stays the same here, so this goes through the reused copy and shows that its old
    // mask texture is cleared.
    image->SetMask({});
    EXPECT_FALSE(
        image->GetModifiedMaterial(other)->GetTexture(Engine::Shader::PropertyToID("_MaskTex")));
}

}  // namespace
}  // namespace Game
