/*
 * Checks the console's layouts in two ways. The first tests fill a bare CustomConsoleWindow with
 * grids, spaces and splitters and read the figures these report, without opening a console. The
 * later ones build a console through a designer callback, open it and compare the rectangles its
 * widgets get, which Place turns into distances from the parent's upper-left corner. After a
 * change to the open console they call StepFrame before measuring, as the new places are due at
 * the next frame.
 */
#include "devconsole/console_layouts.h"

#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_dropdown_view.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_page.h"
#include "devconsole/console_test_support.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"

namespace Halden::DevConsole {
namespace {

class ConsoleLayoutsTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(ConsoleLayoutsTest, ChildrenFillTheGridsCellsInItsOrder) {
    struct Case {
        const char* name;
        int children;
        int columns;
        ColumnsLayoutFillMode mode;
        int rows;
        // Which child each cell holds, row by row; -1 for an empty cell.
        std::vector<int> cells;
        std::vector<float> columnWidths;
    };

    // The row count is the children over the columns, rounded up: 5 in 2 gives 3 rows, 4 in 3
    // gives 2. By columns, a column is filled downwards before the next begins, so children 0 and
    // 1 take column 0, 2 and 3 take column 1, and column 2 stays empty with width 0.
    const Case cases[] = {
        {"five in two by rows",
         5,
         2,
         ColumnsLayoutFillMode::ByRows,
         3,
         {0, 1, 2, 3, 4, -1},
         {50, 50}},
        {"four in three by columns",
         4,
         3,
         ColumnsLayoutFillMode::ByColumns,
         2,
         {0, 2, -1, 1, 3, -1},
         {50, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomConsoleWindow window;
        auto grid = ConsoleColumnsLayoutExtensions::AddColumnsLayout(window);
        grid->SetColumnsCount(c.columns).SetFillMode(c.mode);
        grid->SetSpacing(4);
        std::vector<std::shared_ptr<IConsoleWidget>> children;
        for (int i = 0; i < c.children; ++i) {
            children.push_back(LayoutWidthApiExtensions::SetFixedWidth(
                ConsoleTextExtensions::AddText(*grid, std::to_string(i)), 50));
        }
        EXPECT_EQ(grid->RowsCount(), c.rows);
        std::vector<int> cells;
        for (int row = 0; row < c.rows; ++row) {
            for (int column = 0; column < c.columns; ++column) {
                const auto child = grid->GetChild(column, row);
                // An empty cell's null is tested before the search result is used. A widget that
                // was not added above would come out as children.size(), a number that neither
                // case expects.
                const auto found = std::find(children.begin(), children.end(), child);
                cells.push_back(child ? static_cast<int>(found - children.begin()) : -1);
            }
        }
        EXPECT_EQ(cells, c.cells);
        std::vector<float> widths;
        for (const auto& column : grid->ColumnSizes()) {
            widths.push_back(column.Preferred);
        }
        EXPECT_EQ(widths, c.columnWidths);
        // The spacing after an empty column still counts.
        EXPECT_FLOAT_EQ(grid->ReportedWidth().Preferred,
                        100.0f + 4.0f * static_cast<float>(c.columns - 1));
    }
}

TEST_F(ConsoleLayoutsTest, AColumnCountBelowTwoIsOneAndARepeatMarksNothing) {
    CustomConsoleWindow window;
    auto grid = ConsoleColumnsLayoutExtensions::AddColumnsLayout(window);
    EXPECT_EQ(grid->ColumnsCount(), 2);
    // A new grid has two columns, so the 0 is a real change, to one. The -3 and the 1 then come
    // out as that same one column, which is why three calls leave a single rebuild request.
    for (const int count : {0, -3, 1}) {
        grid->SetColumnsCount(count);
        EXPECT_EQ(grid->ColumnsCount(), 1) << count;
    }
    EXPECT_EQ(grid->RebuildRequests(), 1);
    grid->SetColumnsCount(3).SetColumnsCount(3);
    EXPECT_EQ(grid->RebuildRequests(), 2);
}

TEST_F(ConsoleLayoutsTest, SurplusWidthIsSharedOutByTheAlignment) {
    CustomConsoleWindow window;
    auto grid = ConsoleColumnsLayoutExtensions::AddColumnsLayout(window);
    // With expansion left on, the columns would take the surplus themselves, as the grid in the
    // open console does further down, and nothing would be left to align.
    grid->SetExpandChildWidth(false);
    grid->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    grid->Padding().left = 6;
    grid->Padding().right = 4;
    LayoutWidthApiExtensions::SetFixedWidth(ConsoleTextExtensions::AddText(*grid, "a"), 100);
    LayoutWidthApiExtensions::SetFixedWidth(ConsoleTextExtensions::AddText(*grid, "b"), 80);
    // The texts' 100 + 80 and the padding's 6 + 4 make 190. At a width of 500 the surplus is 310;
    // centring puts half of it, 155, before the first column, which so starts at 161. Aligned
    // left, it starts right after the padding.
    const float preferred = grid->ReportedWidth().Preferred;
    EXPECT_FLOAT_EQ(preferred, 190);
    EXPECT_FLOAT_EQ(grid->FirstColumnStart(500), 6 + 0.5f * (500 - preferred));
    grid->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(grid->FirstColumnStart(500), 6);
}

TEST_F(ConsoleLayoutsTest, SpacesAndSplittersRunAcrossTheirStack) {
    CustomConsoleWindow window;
    auto row = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(window);
    // In a horizontal row a space is a gap in width, so it stands vertical and stretches in
    // height. The negative size is replaced by a width of 10.
    auto across = ConsoleSpaceExtensions::AddSpace(*row, -5);
    EXPECT_EQ(across->Orientation(), LayoutOrientation::Vertical);
    EXPECT_FLOAT_EQ(across->PreferredWidth(), 10);
    EXPECT_FLOAT_EQ(across->FlexibleHeight(), 1);
    EXPECT_FLOAT_EQ(across->PreferredHeight(), -1);

    auto strip = ConsoleSpaceExtensions::AddSpace(window, 20);
    EXPECT_EQ(strip->Orientation(), LayoutOrientation::Horizontal);
    EXPECT_FLOAT_EQ(strip->PreferredHeight(), 20);
    EXPECT_FLOAT_EQ(strip->FlexibleWidth(), 1);

    auto line = SplitterExtensions::AddSplitter(*row);
    EXPECT_EQ(line->Orientation(), LayoutOrientation::Vertical);
    EXPECT_FLOAT_EQ(line->PreferredWidth(), Splitter::LineWidth);
    EXPECT_EQ(SplitterExtensions::AddSplitter(window)->Orientation(),
              LayoutOrientation::Horizontal);
}

}  // namespace
}  // namespace Halden::DevConsole

namespace Halden::DevConsole {
namespace {

class ConsoleLayoutPassTest : public Testing::ConsoleTest {};

// From the parent's upper-left corner: left edge, top edge (downwards), width, height.
std::array<float, 4> Place(const IConsoleWidget& widget) {
    const Engine::UI::RectTransform& rect = *widget.RectTransform();
    const Engine::Vector2 size = rect.SizeDelta();
    // The anchored position is the pivot's, with y pointing up, so the pivot's share of the size
    // is taken off. With size 100 by 40, pivot (0.5, 0.5) and position (50, -20), the left edge is
    // 50 - 50 = 0 and the top edge 20 - 20 = 0.
    return {rect.AnchoredPosition().x - size.x * rect.Pivot().x,
            -rect.AnchoredPosition().y - size.y * (1 - rect.Pivot().y), size.x, size.y};
}

TEST_F(ConsoleLayoutPassTest, AnOpenConsoleStacksItsWindowsRowsAndGivesTheirControlsTheRest) {
    std::shared_ptr<ConsoleWindow> window;
    std::shared_ptr<IntDropdown> dropdown;
    std::shared_ptr<ConsoleButton> button;
    Testing::BuiltConsole console([&](IDevConsoleDesigner& designer) {
        auto page = ConsolePageExtensions::AddPage(designer, "Rows", true);
        window = ConsoleWindowExtensions::AddWindow(*page, "Rows");
        dropdown = IntDropdownExtensions::AddIntDropdownProperty(*window, "Number");
        button = LayoutHeightApiExtensions::SetFixedHeight(
            ConsoleButtonExtensions::AddButton(*window, "Apply"), 30);
    });
    console.Build({std::make_shared<Testing::NoTrigger>()});
    console.Open();
    // A property is added as a row that holds a title and its control, so the window's first
    // widget is that row and not the dropdown itself.
    const std::shared_ptr<IConsoleWidget> row = window->Widgets().front();
    const auto& title = dynamic_cast<ConsolePropertyLayout&>(*row).Title();
    const float rowWidth = Place(*row)[2];
    // The dropdown is expected to get exactly what the title leaves, which can hold only if the
    // row has room for both the title and the dropdown's minimum width.
    ASSERT_GT(rowWidth, ConsolePropertyTitle::DefaultWidth + DropdownView::MinWidth);
    EXPECT_EQ(Place(*title), (std::array<float, 4>{0, 0, 420, 40}));
    EXPECT_EQ(Place(*dropdown), (std::array<float, 4>{420, 0, rowWidth - 420, 40}));
    EXPECT_EQ(Place(*button), (std::array<float, 4>{0, 40, rowWidth, 30}));
    // The window: 10 in from the page's edges, its caption bar above the rows.
    EXPECT_EQ(Place(*window)[0], 10);
    EXPECT_EQ(Place(*window)[3], ConsoleWindow::CaptionHeight + 70);

    // A grid of two columns by rows: each column a half, each row as tall as a text.
    auto grid = ConsoleColumnsLayoutExtensions::AddColumnsLayout(*window);
    std::vector<std::shared_ptr<ConsoleText>> texts;
    for (const char* text : {"a", "b", "c", "d", "e"}) {
        texts.push_back(LayoutWidthApiExtensions::SetFixedWidth(
            ConsoleTextExtensions::AddText(*grid, text), 100));
    }
    StepFrame();
    EXPECT_EQ(Place(*grid)[3], 3 * ConsoleText::FontSize);
    // Index 3 is column 1 of row 1, and index 4 is column 0 of row 2. The texts ask for 100 each,
    // yet the two columns share the whole row width.
    EXPECT_EQ(Place(*texts[3]), (std::array<float, 4>{rowWidth / 2, 30, rowWidth / 2, 30}));
    EXPECT_EQ(Place(*texts[4]), (std::array<float, 4>{0, 60, rowWidth / 2, 30}));

    // A row hidden while open gives its place up at the next frame.
    row->SetVisible(false);
    StepFrame();
    EXPECT_EQ(Place(*button)[1], 0);
    console.Close();
}

TEST_F(ConsoleLayoutPassTest, ATextsRowIsAsTallAsItsLines) {
    std::shared_ptr<ConsoleWindow> window;
    std::shared_ptr<ConsoleText> value;
    std::shared_ptr<ConsoleButton> button;
    Testing::BuiltConsole console([&](IDevConsoleDesigner& designer) {
        auto page = ConsolePageExtensions::AddPage(designer, "Texts", true);
        window = ConsoleWindowExtensions::AddWindow(*page, "Texts");
        value = ConsoleTextExtensions::AddLabelProperty(*window, "Status", "");
        button = ConsoleButtonExtensions::AddButton(*window, "Apply");
    });
    console.Build({std::make_shared<Testing::NoTrigger>()});
    console.Open();
    const std::shared_ptr<IConsoleWidget> row = window->Widgets().front();
    // Empty, the text takes no height: the row is as tall as its title.
    EXPECT_EQ(Place(*value)[3], 0);
    EXPECT_EQ(Place(*row)[3], ConsoleWidget::ControlHeight);
    EXPECT_EQ(Place(*button)[1], ConsoleWidget::ControlHeight);

    // Three lines of 30 make 90, more than the title's 40, so the text now sets the row's height
    // and pushes the button down from 40 to 90.
    value->SetText("connected\nsynced\nuploaded");
    StepFrame();
    EXPECT_EQ(Place(*value)[3], 3 * ConsoleText::FontSize);
    EXPECT_EQ(Place(*row)[3], 3 * ConsoleText::FontSize);
    EXPECT_EQ(Place(*button)[1], 3 * ConsoleText::FontSize);
    EXPECT_EQ(value->Label()->Text(), "connected\nsynced\nuploaded");
    console.Close();
}

}  // namespace
}  // namespace Halden::DevConsole
