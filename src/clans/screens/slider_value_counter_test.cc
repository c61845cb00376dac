#include "clans/screens/slider_value_counter.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"

namespace Game::Clans {
namespace SliderValueCounterTests {

// A 600 wide track with a 60 wide handle and a 200 wide label, 20 apart: the label stays
// centred below a quarter of the maximum and above three quarters.
TEST(SliderValueCounterTest, TheLabelMovesAwayFromTheHandleBetweenTheEnds) {
    struct Case {
        float value;
        float max;
        float sliderWidth;
        std::pair<float, float> offsets;
    };

    const std::vector<Case> cases = {
        {0, 10, 600, {1, 1}},     // at the left end: centred
        {2, 10, 600, {1, 1}},     // still near it
        {2.5f, 10, 600, {1, 1}},  // at the edge: the push starts at 1
        {4, 10, 600, {2.2f, 1}},  // left of the middle: pushed right
        {6, 10, 600, {1, 2.2f}},  // right of it: pushed left
        {10, 10, 600, {1, 1}},    // at the right end
        {3, 10, 0, {1, 1}},       // a track of no width: centred
        {0, 0, 600, {1, 1}},      // nothing to give
    };
    for (const Case& c : cases) {
        const auto [left, right] =
            SliderValueCounter::Offsets(c.value, c.max, c.sliderWidth, 60, 200, 20, 3);
        EXPECT_NEAR(left, c.offsets.first, 1e-4f) << c.value << " of " << c.max;
        EXPECT_NEAR(right, c.offsets.second, 1e-4f) << c.value << " of " << c.max;
    }
}

class SliderValueCounterSceneTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(SliderValueCounterSceneTest, TheLabelReadsTheValueAndTheMaximumAndFollowsTheSlider) {
    const auto track = Engine::SceneObject::Create("Slider");
    track->SetActive(false);
    const auto trackRect = track->AddComponent<Engine::UI::RectTransform>();
    trackRect->SetSizeDelta({600, 60});
    const auto slider = track->AddComponent<Engine::UI::Slider>();
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(10);
    const auto part = [&](const char* name, float width) {
        const auto rect = Engine::SceneObject::Create(name, track->Transform())
                              ->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({width, 60});
        return rect;
    };
    const auto handle = part("Handle", 60);
    const auto label = part("Label", 200);
    const auto left = part("Left", 0)->SceneObject()->AddComponent<Engine::UI::LayoutElement>();
    const auto right = part("Right", 0)->SceneObject()->AddComponent<Engine::UI::LayoutElement>();
    const auto counter = track->AddComponent<SliderValueCounter>();
    counter->SetParts({slider, label->SceneObject()->AddComponent<Engine::UI::UIText>(), trackRect,
                       label, handle, left, right});
    track->SetActive(true);
    EXPECT_EQ(counter->Text(), "0 / 10");
    EXPECT_EQ(counter->ShownOffsets(), (std::pair{1.0f, 1.0f}));

    slider->SetValue(4);
    EXPECT_EQ(counter->Text(), "4 / 10");
    EXPECT_NEAR(counter->ShownOffsets().first, 2.2f, 1e-4f);
    slider->SetValue(6);
    EXPECT_NEAR(counter->ShownOffsets().second, 2.2f, 1e-4f);
    EXPECT_EQ(counter->ShownOffsets().first, 1.0f);

    // Disabled, it no longer follows the slider.
    counter->SetEnabled(false);
    slider->SetValue(7);
    EXPECT_EQ(counter->Text(), "6 / 10");
}

}  // namespace SliderValueCounterTests
}  // namespace Game::Clans
