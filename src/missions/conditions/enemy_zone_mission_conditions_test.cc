#include "missions/conditions/enemy_zone_mission_conditions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/island_enemy_set_container.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

class EnemyZoneMissionConditionsTest : public MissionsTest {
protected:
    // The zone "Camp" of `count` enemies, as its enemy set records it, with `killed` dead.
    static auto Zone(int count, std::vector<std::string> killed) {
        // The step runs after Zone has returned, so it keeps its own copies of the count and the
        // ids.
        return [count, killed](GameSaveData& save) {
            IslandEnemySetContainer& record = AreaOf<CavesArea>(save).GetIslandEnemySet("Camp");
            // A count of 0 leaves the recorded count untouched, so a later step can add kills
            // alone, or nothing at all.
            if (count > 0) {
                record.SetOverallEnemiesCount(count);
            }
            for (const std::string& id : killed) {
                record.SetEnemyKilled(id);
            }
        };
    }
};

TEST_F(EnemyZoneMissionConditionsTest, AZoneIsClearedOnceEveryEnemyItsSetCountedIsDead) {
    const char* type = "Game.DestroyZoneEnemiesMissionCondition";
    const char* fields = R"({"_zoneEntityId": "Camp"})";
    // In the second case "a" of 2 is dead at the start, giving 0; the later step adds "b" and the
    // value becomes 1. The third starts with no enemies counted, which is not a cleared zone, and
    // then has 1 of 3 dead, so it stays at 0.
    const SaveCase cases[] = {
        {"cleared before the start", type, fields, "{}", Zone(2, {"a", "b"}), 1, Zone(0, {}), 1},
        {"the last kill", type, fields, "{}", Zone(2, {"a"}), 0, Zone(0, {"b"}), 1},
        {"a record its set has not filled yet", type, fields, "{}", Zone(0, {}), 0, Zone(3, {"a"}),
         0},
    };
    RunSaveCases(cases, "{}", "Camp");
}

// With the zone's set on the island the camera goes to its standing building (none when none
// stands); without it, to the default target until the zone is cleared.
TEST_F(EnemyZoneMissionConditionsTest, TheCameraGoesToTheZonesStandingBuilding) {
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    Engine::Transform* tower = &Engine::SceneObject::Create("Tower")->Transform();
    MissionCondition& condition = StartConditionMission(
        "Camp", "Game.DestroyZoneEnemiesMissionCondition", R"({"_zoneEntityId": "Camp"})");
    EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
    services->enemyBuilding = tower;
    ExpectWatchedTarget(condition, fallback, tower, "enemy");
    // Null here stands for a zone set with no building standing, so the default target is not
    // used. The reset below stands for no set at all, where the record decides.
    services->enemyBuilding = nullptr;
    EXPECT_EQ(condition.GetCameraFocus(fallback), nullptr);

    services->enemyBuilding.reset();
    // The mission is already running, so the single kill of a zone of 1 reaches it through the
    // record's event.
    Zone(1, {"a"})(*save);
    EXPECT_TRUE(condition.WasPerformed());
    EXPECT_EQ(condition.GetCameraFocus(fallback), nullptr);
    DestroyConditionMission();
}

TEST_F(EnemyZoneMissionConditionsTest, ALockerCaveMissionLooksAtItsZonesGate) {
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    Engine::Transform* gate = &Engine::SceneObject::Create("Gate")->Transform();
    services->enemyZoneGate = gate;
    MissionCondition& condition = StartConditionMission(
        "Cave", "Game.CompleteLockerCaveMissionCondition", R"({"_zoneId": "Camp"})");
    EXPECT_EQ(condition.GetCameraFocus(nullptr), nullptr);  // no island catalogue
    AddIsland("Level", {});
    // The default target wins even though a gate is available; the gate is used only without one.
    EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
    EXPECT_EQ(condition.GetCameraFocus(nullptr), gate);
    services->enemyZoneGate = nullptr;
    EXPECT_EQ(condition.GetCameraFocus(nullptr), nullptr);
    DestroyConditionMission();
}

}  // namespace
}  // namespace Game::Testing
