#pragma once

// For the tests of the procedural images: images on a 200 x 100 element centred on its pivot, so
// the layout rectangle is (-100, -50) to (100, 50), over a sprite whose outer UV rectangle is
// (0.25, 0.25, 0.75, 0.75): relative UVs 0, 0.5 and 1 become 0.25, 0.5 and 0.75.

#include <array>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI::Testing {

using Triangles = std::vector<std::array<int, 3>>;

// A vertex as the tests expect it: position and absolute UV.
struct Expected {
    float x, y, u, v;
};

class ProceduralImageTest : public WidgetTest {
protected:
    template <class T>
    Engine::Ref<T> Make(bool withSprite = true) {
        auto element = Element("Image");
        element->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 100});
        auto image = element->AddComponent<T>();
        image->SetColor({1, 0.5f, 0.25f, 1});
        if (withSprite) {
            image->SetSprite(_sprite);
        }
        return image;
    }

    // Every vertex exactly, or within `tolerance` for positions and UVs.
    static void ExpectVertices(const Engine::UI::Graphic& image,
                               const std::vector<Expected>& expected, Engine::Color32 color,
                               float tolerance = 0) {
        const auto& vertices = image.Mesh().vertices;
        ASSERT_EQ(vertices.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Expected& each = expected[i];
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
            EXPECT_EQ(vertices[i].color, color) << i;
            EXPECT_EQ(vertices[i].normal, Engine::Vector3()) << i;
            EXPECT_EQ(vertices[i].tangent, Engine::Vector4()) << i;
            EXPECT_EQ(vertices[i].uv1, Engine::Vector4()) << i;
        }
    }

    static constexpr Engine::Color32 kColor{255, 128, 64, 255};

    Engine::Ref<Engine::Texture2D> _texture = Engine::Texture2D::Create("Atlas", 256, 128);
    Engine::Ref<Engine::Sprite> _sprite =
        Engine::Sprite::Create("Round", _texture, {64, 32, 128, 64});
};

}  // namespace Loomwork::UI::Testing
