/*
 * Exercises the cave, zone, arena and dungeon state of a GameSaveData through its public calls and
 * its saved document. The first fixture needs only recording services, whose clock the tests move
 * by hand and whose call list shows what the save asked for. The second adds settings, a fake
 * island progress and scripted random numbers, so the choice of a cave for a gate can be
 * predicted. Both install their services as the current ones in the constructor body and set them
 * back to null in the destructor.
 */
#include "save/caves_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/random_test_support.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class CavesAreaTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so _save is constructed before these services
    // become current.
    CavesAreaTest() { GameSaveServices::SetCurrent(_services); }

    // The current services are reset before the members are destroyed, so _services and _save
    // still exist at that point.
    ~CavesAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

// Follows one container through its timer, its active elements and its first-use marks. The period
// is passed in with each question rather than kept by the container, here 60 seconds.
TEST_F(CavesAreaTest, ZoneElementsRefreshAfterTheirPeriod) {
    IslandZoneUpdateContainer& holes = _save.HoleUpdate();
    EXPECT_TRUE(holes.IsReadyToUpdate(60));  // never refreshed
    EXPECT_EQ(holes.TimeToUpdate(60), 0);
    holes.UpdateTime();
    // 20 of the 60 seconds pass, which leaves 40.
    _services->deviceNow = _services->deviceNow.AddSeconds(20);
    EXPECT_FALSE(holes.IsReadyToUpdate(60));
    EXPECT_DOUBLE_EQ(holes.TimeToUpdate(60), 40);
    // The clock now stands at 20 - 100 = -80 seconds from the refresh. That is more than a period
    // away, so the container is ready at once instead of waiting 140 seconds for the clock to
    // catch up.
    _services->deviceNow =
        _services->deviceNow.AddSeconds(-100);  // a clock set back beyond a period
    EXPECT_TRUE(holes.IsReadyToUpdate(60));

    holes.SetActiveElement("zone_1", "hole_3");
    EXPECT_EQ(holes.GetActiveElement("zone_1"), "hole_3");
    EXPECT_FALSE(holes.HasClearedElement("zone_1"));
    // Clearing does two things: the zone has no active element any more, and it is remembered as
    // cleared, which the check before this call shows it was not.
    holes.ClearActiveElement("zone_1", "hole_3");
    EXPECT_EQ(holes.GetActiveElement("zone_1"), std::nullopt);
    EXPECT_TRUE(holes.HasClearedElement("zone_1"));
    holes.UseAsFirst("hole_3");
    // The repeated call checks that marking the same element twice is accepted.
    holes.UseAsFirst("hole_3");
    EXPECT_TRUE(holes.WasUsedAsFirst("hole_3"));
    EXPECT_FALSE(holes.WasUsedAsFirst("zone_1"));
}

// Repeats each call that may raise an event, so that an event raised twice would show up as an
// extra entry in the list.
TEST_F(CavesAreaTest, EnemySetsAnnounceTheirLastKillAndTheirUnlockOnce) {
    std::vector<std::string> events;
    IslandEnemySetContainer& zone = _save.GetIslandEnemySet("zone_1");
    zone.OnAllEnemiesAreKilled.Add([&] { events.push_back("all killed"); });
    zone.ZoneUnlocked.Add([&](IslandEnemySetContainer& unlocked) {
        // Compares addresses, not contents: the event has to hand over the very container that was
        // unlocked.
        events.push_back(&unlocked == &zone ? "unlocked" : "another");
    });
    zone.SetUnlocked(true);
    zone.SetUnlocked(true);
    // With a count of 2, orc_1 counts once however often it is reported. The first orc_2 makes it
    // 2 of 2 and raises the event, and the second orc_2 adds nothing.
    zone.SetOverallEnemiesCount(2);
    zone.SetEnemyKilled("orc_1");
    zone.SetEnemyKilled("orc_1");
    zone.SetEnemyKilled("orc_2");
    zone.SetEnemyKilled("orc_2");
    EXPECT_THAT(events, ElementsAre("unlocked", "all killed"));
    EXPECT_TRUE(zone.AllEnemiesAreKilled());
    // Asking again for the same zone gives the same object, so handlers added through the first
    // reference stay attached.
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
    // Only the change to 1 raises the event; setting 1 again does not.
    _save.SetArenaLevelIndex(1);
    _save.SetArenaLevelIndex(1);
    EXPECT_EQ(simple, 1);

    _save.IncreaseDungeonCompletionRate("Cave G_Simple");
    _save.IncreaseDungeonCompletionRate("Cave G_Simple");
    // A dungeon without any completion reads as 1, so two increases give 3.
    EXPECT_EQ(_save.GetDungeonCompletedStat("Cave G_Simple"), 3);
    EXPECT_EQ(_save.GetDungeonCompletedStat("Other"), 1);

    _save.SetZoneDontReviveResourceStatus("Cave_1", "tree_2");
    EXPECT_TRUE(_save.TryGetDontReviveStatus("Cave_1", "tree_2"));
    _save.ClearDontReviveZoneResources("Cave_1");
    EXPECT_FALSE(_save.TryGetDontReviveStatus("Cave_1", "tree_2"));

    std::vector<std::string> caves;
    // A blank name is refused. A name already in the list returns true as well but is not added
    // again, so the result does not tell whether the list grew.
    EXPECT_FALSE(CavesArea::AddCaveToRandomCollection(" ", caves));
    EXPECT_TRUE(CavesArea::AddCaveToRandomCollection("A", caves));
    EXPECT_TRUE(CavesArea::AddCaveToRandomCollection("A", caves));
    EXPECT_THAT(caves, ElementsAre("A"));

    // Only the first switch to true offers the products, scrolls before gems; the second adds no
    // calls.
    _save.SetIsDungeonStoreResourceAvailable(true);
    _save.SetIsDungeonStoreResourceAvailable(true);
    EXPECT_THAT(_services->calls,
                ElementsAre("TryAddNewBankProduct scrolls", "TryAddNewBankProduct gems"));
}

// Reads a cave state with the long key names, checks it through the getters, then compares the
// whole written record.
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
    // The rl and ps keys have no counterpart in the input, so they are written with the values the
    // record holds without them: 2147483647, the largest 32-bit integer, and false. Numbers come
    // out in the typed form of extended JSON.
    EXPECT_EQ(Testing::DocumentOf(*save)["_islandCaveUpdateContainers"]["Cave_1"],
              nlohmann::ordered_json::parse(R"({"hc": {"orc": {"$numberDouble": "0.5"}},
        "dr": {"r": {"Wood": {"$numberInt": "4"}}, "ur": [{"$numberInt": "1"}],
               "rt": {"$numberInt": "4"}, "rl": {"$numberInt": "2147483647"}, "ps": false},
        "drp": {"x": {"$numberDouble": "1.0"}, "y": {"$numberDouble": "2.0"},
                "z": {"$numberDouble": "3.0"}},
        "lst": {"$date": {"$numberLong": "1767225600000"}}, "rc": {"$numberInt": "14"}})"));
}

// The sample includes edge values: a zone whose active element is null beside its cleared element,
// and a resource listed twice for one cave.
TEST_F(CavesAreaTest, TheAreaRoundTrips) {
    Testing::ExpectRoundTrip(R"({
        "_holeUpdate": {"_lastUpdateTime": {"$date": {"$numberLong": "1767225600000"}},
                        "_zones": {"z1": "h1", "z2": null}, "_clearedZones": {"z2": "h2"},
                        "_usedAsFirst": ["z1"]},
        "_islandEnemySets": {"zone_1": {"_unlocked": true, "_killedEnemies": ["orc_1"],
                                        "_enemiesCount": 3}},
        "_caveGates": {"gate_1": "Cave_A"},
        "_randomDistantIslandCaves": {"Cactus": ["Cave_D"]},
        "_randomCaves": ["Cave_A"], "_firstCaves": ["Cave_First"],
        "_isDungeonStoreResourceAvailable": true,
        "_zoneToDontReviveResourcesDictionary": {"Cave_A": ["tree", "tree"]},
        "_arenaLevelIndex": 2, "_specialArenaLevelIndex": 1,
        "_islandCaveGateContainer": {"t": {"$date": {"$numberLong": "1767225600000"}}, "i": 900.0},
        "_completedDungeons": {"Cave G_Simple": 2}
    })");
}

// Caves of the home island (first caves A and B), an ordinary pool and a desert pool.
class CaveGatesTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // C is the one ordinary cave that is not a first cave. DistantIsland_1 has no type and draws
    // from the ordinary pool, while DistantIsland_2 is of type Cactus and draws from D1 alone.
    // ScopedProcessReset is a base class, so it is constructed before the members and destroyed
    // after them.
    CaveGatesTest() {
        Testing::InstallSettings(R"({
            "_levelSettings": {"_firstCaves": ["A", "B"], "_caves": ["A", "B", "C"],
                               "_distantIslandCaves": [{"_type": "Cactus", "_caves": ["D1"]}]},
            "_wildIslandSettings": {"_islandMapContainers": [
                {"_levelName": "DistantIsland_1"},
                {"_levelName": "DistantIsland_2", "_type": "Cactus"}]}
        })");
        GameSaveServices::SetCurrent(_services);
    }

    ~CaveGatesTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Declared ahead of _save, so it exists when the save is built and outlives it.
    Testing::FakeIslandProgress _islandProgress;
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    // Tests queue an index with Ints before a call that draws a cave; first caves and bound gates
    // need none.
    std::shared_ptr<Engine::Testing::ScriptedRandom> _random =
        Engine::Testing::ScriptedRandom::Install();
    GameSaveData _save;
};

TEST_F(CaveGatesTest, TheHomeIslandHandsOutItsFirstCavesInOrder) {
    // Asking binds nothing and uses nothing up: both gates are given A until A is completed, and
    // then gate_1 is given B.
    EXPECT_EQ(_save.GetNextCave("gate_1"), "A");
    EXPECT_EQ(_save.GetNextCave("gate_2"), "A");
    _save.CompleteOneOfFirstCaves("A");
    EXPECT_EQ(_save.GetNextCave("gate_1"), "B");
    _save.CompleteOneOfFirstCaves("B");
    _save.SetCaveGate("gate_1", "A");
    EXPECT_EQ(_save.GetNextCave("gate_1"), "A");  // bound already
    // A and B were handed out: C is the only fresh cave, drawn from [C].
    _random->Ints({0});
    EXPECT_EQ(_save.GetNextCave("gate_2"), "C");
}

TEST_F(CaveGatesTest, AnEmptyCycleStartsOverAndAFullPoolDrawsFromEveryCave) {
    _save.SetCurrentLocation("DistantIsland_1", TravelType::Ship);
    _save.SetCaveGate("gate_1", "A");
    _save.SetCaveGate("gate_2", "C");
    std::vector<std::string> caves;
    // GetCaves points this at the save's own list of handed-out caves, so the assignment through
    // it below changes the save.
    std::vector<std::string>* handedOut = nullptr;
    _save.GetCaves(caves, handedOut);
    *handedOut = {"A", "B"};
    // A and C are bound and the list holds A and B, so no cave is both free and fresh. The list is
    // emptied, index 0 of [B] gives B, and the list then holds B alone.
    _random->Ints({0});  // B, the only free cave, starts a new cycle
    EXPECT_EQ(_save.GetNextCave("gate_3"), "B");
    EXPECT_THAT(*handedOut, ElementsAre("B"));
    _save.SetCaveGate("gate_3", "B");
    // Index 2 of [A, B, C] is C, although gate_2 already holds it.
    _random->Ints({2});  // every cave bound: any cave of the pool
    EXPECT_EQ(_save.GetNextCave("gate_4"), "C");

    _save.ClearCaveGate("");
    _save.SetCaveGate("gate_4", "A");
    _save.ClearCaveGate("A");  // frees both gates of A
    EXPECT_FALSE(_save.IsCaveGateUsed("gate_1"));
    EXPECT_FALSE(_save.IsCaveGateUsed("gate_4"));
    // A binding alone does not make a gate used; its cave must also be known to the settings.
    _save.SetCaveGate("gate_5", "Removed");  // no longer a cave of the settings
    EXPECT_FALSE(_save.IsCaveGateUsed("gate_5"));

    _save.SetCurrentLocation("DistantIsland_2", TravelType::Ship);  // a desert island
    _random->Ints({0});
    EXPECT_EQ(_save.GetNextCave("gate_6"), "D1");
    // Caves handed out on a typed island are listed under the type's name, apart from those of the
    // ordinary pool.
    EXPECT_EQ(Testing::DocumentOf(_save)["_randomDistantIslandCaves"].dump(),
              R"({"Cactus":["D1"]})");
}

TEST_F(CaveGatesTest, TheFifteenthAndTheHundredFifteenthFindForceAToolOffer) {
    _save.DistantIslandUpdateCollectedResource();  // on the main island: nothing
    _save.SetCurrentLocation("DistantIsland_1", TravelType::Ship);
    // Drops whatever the change of location recorded, so the first entry seen in the loop comes
    // from a find.
    _services->calls.clear();
    std::vector<int> offers;
    for (int found = 1; found <= 116; ++found) {
        _save.DistantIslandUpdateCollectedResource();
        // Emptying the list after each offer ties a recorded call to the find that caused it. The
        // loop goes one past 115 to show that the next find offers nothing.
        if (!_services->calls.empty()) {
            offers.push_back(found);
            _services->calls.clear();
        }
    }
    EXPECT_THAT(offers, ElementsAre(15, 115));
    // 116 equals the finds of the loop, so the offers do not reset the counter and the call on the
    // main island was not counted here.
    EXPECT_EQ(_save.GetIslandCaveStateContainer("DistantIsland_1").CollectedResourceCounter(), 116);
}

}  // namespace
}  // namespace Game
