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

}  // namespace
}  // namespace Game::Testing
