#include "meta_screens/islands_map/island_background_image.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/widgets/procedural_image_test_support.h"

namespace Game {
namespace {

using IslandBackgroundImageTest = Loomwork::UI::Testing::ProceduralImageTest;

// The picture spans the width once and repeats up the height at its aspect: a background twice
// as high as wide shows it twice from bottom to top.
TEST_F(IslandBackgroundImageTest, ThePictureRepeatsUpTheHeight) {
    auto image = Make<IslandBackgroundImage>();
    image->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({100, 200});
    StepFrame();
    ExpectVertices(*image, {{-50, -100, 0, 0}, {-50, 100, 0, 2}, {50, 100, 1, 2}, {50, -100, 1, 0}},
                   kColor);
    EXPECT_EQ(image->Mesh().triangles, (std::vector<std::array<int, 3>>{{0, 1, 2}, {2, 3, 0}}));
}

TEST(IslandBackgroundImageRepeatsTest, ASizeWithoutWidthOrNotFiniteRepeatsNothing) {
    struct Case {
        float width, height, repeats;
    };

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& each :
         {Case{100, 200, 2}, Case{200, 100, 0.5f}, Case{0, 100, 0}, Case{0, 0, 0},
          Case{nan, 100, 0}, Case{100, inf, 0}, Case{-100, 200, 0}}) {
        EXPECT_EQ(IslandBackgroundImage::Repeats(each.width, each.height), each.repeats)
            << each.width << " x " << each.height;
    }
}

}  // namespace
}  // namespace Game
