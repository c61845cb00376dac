/*
 * Runs the lapping bar, its whole-number variant and the simple bar through frames stepped by
 * hand, and checks their fills, texts and events. Make builds a bar over two fills on objects of
 * their own and logs the top fill at each completion, so a test can follow the laps after the
 * fact. Most tests call RunHost first; one leaves it out to check the bar's fallback. The ease is
 * linear, so a fill partway through can be worked out from the time.
 */
#include "ui/widgets/progress_bar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "ui/widgets/progress_bar_numbered.h"
#include "ui/widgets/simple_progress_bar.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

// Counts its laps.
class LappingBar : public ProgressBar {
public:
    int cycles = 0;

protected:
    void OnCyclePassed() override { ++cycles; }
};

class ProgressBarTest : public Testing::WidgetTest {
protected:
    // A bar configured before it loads, over two fills of their own (outside the bar's object),
    // with a linear ease; each completed fill is logged.
    template <class T = LappingBar>
    Engine::Ref<T> Make() {
        _bottom = Add<RoundedRectFillImage>("Bottom");
        _top = Add<RoundedRectFillImage>("Top");
        auto object = Element("Bar");
        // Kept inactive until it is configured and the log is attached, so that the bar loads with
        // its fills in place.
        object->SetActive(false);
        auto bar = object->AddComponent<T>();
        bar->Configure({.bottomFill = _bottom, .topFill = _top, .ease = Engine::Ease::Linear});
        bar->TopFillCompleted.Add([this](float amount) { _completed.push_back(amount); });
        object->SetActive(true);
        return bar;
    }

    // Plays every lap to its end.
    static void PlayOut() { StepFrames(80, 0.1f); }

    Engine::Ref<RoundedRectFillImage> _bottom;
    Engine::Ref<RoundedRectFillImage> _top;
    std::vector<float> _completed;
};

TEST_F(ProgressBarTest, AValueBeyondTheEndsPlaysALapPerWholeUnit) {
    RunHost();

    struct Case {
        float value;
        int cycles;
        float left;
        std::vector<float> completed;  // the top fill at each lap's end
    };

    // 2.3 fills the top to 1 twice and then to 0.3. -0.4 empties it to 0 once, then goes down from
    // a full bar to 1 - 0.4 = 0.6.
    for (const Case& each : {Case{2.3f, 2, 0.3f, {1, 1, 0.3f}}, Case{-0.4f, 1, 0.6f, {0, 0.6f}}}) {
        _completed.clear();
        // A new bar for each case, so that the lap counter starts at 0.
        auto bar = Make();
        bar->Set(0.5f);
        std::vector<float> changes;
        // Attached after Set, so that only what SetValue and its laps report is counted.
        bar->OnValueChanged.Add([&](float value) { changes.push_back(value); });
        bar->SetValue(each.value);
        // 80 steps of 0.1 are eight seconds, enough for the three fills of the longest case.
        PlayOut();
        EXPECT_EQ(bar->cycles, each.cycles) << each.value;
        EXPECT_NEAR(bar->Value(), each.left, 1e-5f) << each.value;
        EXPECT_NEAR(_bottom->FillAmount(), each.left, 1e-5f) << each.value;
        EXPECT_NEAR(_top->FillAmount(), each.left, 1e-5f) << each.value;
        ASSERT_EQ(_completed.size(), each.completed.size()) << each.value;
        for (std::size_t i = 0; i < _completed.size(); ++i) {
            EXPECT_NEAR(_completed[i], each.completed[i], 1e-5f) << each.value << " " << i;
        }
        // One report for the whole run, not one per lap.
        EXPECT_EQ(changes.size(), 1U);
        bar->SetValue(bar->Value());  // the same value: nothing
        EXPECT_EQ(changes.size(), 1U);
    }
}

TEST_F(ProgressBarTest, AFillInTheSameDirectionContinuesAndAReversalCompletesIt) {
    RunHost();
    auto bar = Make();
    bar->Set(0);
    bar->SetValue(0.5f);
    EXPECT_EQ(_bottom->FillAmount(), 0.5f);  // jumps, the top follows
    StepFrame(0.4f);
    // Half a second after the first 0.4 the top is halfway to 0.5.
    StepFrame(0.5f);
    const float reached = _top->FillAmount();
    EXPECT_NEAR(reached, 0.25f, 1e-5f);

    bar->SetValue(0.8f);
    // The top stays where it was and the bottom jumps to the new target. The interrupted fill does
    // not count as completed, so the log stays empty.
    EXPECT_EQ(_top->FillAmount(), reached);
    EXPECT_EQ(_bottom->FillAmount(), 0.8f);
    EXPECT_TRUE(_completed.empty());
    StepFrame(0.4f);
    StepFrame(0.5f);
    EXPECT_GT(_top->FillAmount(), reached);

    bar->SetValue(0.2f);
    // The forward fill completed at once, then the top jumps down and the bottom follows.
    EXPECT_EQ(_completed, (std::vector<float>{0.8f}));
    EXPECT_EQ(_top->FillAmount(), 0.2f);
    PlayOut();
    EXPECT_NEAR(_bottom->FillAmount(), 0.2f, 1e-5f);
}

TEST_F(ProgressBarTest, SetStopsEverythingAndTheAnimationOutlivesTheBarsActivity) {
    RunHost();
    auto bar = Make();
    bar->Set(0);
    bar->SetValue(3.5f);
    // One second in all, which ends before the first lap does; the lap count of 0 below relies on
    // it.
    StepFrames(5, 0.2f);
    // Set clamps to 0..1 and plays no laps, so 1.7 simply gives a full bar.
    bar->Set(1.7f);
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(_bottom->FillAmount(), 1);
    EXPECT_EQ(_top->FillAmount(), 1);
    // Gives any animation left over from the 3.5 the time to show itself.
    PlayOut();
    EXPECT_EQ(_top->FillAmount(), 1);
    EXPECT_EQ(bar->cycles, 0);

    bar->Set(0);
    bar->SetValue(0.6f);
    // The host, not the bar's own object, carries the animation, so it goes on while the bar is
    // inactive.
    bar->SceneObject()->SetActive(false);
    PlayOut();
    EXPECT_NEAR(_top->FillAmount(), 0.6f, 1e-5f);

    bar->SceneObject()->SetActive(true);
    bar->SetValue(2);
    StepFrame(0.4f);
    // Stops in the middle of the first lap, so that there is a running animation for the
    // destruction to end.
    StepFrame(0.5f);
    Engine::Object::Destroy(bar->SceneObject().Get());
    StepFrame(0.1f);  // destroyed at the end of this frame
    // The fills live on objects of their own and can still be read once the bar is gone.
    const float stopped = _top->FillAmount();
    EXPECT_LT(stopped, 1);
    PlayOut();
    EXPECT_EQ(_top->FillAmount(), stopped);
    EXPECT_EQ(bar->cycles, 0);
}

TEST_F(ProgressBarTest, WithoutAHostTheBarAnimatesOnItsOwnObject) {
    Runtime::ConsoleCapture console;
    auto bar = Make();
    bar->Set(0);
    bar->SetValue(0.5f);
    // A second animated change, to show that the missing host is warned about once and not per
    // change.
    bar->SetValue(0.7f);
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
    PlayOut();
    EXPECT_NEAR(_top->FillAmount(), 0.7f, 1e-5f);
}

TEST_F(ProgressBarTest, ANumberedBarCarriesItsSurplusOverLaps) {
    RunHost();
    auto bar = Make<ProgressBarNumbered>();
    auto text = Add<Engine::UI::UIText>("Text");
    bar->SetText(text);
    bar->Set(7, 10);
    EXPECT_EQ(text->Text(), "7/10");
    // The two-argument Set takes effect at once, so no frame is stepped before the fill is read.
    EXPECT_EQ(_top->FillAmount(), 0.7f);
    // 25 of 10 is a ratio of 2.5: two laps, each taking 10 off the value, and a rest of 5.
    bar->SetNumberedValue(25);
    std::vector<std::string> shown{text->Text()};
    std::vector<int> values{bar->NumberedValue()};
    for (int frame = 0; frame < 80; ++frame) {
        StepFrame(0.1f);
        // A row is added when either the text or the value changes. That makes the first lap
        // visible: the value goes from 25 to 15 while the clamped text stays at "10/10".
        if (text->Text() != shown.back() || bar->NumberedValue() != values.back()) {
            shown.push_back(text->Text());
            values.push_back(bar->NumberedValue());
        }
    }
    EXPECT_EQ(values, (std::vector<int>{25, 15, 5}));
    EXPECT_EQ(shown, (std::vector<std::string>{"10/10", "10/10", "5/10"}));
    EXPECT_NEAR(_top->FillAmount(), 0.5f, 1e-5f);

    // The float operations are ignored.
    bar->SetValue(0.1f);
    // Called through the base, the virtual Set still reaches the empty override.
    static_cast<ProgressBar&>(*bar).Set(0.1f);
    EXPECT_NEAR(_top->FillAmount(), 0.5f, 1e-5f);

    // A maximum of 0: an empty bar, "0/0", laps that change nothing.
    for (int value : {0, 5}) {
        // The 5 shows that a value above the maximum neither fills the bar nor loses anything to
        // laps when the maximum is 0.
        bar->Set(value, 0);
        EXPECT_EQ(text->Text(), "0/0") << value;
        EXPECT_EQ(_top->FillAmount(), 0) << value;
        bar->UpdateInternals();
        PlayOut();
        EXPECT_EQ(bar->NumberedValue(), value);
        EXPECT_EQ(_top->FillAmount(), 0) << value;
    }
}

TEST_F(ProgressBarTest, ASimpleBarShowsWholePercentsAndReportsEverySet) {
    auto object = Element("Simple");
    auto fill = object->AddComponent<Engine::UI::Image>();
    auto text = Add<Engine::UI::UIText>("Text", object.Get());
    auto bar = object->AddComponent<SimpleProgressBar>();
    bar->Configure({.fill = fill, .text = text});
    int changes = 0;
    bar->OnValueChanged.Add([&](float) { ++changes; });

    struct Case {
        float value;
        float stored;
        const char* shown;
    };

    // 0.999 shows as 99%, so the percentage is cut off and not rounded. It comes twice because
    // setting the stored value again is reported too, which makes four changes for four cases.
    for (const Case& each : {Case{1.7f, 1, "100%"}, Case{0.999f, 0.999f, "99%"},
                             Case{0.999f, 0.999f, "99%"}, Case{-1, 0, "0%"}}) {
        bar->SetValue(each.value);
        EXPECT_EQ(bar->Value(), each.stored);
        EXPECT_EQ(fill->FillAmount(), each.stored);
        EXPECT_EQ(text->Text(), each.shown);
    }
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(bar->Alpha(), 1);
}

}  // namespace
}  // namespace Loomwork::UI
