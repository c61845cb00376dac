/*
 * Drives one slider through range, rounding and value changes and compares what its event reported
 * with the value it ends on.
 */
#include "platform/engine/ui/slider.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine::UI {
namespace {

class SliderTest : public Testing::SceneTest, public ::testing::Test {};

TEST_F(SliderTest, TheValueStaysInItsRangeAndChangesAreHeardOnce) {
    auto slider = SceneObject::Create("Slider")->AddComponent<Slider>();
    std::vector<float> heard;
    slider->OnValueChanged.Add([&heard](float value) { heard.push_back(value); });
    slider->SetMaxValue(3);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.5f);  // halves to even
    slider->SetValue(2);     // no change
    slider->SetValue(7);
    slider->SetMaxValue(1);  // the range shrinks under the value
    slider->SetValueWithoutNotify(-4);
    // 2.5 rounds to 2, 7 is cut to 3, and the new maximum pulls 3 down to 1. The first two setters
    // leave the value at 0 and so raise nothing; -4 becomes 0 silently.
    EXPECT_EQ(heard, (std::vector<float>{2, 3, 1}));
    EXPECT_EQ(slider->Value(), 0);

    slider->SetMinValue(2);  // inverted: the maximum wins
    EXPECT_EQ(slider->Value(), 1);
}

}  // namespace
}  // namespace Engine::UI
