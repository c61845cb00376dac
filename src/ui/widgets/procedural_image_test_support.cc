/*
 * Builds the sprite that procedural image tests draw and compares a generated mesh, vertex by
 * vertex and in order, with a list of expected positions and UVs.
 */
#include "ui/widgets/procedural_image_test_support.h"

#include <cstddef>

#include <gtest/gtest.h>

#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace Loomwork::UI::Testing {

// In the 256 x 128 texture the sprite's rectangle runs from 64 / 256 and 32 / 128, both 0.25, to
// 192 / 256 and 96 / 128, both 0.75.
ProceduralImageTest::ProceduralImageTest()
    : _texture(Engine::Texture2D::Create("Atlas", 256, 128))
    , _sprite(Engine::Sprite::Create("Round", _texture, {64, 32, 128, 64})) {}

ProceduralImageTest::~ProceduralImageTest() = default;

void ProceduralImageTest::ExpectVertices(const Engine::UI::Graphic& image,
                                         const std::vector<Expected>& expected,
                                         Engine::Color32 color, float tolerance) {
    const auto& vertices = image.Mesh().vertices;
    // A fatal check, since the loop indexes the vertices by the expected list's length.
    ASSERT_EQ(vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& each = expected[i];
        // Computed curves need a tolerance; plain corners are compared exactly.
        if (tolerance == 0) {
            EXPECT_EQ(vertices[i].position, (Engine::Vector3{each.x, each.y, 0})) << i;
            EXPECT_EQ(vertices[i].uv0, (Engine::Vector4{each.u, each.v, 0, 0})) << i;
        } else {
            EXPECT_NEAR(vertices[i].position.x, each.x, tolerance) << i;
            EXPECT_NEAR(vertices[i].position.y, each.y, tolerance) << i;
            EXPECT_EQ(vertices[i].position.z, 0) << i;
            EXPECT_NEAR(vertices[i].uv0.x, each.u, tolerance) << i;
            EXPECT_NEAR(vertices[i].uv0.y, each.v, tolerance) << i;
        }
        // Colour, normal, tangent and second UV are compared exactly whatever the tolerance.
        EXPECT_EQ(vertices[i].color, color) << i;
        EXPECT_EQ(vertices[i].normal, Engine::Vector3()) << i;
        EXPECT_EQ(vertices[i].tangent, Engine::Vector4()) << i;
        EXPECT_EQ(vertices[i].uv1, Engine::Vector4()) << i;
    }
}

}  // namespace Loomwork::UI::Testing
