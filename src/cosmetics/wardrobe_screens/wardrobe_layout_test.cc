/*
 * Checks the layout arithmetic with plain numbers, without a scene or widgets. The grid's
 * functions run through tables of ordinary, boundary and degenerate input, the tabs are measured
 * against one sample row, and the turn is played frame by frame until nothing remains.
 */
#include "cosmetics/wardrobe_screens/wardrobe_layout.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(WardrobeLayoutTest, TheGridShowsWholeRowsAndAtLeastThree) {
    struct Case {
        int visible, columns, cells;
    };

    // 7 items in 4 columns need only two rows and are raised to three, while 12 fill three exactly
    // and must not gain a fourth.
    for (const Case& c : std::vector<Case>{{7, 4, 12},
                                           {13, 4, 16},
                                           {0, 4, 12},
                                           {12, 4, 12},
                                           {2, 1, 3},
                                           // a zero-sized layout still lays out one column
                                           {5, 0, 5},
                                           {-3, 2, 6}}) {
        EXPECT_EQ(WardrobeShownCellCount(c.visible, c.columns), c.cells)
            << c.visible << " items in " << c.columns << " columns";
    }
}

TEST(WardrobeLayoutTest, TheColumnsFitTheWidthAndNeverFallToZero) {
    struct Case {
        float width, spacing, cell;
        int columns;
    };

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The pitch is 240, so 940 is the narrowest width for four columns and 939 drops to three. A
    // zero pitch and a NaN width both take the early return of one.
    for (const Case& c : std::vector<Case>{{1000, 20, 220, 4},
                                           {940, 20, 220, 4},
                                           {939, 20, 220, 3},
                                           {0, 20, 220, 1},
                                           {100, 20, 220, 1},
                                           {1000, 0, 0, 1},
                                           {nan, 20, 220, 1}}) {
        EXPECT_EQ(WardrobeColumnCount(c.width, c.spacing, c.cell), c.columns) << c.width;
    }
}

TEST(WardrobeLayoutTest, ThreeTabsFillTheRowAndAFourthScrollsAtThreeAndAHalf) {
    const WardrobeTabsRow row{1000, 10, 20, 30, 3};
    EXPECT_FALSE(WardrobeTabsScroll(row, 3));
    EXPECT_FLOAT_EQ(WardrobeTabWidth(row, 3), (1000 - (10 * 2 + 20 + 30)) / 3.0f);
    EXPECT_FLOAT_EQ(WardrobeTabWidth(row, 1), 1000 - 50);
    EXPECT_TRUE(WardrobeTabsScroll(row, 4));
    EXPECT_FLOAT_EQ(WardrobeTabWidth(row, 4), (1000 - (10 * 3 + 20)) / 3.5f);
    // The scrolled width depends on the tabs shown, not on how many there are, so nine tabs are as
    // wide as four.
    EXPECT_FLOAT_EQ(WardrobeTabWidth(row, 9), WardrobeTabWidth(row, 4));
    EXPECT_EQ(WardrobeTabWidth(row, 0), 0);
}

// The turn eases by a tenth of what is left and snaps the last fraction, both ways.
TEST(WardrobeLayoutTest, TheModelsTurnATenthOfTheRemainingAngleAndSnapTheRest) {
    for (const float drag : {100.0f, -100.0f}) {
        float remaining = drag;
        std::vector<float> steps;
        // The cap on steps ends the loop even if the turn never reaches zero.
        while (remaining != 0 && steps.size() < 200) {
            const float step = WardrobeRotationStep(remaining);
            steps.push_back(step);
            remaining -= step;
        }
        ASSERT_GE(steps.size(), 3u) << drag;
        EXPECT_NEAR(steps[0], drag * 0.1f, 1e-4f);
        // The second step is a tenth of the 90 degrees left after the first.
        EXPECT_NEAR(steps[1], drag * 0.09f, 1e-4f);
        EXPECT_LT(steps.size(), 100u) << "the turn snaps its last fraction";
        // The step before the last was still a plain tenth, so it can't be under the snap limit.
        EXPECT_GE(std::fabs(steps[steps.size() - 2]), 0.05f);
        EXPECT_LT(std::fabs(steps.back()), 0.5f);
        // Exact equality holds because the last step is the remainder itself.
        EXPECT_EQ(remaining, 0);
    }
}

}  // namespace
}  // namespace Game
