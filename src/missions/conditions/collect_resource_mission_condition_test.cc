/*
 * Drives the conditions that count a single resource by changing the player's storage in a test
 * save and reading the condition's value after each change. StartCollecting builds a plain mission
 * from template text, while the diamond and shell missions go through StartConditionMission and
 * end with DestroyConditionMission. What the player holds beforehand has to be stored before the
 * mission starts, since the start settles whether it counts.
 */
#include "missions/conditions/collect_resource_mission_condition.h"

#include <vector>

#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

class CollectResourceMissionConditionTest : public MissionsTest {
protected:
    // A mission "Collect" counting `target` wood, started; `ignorePrevious` is the template's flag.
    Engine::Ref<Mission> StartCollecting(int target, bool ignorePrevious) {
        // The template is put together as text so that the flag and the target can differ between
        // calls. A test may call this twice, and the mission id "Collect" is then registered again
        // with the new numbers.
        RegisterTemplateText("Level", "Collect",
                             R"({"objects": [{"id": 1, "components": [
                                 {"id": 2, "type": "Game.Mission", "fields":
                                  {"_ignorePreviousReachedTarget": )"
                                 + std::string(ignorePrevious ? "true" : "false") + R"(}},
                                 {"id": 3, "type": "Game.CollectResourceMissionCondition",
                                  "fields": {"_resourceType": "Wood", "_targetValue": )"
                                 + std::to_string(target) + "}}]}]}");
        Engine::Ref<Mission> mission = Mission::Create("Level", "Collect", nullptr);
        mission->Initialize(0, "Level");
        mission->StartMission(true, true);
        return mission;
    }
};

TEST_F(CollectResourceMissionConditionTest, CountsGainsOfItsResourceOnly) {
    // These 4 wood are in storage before the start. With the earlier progress ignored the value
    // must still begin at 0, so they can only serve as the baseline.
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 4, "start");
    Engine::Ref<Mission> mission = StartCollecting(10, true);
    MissionCondition& condition = *mission->Condition();
    EXPECT_EQ(condition.CurrentValue(), 0);

    // The last column is the running value after the step, not the step's own share. The steps
    // build on each other: 3 from the first harvest stays through the spend and the three ignored
    // placements, and the final 7 brings it to the target of 10.
    const ResourceStep steps[] = {
        {"a gain", ResourceType::Wood, 3, "harvest", 3},
        {"another resource", ResourceType::Stone, 5, "harvest", 3},
        {"a spend", ResourceType::Wood, -2, "purchase", 3},
        {"a move between containers", ResourceType::Wood, 4, "container_move", 3},
        {"a dropped resource", ResourceType::Wood, 4, "inventory_screen_dropped_resource", 3},
        {"an inventory drop", ResourceType::Wood, 4, "inventory_screen_drop", 3},
        {"a gain to the target", ResourceType::Wood, 7, "harvest", 10},
    };
    // After each step the mission's saved state must equal the condition's value, so progress is
    // written to the save at once and not just when the mission is done.
    ExpectResourceSteps(condition, steps, [this](const ResourceStep& step) {
        EXPECT_EQ(SaveArea<MissionsArea>(save)->GetMissionStateValue("Collect"), step.expected);
    });
    EXPECT_TRUE(condition.WasPerformed());
}

TEST_F(CollectResourceMissionConditionTest, EarlierProgressCountsWhenTheMissionTakesIt) {
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 6, "start");
    // The saved state of 2 is lower than the 6 wood held. The mission must start at 6, neither
    // staying at 2 nor adding both up to 8.
    SaveArea<MissionsArea>(save)->SetMissionStateValue("Collect", 2);
    EXPECT_EQ(StartCollecting(10, false)->Condition()->CurrentValue(), 6);
    // With a target of 5 the 6 wood already held are enough, so the condition is performed by the
    // start alone, without a further gain.
    EXPECT_EQ(StartCollecting(5, false)->Condition()->WasPerformed(), true);
}

TEST_F(CollectResourceMissionConditionTest, StopsCountingWhenTheMissionIsDisabled) {
    Engine::Ref<Mission> mission = StartCollecting(10, true);
    // Switching the scene object off must end the counting, so the 3 wood harvested next leave the
    // value at 0.
    mission->SceneObject()->SetActive(false);
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 3, "harvest");
    EXPECT_EQ(mission->Condition()->CurrentValue(), 0);
    mission->SceneObject()->SetActive(true);
    // After the restart the baseline includes the 3 wood gained while the mission was off. The
    // next 3 therefore give 3; a result of 6 would mean that the missed gain was caught up.
    mission->StartMission(true, true);
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 3, "harvest");
    EXPECT_EQ(mission->Condition()->CurrentValue(), 3);
}

// The save counts diamonds for the diamond mission it was told of last; a mission started again
// keeps that count, another mission starts from nothing.
TEST_F(CollectResourceMissionConditionTest, ADiamondMissionTakesTheSavesCounterOfItsOwnId) {
    // lastMission is the id the save holds before the start, and expected is the value right after
    // the start, before any diamond is added.
    struct Case {
        const char* name;
        const char* lastMission;
        int expected;
    };

    const Case cases[] = {
        {"the same mission again", "Diamonds", 4},
        {"after another mission", "OtherDiamonds", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields are written anew for each case, because the start of the mission before has
        // already put its own id into the same save.
        SaveArea<ExperienceArea>(save)->SetCollectDiamondTutorial(c.lastMission);
        SaveArea<ExperienceArea>(save)->SetTutorialCollectDiamondCounter(4);
        MissionCondition& condition = StartConditionMission(
            "Diamonds", "Game.CollectDiamondResourceMissionCondition",
            R"({"_targetValue": 10, "_resourceType": "Diamond"})",
            R"({"_useCachedState": false, "_ignorePreviousReachedTarget": true})");
        EXPECT_EQ(condition.CurrentValue(), c.expected);
        // Whichever id was there before, the start leaves "Diamonds" in the save, so a later start
        // of this mission finds its own id.
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->CollectDiamondTutorial(), "Diamonds");
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Diamond, 2, "mine");
        // Gains are added on top of the counter taken over: 4 + 2 = 6 for the same mission, 0 + 2
        // = 2 after another one.
        EXPECT_EQ(condition.CurrentValue(), c.expected + 2);
        DestroyConditionMission();
    }
}

// A shell mission counts as any resource mission (also in the island's mission cost); the camera
// takes the default target, else the nearest shell lying on its spawn point.
TEST_F(CollectResourceMissionConditionTest, AShellMissionCountsShellsAndPointsAtTheNearestShell) {
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::ShellConch, 3, "start");
    MissionCondition& condition = StartConditionMission(
        "Shells", "Game.CollectShellResourceMissionCondition",
        R"({"_targetValue": 5, "_resourceType": "ShellConch"})",
        R"({"_useCachedState": false, "_ignorePreviousReachedTarget": true})");
    // Only this gain counts. The 3 shells held at the start are ignored by the mission's flag and
    // the next 2 by their placement, which leaves 2 out of 7 shells in storage.
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::ShellConch, 2,
                                                              "shell_spawn");
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::ShellConch, 2,
                                                              "container_move");
    EXPECT_EQ(condition.CurrentValue(), 2);
    const std::vector<ResourceSet> cost =
        IslandMissionsSet::CalculateMissionCost("Level", "Shells");
    // The cost is the whole target of the template, 5 shells, although the running mission has
    // already counted 2 of them.
    ASSERT_EQ(cost.size(), 1U);
    EXPECT_EQ(cost[0].Type(), ResourceType::ShellConch);
    EXPECT_EQ(cost[0].Count(), 5);

    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    Engine::Transform* shell = &Engine::SceneObject::Create("Shell")->Transform();
    // No spawn point is set yet, so a given target comes back as it is and a null one stays null.
    EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
    EXPECT_EQ(condition.GetCameraFocus(nullptr), nullptr);
    services->shellSpawnPoint = shell;
    // A shell on its spawn point does not displace a default target; it is used when that target
    // is null. The orb and rune conditions choose the other way round.
    EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
    EXPECT_EQ(condition.GetCameraFocus(nullptr), shell);
    DestroyConditionMission();
}

}  // namespace
}  // namespace Game::Testing
