#pragma once

// For the tests of the procedural images: images on a 200 x 100 element centred on its pivot, so
// the layout rectangle is (-100, -50) to (100, 50), over a sprite whose outer UV rectangle is
// (0.25, 0.25, 0.75, 0.75): relative UVs 0, 0.5 and 1 become 0.25, 0.5 and 0.75.

#include <array>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/widgets/widgets_test_support.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
}

namespace Loomwork::UI::Testing {

using Triangles = std::vector<std::array<int, 3>>;

// A vertex as the tests expect it: position and absolute UV.
struct Expected {
    float x, y, u, v;
};

class ProceduralImageTest : public WidgetTest {
protected:
    ProceduralImageTest();
    ~ProceduralImageTest() override;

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
                               float tolerance = 0);

    static constexpr Engine::Color32 kColor{255, 128, 64, 255};

    Engine::Ref<Engine::Texture2D> _texture;
    Engine::Ref<Engine::Sprite> _sprite;
};

}  // namespace Loomwork::UI::Testing
