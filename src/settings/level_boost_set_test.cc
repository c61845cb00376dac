/*
 * Checks the bonus sums, the XP conversions in both directions and the fallback for tables whose
 * levels cost nothing. Small two-row tables keep the expected numbers easy to work out by hand.
 */
#include "settings/level_boost_set.h"

#include <gtest/gtest.h>

#include "platform/runtime/console.h"

namespace Game {
namespace {

TEST(LevelBoostSetTest, IncrementsSumTheLevelValuesUpToTheIndex) {
    LevelBoostSet table({LevelBoost(1, 10, 100), LevelBoost(2, 20, 200)}, LevelBoost(5, 50, 0));

    struct Case {
        int levelIndex;
        float health;
        float damage;
    };

    // Index 10 gives 10 * 10 + 20 = 120 health; index 20 is the first past the table and adds the
    // final row once: 100 + 200 + 50 = 350.
    const Case cases[] = {{0, 10, 1},    {9, 100, 10},  {10, 120, 12},
                          {19, 300, 30}, {20, 350, 35}, {21, 400, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        EXPECT_FLOAT_EQ(table.GetHealthIncrement(c.levelIndex), c.health);
        EXPECT_FLOAT_EQ(table.GetDamageIncrement(c.levelIndex), c.damage);
    }
    // Without rows, indices 0 to 4 all use the final row: 5 * 7 = 35.
    EXPECT_FLOAT_EQ(LevelBoostSet({}, LevelBoost(0, 7, 0)).GetHealthIncrement(4), 35);
}

TEST(LevelBoostSetTest, LevelsAndTheirXP) {
    LevelBoostSet table({LevelBoost(0, 0, 100), LevelBoost(0, 0, 200)}, LevelBoost());
    EXPECT_EQ(table.GetXpForLevel(1), 0);
    // Levels 1 to 9 cost 100 each, nine and not ten, because row 0 also covers the unused level 0.
    // Level 10 is the first to cost 200.
    EXPECT_EQ(table.GetXpForLevel(10), 900);
    EXPECT_EQ(table.GetXpForLevel(11), 1100);

    struct Case {
        int xp;
        int level;
    };

    const Case cases[] = {{-1, 0}, {0, 1}, {899, 9}, {900, 10}, {1099, 10}, {1100, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(table.GetLevelForXP(c.xp), c.level);
    }
    // The exact XP of a level reaches it, and one XP less than the next level's still stays in it,
    // also far beyond the table.
    for (int level = 1; level < 40; ++level) {
        EXPECT_EQ(table.GetLevelForXP(table.GetXpForLevel(level)), level);
        EXPECT_EQ(table.GetLevelForXP(table.GetXpForLevel(level + 1) - 1), level);
    }
}

TEST(LevelBoostSetTest, ATableThatCannotEndALevelGivesADefinedLevel) {
    Runtime::ConsoleCapture console;
    EXPECT_EQ(LevelBoostSet().GetLevelForXP(50, "hero"), 1);
    LevelBoostSet free({LevelBoost(0, 0, 100), LevelBoost(0, 0, 0)}, LevelBoost());
    EXPECT_EQ(free.GetLevelForXP(5000, "hero"), 10);
    // Nine levels at 100, then 490 free ones. This call logs nothing, so the two entries below
    // come from GetLevelForXP.
    EXPECT_EQ(free.GetXpForLevel(500), 900);
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[1].message,
              "hero: the last row's _xp is 0, not above 0; level 10 is used.");
    EXPECT_FALSE(free.Problem().empty());
}

}  // namespace
}  // namespace Game
