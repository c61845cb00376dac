/*
 * Turns sizes and counts into the grid's cells, the tabs' width and one frame of turning. The
 * functions keep no state, so they can be called in any order and repeated freely.
 */
#include "cosmetics/wardrobe_screens/wardrobe_layout.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr int kWardrobeMinRowsCount = 3;
constexpr float kWardrobeRotationSnapDegrees = 0.05f;

}  // namespace

int WardrobeShownCellCount(int visibleItems, int columns) {
    const int perRow = std::max(columns, 1);
    const int wanted = std::max(std::max(visibleItems, 0), kWardrobeMinRowsCount * perRow);
    // Rounds up to whole rows: 13 items in 4 columns give (13 + 3) / 4 = 4 rows, so 16 cells.
    return perRow * ((wanted + perRow - 1) / perRow);
}

int WardrobeColumnCount(float width, float spacing, float cellWidth) {
    const float pitch = spacing + cellWidth;
    // Negated so that a NaN pitch is turned away too.
    if (!(pitch > 0) || !std::isfinite(width)) {
        return 1;
    }
    // The last column has no gap after it, hence the extra spacing: (940 + 20) / 240 is exactly 4.
    const float fit = std::floor((width + spacing) / pitch);
    return fit >= 1 ? static_cast<int>(std::min(fit, 1000.0f)) : 1;
}

bool WardrobeTabsScroll(const WardrobeTabsRow& row, int tabs) {
    return tabs > row.nonScrolledTabs;
}

float WardrobeTabWidth(const WardrobeTabsRow& row, int tabs) {
    if (tabs <= 0) {
        return 0;
    }
    if (WardrobeTabsScroll(row, tabs)) {
        const auto shown = static_cast<float>(row.nonScrolledTabs);
        // The right padding is left out, as the half tab runs past that edge.
        return (row.viewportWidth - (row.spacing * shown + row.paddingLeft)) / (shown + 0.5f);
    }
    const auto count = static_cast<float>(tabs);
    return (row.viewportWidth - (row.spacing * (count - 1) + row.paddingLeft + row.paddingRight))
           / count;
}

float WardrobeRotationStep(float remainingAngle) {
    const float tenth = remainingAngle * 0.1f;
    // Tenths alone would only creep towards zero, so the remainder under about half a degree goes
    // at once.
    return std::fabs(tenth) < kWardrobeRotationSnapDegrees ? remainingAngle : tenth;
}

}  // namespace Game
