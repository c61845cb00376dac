/*
 * Steps a progress bar through short frames in a test scene and checks its counter text, its fill
 * amount and the scale of the root that pulses. The fixture wires a new bar for each test, and the
 * tests move time on with fixed 0.05 s frames. An expectation about an animated value therefore
 * depends on how many frames ran since the last update.
 */
#include "hud/ui_progress_bar.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

constexpr float kBarFrame = 0.05f;

class UIProgressBarTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIProgressBarTest() {
        Engine::Tweens::Install();
        const auto object = Engine::SceneObject::Create("Bar");
        _root = Engine::SceneObject::Create("Root", object->Transform());
        _image = _root->AddComponent<Engine::UI::Image>();
        _counter = Engine::SceneObject::Create("Counter", object->Transform())
                       ->AddComponent<Engine::UI::RichTextLabel>();
        _bar = object->AddComponent<UIProgressBar>();
        _bar->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(), _root, _image, _counter);
    }

    // Reads the child root, not the bar object, so a pulse applied to the bar's own transform
    // would go unseen here.
    float Scale() const { return _root->Transform().LocalScale().x; }

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::RichTextLabel> _counter;
    Engine::Ref<UIProgressBar> _bar;
};

TEST_F(UIProgressBarTest, AGrowingValuePulsesTwiceWhileTheBarCountsAndFills) {
    _bar->Initialize(3, 10);
    EXPECT_EQ(_counter->Text(), "3 / 10");
    EXPECT_FLOAT_EQ(_image->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1);  // no pulse

    _bar->UpdateValue(5, true);
    float largest = 1;
    float smallest = 1;
    int peaks = 0;
    float previous = 1;
    for (int frame = 0; frame < 6; ++frame) {  // 0.3 s
        StepFrame(kBarFrame);
        largest = std::max(largest, Scale());
        smallest = std::min(smallest, Scale());
        // Counts upward crossings of 1.05, so a pulse that stays above it for several frames
        // counts once. Two peaks therefore need the scale to drop to 1.05 or less in between.
        peaks += Scale() > 1.05f && previous <= 1.05f ? 1 : 0;
        previous = Scale();
    }
    EXPECT_EQ(peaks, 2);
    EXPECT_NEAR(largest, 1.1f, 1e-3f);
    EXPECT_NEAR(smallest, 0.95f, 1e-3f);
    EXPECT_EQ(_counter->Text(), "5 / 10");
    EXPECT_FLOAT_EQ(_image->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1);

    _bar->UpdateValue(4, true);  // a smaller value does not pulse
    StepFrame(kBarFrame);
    EXPECT_FLOAT_EQ(Scale(), 1);
    StepFrames(6, kBarFrame);
    EXPECT_EQ(_counter->Text(), "4 / 10");

    _bar->UpdateValue(12, true);  // the counter stops at the target
    StepFrames(8, kBarFrame);
    EXPECT_EQ(_counter->Text(), "10 / 10");
}

TEST_F(UIProgressBarTest, AnAnimatedCountStepsThroughTheValuesAndANewValueCutsIt) {
    _bar->Initialize(0, 100);
    _bar->UpdateValue(100, true);
    // 0.15 s in, the text must have left 0 without reaching 100; the exact number is left open.
    StepFrames(3, kBarFrame);
    const std::string midway = _counter->Text();
    EXPECT_NE(midway, "0 / 100");
    EXPECT_NE(midway, "100 / 100");
    _bar->UpdateValue(20, true);  // goes on from where it stood
    StepFrame(kBarFrame);
    StepFrames(6, kBarFrame);
    EXPECT_EQ(_counter->Text(), "20 / 100");
    EXPECT_FLOAT_EQ(_image->FillAmount(), 0.2f);
}

TEST_F(UIProgressBarTest, TheRangeMapsProgressOntoTheFillAndATargetOfZeroIsAFullBar) {
    struct Case {
        float progress;
        float fill;
    };

    // The fill is 0.1 + progress * 0.8, so 0.5 gives 0.5 and 1 gives 0.9. Progress() must undo
    // this mapping: at a fill of 0.1 it reads 0.
    _bar->SetProgressRange({0.1f, 0.9f});
    for (const Case c : {Case{0.5f, 0.5f}, Case{0, 0.1f}, Case{1, 0.9f}}) {
        _bar->UpdateProgress(c.progress, false);
        EXPECT_FLOAT_EQ(_image->FillAmount(), c.fill) << c.progress;
        EXPECT_NEAR(_bar->Progress(), c.progress, 1e-6f);
    }
    // The full range is restored first, as a full bar would otherwise fill only to 0.9.
    _bar->SetProgressRange({0, 1});
    _bar->Initialize(3, 0);
    EXPECT_FLOAT_EQ(_image->FillAmount(), 1);
    EXPECT_EQ(_counter->Text(), "0 / 0");
}

}  // namespace
}  // namespace Game
