/*
 * Computes the sizes and positions of a column grid, gives spaces and splitters their sizes, and
 * keeps a property row's title in step with its controls. The grid works in two passes per axis:
 * CalculateOwnLayout reports totals and PlaceOwnChildren sets the children. Both go through
 * GetChild, which maps a cell to one of the active children, and both measure afresh instead of
 * keeping sizes between passes. Spaces and splitters only set preferred and flexible sizes, and
 * the extension helpers choose their orientation from the type of the container.
 */
#include "devconsole/console_layouts.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

ConsoleColumnsLayout::ConsoleColumnsLayout()
    : ConsoleLayoutContainer(ControlTemplateCopy("ConsoleColumnsLayout"), "") {}

// Setting the mode already in use asks for no new pass, and the returned reference lets setters be
// chained.
ConsoleColumnsLayout& ConsoleColumnsLayout::SetFillMode(ColumnsLayoutFillMode mode) {
    if (mode != _fillMode) {
        _fillMode = mode;
        MarkForRebuild();
    }
    return *this;
}

ConsoleColumnsLayout& ConsoleColumnsLayout::SetColumnsCount(int value) {
    // Zero and negative counts become 1 as well, which keeps the division in RowsCount valid and
    // gives the size vectors at least one column.
    const int columns = value < 2 ? 1 : value;
    if (columns != _columns) {
        _columns = columns;
        MarkForRebuild();
    }
    return *this;
}

void ConsoleColumnsLayout::MarkForRebuild() {
    ++_rebuildRequests;
    Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*Content());
}

// An inactive widget takes no cell: the ones after it move up by one, so hiding a widget can
// change both the number of rows and the column of its successors.
std::vector<std::shared_ptr<IConsoleWidget>> ConsoleColumnsLayout::LayoutChildren() const {
    std::vector<std::shared_ptr<IConsoleWidget>> children;
    for (const std::shared_ptr<IConsoleWidget>& widget : Widgets()) {
        if (widget->RectTransform()->SceneObject()->ActiveSelf()) {
            children.push_back(widget);
        }
    }
    return children;
}

int ConsoleColumnsLayout::RowsCount() const {
    const auto count = static_cast<int>(LayoutChildren().size());
    // Rounds up, so a partly filled last row counts: 5 children in 2 columns give (5 + 1) / 2 = 3
    // rows. With no children the result is 0.
    return (count + _columns - 1) / _columns;
}

// With 5 children in 2 columns there are 3 rows. By rows, column 1 of row 1 is index 1 * 2 + 1 =
// 3; by columns, the same cell is index 1 * 3 + 1 = 4. Column 1 of row 2 gives index 5 in both
// modes, which is past the end and therefore empty.
std::shared_ptr<IConsoleWidget> ConsoleColumnsLayout::GetChild(int column, int row) const {
    const std::vector<std::shared_ptr<IConsoleWidget>> children = LayoutChildren();
    std::size_t index = 0;
    switch (_fillMode) {
    case ColumnsLayoutFillMode::ByRows:
        index = static_cast<std::size_t>(row * _columns + column);
        break;
    case ColumnsLayoutFillMode::ByColumns:
        // Columns are filled to the full row count first, so trailing ones can stay empty: 5
        // children in 4 columns make 2 rows, and column 3 would start at index 6.
        index = static_cast<std::size_t>(column * RowsCount() + row);
        break;
    default:
        throw Runtime::NotImplementedException(std::to_string(static_cast<int>(_fillMode)));
    }
    return index < children.size() ? children[index] : nullptr;
}

// Widths are measured only when the grid controls them and the child is a ConsoleWidget. Other
// children, such as a property row, which implements the interface directly, count with their
// present rectangle width as both least and preferred size.
ConsoleColumnsLayout::LayoutElementSize
ConsoleColumnsLayout::ChildWidth(const IConsoleWidget& child) const {
    LayoutElementSize size;
    const auto* widget = dynamic_cast<const ConsoleWidget*>(&child);
    if (ControlChildWidth() && widget != nullptr) {
        // Negative sizes count as 0 and the preferred width is raised to the least one: a minimum
        // of 200 with a preferred width of -1 gives 200 for both.
        size.Min = std::max(0.0f, widget->MinWidth());
        size.Preferred = std::max(size.Min, widget->PreferredWidth());
        size.Flexible = std::max(0.0f, widget->FlexibleWidth());
    } else {
        size.Min = size.Preferred = child.RectTransform()->SizeDelta().x;
    }
    if (ExpandChildWidth()) {
        size.Flexible = std::max(size.Flexible, 1.0f);
    }
    return size;
}

// The three maxima are taken separately and may come from different children: widths of 50 to 100
// and 80 to 80 make a column of 80 to 100. Preferred never drops below Min, because ChildWidth
// keeps that order for each child. A column without children stays at 0.
std::vector<ConsoleColumnsLayout::LayoutElementSize> ConsoleColumnsLayout::ColumnSizes() const {
    std::vector<LayoutElementSize> columns(static_cast<std::size_t>(_columns));
    const int rows = RowsCount();
    for (int column = 0; column < _columns; ++column) {
        LayoutElementSize& size = columns[static_cast<std::size_t>(column)];
        for (int row = 0; row < rows; ++row) {
            if (const std::shared_ptr<IConsoleWidget> child = GetChild(column, row)) {
                const LayoutElementSize childSize = ChildWidth(*child);
                size.Min = std::max(size.Min, childSize.Min);
                size.Preferred = std::max(size.Preferred, childSize.Preferred);
                size.Flexible = std::max(size.Flexible, childSize.Flexible);
            }
        }
    }
    return columns;
}

ConsoleColumnsLayout::LayoutElementSize ConsoleColumnsLayout::ReportedWidth() const {
    LayoutElementSize sums;
    for (const LayoutElementSize& column : ColumnSizes()) {
        sums.Min += column.Min;
        sums.Preferred += column.Preferred;
        sums.Flexible += column.Flexible;
    }
    // Gaps follow the column count, not the filled columns, so 4 columns with a spacing of 10 add
    // 30 even when the last is empty. PlaceOwnChildren advances past empty columns in the same
    // way.
    const float gaps = Spacing() * static_cast<float>(std::max(0, _columns - 1));
    const auto padding = static_cast<float>(Padding().left + Padding().right);
    return {sums.Min + gaps + padding, std::max(sums.Min + gaps, sums.Preferred + gaps) + padding,
            sums.Flexible};
}

// The alignment's remainder by 3 becomes 0, 0.5 or 1, the share of the surplus placed before the
// first column. With a width of 400, a preferred 300, no flexible column, remainder 1 and left
// padding 10, the start is 10 + 0.5 * 100 = 60. A flexible column absorbs the surplus, which
// leaves just the padding.
float ConsoleColumnsLayout::FirstColumnStart(float width) const {
    const LayoutElementSize reported = ReportedWidth();
    const float bound = reported.Flexible > 0 ? width : reported.Preferred;
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a width under the minimum then yields no surplus.
    const float required = std::clamp(width, reported.Min, std::max(reported.Min, bound));
    const float fraction = static_cast<float>(static_cast<int>(Alignment()) % 3) * 0.5f;
    return static_cast<float>(Padding().left) + fraction * std::max(0.0f, width - required);
}

// Heights come from LayoutUtility on axis 1, whether or not the child is a ConsoleWidget. Flexible
// stays 0, and CalculateOwnLayout reports no flexible height either.
std::vector<ConsoleColumnsLayout::LayoutElementSize> ConsoleColumnsLayout::RowSizes() const {
    std::vector<LayoutElementSize> rows(static_cast<std::size_t>(RowsCount()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < _columns; ++column) {
            if (const std::shared_ptr<IConsoleWidget> child =
                    GetChild(column, static_cast<int>(row))) {
                const Engine::UI::RectTransform& rect = *child->RectTransform();
                rows[row].Min =
                    std::max(rows[row].Min, Engine::UI::LayoutUtility::GetMinSize(rect, 1));
                rows[row].Preferred = std::max(
                    rows[row].Preferred, Engine::UI::LayoutUtility::GetPreferredSize(rect, 1));
            }
        }
    }
    return rows;
}

void ConsoleColumnsLayout::CalculateOwnLayout(int axis) {
    if (axis == 0) {
        const LayoutElementSize width = ReportedWidth();
        SetLayoutTotals(width.Min, width.Preferred, width.Flexible, 0);
        return;
    }
    const std::vector<LayoutElementSize> rows = RowSizes();
    LayoutElementSize height;
    for (const LayoutElementSize& row : rows) {
        height.Min += row.Min;
        height.Preferred += row.Preferred;
    }
    // The row count is converted to int before subtracting, so an empty grid yields -1, raised to
    // 0, instead of wrapping around as an unsigned number.
    const float gaps =
        Spacing() * static_cast<float>(std::max(0, static_cast<int>(rows.size()) - 1));
    const auto padding = static_cast<float>(Padding().top + Padding().bottom);
    SetLayoutTotals(height.Min + gaps + padding, height.Preferred + gaps + padding, 0, 1);
}

// Axis 0 places across and axis 1 down. Rows take their preferred heights whatever the height of
// the content rectangle, whereas columns shrink towards their minimum or grow with the width
// available.
void ConsoleColumnsLayout::PlaceOwnChildren(int axis) {
    const Engine::Vector2 size = Content()->Rect().Size();
    const int rows = RowsCount();
    if (axis == 1) {
        const std::vector<LayoutElementSize> heights = RowSizes();
        float y = static_cast<float>(Padding().top);
        for (int row = 0; row < rows; ++row) {
            const float height = heights[static_cast<std::size_t>(row)].Preferred;
            for (int column = 0; column < _columns; ++column) {
                if (const std::shared_ptr<IConsoleWidget> child = GetChild(column, row)) {
                    Engine::UI::RectTransform& rect = *child->RectTransform();
                    // A controlled child fills the row if children expand, otherwise it takes its
                    // own preferred height up to the row's; an uncontrolled child keeps the height
                    // it has.
                    const float own =
                        ControlChildHeight()
                            ? (ExpandChildHeight()
                                   ? height
                                   : std::min(height,
                                              Engine::UI::LayoutUtility::GetPreferredSize(rect, 1)))
                            : rect.SizeDelta().y;
                    PlaceChild(rect, 1, y, own);
                }
            }
            y += height + Spacing();
        }
        return;
    }
    const std::vector<LayoutElementSize> columns = ColumnSizes();
    const LayoutElementSize reported = ReportedWidth();
    float x = static_cast<float>(Padding().left);
    float unit = 0;
    // Surplus goes either to the flexible columns or into the start offset, not both. With a width
    // of 400, a preferred 300 and a flexible sum of 2, unit is 50, so a column of flexible 1
    // becomes 50 wider.
    if (const float surplus = size.x - reported.Preferred; surplus > 0) {
        if (reported.Flexible > 0) {
            unit = surplus / reported.Flexible;
        } else {
            x = FirstColumnStart(size.x);
        }
    }
    // Below the preferred width the columns shrink in step: 250 between a minimum of 200 and a
    // preferred 300 gives 0.5, so each column is halfway between its two sizes. The test avoids
    // dividing by zero when both totals are equal.
    const float lerp =
        reported.Min != reported.Preferred
            ? std::clamp((size.x - reported.Min) / (reported.Preferred - reported.Min), 0.0f, 1.0f)
            : 0;
    const float fraction = static_cast<float>(static_cast<int>(Alignment()) % 3) * 0.5f;
    for (int column = 0; column < _columns; ++column) {
        const LayoutElementSize& each = columns[static_cast<std::size_t>(column)];
        const float width = each.Min + lerp * (each.Preferred - each.Min) + each.Flexible * unit;
        for (int row = 0; row < rows; ++row) {
            if (const std::shared_ptr<IConsoleWidget> child = GetChild(column, row)) {
                Engine::UI::RectTransform& rect = *child->RectTransform();
                if (ControlChildWidth()) {
                    PlaceChild(rect, 0, x, width);
                } else {
                    // The child keeps its width and the rest of the column is split by the
                    // alignment: 60 in a column of 100 at fraction 0.5 is moved by 20. The column
                    // is never narrower than the child, whose width went into its Min.
                    const float own = rect.SizeDelta().x;
                    PlaceChild(rect, 0, x + (width - own) * fraction, own);
                }
            }
        }
        x += width + Spacing();
    }
}

// With updateView false the new orientation is stored but the sizes stay as they were until
// UpdateView runs, which lets a caller change several settings and refresh once.
void ConsoleSpace::SetOrientation(LayoutOrientation orientation, bool updateView) {
    if (orientation != _orientation) {
        _orientation = orientation;
        if (updateView) {
            UpdateView();
        }
    }
}

void ConsoleSpace::SetSpace(float space, bool updateView) {
    // The default is substituted before comparing, so a negative value on a space already at 10
    // changes nothing. Zero is kept as a real size.
    const float value = space < 0 ? DefaultSpace : space;
    if (value != _space) {
        _space = value;
        if (updateView) {
            UpdateView();
        }
    }
}

// The fixed size goes on one axis and a flexible 1 on the other, so the strip stretches along its
// orientation. The -1 values clear what the other orientation had set.
void ConsoleSpace::UpdateView() {
    const bool horizontal = _orientation == LayoutOrientation::Horizontal;
    SetPreferredWidth(horizontal ? -1 : _space);
    SetPreferredHeight(horizontal ? _space : -1);
    SetFlexibleWidth(horizontal ? 1 : -1);
    SetFlexibleHeight(horizontal ? -1 : 1);
}

ConsoleFlexibleSpace::ConsoleFlexibleSpace()
    : ConsoleWidget(ControlTemplateCopy("ConsoleFlexibleSpace")) {}

Splitter::Splitter(LayoutOrientation orientation)
    : ConsoleWidget(ControlTemplateCopy("SplitterView"))
    , _orientation(orientation) {
    const bool horizontal = orientation == LayoutOrientation::Horizontal;
    // Must be read before the setters below, which replace the template's preferred height; for a
    // vertical splitter it becomes -1 and the line width would be lost.
    const float lineWidth = PreferredHeight();
    SetPreferredWidth(horizontal ? -1 : lineWidth);
    SetPreferredHeight(horizontal ? lineWidth : -1);
    SetFlexibleWidth(horizontal ? 1 : -1);
    SetFlexibleHeight(horizontal ? -1 : 1);
}

ConsolePropertyTitle::ConsolePropertyTitle(std::string title)
    : _view(std::make_shared<ConsoleText>()) {
    _view->SetText(std::move(title));
    _view->SetMinWidth(200);
    _view->SetPreferredWidth(DefaultWidth);
    _view->SetFlexibleWidth(-1);
    _view->SetPreferredHeight(ConsoleWidget::ControlHeight);
    _view->SetTextAlignment(Engine::UI::TextAnchor::UpperLeft);
}

// The title goes straight into the container, ahead of later controls, and stays out of _widgets.
// The subscription is declared as the last member, so it is destroyed before the title and the
// lists that UpdateTitle reads.
ConsolePropertyLayout::ConsolePropertyLayout(std::string title)
    : _container(std::make_shared<ConsoleHorizontalLayout>())
    , _title(std::make_shared<ConsolePropertyTitle>(std::move(title))) {
    _container->AddWidget(_title);
    _frameUpdate = _container->FrameUpdate().Subscribe(this, &ConsolePropertyLayout::UpdateTitle);
}

// The interactable list holds plain pointers into widgets that _widgets keeps alive, so code that
// removes a widget would have to drop it from both lists. Widgets without the interactable
// interface, such as a plain label, are shown but have no say in the title's state.
void ConsolePropertyLayout::AddWidget(std::shared_ptr<IConsoleWidget> widget) {
    _widgets.push_back(widget);
    _container->AddWidget(widget);
    if (auto* interactable = dynamic_cast<IConsoleInteractableWidget*>(widget.get())) {
        _interactableWidgets.push_back(interactable);
    }
}

void ConsolePropertyLayout::UpdateTitle() {
    // Without this return, any_of over an empty list would be false and dim the title of a row
    // that has no interactable controls.
    if (_interactableWidgets.empty()) {
        return;
    }
    _title->SetEnabled(std::any_of(
        _interactableWidgets.begin(), _interactableWidgets.end(),
        [](const IConsoleInteractableWidget* widget) { return widget->Interactable(); }));
}

std::shared_ptr<ConsoleColumnsLayout>
ConsoleColumnsLayoutExtensions::AddColumnsLayout(IConsoleContainerWidget& container) {
    return AddNewWidget<ConsoleColumnsLayout>(container);
}

// A space has to run across the flow of its stack, hence vertical in a horizontal layout and
// horizontal in other containers.
std::shared_ptr<ConsoleSpace> ConsoleSpaceExtensions::AddSpace(IConsoleContainerWidget& container,
                                                               float space) {
    auto widget = std::make_shared<ConsoleSpace>();
    widget->SetOrientation(dynamic_cast<ConsoleHorizontalLayout*>(&container) != nullptr
                               ? LayoutOrientation::Vertical
                               : LayoutOrientation::Horizontal,
                           false);
    widget->SetSpace(space, false);
    // Both setters above were told not to refresh, so this one call applies them; without it the
    // widget would keep the sizes its constructor set, a horizontal strip of 10. It runs before
    // the widget joins the container.
    widget->UpdateView();
    container.AddWidget(widget);
    return widget;
}

std::shared_ptr<ConsoleFlexibleSpace>
ConsoleFlexibleSpaceExtensions::AddFlexibleSpace(IConsoleContainerWidget& container) {
    return AddNewWidget<ConsoleFlexibleSpace>(container);
}

std::shared_ptr<Splitter> SplitterExtensions::AddSplitter(IConsoleContainerWidget& container,
                                                          LayoutOrientation orientation) {
    return AddNewWidget<Splitter>(container, orientation);
}

// Chooses the direction by the same container test as AddSpace and leaves the creation to the
// overload above.
std::shared_ptr<Splitter> SplitterExtensions::AddSplitter(IConsoleContainerWidget& container) {
    return AddSplitter(container, dynamic_cast<ConsoleHorizontalLayout*>(&container) != nullptr
                                      ? LayoutOrientation::Vertical
                                      : LayoutOrientation::Horizontal);
}

std::shared_ptr<ConsolePropertyLayout>
ConsolePropertyLayoutExtensions::AddPropertyLayout(IConsoleContainerWidget& container,
                                                   std::string title) {
    return AddNewWidget<ConsolePropertyLayout>(container, std::move(title));
}

}  // namespace Halden::DevConsole
