/*
 * Checks the conditions that count several resources as one sum, and the targets and watches of
 * the fish and tree missions. Storage changes go through the test save, and the condition's value
 * is compared after each of them. The island is played by the fixture's services object: a test
 * sets its fields to say what the island offers, then reads back what the condition asked for and
 * how many watches are live. Missions started with StartConditionMission are ended with
 * DestroyConditionMission, which is also how the tests see that watches are released.
 */
#include "missions/conditions/collect_resource_set_mission_condition.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

class CollectResourceSetMissionConditionTest : public MissionsTest {
protected:
    // A mission "Set" counting wood and stone together up to `target`.
    Engine::Ref<Mission> StartCollecting(int target, bool ignorePrevious) {
        // Two resources in one list are what sets this template apart: a gain of either must move
        // the same value. The flag and the target are spliced into the text, so each test picks
        // its own.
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
    // The 5 wood form the baseline. The mission ignores earlier progress, so the value starts at 0
    // although the sum is already 5.
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 5, "start");
    Engine::Ref<Mission> mission = StartCollecting(7, true);
    MissionCondition& condition = *mission->Condition();

    // The sum and the value part ways here. Two harvests take the sum from 5 to 10 and the value
    // to 5. The spend drops the sum and the baseline to 4, the move lifts both to 7, and the last
    // 2 stone make the sum 9 and the value 7, which is the target. Had the move not shifted the
    // baseline, the last step would have counted 5.
    const ResourceStep steps[] = {
        {"wood", ResourceType::Wood, 3, "harvest", 3},
        {"stone", ResourceType::Stone, 2, "harvest", 5},
        {"another resource", ResourceType::WoodenPlank, 4, "harvest", 5},
        {"a spend lowers the baseline only", ResourceType::Wood, -6, "purchase", 5},
        {"a move counts neither now nor later", ResourceType::Stone, 3, "container_move", 5},
        {"a rise after the spend", ResourceType::Stone, 2, "harvest", 7},
    };
    ExpectResourceSteps(condition, steps);
    EXPECT_TRUE(condition.WasPerformed());
}

TEST_F(CollectResourceSetMissionConditionTest, FreshMissionTakingEarlierProgressStartsAtTheSum) {
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 4, "start");
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Stone, 3, "start");
    Engine::Ref<Mission> mission = StartCollecting(10, false);
    // 4 wood and 3 stone are taken over as one amount. The later harvest adds just its own 1;
    // adding the sum again would give 15.
    EXPECT_EQ(mission->Condition()->CurrentValue(), 7);
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 1, "harvest");
    EXPECT_EQ(mission->Condition()->CurrentValue(), 8);
}

// The fixed sets: every orb kind; the runes of the slots and of three weapons, not the others.
TEST_F(CollectResourceSetMissionConditionTest, OrbAndRuneMissionsCountTheirFixedSets) {
    // counted and alsoCounted are two members of the fixed set, and notCounted is a resource of a
    // similar name outside it.
    struct Case {
        const char* type;
        ResourceType counted;
        ResourceType alsoCounted;
        ResourceType notCounted;
    };

    // The first and last entries of each list are used, so a list cut short at either end would be
    // noticed.
    const Case cases[] = {
        {"Game.CollectOrbsMissionCondition", ResourceType::OrbUncommon, ResourceType::OrbLegend,
         ResourceType::OrbsShards},
        {"Game.CollectRunesMissionCondition", ResourceType::RuneHelmet,
         ResourceType::RuneWeaponArrow, ResourceType::RuneUnspecified},
    };
    // The index gives each mission its own id, Fixed1 and Fixed2, so the second case does not meet
    // state saved under the first one's id.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The fields hold a target but no resource types, since these two conditions supply their
        // set in code.
        MissionCondition& condition = StartConditionMission(
            "Fixed" + std::to_string(++index), c.type, R"({"_targetValue": 10})",
            R"({"_useCachedState": false, "_ignorePreviousReachedTarget": true})");
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(c.counted, 2, "loot");
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(c.alsoCounted, 3, "loot");
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(c.notCounted, 4, "loot");
        // 2 + 3 = 5. The 4 of the resource outside the set would make it 9.
        EXPECT_EQ(condition.CurrentValue(), 5);
        Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
        EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);  // no island: the default
        DestroyConditionMission();
    }
}

// Ashore the camera goes to the boat; aboard, to the place that fills as it is enabled, else to
// the nearest place holding a fish of the set; an island without a boat keeps the default target.
TEST_F(CollectResourceSetMissionConditionTest, AFishMissionPointsAtTheBoatThenAtAFishingPlace) {
    // Each place is a bare scene object whose transform serves as a distinct pointer to compare
    // with. No positions are set, because the choice of the nearest place is made by the services.
    const auto place = [](const char* name) {
        return &Engine::SceneObject::Create(name)->Transform();
    };
    Engine::Transform* fallback = place("Default");
    Engine::Transform* spawnPoint = place("BoatSpawn");
    Engine::Transform* fillingPlace = place("FillingPlace");
    Engine::Transform* nearestPlace = place("NearestPlace");

    // The first four fields after the name are what the services report, and expected is the
    // target that must come back for them.
    struct Case {
        const char* name;
        Engine::Transform* spawnPoint;
        bool onBoat;
        Engine::Transform* fillingPlace;
        Engine::Transform* nearestPlace;
        Engine::Transform* expected;
    };

    // The rows follow the order of the decisions. Targets that must lose are filled in as well, so
    // a wrong order would return one of them. In the first row the hero is even aboard, yet the
    // missing spawn point decides. The last row expects null and not the default target, since
    // aboard the answer of the services is passed on as it is.
    const Case cases[] = {
        {"no boat spawn point", nullptr, true, fillingPlace, nearestPlace, fallback},
        {"ashore", spawnPoint, false, fillingPlace, nearestPlace, spawnPoint},
        {"aboard", spawnPoint, true, fillingPlace, nearestPlace, fillingPlace},
        {"aboard, no place fills by itself", spawnPoint, true, nullptr, nearestPlace, nearestPlace},
        {"aboard, no place holds the fish", spawnPoint, true, nullptr, nullptr, nullptr},
    };
    // One condition serves all the cases. Its choice is made afresh from the services on each
    // call, so changing their fields between calls is enough.
    MissionCondition& condition =
        StartConditionMission("Fish", "Game.CollectFishMissionCondition",
                              R"({"_targetValue": 5, "_resourceTypes": ["Salmon", "Tuna"]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->boatSpawnPoint = c.spawnPoint;
        services->playerOnBoat = c.onBoat;
        services->fishingPlaceEnabledOnAwake = c.fillingPlace;
        services->fishingPlace = c.nearestPlace;
        EXPECT_EQ(condition.GetCameraFocus(fallback), c.expected);
    }
    // The search for the nearest place must be given the set from the template, in its order, or
    // the camera could lead to a place without the wanted fish.
    EXPECT_EQ(services->fishAskedFor, (std::vector{ResourceType::Salmon, ResourceType::Tuna}));
    DestroyConditionMission();
}

// The mission counts its fish as a set and hears the hero board once; the watch goes with the
// boarding or with the mission.
TEST_F(CollectResourceSetMissionConditionTest, AFishMissionHearsTheHeroBoardOnce) {
    services->boatSpawnPoint = &Engine::SceneObject::Create("BoatSpawn")->Transform();
    const char* fields = R"({"_targetValue": 5, "_resourceTypes": ["Salmon", "Tuna"]})";
    const char* missionFields =
        R"({"_useCachedState": false, "_ignorePreviousReachedTarget": true})";
    // The earlier progress is ignored and the cached state is off, so the value checked below
    // comes from the two catches alone.
    MissionCondition& condition =
        StartConditionMission("Fish", "Game.CollectFishMissionCondition", fields, missionFields);
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Salmon, 2,
                                                              "fishing_place");
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Tuna, 1,
                                                              "fishing_place");
    // 2 salmon and 1 tuna count together as 3, which shows that the fish condition still starts
    // the counting of its base class besides its own watch.
    EXPECT_EQ(condition.CurrentValue(), 3);
    EXPECT_EQ(services->LiveWatches("boat"), 1);
    // The callback releases its own watch, so the number of live watches falls from 1 to 0 while
    // the mission is still running.
    services->RaiseWatches("boat");
    EXPECT_EQ(services->LiveWatches("boat"), 0);
    DestroyConditionMission();

    // The second mission covers the other way out: the hero never boards, and ending the mission
    // has to release the watch.
    StartConditionMission("Fish2", "Game.CollectFishMissionCondition", fields, missionFields);
    EXPECT_EQ(services->LiveWatches("boat"), 1);
    DestroyConditionMission();
    EXPECT_EQ(services->LiveWatches("boat"), 0);
}

// A tree's fruit counts as a set of one: a fresh mission taking earlier progress starts at what
// the player holds, afterwards only rises count.
TEST_F(CollectResourceSetMissionConditionTest, ATreeMissionCountsItsFruitAsASetOfOne) {
    // The fruit is stored before the start because this mission accepts earlier progress, so its
    // value begins at 4 and not at 0.
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Fruit, 4, "start");
    const char* fields = R"({"_targetValue": 9, "_resourceType": "Fruit"})";
    MissionCondition& condition = StartConditionMission(
        "Tree", "Game.CollectGrowingTreeEmitterCondition", fields,
        R"({"_useCachedState": false, "_ignorePreviousReachedTarget": false})");
    EXPECT_EQ(condition.CurrentValue(), 4);

    // The start and the first harvest bring the value to 7 with 7 fruit held. The spend lowers the
    // holding to 2 and the move raises it to 4, both without touching the value. The last harvest
    // makes 6 fruit and a value of 9, so the target is reached although the player never holds 9
    // at once.
    const ResourceStep steps[] = {
        {"a harvest", ResourceType::Fruit, 3, "harvest", 7},
        {"another resource", ResourceType::Wood, 3, "harvest", 7},
        {"a spend lowers the baseline only", ResourceType::Fruit, -5, "purchase", 7},
        {"a move", ResourceType::Fruit, 2, "container_move", 7},
        {"a harvest after the spend", ResourceType::Fruit, 2, "harvest", 9},
    };
    ExpectResourceSteps(condition, steps);
    EXPECT_TRUE(condition.WasPerformed());
    DestroyConditionMission();
}

// The plot the island game picks is watched, one at a time, until its tree is picked or the
// mission ends; without a plot the default target stays.
TEST_F(CollectResourceSetMissionConditionTest, ATreeMissionWatchesThePlotItPointsAt) {
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    Engine::Transform* arrowTarget = &Engine::SceneObject::Create("PlotArrow")->Transform();
    MissionCondition& condition =
        StartConditionMission("Tree", "Game.CollectGrowingTreeEmitterCondition",
                              R"({"_targetValue": 9, "_resourceType": "Fruit"})");
    // No growing tree is set in the services yet, so the default target is returned.
    EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
    // The default target is passed along with the fruit, because the pick may depend on it: the
    // plot it belongs to can be chosen when no other qualifies.
    EXPECT_EQ(services->treeAskedFor, std::pair(ResourceType::Fruit, fallback));
    // A null default target stays null as well; the condition makes up no target of its own.
    EXPECT_EQ(condition.GetCameraFocus(nullptr), nullptr);

    services->growingTree = arrowTarget;
    // A plot that is found wins over the default target, unlike the shell, which is used only when
    // there is none.
    EXPECT_EQ(condition.GetCameraFocus(fallback), arrowTarget);
    ExpectWatchedTarget(condition, nullptr, arrowTarget, "tree");

    // Pointing at the plot again sets a watch, so the mission ends with one in hand and the count
    // of 0 below shows that its end released it.
    EXPECT_EQ(condition.GetCameraFocus(nullptr), arrowTarget);
    DestroyConditionMission();
    EXPECT_EQ(services->LiveWatches("tree"), 0);
}

}  // namespace
}  // namespace Game::Testing
