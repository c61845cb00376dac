/*
 * Exercises the console's controls on real widget trees built in a test scene, with windows and
 * rows as their parents. Clicks are sent through Press and OnPointerClick, and the tests then
 * compare handler counts, values, colours and sizes with what the state of the control and its
 * parents allows. Effects that arrive with a later frame, such as a row's title dimming, are
 * checked after StepFrame.
 */
#include "devconsole/console_controls.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {
namespace {

class ConsoleControlsTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(ConsoleControlsTest, ButtonsAndSwitchesTakeClicksOnlyWhenShownAndTheirWindowTakesInput) {
    CustomConsoleWindow window;
    auto row = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(
        *ConsoleVertictalLayoutExtensions::AddVerticalLayout(window));
    int clicks = 0;
    auto button = ConsoleButtonExtensions::AddButton(*row, "Send");
    button->AddClickHandler([&clicks](ConsoleButton& clicked) {
        EXPECT_EQ(clicked.Text(), "Send");
        ++clicks;
    });
    int flips = 0;
    auto toggle = ConsoleToggleExtensions::AddToggle(*row);
    toggle->ValueChanged().Add([&flips](ConsoleToggle&) { ++flips; });

    // `clicked` is the expected outcome for the button and the switch alike, since both follow the
    // same conditions.
    struct Case {
        const char* name;
        bool windowInteractable;
        bool controlInteractable;
        bool rowVisible;
        bool clicked;
    };

    // Each case after the first turns off a single condition, so a failure points to that
    // condition alone.
    const Case cases[] = {
        {"all on", true, true, true, true},
        {"window off", false, true, true, false},
        {"control off", true, false, true, false},
        {"hidden row", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        flips = 0;
        window.SetInteractable(c.windowInteractable);
        button->SetInteractable(c.controlInteractable);
        toggle->SetInteractable(c.controlInteractable);
        // Starts every case from off, and must work even on a switch that takes no input. "window
        // off" finds the switch on from the case before, and its expected 0 flips also show that
        // setting the value from code raises no change event.
        toggle->SetValue(false);
        row->SetVisible(c.rowVisible);
        button->Press();
        toggle->OnPointerClick();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        EXPECT_EQ(flips, c.clicked ? 1 : 0);
        EXPECT_EQ(toggle->Value(), c.clicked);
        // Visibility in the hierarchy follows the row, while the button's own shown flag stays
        // true even in the hidden row.
        EXPECT_EQ(button->IsVisibleInHierarchy(), c.rowVisible);
        EXPECT_TRUE(button->Visible());
    }
}

TEST_F(ConsoleControlsTest, AFailingClickHandlerIsLoggedAndEndsTheClickOnly) {
    CustomConsoleWindow window;
    auto button = ConsoleButtonExtensions::AddButton(window, "Break");
    button->AddClickHandler([](ConsoleButton&) { throw std::runtime_error("broken handler"); });
    // The capture has to exist before the press so that the logged exception lands in it.
    Runtime::ConsoleCapture capture;
    // The press must return normally: an exception escaping it would fail the test before the log
    // is checked.
    button->Press();
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Exception);
    EXPECT_NE(capture.Entries()[0].message.find("broken handler"), std::string::npos);
}

TEST_F(ConsoleControlsTest, ParentsAllowInputUnlessAClosedGroupAboveCountsForThem) {
    CustomConsoleWindow window;
    auto outer = ConsoleVertictalLayoutExtensions::AddVerticalLayout(window);
    auto inner = ConsoleVertictalLayoutExtensions::AddVerticalLayout(*outer);
    auto text = ConsoleTextExtensions::AddText(*inner, "Status");
    EXPECT_TRUE(text->GetParentsAllowInteractions());

    window.SetInteractable(false);  // two levels up
    EXPECT_FALSE(text->GetParentsAllowInteractions());
    // Cuts the text off from the closed window: the search upwards stops at the inner layout's
    // group, which is still open.
    inner->CanvasGroup()->SetIgnoreParentGroups(true);
    EXPECT_TRUE(text->GetParentsAllowInteractions());
    // Ignoring parent groups does not exempt the layout's own group, which still counts for the
    // text inside it.
    inner->SetInteractable(false);
    EXPECT_FALSE(text->GetParentsAllowInteractions());
}

TEST_F(ConsoleControlsTest, SizesAndPaddingAreSetInPlace) {
    // Held by pointer so that the window can be destroyed halfway through the test; `window` must
    // not be used after that.
    auto owned = std::make_unique<CustomConsoleWindow>();
    CustomConsoleWindow& window = *owned;
    // The calls run from the inside out: the text is added, given flexible width 1, then fixed at
    // 150. Fixing the width sets both minimum and preferred to 150 and puts the flexible width
    // back to -1, the value the untouched minimum height also reads.
    auto text = LayoutWidthApiExtensions::SetFixedWidth(
        LayoutWidthApiExtensions::SetFlexibleWidth(ConsoleTextExtensions::AddText(window, "a"), 1),
        150);
    EXPECT_EQ(text->FlexibleWidth(), -1);
    EXPECT_EQ(text->MinWidth(), 150);
    EXPECT_EQ(text->PreferredWidth(), 150);
    EXPECT_EQ(text->MinHeight(), -1);

    auto layout = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(window);
    // The reference is kept to show that SetTopPadding edits the same object: its address stays
    // the same and the left value of 3 survives.
    Engine::UI::RectOffset& padding = layout->Padding();
    padding.left = 3;
    LayoutPaddingApiExtensions::SetTopPadding(layout, 5);
    EXPECT_EQ(&layout->Padding(), &padding);
    EXPECT_EQ(padding.top, 5);
    EXPECT_EQ(padding.left, 3);
    EXPECT_EQ(padding.bottom, 0);

    // The value of a field is the platform input component's text on the field's node.
    auto field = StringInputFieldExtensions::AddStringInputField(window);
    // The text is written through the component on the node, not through the field, to show that
    // the field reads its value from there.
    auto input = field->RectTransform()->SceneObject()->GetComponent<Engine::UI::InputField>();
    input->SetText("typed");
    EXPECT_EQ(field->Value(), "typed");

    // Keeps a reference to the node itself, so its destruction can be checked once the widget is
    // gone.
    Engine::Ref<Engine::SceneObject> element = field->RectTransform()->SceneObject();
    EXPECT_EQ(element->Transform().Parent(), &window.Content()->Transform());
    owned.reset();
    // The window's list and this pointer both own the field, so both must let go before its node
    // can be destroyed. The check then waits for a frame to pass.
    field.reset();
    StepFrame();
    EXPECT_TRUE(element->IsDestroyed());
}

TEST_F(ConsoleControlsTest, TheCaptionBarShowsOnlyForACaption) {
    CustomConsoleWindow window;
    EXPECT_FALSE(window.CaptionBarVisible());
    auto page = std::make_shared<CustomConsoleWindow>();
    for (const char* caption : {"", "Proxy", ""}) {
        SCOPED_TRACE(caption);
        auto added = ConsoleWindowExtensions::AddWindow(*page, caption);
        EXPECT_EQ(added->CaptionBarVisible(), std::string(caption) != "");
        // Whatever caption the window was created with, the bar has to follow later changes.
        added->SetCaption("Later");
        EXPECT_TRUE(added->CaptionBarVisible());
        added->SetCaption("");
        EXPECT_FALSE(added->CaptionBarVisible());
        EXPECT_EQ(added->Caption(), "");
    }
}

TEST_F(ConsoleControlsTest, DisabledSwitchesAndTextsAreDimmed) {
    CustomConsoleWindow window;
    auto toggle = ConsoleToggleExtensions::AddToggle(window);
    // Both colours are read while the switch still takes input, as the base for the dimmed values
    // below.
    const Engine::Color barOff = toggle->BarColor();
    const Engine::Color knobOff = toggle->KnobColor();
    toggle->SetInteractable(false);
    EXPECT_EQ(toggle->KnobPosition(), Engine::Vector2(-20, -2));
    // Dimming scales the bar's red by 0.6 and leaves its alpha alone; the knob's green is scaled
    // by 0.5.
    EXPECT_FLOAT_EQ(toggle->BarColor().r, barOff.r * 0.6f);
    EXPECT_FLOAT_EQ(toggle->BarColor().a, barOff.a);
    EXPECT_FLOAT_EQ(toggle->KnobColor().g, knobOff.g * 0.5f);
    // Setting the value still moves the knob while the switch is disabled, from x -20 to x 20.
    toggle->SetValue(true);
    EXPECT_EQ(toggle->KnobPosition(), Engine::Vector2(20, -2));

    auto text = ConsoleTextExtensions::AddText(window, "Status");
    text->SetEnabled(false);
    // The colour is set after disabling, so the dimming must apply to a new colour too: 0.5 * 0.3
    // = 0.15. Enabling the text brings back 0.5, so the stored alpha was not changed.
    text->SetColor(Engine::Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(text->DisplayedColor().a, 0.15f);
    text->SetEnabled(true);
    EXPECT_FLOAT_EQ(text->DisplayedColor().a, 0.5f);
    // The text itself stays enabled here; the closed window alone gives the same 0.15.
    window.SetInteractable(false);
    EXPECT_FLOAT_EQ(text->DisplayedColor().a, 0.15f);
}

TEST_F(ConsoleControlsTest, ARowsTitleDimsTheFrameAfterItsSwitchTakesNoInput) {
    CustomConsoleWindow window;
    auto toggle = ConsoleToggleExtensions::AddToggleProperty(window, "Allow");
    // AddToggleProperty hands back the switch, so the row around it is fetched from the window's
    // list.
    auto row = std::dynamic_pointer_cast<ConsolePropertyLayout>(window.Widgets().at(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Widgets().size(), 2u);  // the flexible space, then the switch
    EXPECT_EQ(row->Widgets()[1], toggle);

    toggle->SetInteractable(false);
    // The title is still at full alpha right after the switch is disabled and reaches 0.3 only
    // once a frame has passed.
    EXPECT_FLOAT_EQ(row->Title()->View()->DisplayedColor().a, 1);
    StepFrame();
    EXPECT_FLOAT_EQ(row->Title()->View()->DisplayedColor().a, 0.3f);
    toggle->SetInteractable(true);
    StepFrame();
    EXPECT_FLOAT_EQ(row->Title()->View()->DisplayedColor().a, 1);

    auto label = ConsoleTextExtensions::AddLabelProperty(window, "Cache Valid", "True");
    // The switch's row is at index 0, so the label's row comes second.
    auto labelRow = std::dynamic_pointer_cast<ConsolePropertyLayout>(window.Widgets().at(1));
    ASSERT_EQ(labelRow->Widgets().size(), 1u);
    EXPECT_EQ(labelRow->Widgets()[0], label);
    label->SetEnabled(false);
    // Gives the title the same frame in which the switch's row dimmed, so the check below would
    // notice a change.
    StepFrame();
    EXPECT_TRUE(labelRow->Title()->Enabled());  // a row of texts never dims
}

}  // namespace
}  // namespace Halden::DevConsole
