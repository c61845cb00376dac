/*
 * Lays out children as equal square cells. A changed setting marks the rectangle for rebuild; the
 * layout pass then sizes the children in the horizontal input step and places them in the vertical
 * one. Fit holds the arithmetic and touches no scene object, while CurrentGrid feeds it the live
 * rectangle and child count. The grid is worked out anew in each step, not stored, so sizes and
 * places agree as long as neither input changes between the steps.
 */
#include "hud/auto_fit_grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"

namespace Sunmeadow {

namespace {

// Rounds up: 7 cells by 3 give (7 + 2) / 3 = 3 lines. A divisor at or below 0 gives 1 instead of a
// division by zero.
int CeilDiv(int count, int by) {
    return by <= 0 ? 1 : (count + by - 1) / by;
}

}  // namespace

AutoFitGridLayoutGroup::Grid AutoFitGridLayoutGroup::Fit(int count, float width, float height,
                                                         Constraint constraint, int constraintCount,
                                                         const Engine::Vector2& spacing) {
    Grid grid;
    // Written as !(x > 0) so that a NaN size is turned away too. The default grid has 1 column and
    // 1 row, so callers can still divide by either.
    if (count <= 0 || !(width > 0) || !(height > 0)) {
        return grid;
    }
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        // The count holds even with fewer children: 2 cells at 5 columns are sized as fifths of
        // the width.
        grid.columns = fixed;
        grid.rows = std::max(1, CeilDiv(count, grid.columns));
        break;
    case Constraint::FixedRowCount:
        grid.rows = fixed;
        // 5 cells in 2 rows need 3 columns, filled as 3 and 2.
        grid.columns = std::max(1, CeilDiv(count, grid.rows));
        break;
    case Constraint::Flexible: {
        // 8 cells in 200 x 100 give sqrt(2 * 8) = 4 columns and so 2 rows of side 50. Spacing
        // plays no part in this choice, only in the side below.
        const double columns = std::ceil(std::sqrt(width / height * count));
        // Clamped while still a double, as a very flat rectangle could give a number too large for
        // an int.
        grid.columns = static_cast<int>(std::clamp(columns, 1.0, static_cast<double>(count)));
        grid.rows = CeilDiv(count, grid.columns);
        break;
    }
    }
    // n cells have n - 1 gaps: 200 wide with 4 columns and a spacing of 10 leaves (200 - 30) / 4 =
    // 42.5 each.
    const float across = (width - spacing.x * static_cast<float>(grid.columns - 1))
                         / static_cast<float>(grid.columns);
    const float down =
        (height - spacing.y * static_cast<float>(grid.rows - 1)) / static_cast<float>(grid.rows);
    const float side = std::min(across, down);
    // Spacing wider than the room makes the side negative, and extreme input can make it infinite
    // or NaN; both end as 0.
    grid.side = std::isfinite(side) ? std::max(0.0f, side) : 0.0f;
    return grid;
}

void AutoFitGridLayoutGroup::SetStartCorner(Corner corner) {
    // An unchanged value asks for no rebuild, here and in the setters below.
    if (corner != _startCorner) {
        _startCorner = corner;
        MarkDirty();
    }
}

void AutoFitGridLayoutGroup::SetStartAxis(Axis axis) {
    if (axis != _startAxis) {
        _startAxis = axis;
        MarkDirty();
    }
}

void AutoFitGridLayoutGroup::SetSpacing(const Engine::Vector2& spacing) {
    if (spacing.x != _spacing.x || spacing.y != _spacing.y) {
        _spacing = spacing;
        MarkDirty();
    }
}

void AutoFitGridLayoutGroup::SetConstraint(Constraint constraint) {
    if (constraint != _constraint) {
        _constraint = constraint;
        MarkDirty();
    }
}

void AutoFitGridLayoutGroup::SetConstraintCount(int count) {
    // Raised to 1 before the comparison, so that setting 0 over a stored 1 is no change. Field
    // loading uses this setter as well, so a loaded count keeps the same bound.
    count = std::max(1, count);
    if (count != _constraintCount) {
        _constraintCount = count;
        MarkDirty();
    }
}

void AutoFitGridLayoutGroup::MarkDirty() {
    if (const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

Engine::Vector2 AutoFitGridLayoutGroup::Room() const {
    const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!rect) {
        return {0, 0};
    }
    const Engine::Rect area = rect->Rect();
    // Padding larger than the rectangle makes this negative, which Fit answers with cells of side
    // 0.
    return {area.width - PaddingAlong(0), area.height - PaddingAlong(1)};
}

AutoFitGridLayoutGroup::Grid AutoFitGridLayoutGroup::CurrentGrid() const {
    const Engine::Vector2 room = Room();
    return Fit(static_cast<int>(RectChildren().size()), room.x, room.y, _constraint,
               _constraintCount, _spacing);
}

void AutoFitGridLayoutGroup::CalculateLayoutInputHorizontal() {
    const Grid grid = CurrentGrid();
    for (Engine::UI::RectTransform* child : RectChildren()) {
        // Children get their size already here, ahead of the pass that places them.
        child->SetSizeDelta({grid.side, grid.side});
    }
    const float width = Room().x;
    SetLayoutInputForAxis(width, width, -1, 0);
}

void AutoFitGridLayoutGroup::CalculateLayoutInputVertical() {
    const float height = Room().y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void AutoFitGridLayoutGroup::SetChildrenAlongAxis(int axis) {
    // Both axes at once, in the vertical pass, once the sizes of both are known.
    if (axis != 1) {
        return;
    }
    // The grid is the same as in the input step as long as the rectangle and the children are.
    const Engine::Vector2 room = Room();
    const Grid grid = CurrentGrid();
    const float blockWidth = grid.side * static_cast<float>(grid.columns)
                             + _spacing.x * static_cast<float>(grid.columns - 1);
    const float blockHeight =
        grid.side * static_cast<float>(grid.rows) + _spacing.y * static_cast<float>(grid.rows - 1);
    // Half of the leftover room goes before the block: a block of 190 in a room of 200 starts at
    // 5. The room excludes padding, so the left padding is added back.
    const float startX = (room.x - blockWidth) / 2 + static_cast<float>(Padding().left);
    const float startY = (room.y - blockHeight) / 2 + static_cast<float>(Padding().top);
    const std::vector<Engine::UI::RectTransform*> children = RectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 4 columns the child at index 5 lands in column 1 of row 1, both counted from 0.
        const auto column = static_cast<float>(static_cast<int>(i) % grid.columns);
        const auto row = static_cast<float>(static_cast<int>(i) / grid.columns);
        SetChildAlongAxis(*children[i], 0, startX + (grid.side + _spacing.x) * column, grid.side);
        SetChildAlongAxis(*children[i], 1, startY + (grid.side + _spacing.y) * row, grid.side);
    }
}

RUNTIME_ENUM_MEMBERS(AutoFitGridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
RUNTIME_ENUM_MEMBERS(AutoFitGridLayoutGroup::Axis, Horizontal, Vertical)
RUNTIME_ENUM_MEMBERS(AutoFitGridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
RUNTIME_RECORD_CONVERSIONS(AutoFitGridLayoutGroup)
ENGINE_COMPONENT_TYPE(AutoFitGridLayoutGroup)

}  // namespace Sunmeadow
