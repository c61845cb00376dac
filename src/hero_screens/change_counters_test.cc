/*
 * Checks the counters' labels, the life of a flying counter in its pool, and the visibility rules
 * of the text counter. The fixture installs the tweens and registers the component types before a
 * test creates objects. Time moves only through StepFrames, so the animation checks depend on the
 * sum of the steps taken so far. The label and view tests run tables of cases, with the case's
 * name in the trace of a failure.
 */
#include "hero_screens/change_counters.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"

namespace Game {
namespace {

class ChangeCountersTest : public Testing::BuildingsTest {
protected:
    ChangeCountersTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
    }

    // The scene's factory of one counter template.
    void AddFactory() {
        // The template sits under an inactive parent, so it is never active in the scene itself;
        // only the copies the factory makes are seen.
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto object = Element("Counter", templates->Transform());
        auto counter = object->AddComponent<ChangeFlyingCounter>();
        counter->SetParts({.text = object->AddComponent<Engine::UI::UIText>(),
                           .canvas = object->AddComponent<Engine::UI::CanvasGroup>(),
                           .outline = object->AddComponent<Engine::UI::Outline>()});
        factory =
            Engine::SceneObject::Create("Counters")->AddComponent<ChangeFlyingCounterFactory>();
        factory->SetTemplate(counter);
    }

    Engine::Ref<ChangeFlyingCounterFactory> factory;
};

TEST_F(ChangeCountersTest, TheLabelSignsTheValueOrFillsTheCustomFormat) {
    struct Case {
        float value;
        std::optional<std::string> format;
        const char* label;
    };

    // 0 and 0.004 both give a bare "+", because the formatted number is empty at that size. The
    // last two cases show a format with the placeholder and one without it.
    const Case cases[] = {
        {1.5f, {}, "+1.5"}, {-2.0f, {}, "-2"},        {0.0f, {}, "+"},
        {0.004f, {}, "+"},  {3.0f, "Lv {0}", "Lv 3"}, {3.0f, "MAX", "MAX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ChangeFlyingCounter::Label(c.value, c.format), c.label);
    }
}

// A counter starts 50 above its point at full alpha in the sign's colour, fades from 0.8 s over
// 0.18 s and is back in its factory's pool after a second; one taken back mid-flight leaves no
// tween running.
TEST_F(ChangeCountersTest, ACounterRisesFadesAndGoesBackToItsPool) {
    AddFactory();
    Engine::Ref<ChangeFlyingCounter> counter =
        ChangeFlyingCounter::Create(-2, Engine::Vector3{10, 20, 0});
    ASSERT_TRUE(counter);
    // The point's 20 plus the rise of 50.
    EXPECT_FLOAT_EQ(counter->Transform().Position().y, 70);
    EXPECT_FLOAT_EQ(counter->Canvas()->Alpha(), 1);
    EXPECT_EQ(counter->Text()->Color(), (Engine::Color{1, 0, 0, 1}));

    // Four steps of 0.2 s reach 0.8 s, the moment the fade's delay ends, so alpha is still full.
    StepFrames(4, 0.2f);
    EXPECT_FLOAT_EQ(counter->Canvas()->Alpha(), 1) << "still before the fade";
    EXPECT_TRUE(counter->SceneObject()->ActiveSelf());
    // Two steps of 0.11 s bring the total to 1.02 s, beyond the start of the fade.
    StepFrames(2, 0.11f);
    EXPECT_LT(counter->Canvas()->Alpha(), 1);
    // At 1.32 s the flight is over too, so the counter is inactive and neither of its sequences is
    // left.
    StepFrames(3, 0.1f);
    EXPECT_FALSE(counter->SceneObject()->ActiveSelf()) << "pooled after a second";
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);

    // A second counter from the same factory must take the positive colour, whatever the first one
    // showed.
    Engine::Ref<ChangeFlyingCounter> again = ChangeFlyingCounter::Create(1.5f, {});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Text()->Color(), (Engine::Color{0, 1, 0, 1}));
    StepFrames(1, 0.1f);
    // Switched off after only 0.1 s, with both sequences still running; OnDisable has to end them.
    again->SceneObject()->SetActive(false);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(ChangeCountersTest, AVisibleCounterHidesAtZeroAndShowsRanges) {
    auto object = Engine::SceneObject::Create("Counter");
    auto view = object->AddComponent<VisibleCounterView>();
    view->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(),
                   object->AddComponent<Engine::UI::UIText>());

    struct Step {
        const char* name;
        void (*apply)(VisibleCounterView&);
        bool startsShown;
        const char* text;
        bool shown;
    };

    // Each step fixes the starting visibility first. The range 2-5 appears twice, once hidden and
    // once shown, to prove that it leaves visibility alone, while the other cases start in the
    // opposite state to the one they expect.
    const Step steps[] = {
        {"3", [](VisibleCounterView& v) { v.SetCounter(3, "x"); }, false, "x3", true},
        {"0", [](VisibleCounterView& v) { v.SetCounter(0, "x"); }, true, "x0", false},
        {"2-5 hidden", [](VisibleCounterView& v) { v.SetCounter(Tarn::MinMaxInt(2, 5), "x"); },
         false, "x2-5", false},
        {"2-5 shown", [](VisibleCounterView& v) { v.SetCounter(Tarn::MinMaxInt(2, 5), "x"); }, true,
         "x2-5", true},
        {"3-3", [](VisibleCounterView& v) { v.SetCounter(Tarn::MinMaxInt(3, 3), "x"); }, false,
         "x3", true},
        {"0-0", [](VisibleCounterView& v) { v.SetCounter(Tarn::MinMaxInt(0, 0), "x"); }, true, "x0",
         false},
        {"custom", [](VisibleCounterView& v) { v.SetCustomText("all"); }, false, "all", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        object->SetActive(step.startsShown);
        step.apply(*view);
        // The text is compared for hidden results as well, since the view writes it regardless of
        // visibility.
        EXPECT_EQ(view->Text(), step.text);
        EXPECT_EQ(object->ActiveSelf(), step.shown);
    }
}

}  // namespace
}  // namespace Game
