#pragma once

// The wardrobe screen's arithmetic, apart from its widgets: the grid's columns and cells, the
// category tabs' width and the models' eased turn.

namespace Game {

// At least three rows: the cells the grid shows for `visibleItems` in `columns` (at least one).
[[nodiscard]] int WardrobeShownCellCount(int visibleItems, int columns);

// The grid's columns that fit in `width` (always at least one, also for a zero-sized layout).
[[nodiscard]] int WardrobeColumnCount(float width, float spacing, float cellWidth);

struct WardrobeTabsRow {
    float viewportWidth = 0;
    float spacing = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    int nonScrolledTabs = 3;
};

// Up to `nonScrolledTabs` tabs fill the row; more scroll, each wide enough to show that many and
// half of the next.
[[nodiscard]] bool WardrobeTabsScroll(const WardrobeTabsRow& row, int tabs);
[[nodiscard]] float WardrobeTabWidth(const WardrobeTabsRow& row, int tabs);

// One frame of the models' turn: a tenth of the angle still to apply, or all of it once that
// tenth is under 0.05 degrees either way.
[[nodiscard]] float WardrobeRotationStep(float remainingAngle);

}  // namespace Game
