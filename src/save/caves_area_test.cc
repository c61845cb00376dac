#include "save/caves_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class CavesAreaTest : public ::testing::Test {
protected:
    CavesAreaTest() { GameSaveServices::SetCurrent(_services); }

    ~CavesAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(CavesAreaTest, ZoneElementsRefreshAfterTheirPeriod) {
    IslandZoneUpdateContainer& holes = _save.HoleUpdate();
    EXPECT_TRUE(holes.IsReadyToUpdate(60));  // never refreshed
    EXPECT_EQ(holes.TimeToUpdate(60), 0);
    holes.UpdateTime();
    _services->now = _services->now.AddSeconds(20);
    EXPECT_FALSE(holes.IsReadyToUpdate(60));
    EXPECT_DOUBLE_EQ(holes.TimeToUpdate(60), 40);
    _services->now = _services->now.AddSeconds(-100);  // a clock set back beyond a period
    EXPECT_TRUE(holes.IsReadyToUpdate(60));

    holes.SetActiveElement("zone_1", "hole_3");
    EXPECT_EQ(holes.GetActiveElement("zone_1"), "hole_3");
    EXPECT_FALSE(holes.HasClearedElement("zone_1"));
    holes.ClearActiveElement("zone_1", "hole_3");
    EXPECT_EQ(holes.GetActiveElement("zone_1"), std::nullopt);
    EXPECT_TRUE(holes.HasClearedElement("zone_1"));
    holes.UseAsFirst("zone_1");
    holes.UseAsFirst("zone_1");
    EXPECT_TRUE(holes.WasUsedAsFirst("zone_1"));
}

TEST_F(CavesAreaTest, EnemySetsAnnounceTheirLastKillAndTheirUnlockOnce) {
    std::vector<std::string> events;
    IslandEnemySetContainer& zone = _save.GetIslandEnemySet("zone_1");
    zone.OnAllEnemiesAreKilled.Add([&] { events.push_back("all killed"); });
    zone.ZoneUnlocked.Add([&](IslandEnemySetContainer& unlocked) {
        events.push_back(&unlocked == &zone ? "unlocked" : "another");
    });
    zone.SetUnlocked(true);
    zone.SetUnlocked(true);
    zone.SetOverallEnemiesCount(2);
    zone.SetEnemyKilled("orc_1");
    zone.SetEnemyKilled("orc_1");
    zone.SetEnemyKilled("orc_2");
    zone.SetEnemyKilled("orc_2");
    EXPECT_THAT(events, ElementsAre("unlocked", "all killed"));
    EXPECT_TRUE(zone.AllEnemiesAreKilled());
    EXPECT_EQ(&_save.GetIslandEnemySet("zone_1"), &zone);

    // With no enemies counted the first new kill completes the zone.
    IslandEnemySetContainer& empty = _save.GetIslandEnemySet("zone_2");
    int completed = 0;
    empty.OnAllEnemiesAreKilled.Add([&] { ++completed; });
    empty.SetEnemyKilled("bat");
    EXPECT_EQ(completed, 1);
}

TEST_F(CavesAreaTest, ArenasDungeonsAndResourcesThatMustNotRevive) {
    int simple = 0;
    _save.SimpleArenaCompleted.Add([&] { ++simple; });
    _save.SetArenaLevelIndex(1);
    _save.SetArenaLevelIndex(1);
    EXPECT_EQ(simple, 1);

    _save.IncreaseDungeonCompletionRate("Cave G_Simple");
    _save.IncreaseDungeonCompletionRate("Cave G_Simple");
    EXPECT_EQ(_save.GetDungeonCompletedStat("Cave G_Simple"), 3);
    EXPECT_EQ(_save.GetDungeonCompletedStat("Other"), 1);

    _save.SetZoneDontReviveResourceStatus("Cave_1", "tree_2");
    EXPECT_TRUE(_save.TryGetDontReviveStatus("Cave_1", "tree_2"));
    _save.ClearDontReviveZoneResources("Cave_1");
    EXPECT_FALSE(_save.TryGetDontReviveStatus("Cave_1", "tree_2"));

    std::vector<std::string> caves;
    EXPECT_FALSE(CavesArea::AddCaveToRandomCollection(" ", caves));
    EXPECT_TRUE(CavesArea::AddCaveToRandomCollection("A", caves));
    EXPECT_TRUE(CavesArea::AddCaveToRandomCollection("A", caves));
    EXPECT_THAT(caves, ElementsAre("A"));

    _save.SetIsDungeonStoreResourceAvailable(true);
    _save.SetIsDungeonStoreResourceAvailable(true);
    EXPECT_THAT(_services->calls,
                ElementsAre("TryAddNewBankProduct scrolls", "TryAddNewBankProduct gems"));
}

TEST_F(CavesAreaTest, ACaveStateWrittenUnderTheOlderKeysLoadsAndIsWrittenUnderTheShortKeys) {
    auto save = Testing::Read(Testing::BsonFrom(R"({"_islandCaveUpdateContainers": {"Cave_1": {
        "_enemyHealthConditions": {"orc": 0.5},
        "_dropedResources": {"r": {"Wood": 4}, "ur": [1], "rt": 4},
        "_dropedResourcesPoint": {"x": 1.0, "y": 2.0, "z": 3.0},
        "_lastStoreTime": {"$date": {"$numberLong": "1767225600000"}},
        "_collecctedResourceCounter": 14}}})"));
    IslandCaveStateContainer& cave = save->GetIslandCaveStateContainer("Cave_1");
    EXPECT_EQ(cave.CollectedResourceCounter(), 14);
    EXPECT_EQ(cave.DroppedResources().GetResource(ResourceType::Wood), 4);
    float health = 0;
    EXPECT_TRUE(cave.GetEntityHealthCondition("orc", health));
    EXPECT_FLOAT_EQ(health, 0.5f);
    EXPECT_EQ(Testing::DocumentOf(*save)["_islandCaveUpdateContainers"]["Cave_1"],
              nlohmann::ordered_json::parse(R"({"hc": {"orc": {"$numberDouble": "0.5"}},
        "dr": {"r": {"Wood": {"$numberInt": "4"}}, "ur": [{"$numberInt": "1"}],
               "rt": {"$numberInt": "4"}, "rl": {"$numberInt": "2147483647"}, "ps": false},
        "drp": {"x": {"$numberDouble": "1.0"}, "y": {"$numberDouble": "2.0"},
                "z": {"$numberDouble": "3.0"}},
        "lst": {"$date": {"$numberLong": "1767225600000"}}, "rc": {"$numberInt": "14"}})"));
}

TEST_F(CavesAreaTest, TheAreaRoundTrips) {
    Testing::ExpectRoundTrip(R"({
        "_holeUpdate": {"_lastUpdateTime": {"$date": {"$numberLong": "1767225600000"}},
                        "_zones": {"z1": "h1", "z2": null}, "_clearedZones": {"z2": "h2"},
                        "_usedAsFirst": ["z1"]},
        "_islandEnemySets": {"zone_1": {"_unlocked": true, "_killedEnemies": ["orc_1"],
                                        "_enemiesCount": 3}},
        "_caveGates": {"gate_1": "Cave_A"},
        "_randomDistantIslandCaves": {"Desert": ["Cave_D"]},
        "_randomCaves": ["Cave_A"], "_firstCaves": ["Cave_First"],
        "_isDungeonStoreResourceAvailable": true,
        "_zoneToDontReviveResourcesDictionary": {"Cave_A": ["tree", "tree"]},
        "_arenaLevelIndex": 2, "_specialArenaLevelIndex": 1,
        "_islandCaveGateContainer": {"t": {"$date": {"$numberLong": "1767225600000"}}, "i": 900.0},
        "_completedDungeons": {"Cave G_Simple": 2}
    })");
}

}  // namespace
}  // namespace Game
