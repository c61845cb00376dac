#include "hud/animated_counter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"

namespace Ui::Elements {
namespace {

constexpr float kFrame = 0.02f;

// A counter of 10 units a second whose pop grows over 0.1 s and shrinks back over 0.1 s.
class AnimatedCounterTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    AnimatedCounterTest() {
        Engine::Tweens::Install();
        _object = Engine::SceneObject::Create("Counter");
        _object->SetActive(false);
        _label = _object->AddComponent<Engine::UI::RichTextLabel>();
        _counter = _object->AddComponent<RichTextAnimatedCounter>();
        Sunmeadow::Utils::TweenAnimationInfo pop;
        pop.SetDuration(0.1f);
        pop.SetCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
        _counter->SetPop(pop, 1.1f);
        _counter->SetCounting(10, {}, "{0:0}");
        _object->SetActive(true);
    }

    float Scale() const { return _object->Transform().LocalScale().x; }

    // The texts written while the counter runs, and how often a pop started from rest.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const float before = Scale();
            StepFrame(kFrame);
            if (_texts.empty() || _texts.back() != _label->Text()) {
                _texts.push_back(_label->Text());
            }
            pops += before == 1 && Scale() > 1 ? 1 : 0;
        }
    }

    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Engine::UI::RichTextLabel> _label;
    Engine::Ref<RichTextAnimatedCounter> _counter;
    std::vector<std::string> _texts;
    int pops = 0;
};

TEST_F(AnimatedCounterTest, CountingWritesEachRoundedValueAndPopsTheLabel) {
    _counter->SetCount(0, "", false);
    _texts.push_back(_label->Text());
    _counter->SetCount(3, "", true);  // 0.3 s
    Run(30);
    EXPECT_EQ(_texts, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_GE(pops, 1);
    EXPECT_FLOAT_EQ(_counter->CurrentCount(), 3);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(_counter->IsPopping());
}

TEST_F(AnimatedCounterTest, OuterFormatsSpeedsAndADisableSetTheTextAtOnce) {
    struct Case {
        std::string format;
        std::string text;
    };

    // A blank outer format is the number alone; one that cannot be read shows the number.
    for (const Case& c : {Case{"x{0}", "x5"}, Case{"", "5"}, Case{"  ", "5"}, Case{"x{1}", "5"}}) {
        _counter->SetCount(5, c.format, false);
        EXPECT_EQ(_label->Text(), c.text) << c.format;
        EXPECT_FALSE(_counter->IsPopping()) << c.format;
    }
    // Without a speed the count lands at once.
    _counter->SetCounting(0, {}, "{0:0}");
    _counter->SetCount(40, "x{0}", true);
    EXPECT_EQ(_label->Text(), "x40");
    // Disabled mid-count, the target shows at once and the label is back at rest.
    _counter->SetCounting(10, {}, "{0:0}");
    _counter->SetCount(0, "", true);
    StepFrames(50, kFrame);
    EXPECT_NE(_label->Text(), "0");
    _object->SetActive(false);
    EXPECT_EQ(_label->Text(), "0");
    EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace Ui::Elements
