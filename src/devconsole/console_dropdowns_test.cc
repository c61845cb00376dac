/*
 * Exercises the console dropdowns from two sides: through their own items, selection and caption,
 * and through the engine control underneath, whose option list and value must agree with them. The
 * tests separate changes made by code, which are silent, from picks made on the control, which
 * raise the change handlers. Several effects appear only later, when the console opens or after a
 * frame has been stepped, so the order of calls within those tests matters.
 */
#include "devconsole/console_dropdowns.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_dropdown_view.h"
#include "devconsole/console_page.h"
#include "devconsole/console_test_support.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scrollbar.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

enum class Tide : int {
    Low = 0,
    Rising = 1,
    High = 2,
    Falling = 3
};

// The members are listed out of numeric order on purpose for the enum test: it expects Low,
// Rising, High, Falling, which is the order of the values 0 to 3 and not the order given here.
RUNTIME_ENUM_MEMBERS(Tide, Falling, Low, High, Rising)

namespace {

using Testing::BuiltConsole;
using Testing::ConsoleTest;
using Testing::NoTrigger;

class ConsoleDropdownsTest : public ConsoleTest {};

// Reads the texts from the engine control and not from the dropdown's items, so a comparison also
// proves that the items reached the control.
std::vector<std::string> OptionTexts(const DropdownWidget& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : *dropdown.Control()->Options()) {
        texts.push_back(option->text);
    }
    return texts;
}

TEST_F(ConsoleDropdownsTest, NewDropdownsSelectNothingAndShowNone) {
    IntDropdown numbers;
    StringDropdown names;
    EXPECT_EQ(numbers.Items()->Count(), 0);
    EXPECT_EQ(numbers.SelectedItemIndex(), -1);
    // With nothing selected, Value falls back to the type's default, which is also a possible item
    // value. HasValue is what tells the two apart.
    EXPECT_EQ(numbers.Value(), 0);
    EXPECT_FALSE(numbers.HasValue());
    EXPECT_EQ(numbers.CaptionText(), "<none>");
    EXPECT_EQ(numbers.MaxLines(), 10);
    EXPECT_EQ(names.Value(), "");
    EXPECT_EQ(names.CaptionText(), "<none>");
    // Ten rows of the row's height.
    EXPECT_EQ(numbers.Control()->Template()->Rect().height, 400);
}

TEST_F(ConsoleDropdownsTest, ItemsGetTheirValuesTextUnlessGivenOne) {
    IntDropdown dropdown;
    dropdown.AddItem(5).AddItem(5, "").AddItem(6, "six").AddItems({{7, "seven"}});
    auto bare = std::make_shared<DropdownItem<std::int32_t>>(8);
    // Replaces the second 5, so the empty text expected next belongs to the bare item 8. An item
    // built directly gets no text from its value, while AddItem(5) shows "5".
    dropdown.Items()->Set(1, bare);
    EXPECT_EQ(OptionTexts(dropdown), (std::vector<std::string>{"5", "", "six", "seven"}));
    EXPECT_TRUE(dropdown.Items()->Contains(bare));
    EXPECT_EQ(dropdown.Items()->IndexOf(5), 0);
    EXPECT_FALSE(dropdown.Items()->Contains(9));
    // Renaming an item renames the control's option: the two share one record.
    dropdown.Items()->At(0)->SetText("five");
    EXPECT_EQ(dropdown.Control()->Options()->front()->text, "five");
    // Four items make 3 the last valid index. The failed removal must leave the count as it was.
    EXPECT_THROW(dropdown.Items()->RemoveAt(4), Runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(dropdown.Items()->Count(), 4);
}

TEST_F(ConsoleDropdownsTest, SelectingFromCodeIsSilentAndChecked) {
    IntDropdown dropdown;
    int raised = 0;
    dropdown.AddValueChangedHandler([&](IntDropdown&) { ++raised; });
    // The value 2 sits at indexes 1 and 2, so selecting by value has to settle on index 1.
    dropdown.AddItems(std::vector<std::int32_t>{1, 2, 2, 3});

    struct Case {
        const char* what;
        std::function<void()> act;
        int index;
        std::int32_t value;
        std::string caption;
    };

    // The cases share one dropdown and run in order, each starting from the selection the one
    // before left. The failing case expects index 3 because the case above it selected index 3, so
    // reordering them changes what they prove.
    const Case cases[] = {
        {"a value selects its first item", [&] { dropdown.SetValue(2); }, 1, 2, "2"},
        {"an unknown value clears", [&] { dropdown.SetValue(42); }, -1, 0, "<none>"},
        {"an index selects", [&] { dropdown.SetSelectedItemIndex(3); }, 3, 3, "3"},
        {"index = count fails and changes nothing",
         [&] {
             EXPECT_THROW(dropdown.SetSelectedItemIndex(4), Runtime::ArgumentOutOfRangeException);
         },
         3, 3, "3"},
        {"-7 clears", [&] { dropdown.SetSelectedItemIndex(-7); }, -1, 0, "<none>"},
    };
    for (const Case& each : cases) {
        each.act();
        EXPECT_EQ(dropdown.SelectedItemIndex(), each.index) << each.what;
        EXPECT_EQ(dropdown.Value(), each.value) << each.what;
        EXPECT_EQ(dropdown.CaptionText(), each.caption) << each.what;
        // The control's own value must follow too, including -1 when the selection is cleared.
        EXPECT_EQ(dropdown.Control()->Value(), each.index) << each.what;
    }
    EXPECT_EQ(raised, 0);
}

TEST_F(ConsoleDropdownsTest, APickRaisesOnceAlsoForTheSelectedItem) {
    StringDropdown dropdown;
    dropdown.AddItems(std::vector<std::string>{"north", "east", "south"});
    std::vector<std::string> seen;
    dropdown.AddValueChangedHandler([&](StringDropdown& picked) {
        seen.push_back(picked.Value() + "@" + std::to_string(picked.SelectedItemIndex()));
    });
    // The second round picks the option that is already selected and must still raise. The list is
    // shown again each time because a pick closes it.
    for (int pick : {2, 2}) {
        dropdown.Control()->Show();
        ASSERT_TRUE(dropdown.Control()->IsExpanded());
        dropdown.Control()->PickOption(pick);
    }
    EXPECT_FALSE(dropdown.Control()->IsExpanded());
    EXPECT_EQ(seen, (std::vector<std::string>{"south@2", "south@2"}));
    EXPECT_EQ(dropdown.CaptionText(), "south");
    dropdown.SetValue("north");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ConsoleDropdownsTest, ChangingTheItemsLeavesTheSelectionAndReplacingThemClearsIt) {
    IntDropdown dropdown;
    dropdown.AddItems(std::vector<std::int32_t>{10, 20}).SetSelectedItemIndex(1);
    int raised = 0;
    dropdown.AddValueChangedHandler([&](IntDropdown&) { ++raised; });
    // Emptying the collection does not touch the selection, so the index 1 and value 20 outlive
    // the item they came from.
    dropdown.Items()->Clear();
    EXPECT_EQ(dropdown.SelectedItemIndex(), 1);
    EXPECT_EQ(dropdown.Value(), 20);
    EXPECT_EQ(dropdown.CaptionText(), "20");

    auto replacement = std::make_shared<IntDropdownItemsCollection>();
    replacement->Add(7);
    dropdown.SetItems(replacement);
    // Compares the lists themselves and not their texts: the control has to use the new
    // collection's own list.
    EXPECT_EQ(dropdown.Control()->Options(), replacement->OptionsList());
    EXPECT_EQ(dropdown.SelectedItemIndex(), -1);
    EXPECT_EQ(dropdown.CaptionText(), "<none>");
    EXPECT_EQ(raised, 0);
}

TEST_F(ConsoleDropdownsTest, AnEnumDropdownFillsItselfWhenFirstNeeded) {
    std::shared_ptr<EnumDropdown<Tide>> early;
    std::shared_ptr<EnumDropdown<Tide>> untouched;
    std::shared_ptr<EnumDropdown<Tide>> trimmed;
    BuiltConsole console([&](IDevConsoleDesigner& designer) {
        auto window = std::make_shared<CustomConsoleWindow>();
        early = EnumDropdownExtensions::AddEnumDropdownProperty<Tide>(*window, "Early");
        // Setting a value needs the items, so it fills this dropdown before the console opens.
        // High has the value 2 and lands on index 2.
        early->SetValue(Tide::High);
        untouched = EnumDropdownExtensions::AddEnumDropdown<Tide>(*window);
        trimmed = EnumDropdownExtensions::AddEnumDropdown<Tide>(*window);
        // Removing items does not trigger the filling. The list is still empty here, and the
        // removal is not remembered: all four members appear once the console opens.
        trimmed->RemoveItems({Tide::Low, Tide::Rising});
        ConsolePageExtensions::AddPage(designer, "Tides", false)->AddWidget(window);
    });
    console.Build({std::make_shared<NoTrigger>()});
    const std::vector<std::string> all{"Low", "Rising", "High", "Falling"};
    EXPECT_EQ(OptionTexts(*early), all);
    EXPECT_EQ(early->SelectedItemIndex(), 2);
    EXPECT_EQ(untouched->Items()->Count(), 0);
    EXPECT_EQ(untouched->Value(), Tide::Low);
    EXPECT_EQ(trimmed->Items()->Count(), 0);

    console.Open();
    EXPECT_EQ(OptionTexts(*untouched), all);
    EXPECT_EQ(untouched->SelectedItemIndex(), 0);
    EXPECT_EQ(untouched->CaptionText(), "Low");
    EXPECT_EQ(OptionTexts(*trimmed), all);
    console.Close();
}

TEST_F(ConsoleDropdownsTest, TheShownListScrollsTheCurrentOptionToTheMiddle) {
    struct Case {
        int options;
        int index;
        Engine::UI::Scrollbar::Direction direction;
        float value;
    };

    using Direction = Engine::UI::Scrollbar::Direction;
    // The expected values fit (index - 5) / (options - 10), with 10 visible lines, subtracted from
    // 1 when the bar runs bottom to top. Index 0 of 20 gives 1 + 0.5 = 1.5, and index 10 running
    // top to bottom gives 0.5. Index 15 would give 0, where 0.0001 is expected.
    const Case cases[] = {
        {20, 15, Direction::BottomToTop, 0.0001f},
        {20, 0, Direction::BottomToTop, 1.5f},
        {20, 10, Direction::TopToBottom, 0.5f},
        {8, 7, Direction::BottomToTop, 1},  // every option fits: the bar stays
        {10, 9, Direction::BottomToTop, 1},
    };
    for (const Case& each : cases) {
        IntDropdown dropdown;
        for (int i = 0; i < each.options; ++i) {
            dropdown.AddItem(i);
        }
        dropdown.SetSelectedItemIndex(each.index);
        dropdown.Control()->Show();
        auto bars = dropdown.Control()
                        ->ShownList()
                        ->SceneObject()
                        ->GetComponentsInChildren<Engine::UI::Scrollbar>();
        ASSERT_EQ(bars.size(), 1u);
        const Engine::Ref<Engine::UI::Scrollbar>& bar = bars.front();
        // The direction has to be set before the frame is stepped, since the scroll position is
        // worked out when the list's components start.
        bar->SetDirection(each.direction);
        StepFrame();  // the list's components start
        EXPECT_FLOAT_EQ(bar->Value(), each.value) << each.options << " options, " << each.index;
        dropdown.Control()->Hide();
    }
    // The same rule called directly, for index 3, 10 lines and 20 options: 1 - (3 - 5) / 10 = 1.2.
    EXPECT_EQ(DropdownViewAutoscroll::ScrollbarValue(3, 10, 20, false), 1.2f);
}

TEST_F(ConsoleDropdownsTest, TheViewWritesTheCaptionAgainAFrameAfterItStarts) {
    IntDropdown written;
    written.AddItem(4).SetSelectedItemIndex(0);
    // Writes to the control behind the dropdown's back, so the "4" expected later can only come
    // from the view writing its caption again.
    written.Control()->SetCaptionText("drawn over");
    // This view has no typed dropdown on top of it, so there is no caption to restore and its own
    // text must survive both frames.
    auto untouched = Engine::SceneObject::Create("Plain");
    auto view = DropdownView::CreateView(*untouched);
    view->Dropdown()->SetCaptionText("own caption");
    StepFrame();
    StepFrame();
    EXPECT_EQ(written.CaptionText(), "4");
    EXPECT_EQ(view->Dropdown()->CaptionText(), "own caption");
    EXPECT_EQ(view->MaxLines(), 0);
}

}  // namespace
}  // namespace Halden::DevConsole
