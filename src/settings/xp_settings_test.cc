/*
 * Pins the numbers of the level curves, the tool and home XP lookups, the level migration and the
 * product XP override. Most tests build a section from a short JSON text and compare results with
 * sums that can be worked out by hand; the legacy curves need no data and are called statically.
 * Where bad data is expected to warn, a ConsoleCapture is created before the lookup and its
 * entries are counted. The last test goes through GameSettings because product XP draws on several
 * sections.
 */
#include "settings/xp_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using ::testing::HasSubstr;
using XPSettings = GameSettings::XPSettings;

// Starts from a default section, so fields the JSON does not name keep their defaults.
XPSettings Authored(const char* json) {
    XPSettings settings;
    Runtime::PopulateFromJsonText(json, settings);
    return settings;
}

TEST(XPSettingsTest, LevelsOfTheLegacyCurves) {
    struct Case {
        int xp;
        int level;
    };

    // The steps 100 to 1000 add up to 5500, where level 11 begins; beyond that the last step of
    // 1000 repeats, giving 12 at 6500. Negative XP gives level 0.
    const Case hero[] = {{-1, 0},    {0, 1},     {99, 1},    {100, 2},  {300, 3},
                         {5499, 10}, {5500, 11}, {6500, 12}, {7500, 13}};
    for (const Case& c : hero) {
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(XPSettings::GetPlayerLevelForXP_1_0_20(c.xp), c.level);
    }
    // The fields are still XP first, then level. Level 2 closes at 100 + 200 = 300, and levels of
    // 0 and below give 0.
    const Case heroTotals[] = {{0, -1}, {0, 0}, {100, 1}, {300, 2}, {5500, 10}, {6500, 11}};
    for (const Case& c : heroTotals) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(XPSettings::GetXPForPlayerLevel_1_0_20(c.level), c.xp);
    }
    // The eleven island steps add up to 2000, which opens level 11; one more step of 150 opens
    // level 12 at 2150.
    const Case island[] = {{200, 3}, {2000, 11}, {2150, 12}};
    for (const Case& c : island) {
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(XPSettings::GetIslandLevelForXP_Legacy(c.xp), c.level);
    }
    EXPECT_EQ(XPSettings::GetXPForIslandLevel_Legacy(10), 2000);
}

TEST(XPSettingsTest, AuthoredCurvesRepeatTheirLastStep) {
    XPSettings settings = Authored(R"({"_levelProgressDescriptor": [0, 10, 20],
                                       "_homeProgressDescriptor": [5, 50]})");
    EXPECT_EQ(settings.GetIslandLevelForXP(29), 2);
    EXPECT_EQ(settings.GetIslandLevelForXP(30), 3);
    EXPECT_EQ(settings.GetIslandLevelForXP(90), 6);
    EXPECT_EQ(settings.GetXPForIslandLevel(5), 90);
    // The rule applied to a level's closing total gives the next level.
    for (int level = 0; level < 30; ++level) {
        // This round trip relies on the curve's first step being 0; the home curve below starts
        // with 5 and does not follow it.
        EXPECT_EQ(settings.GetIslandLevelForXP(settings.GetXPForIslandLevel(level)), level + 1);
    }
    // Level 2 opens at 50, the second step alone, while the total for level 2 counts the first
    // step as well: 5 + 50 + 50 = 105.
    EXPECT_EQ(settings.GetLevelForHomeXP(49), 1);
    EXPECT_EQ(settings.GetLevelForHomeXP(50), 2);
    EXPECT_EQ(settings.GetHomeXPForLevel(2), 105);
    // Past the 10 XP that open level 2, each 20 XP adds a level: (2147483647 - 10) / 20 truncates
    // to 107374181, plus 2.
    EXPECT_EQ(settings.GetIslandLevelForXP(2147483647), 107374183);  // constant time past the end
}

TEST(XPSettingsTest, BrokenCurvesGiveADefinedLevelAndAWarning) {
    struct Case {
        const char* curve;
        int xp;
        int level;
    };

    // An empty curve gives level 1. A last step of 0 cannot be repeated, so the level stops at 3
    // however much XP there is. A negative step puts level 2 within reach at 0 XP.
    const Case cases[] = {
        {"[]", 500, 1},
        {"[0, 10, 0]", 500, 3},
        {"[0, -5]", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        XPSettings settings =
            Authored((std::string(R"({"_levelProgressDescriptor": )") + c.curve + "}").c_str());
        // Created after the section is populated, so only output from the lookup is counted.
        Runtime::ConsoleCapture console;
        EXPECT_EQ(settings.GetIslandLevelForXP(c.xp), c.level);
        ASSERT_EQ(console.Entries().size(), 1u);
        EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
        EXPECT_THAT(console.Entries()[0].message,
                    HasSubstr("_xpSettings._levelProgressDescriptor"));
        std::vector<std::string> problems;
        settings.CollectDataProblems(problems);
        // The island curve is checked first, so its problem leads the list; the unset tool XP list
        // adds another line after it.
        EXPECT_THAT(problems.front(), HasSubstr("_levelProgressDescriptor"));
    }
}

TEST(XPSettingsTest, ToolLevelsHomePricesAndMigrations) {
    XPSettings settings = Authored(R"({
        "_xpForUpgrade": [3, 6, 9],
        "_homeXpConverters": [{"_price": 0, "_xp": 5}, {"_price": 100, "_xp": 20}],
        "_homeProgressXPFactor": 0.5,
        "_levelMigrations": [{"x": 30, "y": 25}, {"x": 20, "y": 18}]})");
    // Levels outside the list are clamped to its first and last entries.
    EXPECT_EQ(settings.GetXPForToolLevel(-3), 3);
    EXPECT_EQ(settings.GetXPForToolLevel(1), 6);
    EXPECT_EQ(settings.GetXPForToolLevel(9), 9);

    EXPECT_EQ(settings.GetHomeXPValueByPrice(50), 5);
    EXPECT_EQ(settings.GetHomeXPValueByPrice(101), 20);
    // A price equal to a step does not reach it, so 100 still earns the XP of the step at 0.
    EXPECT_EQ(settings.GetHomeXPValueByPrice(100), 5);
    EXPECT_EQ(settings.GetHomeXPValueByPrice(0), 10);  // 5 / 0.5

    EXPECT_EQ(settings.MigratePlayerLevel_1_0_21(35), 25);
    EXPECT_EQ(settings.MigratePlayerLevel_1_0_21(22), 18);
    EXPECT_EQ(settings.MigratePlayerLevel_1_0_21(10), 10);
    // A default section has no migration pairs at all, and the level passes through unchanged.
    EXPECT_EQ(XPSettings().MigratePlayerLevel_1_0_21(10), 10);

    // An authored factor above 1 is capped at 1.
    EXPECT_EQ(Authored(R"({"_homeProgressXPFactor": 2})").HomeProgressXPFactor(), 1.0f);
    EXPECT_EQ(XPSettings().GetHomeXPValueByPrice(0), 10);

    Runtime::ConsoleCapture console;
    EXPECT_EQ(Authored(R"({"_homeProgressXPFactor": 0})").GetHomeXPValueByPrice(0), 10);
    EXPECT_EQ(XPSettings().GetXPForToolLevel(2), 0);
    // One warning comes from the factor of 0, the other from the empty tool XP list.
    EXPECT_EQ(console.Entries().size(), 2u);
}

TEST(XPSettingsTest, ProductXPWithTheCellOverride) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(R"({"_productsSettings": {"_priceDescriptorsOverrides": [
                                        {"_id": "Level_Cell_1", "_xp": 7}, {"_id": "Bridge", "_xp": 3}]},
                                      "_missionSettings": {"_overridedXpForCell": 5}})",
                                  settings.AsRecord());
    // The override amount is authored but its switch is still off, so the product's own XP
    // applies.
    EXPECT_EQ(settings.GetXPForProduct("Level_Cell_1"), 7);
    // Populating a second time adds to the first: the product entries and the override amount
    // stay, and only the switch changes.
    Runtime::PopulateFromJsonText(R"({"_missionSettings": {"_overrideXpForCellsEnable": true}})",
                                  settings.AsRecord());
    EXPECT_EQ(settings.GetXPForProduct("Level_Cell_1"), 5);
    // The id does not contain "Cell", so the override leaves this product alone.
    EXPECT_EQ(settings.GetXPForProduct("Bridge"), 3);
    EXPECT_EQ(settings.GetXPForProduct("Level_Cell_2"), 0);  // no descriptor
}

}  // namespace
}  // namespace Game
