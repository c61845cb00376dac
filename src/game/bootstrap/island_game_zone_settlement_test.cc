/*
 * Checks, row by row, which worker kind the zone services report for the story's current mission.
 * Each row restarts the world, installs a one-mission story if it has a condition type, loads it
 * through a missions manager and compares the answer.
 */
#include <optional>

#include <gtest/gtest.h>

#include "game/bootstrap/island_game_zone_services.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"

namespace Game {
namespace {

using Kind = AIResourceCollectorType;

// What the settlement's houses and the worker selection screen ask the island game about the
// story.
class IslandGameZoneSettlementTest : public Testing::MissionsTest {
protected:
    IslandGameZoneServices zones;
};

// The worker selection screen highlights the kind the story's current mission asks to employ.
TEST_F(IslandGameZoneSettlementTest, TheCurrentMissionsWorkerKindIsThatOfItsAssignCondition) {
    // A null conditionType means that no story is set up at all; fields is the JSON given to the
    // condition's template.
    struct Case {
        const char* name;
        const char* conditionType;
        const char* fields;
        std::optional<Kind> kind;
    };

    const Case cases[] = {
        {"no story", nullptr, nullptr, std::nullopt},
        {"a mission to employ a stone collector", "Game.AssignWorkerMissionCondition",
         R"({"_targetValue": 1, "_collectorType": "StoneCollector"})", Kind::StoneCollector},
        {"a mission to employ a water collector", "Game.AssignWorkerMissionCondition",
         R"({"_targetValue": 2, "_collectorType": "WaterCollector"})", Kind::WaterCollector},
        {"a mission of another kind", "Game.Testing.TestMissionCondition", R"({"_targetValue": 3})",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The query reads the missions manager singleton, so a row must not meet the story of the
        // row before.
        Restart();
        if (c.conditionType != nullptr) {
            InstallMissionSettings(
                R"("_missions": [{"_levelName": "Level", "_missions": ["Go"]}])");
            RegisterConditionTemplate("Level", "Go", c.conditionType, c.fields);
            AddIsland("Level", {"Go"});
            auto manager = AddManager();
            manager->LoadMissionsForCurrentLevel(false);
            // Without this check the last row could pass for the wrong reason, since a missing
            // mission also yields no kind.
            ASSERT_NE(manager->CurrentMission(), nullptr);
        }
        EXPECT_EQ(zones.CurrentMissionWorkerKind(), c.kind);
    }
}

}  // namespace
}  // namespace Game
