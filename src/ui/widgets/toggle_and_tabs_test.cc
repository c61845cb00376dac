/*
 * Tests the toggle, the tab control and the drag-to-rotate component on small element trees built
 * in code. Both fixtures start the host in their constructor and build their widget on an inactive
 * object, so that it is fully configured before activation loads it. The toggle tests read
 * positions, colours and the recorded sounds and haptics, while the tab tests compare a text log
 * of events, which checks their order as well as their number.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/framework/audio_library.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/drag_rotate.h"
#include "ui/widgets/loom_toggle.h"
#include "ui/widgets/tabs_control.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using Engine::Color;
using Engine::Vector3;

// An audio library whose default toggle click is the given clip, so a test can recognise that very
// clip among the played effects.
class LibraryWithToggleClick : public AudioLibrary {
public:
    explicit LibraryWithToggleClick(Engine::Ref<Engine::AudioClip> click) {
        _defaultToggleClick = std::move(click);
    }
};

class ToggleAndTabsTest : public Testing::WidgetTest {
protected:
    ToggleAndTabsTest() { RunHost(); }

    Engine::Ref<LoomToggle> MakeToggle() {
        auto object = Element("Toggle");
        // Kept inactive until Configure has run, because activation is what loads the component
        // and it needs its knob, back and positions by then.
        object->SetActive(false);
        auto toggle = object->AddComponent<LoomToggle>();
        _knob = Add<Engine::UI::Image>("Knob", object.Get());
        _back = Add<Engine::UI::Image>("Back", object.Get());
        toggle->Configure(
            {.knob = _knob, .back = _back, .onPosition = {20, 0, 0}, .offPosition = {-20, 0, 0}});
        object->SetActive(true);
        return toggle;
    }

    Engine::Ref<Engine::UI::Image> _knob;
    Engine::Ref<Engine::UI::Image> _back;
};

TEST_F(ToggleAndTabsTest, TheFirstChangeIsSilentAndLaterOnesSoundAndBuzz) {
    auto click = Engine::Ref<Engine::AudioClip>(Engine::AudioClip::Create("Toggle", 0.1f));
    // Registered before the toggle is made, so the library is already in place when the toggle
    // needs its click.
    Engine::Resources::Register(
        "AudioLibrary", [click] { return std::make_shared<LibraryWithToggleClick>(click); });
    auto toggle = MakeToggle();
    EXPECT_EQ(toggle->TransitionMode(), Engine::UI::Selectable::Transition::None);
    // The first value only places the knob and colours the back: x is 20 and the colour green at
    // once, with no frame stepped, no sound and no haptic.
    toggle->InitWith(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(_knob->Transform().LocalPosition(), (Vector3{20, 0, 0}));
    EXPECT_EQ(_back->Color(), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(_audio->effects.empty());
    EXPECT_TRUE(_haptics->feedbacks.empty());

    toggle->InitWith(true);  // the current value: nothing
    EXPECT_TRUE(_audio->effects.empty());

    // The click turns the toggle from on to off and, being a later change, plays the clip once and
    // gives one Selection feedback.
    toggle->OnPointerClick(Pointer());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(_audio->effects, (std::vector<Engine::Ref<Engine::AudioClip>>{click}));
    EXPECT_EQ(_haptics->feedbacks,
              (std::vector<HapticFeedbackType>{HapticFeedbackType::Selection}));
}

TEST_F(ToggleAndTabsTest, TheKnobAndColourMoveInUnscaledTimeAndReverseFromWhereTheyAre) {
    auto toggle = MakeToggle();
    toggle->InitWith(false);
    // With game time stopped, any movement below can only come from unscaled time.
    Engine::Time::SetTimeScale(0);
    toggle->SetIsOn(true);
    StepFrame(0.1f);
    // Not necessarily the exact middle: the checks only ask that after 0.1 s the knob has left -20
    // and not yet reached 20.
    const float halfway = _knob->Transform().LocalPosition().x;
    EXPECT_GT(halfway, -20);
    EXPECT_LT(halfway, 20);
    toggle->SetIsOn(false);  // back from where it is
    StepFrame(0.01f);
    // After only 0.01 s the knob must be a little left of where it turned. A reversal that began
    // at the on position would leave it near 20, and one that jumped would put it at -20.
    EXPECT_LT(_knob->Transform().LocalPosition().x, halfway);
    EXPECT_GT(_knob->Transform().LocalPosition().x, -20);
    // Another 0.4 s lets the move finish, so the end position and the red off colour can be
    // compared exactly.
    StepFrames(2, 0.2f);
    EXPECT_EQ(_knob->Transform().LocalPosition(), (Vector3{-20, 0, 0}));
    EXPECT_EQ(_back->Color(), (Color{1, 0, 0, 1}));
}

class TabsTest : public Testing::WidgetTest {
protected:
    // A control over `tabs` tabs and `pages` pages (authored inactive), configured before it
    // loads; the log records selections and deselections.
    Engine::Ref<TabsControl> Make(int tabs, int pages) {
        auto object = Element("Tabs");
        object->SetActive(false);
        auto control = object->AddComponent<TabsControl>();
        for (int i = 0; i < tabs; ++i) {
            auto tab = Add<TabButton>("Tab" + std::to_string(i), object.Get());
            // Writes "+i" for a selection and "-i" for a deselection, so one log shows how the
            // events of different tabs interleave.
            tab->Selected.Add([this, i](TabButton&) { _log.push_back("+" + std::to_string(i)); });
            tab->Deselected.Add([this, i](TabButton&) { _log.push_back("-" + std::to_string(i)); });
            _tabs.push_back(tab);
        }
        for (int i = 0; i < pages; ++i) {
            auto page = Add<TabPage>("Page" + std::to_string(i), object.Get());
            page->SceneObject()->SetActive(false);
            _pages.push_back(page);
        }
        // The lists are handed over while the object is inactive, since the control compares their
        // sizes and numbers their items as it loads.
        control->SetTabs(_tabs, _pages);
        control->SelectionChanged.Add(
            [this](int idx) { _log.push_back("changed " + std::to_string(idx)); });
        object->SetActive(true);
        return control;
    }

    TabsTest() { RunHost(); }

    std::vector<Engine::Ref<TabButton>> _tabs;
    std::vector<Engine::Ref<TabPage>> _pages;
    std::vector<std::string> _log;
};

// Adds nothing to its base; it only gives GetButtonsAs a type to filter by.
class SpecialTab : public TabButton {};

TEST_F(TabsTest, TheFirstSelectionDeselectsEveryTabOnceThenSelectsOne) {
    auto control = Make(3, 3);
    // Each tab and page has taken its place in its list as its index.
    EXPECT_EQ(_tabs[2]->Idx(), 2);
    EXPECT_EQ(_pages[1]->Idx(), 1);
    control->SetSelectedIdx(2);
    // The first selection clears all three tabs, even tab 2 that is about to be chosen, then
    // selects it. The control's own event comes last, when the tabs have settled.
    EXPECT_EQ(_log, (std::vector<std::string>{"-0", "-1", "-2", "+2", "changed 2"}));
    EXPECT_TRUE(_pages[2]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_pages[0]->SceneObject()->ActiveSelf());

    _log.clear();
    // Selecting the current index again raises no event at all.
    control->SetSelectedIdx(2);
    EXPECT_TRUE(_log.empty());

    // A click on an unlocked tab moves the selection; a locked one is ignored.
    _tabs[0]->OnPointerClick(Pointer());
    // Once a tab is selected, only the two tabs involved hear of a change: going from 2 to 0, the
    // new one is selected before the old one is deselected, and tab 1 stays quiet.
    EXPECT_EQ(_log, (std::vector<std::string>{"+0", "-2", "changed 0"}));
    EXPECT_EQ(control->SelectedIdx(), 0);
    EXPECT_TRUE(_pages[0]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_pages[2]->SceneObject()->ActiveSelf());
    _log.clear();
    _tabs[1]->SetIsLocked(true);
    _tabs[1]->OnPointerClick(Pointer());
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(control->SelectedIdx(), 0);

    // With three tabs the valid indexes are 0 to 2, so 3 is the first one past the end. The
    // refused calls leave the selection at 0.
    EXPECT_THROW(control->SetSelectedIdx(3), Runtime::IndexOutOfRangeException);
    EXPECT_THROW(control->GetPage(-1), Runtime::IndexOutOfRangeException);
    EXPECT_EQ(control->SelectedIdx(), 0);
    // Make gives the control nothing but tabs and pages, and reading Alpha then throws instead of
    // returning a default.
    EXPECT_THROW(control->Alpha(), Runtime::NullReferenceException);
}

TEST_F(TabsTest, MismatchedTabsAndPagesDisableTheControl) {
    // The capture must exist before Make, because the message is logged while the control is being
    // set up.
    Runtime::ConsoleCapture console;
    auto control = Make(3, 2);
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].message,
              "<b>TabsControl (Tabs)</b>: Tabs and Pages don't match!");
    EXPECT_FALSE(control->Enabled());
    _tabs[1]->OnPointerClick(Pointer());
    // The disabled control does not follow the click, so its index stays at -1, meaning no
    // selection, and no "changed" entry appears.
    EXPECT_EQ(control->SelectedIdx(), -1);
    EXPECT_EQ(_log, (std::vector<std::string>{"+1"}));  // the tab still flips itself
}

TEST_F(TabsTest, ButtonsOfATypeKeepTheirOrder) {
    auto object = Element("Tabs");
    object->SetActive(false);
    auto control = object->AddComponent<TabsControl>();
    std::vector<Engine::Ref<TabButton>> tabs{Add<SpecialTab>("A", object.Get()),
                                             Add<TabButton>("B", object.Get()),
                                             Add<SpecialTab>("C", object.Get())};
    std::vector<Engine::Ref<TabPage>> pages;
    // Three pages for three tabs, since unequal counts would disable the control.
    for (int i = 0; i < 3; ++i) {
        pages.push_back(Add<TabPage>("P", object.Get()));
    }
    control->SetTabs(tabs, pages);
    object->SetActive(true);
    const auto special = control->GetButtonsAs<SpecialTab>();
    ASSERT_EQ(special.size(), 2U);
    // The filter skips "B" and keeps list order, so the results are the tabs at 0 and 2.
    EXPECT_EQ(special[0], tabs[0]);
    EXPECT_EQ(special[1], tabs[2]);
    EXPECT_EQ(control->GetPagesAs<TabPage>().size(), 3U);
}

TEST_F(TabsTest, ADragTurnsTheModelByTheFrameTime) {
    auto model = Engine::SceneObject::Create("Model");
    auto drag = Add<DragRotate>("Drag");
    drag->SetModel(model);
    // Sets the frame time of 0.02 s that the drag turns by.
    StepFrame(0.02f);
    Engine::UI::PointerEventData data = Pointer();
    data.delta = {10, 0};
    drag->OnDrag(data);
    // Moving 10 to the right turns the model by -2 degrees about y. A quaternion and its negative
    // are the same rotation, so the absolute dot product is compared with 1; the tolerance allows
    // an error of about 0.16 degrees.
    EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(model->Transform().LocalRotation(),
                                                 Engine::Quaternion::Euler({0, -2, 0}))),
                1, 1e-6f);
}

}  // namespace
}  // namespace Loomwork::UI
