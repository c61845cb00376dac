/*
 * Checks the upgrade simulation and its CSV text against a small set of settings given as JSON.
 * Calculate runs a list of rows through a new calculator and returns the figures to compare, with
 * resources already summed to text. The figures depend on the order of the rows, as later rows pay
 * only for levels the earlier ones have not reached. The last test fills a row by hand and needs
 * no settings.
 */
#include "devconsole/debug/upgrade_mission_calculator.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/upgrade_settings.h"

namespace Game {
namespace {

using Config = UpgradeMissionCalculator::Config;

// Axe levels cost 10 s and 10 Money per level number; the town hall's 100 s and 1 Wood, up to
// level 4; from level 2 an Axe step waits for the town hall one level above it; the pickaxe and
// the shovel lock each other.
std::shared_ptr<UpgradeSettings> Upgrades() {
    // Pickaxe and Shovel need their otherwise empty economy descriptors: without one the
    // simulation jumps to the target without asking for locks, and their cycle would never be met.
    auto settings = Engine::ScriptableObject::CreateInstance<UpgradeSettings>();
    Runtime::PopulateFromJsonText(R"({
        "_upgradeEconomyDescriptors": [
            {"_upgradeType": "Axe", "_priceLists": [
                {"_priceList": [{"_type": "Money", "_count": 10}]},
                {"_priceList": [{"_type": "Money", "_count": 20}]},
                {"_priceList": [{"_type": "Money", "_count": 30}]},
                {"_priceList": [{"_type": "Money", "_count": 40}]},
                {"_priceList": [{"_type": "Money", "_count": 50}]}]},
            {"_upgradeType": "TownHall", "_maxLevel": 4, "_priceLists": [
                {"_priceList": [{"_type": "Wood", "_count": 1}]}]},
            {"_upgradeType": "Pickaxe"}, {"_upgradeType": "Shovel"}],
        "_delayedUpgradeDescriptors": [
            {"_upgrades": ["Axe"], "_timeSets": [{"_level": 1, "_time": 10}]},
            {"_upgrades": ["TownHall"], "_timeSets": [{"_level": 1, "_time": 100}]}],
        "_lockedUpgrades": [
            {"_upgradeType": "Axe", "_fromLevel": 2,
             "_lockedUpgradeType": {"upgradeType": "TownHall"}},
            {"_upgradeType": "Pickaxe", "_fromLevel": 1,
             "_lockedUpgradeType": {"upgradeType": "Shovel"}},
            {"_upgradeType": "Shovel", "_fromLevel": 1,
             "_lockedUpgradeType": {"upgradeType": "Pickaxe"}}]})",
                                  *settings);
    return settings;
}

struct Row {
    float time;
    float townHallTime;
    std::string resources;
};

std::vector<Row> Calculate(std::vector<Config> configs) {
    auto calculator = Engine::ScriptableObject::CreateInstance<UpgradeMissionCalculator>();
    calculator->EditConfigs() = std::move(configs);
    // The temporary pointer from Upgrades() keeps the settings alive until this statement ends,
    // which covers the whole simulation that refers to them.
    calculator->CalculateTime(*Upgrades());
    std::vector<Row> rows;
    for (const Config& row : calculator->Configs()) {
        rows.push_back({row.Time(), row.TownHallTime(), Config::GetResourceLine(row.Resources())});
    }
    return rows;
}

TEST(UpgradeMissionCalculatorTest, RowsPayOnTopOfTheRowsBeforeThemWithTheirLocksFirst) {
    const std::vector<Row> rows =
        Calculate({Config::Create(UpgradeType::Axe, "", 3), Config::Create(UpgradeType::Axe, "", 5),
                   Config::Create(UpgradeType::Axe, "", 1)});
    ASSERT_EQ(rows.size(), 3u);
    // 1 to 2, then the town hall's 1 to 3, then 2 to 3.
    EXPECT_EQ(rows[0].time, 20);
    // The Axe step from 2 needs the town hall at 3, which is two steps of 100 s.
    EXPECT_EQ(rows[0].townHallTime, 200);
    // Money is 20 + 30, the prices of levels 2 and 3; the 10 listed for level 1 is not charged, as
    // the simulation starts there.
    EXPECT_EQ(rows[0].resources, R"("{Money:50,Wood:2}")");
    // Only 3 to 4 (after the town hall's 3 to 4) and 4 to 5 (the town hall at its last level).
    EXPECT_EQ(rows[1].time, 20);
    EXPECT_EQ(rows[1].townHallTime, 100);
    // Wood comes first because the town hall's step to 4 is booked before the Axe step it unlocks;
    // Money is then 40 + 50 for levels 4 and 5.
    EXPECT_EQ(rows[1].resources, R"("{Wood:1,Money:90}")");
    EXPECT_EQ(rows[2].time, 0);  // a target already reached costs nothing
    EXPECT_EQ(rows[2].resources, R"("{}")");
}

TEST(UpgradeMissionCalculatorTest, ACycleOfLocksAndAPastTheLastLevelTargetEndWithAWarning) {
    struct Case {
        const char* name;
        Config config;
        std::string warning;
    };

    // Pickaxe at level 1 raises Shovel, whose own lock asks for Pickaxe while that is still being
    // raised. The town hall's target of 2'000'000'000 is cut to 4, so its loop takes three steps.
    const Case cases[] = {
        {"a lock cycle", Config::Create(UpgradeType::Pickaxe, "", 3), "Upgrade lock cycle:"},
        {"past the last level", Config::Create(UpgradeType::TownHall, "", 2'000'000'000),
         "stops at its last level 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ConsoleCapture capture;
        Calculate({c.config});
        // An ASSERT, since the lines below read the first entry, which must exist.
        ASSERT_FALSE(capture.Entries().empty());
        EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Warning);
        EXPECT_NE(capture.Entries()[0].message.find(c.warning), std::string::npos)
            << capture.Entries()[0].message;
    }
}

TEST(UpgradeMissionCalculatorTest, TheLineAndTheResourceTextAreOneCsvRow) {
    Config row = Config::Create(UpgradeType::Axe, "mill", 3);
    row.AddTime(UpgradeType::Axe, 20);
    row.AddTime(UpgradeType::TownHall, 100);
    // Neither the row's own Axe nor the town hall, so it counts as other time: 20 + 100 + 5 = 125
    // in total.
    row.AddTime(UpgradeType::Pickaxe, 5);
    row.AddPrice({ResourceSet::Create(ResourceType::Money, 100),
                  ResourceSet::Create(ResourceType::Wood, 5),
                  ResourceSet::Create(ResourceType::Money, 50)});
    // The two Money sets merge into 100 + 50, and Money stays ahead of Wood because it appeared
    // first.
    EXPECT_EQ(Config::GetResourceLine(row.Resources()), R"("{Money:150,Wood:5}")");
    EXPECT_EQ(row.GetTotalTime(), 125);
    EXPECT_EQ(Config::GetCaption(), "UpgradeType, Id, Level, Time, TownHallTime, OtherTime, "
                                    "TotalTime, Resources, TotalResources");
    // The quotes keep the commas between the braces inside one CSV cell; empty totals still fill
    // their cell.
    EXPECT_EQ(row.GetTextLine(125, {}),
              R"(Axe, mill, 3, 20, 100, 5, 125, "{Money:150,Wood:5}", "{}",)");
    row.Reset();
    EXPECT_EQ(row.GetTotalTime(), 0);
    EXPECT_TRUE(row.Resources().empty());
}

}  // namespace
}  // namespace Game
