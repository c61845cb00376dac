/*
 * Checks the sliders from both sides: writing to the inner control stands for a drag and must
 * raise the event, while writing to the widget must move control and text silently. The other
 * tests cover values outside the range, the space shared between control and text, and the titled
 * row. No console is built; the widgets need only the scene that the fixture provides.
 */
#include "devconsole/console_sliders.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_layouts.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"

namespace Halden::DevConsole {
namespace {

class ConsoleSlidersTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(ConsoleSlidersTest, EachReportedPositionRaisesOnceAndCodeSetsAreSilent) {
    FloatSlider slider;
    EXPECT_EQ(slider.MinValue(), 0);
    EXPECT_EQ(slider.MaxValue(), 1);
    std::vector<float> seen;
    slider.AddValueChangedHandler([&](FloatSlider& moved) { seen.push_back(moved.Value()); });
    for (const float position : {0.25f, 0.5f, 1.0f / 3}) {
        slider.Slider()->SetValue(position);  // the player drags
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 1.0f / 3}));
    // One third shows the cut at seven digits; it is the last of the three positions.
    EXPECT_EQ(slider.ValueText(), "0.3333333");
    slider.SetValue(0.75f);
    EXPECT_EQ(slider.Slider()->Value(), 0.75f);
    EXPECT_EQ(slider.ValueText(), "0.75");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ConsoleSlidersTest, AnIntSliderKeepsAValueBeyondItsRangeAsSet) {
    IntSlider slider;
    // Set before the handler is added, so the count below covers only the move and the set that
    // follow.
    slider.SetMaxValue(10);
    EXPECT_TRUE(slider.Slider()->WholeNumbers());
    int changes = 0;
    slider.AddValueChangedHandler([&](IntSlider&) { ++changes; });
    slider.Slider()->SetValue(2.0f);
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(slider.ValueText(), "2");
    slider.SetValue(25);
    EXPECT_EQ(slider.Value(), 25);
    EXPECT_EQ(slider.ValueText(), "25");
    // The control stops at its maximum while value and text keep 25. Only the move to 2 was
    // counted.
    EXPECT_EQ(slider.Slider()->Value(), 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(IntSlider::ConvertFloatToValue(-2.7f), -2);
    EXPECT_EQ(IntSlider::ConvertFloatToValue(1e20f), 2147483647);
}

TEST_F(ConsoleSlidersTest, TheValueTextReservesItsWidthOrGivesItAllToTheControl) {
    FloatSlider slider;
    auto control = slider.Slider()->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(slider.ValueViewWidth(), FloatSlider::DefaultValueViewWidth);
    // The offset is measured from the row's right edge, so making room for the text is negative.
    EXPECT_EQ(control->OffsetMax().x, -80);
    slider.SetValueViewWidth(120);
    EXPECT_EQ(control->OffsetMax().x, -120);
    slider.SetValueViewVisible(false);
    EXPECT_EQ(control->OffsetMax().x, 0);
    EXPECT_FALSE(slider.ValueTextShown());
}

TEST_F(ConsoleSlidersTest, APropertyRowHoldsTheSlider) {
    CustomConsoleWindow window;
    auto slider = IntSliderExtensions::AddIntSliderProperty(window, "Strength");
    // The window's own first widget is the row; the slider sits one level further down.
    const auto* row = dynamic_cast<const ConsolePropertyLayout*>(window.Widgets().at(0).get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Widgets().at(0), slider);
}

}  // namespace
}  // namespace Halden::DevConsole
