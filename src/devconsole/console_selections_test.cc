/*
 * Drives the selection widgets and their pop-up window through a built console: items go in, a
 * press opens the window, and a picked row comes back as the selected index, the caption and at
 * most one event. The main fixture builds the console once per test and leaves opening it to the
 * test, as the first one works without a pop-up. Searching is tested by typing into the window's
 * field and stepping frames by chosen times, so the results depend on the exact order of
 * keystrokes and steps. The last fixture has no console and covers the failed press.
 */
#include "devconsole/console_selections.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "devconsole/console_selection_window.h"
#include "devconsole/console_test_support.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

enum class Berry : int {
    None = 0,
    Quince = 1,
    Plum = 2
};

// An enum carries no list of its members at run time, so they are named again here. The enum test
// relies on three items in this order, with Plum at index 2.
RUNTIME_ENUM_MEMBERS(Berry, None, Quince, Plum)

namespace {

using Testing::BuiltConsole;
using Testing::NoTrigger;

// A console whose one page holds a window, built and open, so that pop-ups have a dashboard.
class ConsoleSelectionsTest : public Testing::ConsoleTest {
protected:
    // The callback has to have run by the time Build returns, since the tests dereference _window
    // straight away. The console is built here but not opened.
    void SetUp() override {
        _console = std::make_unique<BuiltConsole>([this](IDevConsoleDesigner& designer) {
            _window = std::make_shared<CustomConsoleWindow>();
            ConsolePageExtensions::AddPage(designer, "Picks", false)->AddWidget(_window);
        });
        _console->Build({std::make_shared<NoTrigger>()});
    }

    void TearDown() override {
        _console->Close();
        StepFrame();  // closed pop-ups go
    }

    // Gives the texts of the visible rows in list order. Items() keeps the rows that a search
    // hides, so its size says nothing about the result of a search.
    std::vector<std::string> ShownRows(const SelectionWindowView& window) const {
        std::vector<std::string> rows;
        for (const auto& row : window.Items()) {
            if (row->Visible()) {
                rows.push_back(row->Text());
            }
        }
        return rows;
    }

    // Names the rows in turns of three: "quay 0", "Quarry 1", "the quay 2", "quay 3" and so on.
    // With 25 rows that makes 9 "quay", 8 "Quarry" and 8 "the quay", the numbers behind the search
    // results below. The console has to be open before the press.
    Engine::Ref<SelectionWindowView> OpenPopUp(IntSelection& selection, int rows) {
        for (int i = 0; i < rows; ++i) {
            static const char* const kNames[] = {"quay ", "Quarry ", "the quay "};
            selection.AddItem(i, kNames[i % 3] + std::to_string(i));
        }
        selection.Press();
        return selection.OpenWindow();
    }

    std::unique_ptr<BuiltConsole> _console;
    std::shared_ptr<CustomConsoleWindow> _window;
};

TEST_F(ConsoleSelectionsTest, SelectingFromCodeIsSilentAndChecked) {
    auto selection = IntSelectionExtensions::AddIntSelectionProperty(*_window, "Pier");
    int raised = 0;
    selection->AddValueChangedHandler([&](IntSelection&) { ++raised; });
    EXPECT_EQ(selection->SelectedItemIndex(), -1);
    // With nothing selected the value reads 0, which could also be a real item's value; HasValue
    // is what tells the two apart.
    EXPECT_EQ(selection->Value(), 0);
    EXPECT_FALSE(selection->HasValue());
    EXPECT_EQ(selection->CaptionText(), "<none>");
    // An item added without a text shows its value, so 7 becomes "7". The list now has four items,
    // two of them with the value 2, at indexes 2 and 3.
    selection->AddItem(7).AddItems({{1, "one"}, {2, "two"}, {2, "again two"}});
    EXPECT_EQ(selection->Items()[0].Text, "7");
    EXPECT_EQ(selection->CaptionText(), "<none>");  // adding leaves the caption

    selection->SetValue(42);
    EXPECT_EQ(selection->SelectedItemIndex(), -1);
    EXPECT_EQ(selection->CaptionText(), "<none>");
    // Of two items with the same value the first is selected: index 2, not 3.
    selection->SetValue(2);
    EXPECT_EQ(selection->SelectedItemIndex(), 2);
    EXPECT_EQ(selection->CaptionText(), "two");
    // Four items make 3 the last valid index. The throw has to come before any change, so the
    // selection and caption are compared again afterwards.
    EXPECT_THROW(selection->SetSelectedItemIndex(4), Runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(selection->SelectedItemIndex(), 2);
    EXPECT_EQ(selection->CaptionText(), "two");
    // A negative index is no error: it clears the selection.
    selection->SetSelectedItemIndex(-5);
    EXPECT_FALSE(selection->HasValue());
    EXPECT_EQ(raised, 0);
}

TEST_F(ConsoleSelectionsTest, APickThatMovesTheSelectionRaisesOnce) {
    auto selection = IntSelectionExtensions::AddIntSelection(*_window);
    // Both rows have the value 3, so only the index can show that the selection moved. Picking the
    // second must raise the event although Value() stays the same.
    selection->AddItems({{3, "first three"}, {3, "second three"}});
    selection->SetValue(3);
    std::vector<int> seen;
    selection->AddValueChangedHandler(
        [&](IntSelection& picked) { seen.push_back(picked.SelectedItemIndex()); });
    _console->Open();

    selection->Press();  // the marked row picked again: nothing
    ASSERT_TRUE(selection->OpenWindow().IsSet());
    EXPECT_TRUE(selection->OpenWindow()->Items()[0]->Selected());
    selection->OpenWindow()->Items()[0]->Press();
    // The frame lets the closed window go before the next press opens another.
    StepFrame();
    selection->Press();  // the close button: nothing
    selection->OpenWindow()->CloseButton()->Press();
    StepFrame();
    selection->Press();
    selection->OpenWindow()->Items()[1]->Press();
    // Checked without stepping a frame: the pick raises the event inside the row's Press. The one
    // entry, index 1, also shows that the two earlier closings raised nothing.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(selection->Value(), 3);
    EXPECT_EQ(selection->CaptionText(), "second three");
}

TEST_F(ConsoleSelectionsTest, ClosingReportsTheMarkedRowAndAStaleIndexMarksNone) {
    auto selection = EnumSelectionExtensions::AddEnumSelection<Berry>(*_window);
    _console->Open();  // fills, selecting nothing
    EXPECT_EQ(selection->Items().size(), 3u);
    EXPECT_FALSE(selection->HasValue());
    selection->SetValue(Berry::Plum);
    selection->RemoveItem(Berry::Plum);
    // Removing an item leaves the index alone. It stays at 2 while the two remaining items have
    // indexes 0 and 1, which is the stale index that the pop-up below has to cope with.
    EXPECT_EQ(selection->SelectedItemIndex(), 2);

    // This window is shown without a selection widget, so its callback can be watched directly. No
    // row is marked, hence the reported index -1.
    Engine::Ref<SelectionWindowView> window = SelectionWindowView::CreateView();
    window->AddItem({}, "a");
    window->AddItem({}, "b");
    std::vector<std::pair<bool, int>> results;
    window->ShowModal([&](bool success, int index) { results.emplace_back(success, index); });
    window->Close(false);
    window->Close(false);  // reported once
    selection->Press();
    ASSERT_TRUE(selection->OpenWindow().IsSet());
    EXPECT_FALSE(selection->OpenWindow()->Selection().IsSet());
    EXPECT_EQ(ShownRows(*selection->OpenWindow()), (std::vector<std::string>{"None", "Quince"}));
    selection->OpenWindow()->CloseButton()->Press();
    EXPECT_EQ(results, (std::vector<std::pair<bool, int>>{{false, -1}}));
}

TEST_F(ConsoleSelectionsTest, TheMarkedRowIsScrolledToTheMiddleOfALongList) {
    _console->Open();

    struct Case {
        int rows;
        int marked;
        // 1 is the top of the list and 0 the bottom.
        float position;
    };

    // 15 rows fit the view: a list of 25 scrolls by 10 rows.
    const Case cases[] = {{25, 0, 1}, {25, 24, 0}, {25, 12, 0.5f}, {5, 4, 1}};
    // Worked for row 12 of 25: its middle lies 12.5 rows down and the view's middle 7.5, so the
    // list scrolls by 5 of its 10 rows, giving 0.5. Row 0 would need a scroll above the top and
    // row 24 one of 17 rows, so they stop at the ends, 1 and 0. Five rows fit without scrolling
    // and stay at 1.
    for (const Case& each : cases) {
        IntSelection selection;
        PlaceWidgetUnder(selection, *_window->RectTransform());
        for (int i = 0; i < each.rows; ++i) {
            selection.AddItem(i);
        }
        selection.SetSelectedItemIndex(each.marked);
        selection.Press();
        const Engine::Ref<SelectionWindowView> window = selection.OpenWindow();
        EXPECT_FLOAT_EQ(window->Scroll()->VerticalNormalizedPosition(), each.position)
            << each.rows << " rows, " << each.marked << " marked";
        window->CloseButton()->Press();
        // Steps the frame while the selection still exists, so that its window is gone before the
        // next case opens one.
        StepFrame();
    }
}

TEST_F(ConsoleSelectionsTest, EditsStartOnePassHalfASecondAfterTheLastKeystroke) {
    auto selection = IntSelectionExtensions::AddIntSelection(*_window);
    _console->Open();
    const Engine::Ref<SelectionWindowView> window = OpenPopUp(*selection, 25);
    Engine::UI::InputField& field = *window->SearchInputField();
    field.Type('^');
    StepFrame(0.4f);
    field.Type('q');
    EXPECT_TRUE(window->IsSearchRunning());
    // 0.8 s have passed since the first keystroke, so a wait that the second one did not restart
    // would be over by now.
    StepFrame(0.4f);  // 0.4 s after the second keystroke: still waiting
    EXPECT_EQ(window->SearchStage(), 0);
    EXPECT_EQ(ShownRows(*window).size(), 25u);
    // 0.6 s after the last keystroke the wait is over and the first ten rows are filtered. Rows 2,
    // 11 and 23 are all "the quay" rows, one in each batch, so each shows whether its batch has
    // been handled.
    StepFrame(0.2f);  // filtering: rows 0 to 9
    EXPECT_EQ(window->SearchStage(), 1);
    EXPECT_FALSE(window->Scroll()->Content()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(window->Items()[2]->Visible());
    // A row's own visibility is asked here, so it can be true while the list's content is
    // inactive.
    EXPECT_TRUE(window->Items()[11]->Visible());
    // Once filtering has begun, one frame handles one batch however short the frame is.
    StepFrame(0.01f);  // rows 10 to 19
    EXPECT_FALSE(window->Items()[11]->Visible());
    EXPECT_TRUE(window->Items()[23]->Visible());
    EXPECT_FALSE(window->Scroll()->Content()->SceneObject()->ActiveSelf());
    StepFrame(0.01f);  // rows 20 to 24, and the list shows again
    EXPECT_FALSE(window->Items()[23]->Visible());
    EXPECT_EQ(window->SearchStage(), 0);
    EXPECT_FALSE(window->IsSearchRunning());
    EXPECT_TRUE(window->Scroll()->Content()->SceneObject()->ActiveSelf());
    // "^q" keeps the rows that start with q or Q.
    EXPECT_EQ(ShownRows(*window).size(), 17u);
    field.Clear();
    field.Type('Q');
    field.Type('U');
    field.Type('A');
    field.Type('R');
    // The press handles the first ten rows itself, so two more frames finish the 25.
    window->SearchButton()->Press();  // at once, and under ten rows of work left a frame
    StepFrame(0.01f);
    StepFrame(0.01f);
    EXPECT_EQ(ShownRows(*window).size(), 8u);  // "Quarry n"
    field.Clear();                             // an empty text: every row in one step
    window->SearchButton()->Press();
    EXPECT_EQ(ShownRows(*window).size(), 25u);
    EXPECT_FALSE(window->IsSearchRunning());
}

TEST_F(ConsoleSelectionsTest, ATextThatIsNoExpressionIsMatchedAsWrittenAndShowsTheList) {
    auto selection = IntSelectionExtensions::AddIntSelection(*_window);
    _console->Open();
    const Engine::Ref<SelectionWindowView> window = OpenPopUp(*selection, 4);
    // Goes into the window alone, not into the selection's items. With five rows the search ends
    // inside the button's Press, so no frame is stepped before the checks.
    window->AddItem({}, "Quay (north");
    // The open parenthesis has no partner, which makes the text an invalid expression. Matched as
    // plain text it still ignores case and finds "(north".
    window->SearchInputField()->SetText("(NORTH");
    window->SearchButton()->Press();
    EXPECT_FALSE(window->IsSearchRunning());
    EXPECT_TRUE(window->Scroll()->Content()->SceneObject()->ActiveSelf());
    EXPECT_EQ(ShownRows(*window), (std::vector<std::string>{"Quay (north"}));
    EXPECT_EQ(_capture.Messages(),
              (std::vector<std::string>{"[Dev Console]: the search text '(NORTH' is no regular "
                                        "expression; it is matched as written."}));
}

}  // namespace
}  // namespace Halden::DevConsole

namespace Halden::DevConsole {
namespace {

// Uses the same base as the fixture above but builds no console, so a press finds nowhere to open
// its window.
class ASelectionWithoutAConsoleTest : public Testing::ConsoleTest {};

TEST_F(ASelectionWithoutAConsoleTest, ATapLogsTheFailureAndOpensNothing) {
    IntSelection selection;
    selection.AddItem(1);
    selection.Press();
    StepFrame();
    EXPECT_FALSE(selection.OpenWindow().IsSet());
    // Asserted rather than expected, because front() below must not be called on an empty list.
    // The press itself returns normally: the failure arrives as a log entry, not as an exception.
    ASSERT_EQ(_capture.Entries().size(), 1u);
    EXPECT_NE(_capture.Messages().front().find("Dev console is not inited yet."),
              std::string::npos);
}

}  // namespace
}  // namespace Halden::DevConsole
