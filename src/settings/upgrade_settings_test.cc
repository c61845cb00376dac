/*
 * Checks UpgradeSettings and UpgradeEconomyDescriptor through JSON: a test writes a small piece of
 * authored data, reads it into an object and compares what the object's methods answer. Keys left
 * out of the text keep their defaults, so several checks pin those defaults as well. Each test
 * builds its own settings; the island test also sets the current island controls, which it has to
 * clear again. Tables of cases run in a loop under SCOPED_TRACE, so that a failure shows an input
 * of its row.
 */
#include "settings/upgrade_settings.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The JSON is laid over a freshly created instance, so a key the text omits leaves that field as
// it was created.
std::shared_ptr<UpgradeSettings> AuthoredUpgrades(const std::string& json) {
    auto settings = Engine::ScriptableObject::CreateInstance<UpgradeSettings>();
    Runtime::PopulateFromJsonText(json, *settings);
    return settings;
}

// Fills one descriptor with no settings object around it, which tests the level arithmetic apart
// from the choice of a descriptor.
UpgradeEconomyDescriptor Economy(const char* json) {
    UpgradeEconomyDescriptor descriptor;
    Runtime::PopulateFromJsonText(json, descriptor);
    return descriptor;
}

TEST(UpgradeSettingsTest, ValuesAndPricesOfLevels) {
    const UpgradeEconomyDescriptor three = Economy(R"({"_values": [10, 20, 35]})");
    const UpgradeEconomyDescriptor two = Economy(R"({"_values": [10, 20]})");
    const UpgradeEconomyDescriptor fractions = Economy(R"({"_values": [0.125, 0.375, 0.625]})");

    struct Case {
        int level;
        float three;
        float two;
        float fractions;
    };

    // Levels count from 1, and 0 or below gives 0. Past the end, three values go on by their last
    // step: 35 - 20 = 15, so level 4 gives 50 and level 6 gives 35 + 3 * 15 = 80. Two values do
    // not go on and stay at 20. The fractions show rounding to two decimals with ties to the even
    // digit: 0.125 gives 0.12, but 0.625 + 0.25 = 0.875 at level 4 gives 0.88.
    const Case cases[] = {{-1, 0, 0, 0},      {0, 0, 0, 0},       {1, 10, 10, 0.12f},
                          {3, 35, 20, 0.62f}, {4, 50, 20, 0.88f}, {6, 80, 20, 1.38f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(three.GetValue(c.level), c.three);
        EXPECT_FLOAT_EQ(two.GetValue(c.level), c.two);
        EXPECT_FLOAT_EQ(fractions.GetValue(c.level), c.fractions);
    }
    EXPECT_EQ(Economy("{}").GetValue(3), 0);

    const UpgradeEconomyDescriptor priced =
        Economy(R"({"_priceLists": [{"_priceList": [{"_type": "Wood", "_count": 1}]},
                                    {"_priceList": [{"_type": "Wood", "_count": 2}]}]})");
    // Price lists are also picked by a level counted from 1, but clamped at both ends: level 0
    // gets the first list and level 9 the last of the two. With no lists the price is empty.
    EXPECT_EQ(priced.GetPrice(0).front().Count(), 1);
    EXPECT_EQ(priced.GetPrice(1).front().Count(), 1);
    EXPECT_EQ(priced.GetPrice(9).front().Count(), 2);
    EXPECT_TRUE(Economy("{}").GetPrice(1).empty());
    // With no authored maximum the level is unbounded in practice: the default is the largest
    // 32-bit int.
    EXPECT_EQ(Economy("{}").MaxLevel(), 2147483647);
}

TEST(UpgradeSettingsTest, DescriptorChoiceByTypeAndId) {
    auto settings = AuthoredUpgrades(R"({
        "_upgradeEconomyDescriptors": [
            {"_upgradeType": "Axe", "_ids": ["mill"], "_initialLevel": 1},
            {"_upgradeType": "Axe", "_initialLevel": 2}],
        "_upgradeEconomyOverrideDescriptors": [
            {"_upgradeType": "Axe", "_ids": ["forge"], "_initialLevel": 3}],
        "_upgradeContentDescriptors": [{"_upgradeType": "Axe", "_nameKey": "axe_key"}]})");

    struct Case {
        const char* id;
        bool useOverride;
        int initialLevel;
    };

    // An entry without _ids serves the ids that no other entry names. With overrides on, "forge"
    // takes 3 from the override list, while "mill", which that list lacks, falls back to its own
    // entry in the main list. With overrides off, "forge" drops to the general entry, 2.
    const Case cases[] = {{"mill", true, 1},  {"forge", true, 3}, {"forge", false, 2},
                          {"other", true, 2}, {"", true, 2},      {"", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.useOverride ? " with overrides" : ""));
        // The result is dereferenced at once, so each row needs an entry that matches; the null
        // answer is checked on its own below.
        EXPECT_EQ(settings->GetUpgradeEconomyDescriptor(UpgradeType::Axe, c.id, c.useOverride)
                      ->InitialLevel(),
                  c.initialLevel);
    }
    EXPECT_EQ(settings->GetUpgradeEconomyDescriptor(UpgradeType::Pickaxe, "", true), nullptr);
    EXPECT_EQ(settings->GetUpgradeContentDescriptor(UpgradeType::Axe, "mill")->NameKey(),
              "axe_key");
}

TEST(UpgradeSettingsTest, BuildTimes) {
    auto settings = AuthoredUpgrades(R"({
        "_delayedUpgradeDescriptors": [
            {"_upgrades": ["WorkerPower"], "_ids": ["a"],
             "_timeSets": [{"_level": 1, "_time": 60}, {"_level": 5, "_time": 600}]},
            {"_upgrades": ["WorkerPower"], "_timeSets": [{"_level": 1, "_time": 7}]}],
        "_delayedUpgradeDescriptorOverrides": [
            {"_upgrades": ["Axe"], "_timeSets": [{"_level": 0, "_time": 3}]}]})");

    struct Case {
        UpgradeType type;
        const char* id;
        int level;
        float seconds;
    };

    // The time comes from the highest _level not above the one asked for: level 4 uses the set of
    // level 1 (60), level 9 that of level 5 (600), and level 0 has none, so 0. Ids "b" and "" also
    // get 60, not 7: when no entry names the id, the first entry of the type wins, even one with
    // other ids. Axe gets its 3 from the override list.
    const Case cases[] = {
        {UpgradeType::WorkerPower, "a", 0, 0},   {UpgradeType::WorkerPower, "a", 4, 60},
        {UpgradeType::WorkerPower, "a", 9, 600}, {UpgradeType::WorkerPower, "b", 4, 60},
        {UpgradeType::WorkerPower, "", 4, 60},   {UpgradeType::Axe, "x", 2, 3},
        {UpgradeType::Pickaxe, "", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(settings->GetUpgradeTime(c.type, c.id, c.level), c.seconds);
    }
}

TEST(UpgradeSettingsTest, Locks) {
    auto settings = AuthoredUpgrades(R"({
        "_townHallUpgradeLockDescriptor": {"_levelLocks": [{"_list": ["Axe"]},
                                                           {"_list": ["Axe", "Pickaxe"]}]},
        "_lockedUpgrades": [
            {"_upgradeType": "WorkerPower", "lockedIds": ["mill"], "_fromLevel": 2,
             "_lockedUpgradeType": {"upgradeType": "Axe", "id": "mill"}},
            {"_upgradeType": "WorkerPower", "_fromLevel": 0,
             "_lockedUpgradeType": {"upgradeType": "TownHall"}}]})");
    std::vector<LockedUpgradeType> required;
    // Starts at -1 so that the 0 expected after the first call proves that the level is written
    // even when the answer is false.
    int level = -1;
    EXPECT_FALSE(settings->TryGetUpgradeLocks(UpgradeType::TownHall, "", 0, required, level));
    EXPECT_EQ(level, 0);
    // Level 5 lies beyond the two authored lists, so the last one applies. The level reported for
    // the town hall is the one passed in.
    EXPECT_TRUE(settings->TryGetUpgradeLocks(UpgradeType::TownHall, "", 5, required, level));
    EXPECT_THAT(required, ElementsAre(LockedUpgradeType{UpgradeType::Axe, ""},
                                      LockedUpgradeType{UpgradeType::Pickaxe, ""}));
    EXPECT_EQ(level, 5);

    // For other upgrades the level reported is one above the one passed in: 3 gives 4. At level 1
    // the "mill" lock, which starts at 2, does not apply yet, and the lock without ids answers
    // instead. The same vector is passed each time, and the exact matches show that earlier
    // results do not pile up in it.
    EXPECT_TRUE(settings->TryGetUpgradeLocks(UpgradeType::WorkerPower, "mill", 3, required, level));
    EXPECT_THAT(required, ElementsAre(LockedUpgradeType{UpgradeType::Axe, "mill"}));
    EXPECT_EQ(level, 4);
    EXPECT_TRUE(settings->TryGetUpgradeLocks(UpgradeType::WorkerPower, "mill", 1, required, level));
    EXPECT_THAT(required, ElementsAre(LockedUpgradeType{UpgradeType::TownHall, ""}));
    EXPECT_TRUE(settings->TryGetUpgradeLocks(UpgradeType::WorkerPower, "", 3, required, level));
    EXPECT_THAT(required, ElementsAre(LockedUpgradeType{UpgradeType::TownHall, ""}));
    EXPECT_FALSE(settings->TryGetUpgradeLocks(UpgradeType::Axe, "", 3, required, level));

    auto off = AuthoredUpgrades(R"({"_upgradeLockEnabled": false})");
    EXPECT_FALSE(off->TryGetUpgradeLocks(UpgradeType::TownHall, "", 5, required, level));
    // The slot counts hang on _enableUpgradeSlots, which this text leaves out: without slots both
    // are the largest int, and with them the defaults are 1 and 2.
    EXPECT_EQ(off->InitialUpgradeSlotCount(), 2147483647);
    EXPECT_EQ(off->MaxUpgradeSlotCount(), 2147483647);
    auto slots = AuthoredUpgrades(R"({"_enableUpgradeSlots": true})");
    EXPECT_EQ(slots->InitialUpgradeSlotCount(), 1);
    EXPECT_EQ(slots->MaxUpgradeSlotCount(), 2);
}

// Stands in for the controls of a loaded island. One of its types is in the factory list of the
// test below and the other, Axe, is not.
class FakeIslandControls final : public ILoadedIslandUpgradeControls {
public:
    std::vector<UpgradeType> UpgradeControlTypes() const override {
        return {UpgradeType::SawmillCapacity, UpgradeType::Axe};
    }
};

TEST(UpgradeSettingsTest, UpgradeTypesOfAnIsland) {
    auto settings = AuthoredUpgrades(R"({
        "_upgradeFactoryTypes": ["SawmillCapacity", "WoodFactoryCapacity"],
        "_islandDefaultUpgradeTypes": ["PlayerPower", "WoodFactoryCapacity"],
        "_islandUpgradeTypes": [
            {"_islandNames": ["Level"], "_types": ["StoneMineCapacity", "PlayerPower"]},
            {"_islandNames": ["DistantIslands"], "_types": ["FishingHutCapacity"]}],
        "_upgradeContentDescriptors": [
            {"_upgradeType": "FishingHutCapacity"}, {"_upgradeType": "SawmillCapacity"},
            {"_upgradeType": "StoneMineCapacity"}, {"_upgradeType": "PlayerPower"},
            {"_upgradeType": "WoodFactoryCapacity"}, {"_upgradeType": "Axe"}]})");
    // The island's own types are joined with the default ones, and PlayerPower, present in both
    // lists, comes out once.
    EXPECT_THAT(settings->GetUpgradeTypes("Level"),
                ElementsAre(UpgradeType::StoneMineCapacity, UpgradeType::PlayerPower,
                            UpgradeType::WoodFactoryCapacity));
    // The island name need not equal the authored one: this island gets the types listed under
    // "DistantIslands".
    EXPECT_THAT(settings->GetUpgradeTypes("DistantIsland_46_Fishing"),
                ElementsAre(UpgradeType::FishingHutCapacity, UpgradeType::PlayerPower,
                            UpgradeType::WoodFactoryCapacity));
    // A blank name yields the factory types alone, without the defaults.
    EXPECT_THAT(settings->GetUpgradeTypes(" "),
                ElementsAre(UpgradeType::SawmillCapacity, UpgradeType::WoodFactoryCapacity));

    // "Hub" has no entry in _islandUpgradeTypes, so its types come from the current controls.
    // SawmillCapacity gets through, Axe does not, and the defaults are added.
    FakeIslandControls controls;
    ILoadedIslandUpgradeControls::SetCurrent(&controls);
    EXPECT_THAT(settings->GetUpgradeTypes("Hub"),
                ElementsAre(UpgradeType::SawmillCapacity, UpgradeType::PlayerPower,
                            UpgradeType::WoodFactoryCapacity));
    // The current controls outlive the test while the local object does not, so they must be
    // cleared here. The check above is an EXPECT, which lets the test run on to this line even
    // when it fails.
    ILoadedIslandUpgradeControls::SetCurrent(nullptr);

    // Axe has a content descriptor, yet no position, as it is in none of the factory, default and
    // island lists.
    EXPECT_EQ(settings->UpgradeTypePosition(UpgradeType::Axe), -1);

    // The capture has to exist before the check runs, or the message would not be recorded.
    Runtime::ConsoleCapture console;
    settings->CheckUpgradeDescriptors();
    // An ASSERT, because the lines below index the first entry. The whole report is one message,
    // however many descriptors are absent.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_THAT(console.Entries()[0].message,
                HasSubstr("Content descriptor not found: PlayerBagCapacity.\n"
                          "Economy descriptor not found: PlayerBagCapacity.\n"));
    EXPECT_THAT(console.Entries()[0].message, HasSubstr("Economy descriptor not found: Axe."));
    EXPECT_THAT(console.Entries()[0].message, ::testing::EndsWith("Finished"));
}

}  // namespace
}  // namespace Game
