/*
 * Runs zone enemy sets, surface enemy bursts and a battle room's door in a test scene. A test
 * builds the component, writes the save state it should find, switches it on, then kills fighters
 * or steps frames and reads the outcome from the save record, the scene objects and the logs of
 * the test services. Order matters for the zone sets: enabling acts on the saved record, so kills
 * and unlocks of an earlier visit are written while the object is still inactive.
 */
#include "level/objects/island_enemy_set.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/island_battle_room_trigger.h"
#include "level/objects/island_objects_test_support.h"
#include "level/objects/surface_enemy_set.h"
#include "platform/engine/random_test_support.h"
#include "player/character_health.h"
#include "player/player_character.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/island_enemy_set_container.h"
#include "save/island_zone_update_container.h"

namespace Game::Testing {
namespace {

// Keeps the points and buildings under their concrete test types, which the set holds as base
// types, so that a test can reach a point's created fighter or a building's flags.
class IslandEnemySetTest : public IslandObjectsTest {
protected:
    // A set "Camp" with spawn points "p0".."p<n-1>" and buildings "b0".."b<m-1>", not enabled.
    Engine::Ref<IslandEnemySet> NewSet(int spawnPoints, int buildings, bool withGate) {
        // A test may call this once per case; points left from the case before would otherwise
        // still be counted by CreatedEnemies() and returned by Point(0).
        _points.clear();
        _buildings.clear();
        auto object = Engine::SceneObject::Create("Camp");
        // Switched off before the component is added, so that enabling waits until the id, the
        // lists, the gate and the save record are in place.
        object->SetActive(false);
        auto set = object->AddComponent<IslandEnemySet>();
        set->SetEntityId(NewEntityId("Camp"));
        std::vector<Engine::Ref<IslandEnemySpawnPoint>> points;
        for (int index = 0; index < spawnPoints; ++index) {
            auto point = Engine::SceneObject::Create("Point")->AddComponent<TestSpawnPoint>();
            point->id = "p" + std::to_string(index);
            points.push_back(point);
            _points.push_back(point);
        }
        std::vector<Engine::Ref<IslandEnemy>> enemies;
        for (int index = 0; index < buildings; ++index) {
            auto building =
                Engine::SceneObject::Create("Building")->AddComponent<TestIslandEnemy>();
            building->id = "b" + std::to_string(index);
            enemies.push_back(building);
            _buildings.push_back(building);
        }
        set->SetEnemySpawnPoints(std::move(points));
        set->SetEnemyBuildings(std::move(enemies));
        if (withGate) {
            gate = Engine::SceneObject::Create("Gate")->AddComponent<TestGate>();
            set->SetGate(gate);
        }
        // The bridge starts hidden and the fence shown, as in a zone with living enemies; once the
        // zone is cleared the two have swapped.
        unlocks = Engine::SceneObject::Create("Bridge");
        unlocks->SetActive(false);
        locks = Engine::SceneObject::Create("Fence");
        set->SetObjects({unlocks}, {locks});
        return set;
    }

    // Fetched anew on each call, under the same id that NewSet gives the set, so no reference is
    // held across a Restart.
    IslandEnemySetContainer& Record() {
        return SaveArea<CavesArea>(save)->GetIslandEnemySet("Camp");
    }

    // A point whose fighter was killed on an earlier visit, or whose zone is still locked, has
    // created nothing and adds 0.
    int CreatedEnemies() const {
        int count = 0;
        for (const auto& point : _points) {
            count += point->created ? 1 : 0;
        }
        return count;
    }

    const Engine::Ref<TestSpawnPoint>& Point(int index) { return _points[index]; }

    const Engine::Ref<TestIslandEnemy>& Building(int index) { return _buildings[index]; }

    Engine::Ref<TestGate> gate;
    Engine::Ref<Engine::SceneObject> unlocks;
    Engine::Ref<Engine::SceneObject> locks;

private:
    std::vector<Engine::Ref<TestSpawnPoint>> _points;
    std::vector<Engine::Ref<TestIslandEnemy>> _buildings;
};

// Three points and two buildings give 5 enemies in each case, also behind a closed gate. There no
// fighter is created, and 0 + 2 falls short of 5, so the set is not ready. With p1 dead, 2 created
// + 2 buildings = 5 - 1, so it is.
TEST_F(IslandEnemySetTest, EnablingCreatesTheLivingEnemiesOfAnUnlockedZoneOnly) {
    struct Case {
        const char* name;
        bool withGate;
        bool unlockedBefore;
        std::vector<std::string> killed;
        int created;
        bool unlockedAfter;
        bool buildingsFight;
        bool ready;
    };

    const Case cases[] = {
        // Every enemy still alive exists: 1 + 2 = 5 - 2.
        {"no gate: unlocked on the first visit", false, false, {"p0", "p1"}, 1, true, true, true},
        {"a gate not yet opened", true, false, {}, 0, false, false, false},
        {"a gate opened before", true, true, {"p1"}, 2, true, true, true},
        // A destroyed building stays hidden; it still counts among the buildings.
        {"a building destroyed before", true, true, {"b1"}, 3, true, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Restart();
        auto set = NewSet(3, 2, test.withGate);
        // Written before the object is switched on, because enabling decides from the record
        // whether to create fighters, and which ones.
        Record().SetUnlocked(test.unlockedBefore);
        for (const std::string& id : test.killed) {
            Record().SetEnemyKilled(id);
        }
        set->SceneObject()->SetActive(true);
        EXPECT_EQ(Record().EnemiesCount(), 5);
        EXPECT_EQ(Record().Unlocked(), test.unlockedAfter);
        EXPECT_EQ(CreatedEnemies(), test.created);
        EXPECT_EQ(static_cast<int>(set->Enemies().size()), test.created);
        EXPECT_EQ(Building(0)->enemyEnabled, test.buildingsFight);
        // NewSet assigns the gate just for sets that have one, so the first case has no object to
        // look at here.
        if (test.withGate) {
            EXPECT_EQ(gate->SceneObject()->ActiveSelf(), !test.unlockedAfter);
        }
        EXPECT_EQ(set->IsEnemiesReady(), test.ready);
        EXPECT_EQ(Building(0)->battleZone, test.unlockedAfter);
        // The expected value is false for the list {"b1"} alone: killed fighters leave both
        // buildings shown.
        EXPECT_EQ(Building(1)->SceneObject()->ActiveSelf(),
                  test.killed != std::vector<std::string>{"b1"});
    }
}

// Two fighters and one building make three enemies, so the zone clears on the third distinct kill,
// that of p1. Both modes record the kills alike; they differ in whether that last kill also
// touches the objects.
TEST_F(IslandEnemySetTest, TheLastKillUnlocksTheZoneObjectsWithAPuffUnlessUnlockingIsManual) {
    for (bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        Restart();
        auto set = NewSet(2, 1, false);
        if (manual) {
            set->SetAsMaualyUpdatedZone();
        }
        // A bought receiver among the unlocked objects stays as it is.
        auto receiver = NewReceiver("BridgeReceiver");
        receiver->full = true;
        receiver->SceneObject()->SetActive(false);
        // Replaces the lists given by NewSet while the set is still inactive, so the receiver is
        // already listed when the set is enabled.
        set->SetObjects({unlocks, receiver->SceneObject()}, {locks});
        set->SceneObject()->SetActive(true);
        EXPECT_FALSE(unlocks->ActiveSelf());
        EXPECT_TRUE(locks->ActiveSelf());

        Point(0)->created->Kill();
        // Killing the same fighter again must not count twice: p0 and b0 make 2, not 3, and the
        // bridge stays hidden.
        Point(0)->created->Kill();
        Building(0)->Kill();
        EXPECT_EQ(Record().KilledEnemyCount(), 2);
        EXPECT_FALSE(unlocks->ActiveSelf());
        Point(1)->created->Kill();

        EXPECT_TRUE(Record().AllEnemiesAreKilled());
        EXPECT_EQ(unlocks->ActiveSelf(), !manual);
        EXPECT_EQ(locks->ActiveSelf(), manual);
        EXPECT_FALSE(receiver->SceneObject()->ActiveSelf());
        // Two objects change, the bridge and the fence, and two puffs are counted; the receiver
        // keeps its state. In manual mode nothing has changed yet, so there are none.
        EXPECT_EQ(services->vfx.size(), manual ? 0u : 2u);
        // An explicit call works in both modes: in manual mode it makes the swap that the last
        // kill left out, in automatic mode it leaves the finished state as it is.
        set->ForceUnlockObjects(false, false);
        EXPECT_TRUE(unlocks->ActiveSelf());
        EXPECT_FALSE(locks->ActiveSelf());
    }
}

TEST_F(IslandEnemySetTest, AZoneClearedBeforeShowsItsObjectsAtOnceOnTheNextVisit) {
    auto set = NewSet(1, 0, false);
    Record().SetEnemyKilled("p0");
    // Together with the kill this stands for a finished earlier visit: 1 of 1 enemies dead before
    // the set is enabled.
    Record().SetOverallEnemiesCount(1);
    set->SceneObject()->SetActive(true);
    EXPECT_EQ(CreatedEnemies(), 0);
    EXPECT_TRUE(unlocks->ActiveSelf());
    EXPECT_FALSE(locks->ActiveSelf());
    EXPECT_TRUE(services->vfx.empty());
}

TEST_F(IslandEnemySetTest, KillingTheLastLivingEnemyRestoresTheHerosHealth) {
    auto hero = NewInactiveHero();
    hero->SceneObject()->SetActive(true);
    LocationSetupServices::SetCurrent(std::make_shared<HeroLocationServices>(hero));
    NewLevel([](Location&) {});
    StepFrames(3, 0.05f);
    const Engine::Ref<CharacterHealth>& health = hero->Health();
    health->SetParameters(100);
    const float full = health->InitialValue();
    // With a full value of 0, half and full would be equal and the checks below would prove
    // nothing.
    ASSERT_GT(full, 0);
    auto set = NewSet(2, 0, false);
    set->SceneObject()->SetActive(true);
    // Lowered after enabling, so that a restored value can come from the kills alone. The first
    // kill leaves one of two fighters alive and the health at half; the second brings it back to
    // full.
    health->SetValue(full / 2);

    Point(0)->created->Kill();
    EXPECT_EQ(health->Value(), full / 2);
    Point(1)->created->Kill();
    EXPECT_EQ(health->Value(), full);
}

// No fighter is killed here: Complete() itself has to record p0, p1 and b0, which makes 3 of 3 and
// shows the bridge.
TEST_F(IslandEnemySetTest, CompleteUnlocksAndCountsEveryEnemyAsKilled) {
    auto set = NewSet(2, 1, true);
    Record().SetUnlocked(true);
    set->SceneObject()->SetActive(true);
    set->Complete();
    EXPECT_TRUE(Record().AllEnemiesAreKilled());
    EXPECT_TRUE(unlocks->ActiveSelf());
}

TEST_F(IslandEnemySetTest, AnimatedShowPopsEachChildInThreeStepsOf01To04Seconds) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Two children with three steps each use six numbers, drawn child by child: 3 x 0.1 = 0.3 s
    // for the first and 3 x 0.4 = 1.2 s for the second.
    random->Floats({0.1f, 0.1f, 0.1f, 0.4f, 0.4f, 0.4f});
    auto set = NewSet(0, 0, false);
    set->SetAsMaualyUpdatedZone();
    auto first = Engine::SceneObject::Create("Plank", unlocks->Transform());
    auto second = Engine::SceneObject::Create("Rope", unlocks->Transform());
    set->SceneObject()->SetActive(true);
    // A set without enemies counts as cleared: shown at once on enabling, so hide it again.
    unlocks->SetActive(false);

    set->ForceUnlockObjects(true, true);
    EXPECT_TRUE(unlocks->ActiveSelf());
    EXPECT_EQ(first->Transform().LocalScale(), (Engine::Vector3{0, 0, 0}));
    // All six numbers are drawn within the call, before a frame has passed. The assertion stops
    // the test if the count differs, as the times below rest on it.
    ASSERT_EQ(random->Draws().size(), 6u);
    for (const auto& draw : random->Draws()) {
        EXPECT_FALSE(draw.isInteger);
        EXPECT_DOUBLE_EQ(draw.min, 0.1f);
        EXPECT_DOUBLE_EQ(draw.max, 0.4f);
    }
    // The first child takes 0.3 s, the second 1.2 s; the puffs follow each child's steps.
    StepFrames(6, 0.1f);
    EXPECT_NEAR(first->Transform().LocalScale().x, 1.0f, 1e-5f);
    EXPECT_LT(second->Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(services->vfx.size(), 1u);
    // So far 0.6 s have passed, enough for 0.3 s but not for 1.2 s. Eight more frames make 1.4 s,
    // so the second child is finished as well.
    StepFrames(8, 0.1f);
    EXPECT_NEAR(second->Transform().LocalScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(services->vfx.size(), 2u);
    EXPECT_TRUE(unlocks->ActiveSelf());
}

class SurfaceEnemySetTest : public IslandObjectsTest {
protected:
    // The set is given its own id but not the zone's; it hangs below the zone object, and the
    // tests expect the record of "zoneA" to change. The burst is entered as the zone's active
    // element first, so that its removal can be seen.
    void SetUp() override {
        auto zone = Engine::SceneObject::Create("ZoneA")->AddComponent<Zone>();
        zone->SetEntityId(NewEntityId("zoneA", &zone->Transform()));
        auto object = Engine::SceneObject::Create("Burst", zone->Transform());
        element = object->AddComponent<SurfaceEnemySet>();
        element->SetEntityId(NewEntityId("burstA", &object->Transform()));
        SaveArea<CavesArea>(save)->SurfaceEnemyUpdate().SetActiveElement("zoneA", "burstA");
    }

    // The log is not emptied between bursts, so this is a running total: 3 after one burst of
    // three, 6 after two.
    int Enemies() const {
        return static_cast<int>(
            std::count_if(worldServices->log.begin(), worldServices->log.end(),
                          [](const std::string& line) { return line.starts_with("enemy "); }));
    }

    Engine::Ref<SurfaceEnemySet> element;
};

// The first enemy comes at once, without a frame; the second call with the same value starts no
// further burst.
TEST_F(SurfaceEnemySetTest, EachChangeToActiveBurstsTheCountOnceAQuarterSecondApart) {
    element->SetEnemies({AIEnemyType::Orc, AIEnemyType::Slime}, 3);
    element->SetActive(true);
    element->SetActive(true);
    EXPECT_EQ(Enemies(), 1);
    // The two enemies left come at 0.25 s and 0.5 s; the third step, to 0.75 s, shows that the
    // burst stops at the count.
    StepFrames(3, 0.25f);
    EXPECT_EQ(Enemies(), 3);
    EXPECT_EQ(worldServices->log.front().find("no drop"), std::string::npos);
    EXPECT_FALSE(
        SaveArea<CavesArea>(save)->SurfaceEnemyUpdate().GetActiveElement("zoneA").has_value());
    EXPECT_TRUE(SaveArea<CavesArea>(save)->SurfaceEnemyUpdate().HasClearedElement("zoneA"));

    // Going inactive arms the set again, even though the save already has the zone as cleared.
    element->SetActive(false);
    element->SetActive(true);
    StepFrames(3, 0.25f);
    EXPECT_EQ(Enemies(), 6);
}

TEST_F(SurfaceEnemySetTest, ACountOfZeroSpawnsNothingButClearsTheZone) {
    element->SetEnemies({AIEnemyType::Orc}, 0);
    element->SetActive(true);
    StepFrame();
    EXPECT_EQ(Enemies(), 0);
    EXPECT_TRUE(SaveArea<CavesArea>(save)->SurfaceEnemyUpdate().HasClearedElement("zoneA"));
}

// An active door object means a shut door. It is created active, so its being hidden after the
// room is enabled shows that enabling opens it.
TEST(IslandBattleRoomTriggerTest, TheDoorIsOpenWhenEnabledAndShutDuringTheFight) {
    Engine::Testing::SceneTest scene;
    auto object = Engine::SceneObject::Create("Room");
    // The room stays off until it has its door, because enabling it already acts on the door.
    object->SetActive(false);
    auto room = object->AddComponent<IslandBattleRoomTrigger>();
    auto door = Engine::SceneObject::Create("Door");
    room->SetDoor(door);
    object->SetActive(true);
    EXPECT_FALSE(door->ActiveSelf());
    room->BeginBattle();
    EXPECT_TRUE(door->ActiveSelf());
    room->EndBattle();
    EXPECT_FALSE(door->ActiveSelf());
}

}  // namespace
}  // namespace Game::Testing
