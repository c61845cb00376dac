#include "missions/conditions/collect_resource_set_mission_condition.h"

#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"

namespace Game::Testing {
namespace {

class CollectResourceSetMissionConditionTest : public MissionsTest {
protected:
    // A mission "Set" counting wood and stone together up to `target`.
    Engine::Ref<Mission> StartCollecting(int target, bool ignorePrevious) {
        RegisterTemplateText("Level", "Set",
                             R"({"objects": [{"id": 1, "components": [
                                 {"id": 2, "type": "Game.Mission", "fields":
                                  {"_useCachedState": false, "_ignorePreviousReachedTarget": )"
                                 + std::string(ignorePrevious ? "true" : "false") + R"(}},
                                 {"id": 3, "type": "Game.CollectResourceSetMissionCondition",
                                  "fields": {"_resourceTypes": ["Wood", "Stone"],
                                             "_targetValue": )"
                                 + std::to_string(target) + "}}]}]}");
        Engine::Ref<Mission> mission = Mission::Create("Level", "Set", nullptr);
        mission->Initialize(0, "Level");
        mission->StartMission(true, true);
        return mission;
    }
};

TEST_F(CollectResourceSetMissionConditionTest, CountsRisesOfTheSetsSum) {
    save->AddResourceForPlayer(ResourceType::Wood, 5, "start");
    Engine::Ref<Mission> mission = StartCollecting(7, true);
    MissionCondition& condition = *mission->Condition();

    struct Step {
        const char* what;
        ResourceType type;
        int change;
        const char* placement;
        int expected;
    };

    const Step steps[] = {
        {"wood", ResourceType::Wood, 3, "harvest", 3},
        {"stone", ResourceType::Stone, 2, "harvest", 5},
        {"another resource", ResourceType::WoodenPlank, 4, "harvest", 5},
        {"a spend lowers the baseline only", ResourceType::Wood, -6, "purchase", 5},
        {"a move counts neither now nor later", ResourceType::Stone, 3, "container_move", 5},
        {"a rise after the spend", ResourceType::Stone, 2, "harvest", 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.change > 0) {
            save->AddResourceForPlayer(step.type, step.change, step.placement);
        } else {
            save->RemoveResourceFromPlayer(step.type, -step.change, step.placement);
        }
        EXPECT_EQ(condition.CurrentValue(), step.expected);
    }
    EXPECT_TRUE(condition.WasPerformed());
}

TEST_F(CollectResourceSetMissionConditionTest, FreshMissionTakingEarlierProgressStartsAtTheSum) {
    save->AddResourceForPlayer(ResourceType::Wood, 4, "start");
    save->AddResourceForPlayer(ResourceType::Stone, 3, "start");
    Engine::Ref<Mission> mission = StartCollecting(10, false);
    EXPECT_EQ(mission->Condition()->CurrentValue(), 7);
    save->AddResourceForPlayer(ResourceType::Wood, 1, "harvest");
    EXPECT_EQ(mission->Condition()->CurrentValue(), 8);
}

// The fixed sets: every orb kind; the runes of the slots and of three weapons, not the others.
TEST_F(CollectResourceSetMissionConditionTest, OrbAndRuneMissionsCountTheirFixedSets) {
    struct Case {
        const char* type;
        ResourceType counted;
        ResourceType alsoCounted;
        ResourceType notCounted;
    };

    const Case cases[] = {
        {"Game.CollectOrbsMissionCondition", ResourceType::OrbUncommon, ResourceType::OrbLegend,
         ResourceType::OrbsShards},
        {"Game.CollectRunesMissionCondition", ResourceType::RuneHelmet,
         ResourceType::RuneWeaponArrow, ResourceType::RuneUnspecified},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MissionCondition& condition = StartConditionMission(
            "Fixed" + std::to_string(++index), c.type, R"({"_targetValue": 10})",
            R"({"_useCachedState": false, "_ignorePreviousReachedTarget": true})");
        save->AddResourceForPlayer(c.counted, 2, "loot");
        save->AddResourceForPlayer(c.alsoCounted, 3, "loot");
        save->AddResourceForPlayer(c.notCounted, 4, "loot");
        EXPECT_EQ(condition.CurrentValue(), 5);
        Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
        EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);  // no island: the default
        DestroyConditionMission();
    }
}

}  // namespace
}  // namespace Game::Testing
