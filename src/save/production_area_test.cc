/*
 * Exercises the production area through a whole GameSaveData, as its migration and island check
 * need the other save parts. The fixture writes service calls and raised events into one shared
 * list, so the tests can check their order as well as their number. The tests with settings of
 * their own install them as JSON and set the current services themselves. The last test covers the
 * saved form of the area.
 */
#include "save/production_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/ai_animal_type.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Event handlers write to the same recorder that receives the service calls, which makes a report
// and the event after it comparable in one list. The handlers capture `this`, so they rely on the
// fixture outliving any event raised by its save.
class ProductionAreaTest : public ::testing::Test {
protected:
    ProductionAreaTest() {
        GameSaveServices::SetCurrent(_services);
        _save.AnimalCountUpdated.Add([this](const std::string& farm, int count) {
            _services->Record("AnimalCountUpdated " + farm + " " + std::to_string(count));
        });
        _save.SpecialResourceMineStateChanged.Add([this](const std::string& mine, bool active) {
            _services->Record("SpecialResourceMineStateChanged " + mine
                              + (active ? " on" : " off"));
        });
        _save.PrincessEscaped.Add([this] { _services->Record("PrincessEscaped"); });
        _save.OnKrackenWasDefeated.Add([this] { _services->Record("OnKrackenWasDefeated"); });
        _save.PortalStoneWasFound.Add([this](ResourceType stone) {
            _services->Record("PortalStoneWasFound " + Runtime::EnumName(stone));
        });
    }

    // The current services are process-wide, so they are cleared for the next test; the destructor
    // body runs before the members are destroyed.
    ~ProductionAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Declared before the save, so it is created first and destroyed after it.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(ProductionAreaTest, FarmsAndSpecialMinesAnnounceOnlyChanges) {
    EXPECT_EQ(_save.GetAnimalCount("Farm_cows"), 0);  // the query keeps a record
    // The record already holds 0, so this call adds nothing to the list; the first entries come
    // from the change to 3.
    _save.SetAnimalCount("Farm_cows", 0);
    _save.SetAnimalCount("Farm_cows", 3);
    _save.SetSpecialResourceMineActive("RubyMine", true);
    // Already active, so no second "on" is expected.
    _save.SetSpecialResourceMineActive("RubyMine", true);
    _save.SetSpecialResourceMineActive("RubyMine", false);
    // ElementsAre needs the exact entries in order, so it also proves that the repeated calls were
    // silent and that the purchase is logged before the count is announced.
    EXPECT_THAT(_services->calls,
                ElementsAre("LogGameEvent 7 Farm_cows ", "AnimalCountUpdated Farm_cows 3",
                            "SpecialResourceMineStateChanged RubyMine on",
                            "SpecialResourceMineStateChanged RubyMine off"));
    EXPECT_EQ(_save.GetFarmData("Farm_cows").Count(), 3);
}

TEST_F(ProductionAreaTest, StoryFlagsReportWhatWasFoundAndFreed) {
    _save.SetPrincessWasEscaped(true);
    _save.SetPrincessWasEscaped(false);  // announced, not reported
    _save.SetKrackenWasDefeated(true);
    // Unlike the other flags here, the kraken's is not compared with its old value: the second
    // true raises the event again, and the false after it raises none.
    _save.SetKrackenWasDefeated(true);
    _save.SetKrackenWasDefeated(false);
    _save.SetRedPortalStoneWasFound(true);
    _save.SetRedPortalStoneWasFound(true);
    // The blue flag starts as false, so this is no change and leaves no entry.
    _save.SetBluePortalStoneWasFound(false);
    EXPECT_THAT(_services->calls,
                ElementsAre("PrincessWasSaved", "PrincessEscaped", "PrincessEscaped",
                            "OnKrackenWasDefeated", "OnKrackenWasDefeated",
                            "PortalStoneWasFount PortalStoneRed",
                            "PortalStoneWasFound PortalStoneRed"));

    // The level starts at 1, so 0 cannot lower it, while 3 raises it.
    _save.UnlockFisherLevel(0);
    EXPECT_EQ(_save.FisherLevel(), 1);
    _save.UnlockFisherLevel(3);
    EXPECT_EQ(_save.FisherLevel(), 3);
}

TEST_F(ProductionAreaTest, CaveObjectsAndMineTimers) {
    _save.CollectCaveObject("Cave_1", "chest");
    // The same object goes into the list twice; clearing erases the location's whole list, so no
    // second copy remains to be found.
    _save.CollectCaveObject("Cave_1", "chest");
    EXPECT_TRUE(_save.WasCaveObjectCollected("Cave_1", "chest"));
    _save.ClearCollectCaveObjects("Cave_1");
    EXPECT_FALSE(_save.WasCaveObjectCollected("Cave_1", "chest"));

    ResourceMineContainer& mine = _save.GetResourceMineContainer("Level_mine_1");
    // A timer that was never restarted holds the largest date-time, and its elapsed time reads 0.
    EXPECT_EQ(mine.LastIterationTime(), Runtime::DateTime::MaxValue());
    EXPECT_EQ(mine.Timer(), 0);
    _save.TryClearMineContainer("Level_mine_1");
    // The first call removed the entry; this one covers erasing an id that is no longer there.
    _save.TryClearMineContainer("Level_mine_1");
}

TEST_F(ProductionAreaTest, LevelTracksCallTheirTypesCallbacks) {
    ResourceLevelContainer& speed = _save.SpecialMineSpeed();
    // Subscribing calls back at once with the current level, which explains the leading "ruby 0".
    // SetLevelIndex(2) adds only "ruby 2", while an increase calls the type's subscriber first and
    // then raises the pack event: "ruby 3", "pack Ruby".
    std::vector<std::string> calls;
    Runtime::ScopedSubscription ruby = speed.SubscribeLevelChanged(
        ResourceType::Ruby, [&](int level) { calls.push_back("ruby " + std::to_string(level)); });
    speed.ResourcePackLevelChanged.Add(
        [&](ResourceType type) { calls.push_back("pack " + Runtime::EnumName(type)); });
    speed.SetLevelIndex(ResourceType::Ruby, 2);
    speed.IncreaseLevelIndex(ResourceType::Ruby);
    // Emerald has no subscriber of its own, so only the pack event is seen.
    speed.IncreaseLevelIndex(ResourceType::Emerald);
    ruby.Reset();
    // The subscription has ended, so this change to 0 adds no entry.
    speed.SetLevelIndex(ResourceType::Ruby, 0);
    EXPECT_THAT(calls, ElementsAre("ruby 0", "ruby 2", "ruby 3", "pack Ruby", "pack Emerald"));
    EXPECT_EQ(speed.GetLevelIndex(ResourceType::Emerald), 1);
}

// Two sheep farms (one listed twice) and a boar farm in the settings; the save also holds a farm
// the settings do not know.
TEST(AnimalsFromAllFarmsTest, CountOnlyTheKindsSavedFarms) {
    // Declared first and therefore destroyed last, after the save that was used with the settings
    // installed here.
    Runtime::ScopedProcessReset reset;
    Testing::InstallSettings(R"({
        "_farmSettings": {"_farmDescriptors": [
            {"_type": "Sheep", "_farmId": "sheep_a"}, {"_type": "Sheep", "_farmId": "sheep_b"},
            {"_type": "Sheep", "_farmId": "sheep_a"}, {"_type": "Boar", "_farmId": "boars"},
            {"_type": "Chicken", "_farmId": "hens"}]},
        "_levelSettings": {"_farmIsland": "FarmIsland"}})");
    GameSaveServices::SetCurrent(std::make_shared<Testing::RecordingServices>());
    GameSaveData save;
    save.SetAnimalCount("sheep_a", 2);
    save.SetAnimalCount("sheep_b", 3);
    save.SetAnimalCount("boars", 4);
    save.SetAnimalCount("stray", 5);
    // Sheep give 2 + 3 = 5, where counting the repeated sheep_a twice would give 7. The 5 stray
    // animals belong to no listed farm and are left out. Chickens have a farm in the settings but
    // no saved record, and camels have no farm at all, so both give 0.
    for (const auto& [animal, count] : {std::pair{AIAnimalType::Sheep, 5},
                                        {AIAnimalType::Boar, 4},
                                        {AIAnimalType::Chicken, 0},
                                        {AIAnimalType::Camel, 0}}) {
        EXPECT_EQ(save.GetAnimalCountFromAllFarms(animal), count) << Runtime::EnumName(animal);
    }
    EXPECT_FALSE(save.Farms().contains("hens"));  // the query keeps no record

    // The island named in the settings counts as available only once the save marks it as visited.
    EXPECT_FALSE(save.IsDistantIslandsAvailable());
    save.SetIslandWasVisitedValue("FarmIsland", true);
    EXPECT_TRUE(save.IsDistantIslandsAvailable());
    GameSaveServices::SetCurrent(nullptr);
}

// Saved levels move by value onto the target preset's tracks, once per migration.
TEST(SpecialMineRebalanceTest, MovesLevelsByValueOncePerMigration) {
    Runtime::ScopedProcessReset reset;
    // Version 5 uses the first preset and 26 the second. The first migration asks for 40 but is
    // capped at 26, which lies outside the second one's range of 27 to 30, so that one moves
    // nothing and is only recorded.
    Testing::InstallSettings(R"({"_resourceFactoryAndMineSettings": {
        "_specialMineSettingsPresets": [
            {"_maxVersion": 10, "_settings": [
                {"_resourceType": "Ruby",
                 "_productionLevels": [{"_value": 1}, {"_value": 2}, {"_value": 4}],
                 "_speedLevels": [{"_value": 60}, {"_value": 45}],
                 "_capacityLevels": [{"_value": 5}, {"_value": 10}]},
                {"_resourceType": "Crystal", "_productionLevels": [{"_value": 1}]}]},
            {"_maxVersion": 30, "_settings": [
                {"_resourceType": "Ruby",
                 "_productionLevels": [{"_value": 2}, {"_value": 3}],
                 "_speedLevels": [{"_value": 50}, {"_value": 40}],
                 "_capacityLevels": [{"_value": 5}, {"_value": 8}, {"_value": 12}]}]}],
        "_specialMineSettingsMigrations": [
            {"_id": "rebalance", "_minVersion": 0, "_maxVersion": 10, "_targetVersion": 40},
            {"_id": "later", "_minVersion": 27, "_maxVersion": 30, "_targetVersion": 30}]}})");
    GameSaveServices::SetCurrent(std::make_shared<Testing::RecordingServices>());
    GameSaveData save;
    save.SetSpecialMineDataVersion(5);
    save.SpecialMineProduction().SetLevelIndex(ResourceType::Ruby, 2);  // 4: above the new best
    save.SpecialMineSpeed().SetLevelIndex(ResourceType::Ruby, 1);       // 45: 40 is as fast
    save.SpecialMineCapacity().SetLevelIndex(ResourceType::Ruby, 1);    // 10: 12 holds it
    // Crystal is missing from the target preset, so its level must stay at 3 and a warning must be
    // logged.
    save.SpecialMineProduction().SetLevelIndex(ResourceType::Crystal, 3);
    Runtime::ConsoleCapture console;

    save.ValidateSpecialResourceMines();
    // Production 4 exceeds the new best of 3 and takes the last index, 1. Speed 45 moves to 40 at
    // index 1, since 50 would be slower. Capacity 10 moves to 12 at index 2, since 8 would be too
    // small.
    EXPECT_EQ(save.SpecialMineProduction().GetLevelIndex(ResourceType::Ruby), 1);
    EXPECT_EQ(save.SpecialMineSpeed().GetLevelIndex(ResourceType::Ruby), 1);
    EXPECT_EQ(save.SpecialMineCapacity().GetLevelIndex(ResourceType::Ruby), 2);
    EXPECT_EQ(save.SpecialMineProduction().GetLevelIndex(ResourceType::Crystal), 3);
    EXPECT_EQ(save.SpecialMineDataVersion(), 26);  // the target, at most a new save's version
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_EQ(console.Entries().back().message,
              "The special-mine migration rebalance has no Crystal mine in its target preset; "
              "its levels stay.");

    // Version 5 is back inside the first migration's range, so only the recorded ids can stop a
    // second move. If it ran again, production would drop from 2 to 1 and the version would return
    // to 26.
    save.SetSpecialMineDataVersion(5);
    save.SpecialMineProduction().SetLevelIndex(ResourceType::Ruby, 2);
    save.ValidateSpecialResourceMines();  // both migrations are recorded as done
    EXPECT_EQ(save.SpecialMineProduction().GetLevelIndex(ResourceType::Ruby), 2);
    EXPECT_EQ(save.SpecialMineDataVersion(), 5);
    GameSaveServices::SetCurrent(nullptr);
}

TEST_F(ProductionAreaTest, TheAreaRoundTrips) {
    // The sample keeps the repeated "chest", so a round trip that dropped duplicates would fail.
    // It has no _timersSaveData, the field that is left out while no timer has been asked for.
    Testing::ExpectRoundTrip(R"({
        "_farms": {"Farm_cows": {"_count": 4}},
        "_resourceMineContainers": {"Level_mine_1": {"t": {"$date": {"$numberLong":
                                    "1767225600000"}}, "i": 60.0, "m": 1.5}},
        "_activeSpecialResourceMines": ["RubyMine"],
        "_specialMineProduction": {"_levels": {"Ruby": 2}}, "_specialMineSpeed": {"_levels": {}},
        "_specialMineCapacity": {"_levels": {"Emerald": 1}},
        "_completedSpecialMineSettingsMigration": ["m1"],
        "_colectedEnemyResourceEmitters": {"Cave_1": ["chest", "chest"]},
        "_princessWasEscaped": true, "_princessCaveCompleted": true,
        "_princessEscapedStoryWasShown": false, "_krackenWasDefeated": true, "_fisherLevel": 3,
        "_bluePortalStoneWasFound": false, "_greenPortalStoneWasFound": true,
        "_redPortalStoneWasFound": false
    })");
    // A new save still writes its empty containers and its starting fisher level of 1.
    Testing::ExpectEntries(Testing::DocumentOf(GameSaveData()), nlohmann::ordered_json::parse(R"({
        "_farms": {}, "_specialMineSpeed": {"_levels": {}}, "_fisherLevel": {"$numberInt": "1"}
    })"));
}

}  // namespace
}  // namespace Game
