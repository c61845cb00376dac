/*
 * Checks the two farm kinds against test services whose watches are raised by hand, so no real
 * plots or farms are needed. The table test starts a mission, raises a foreign watch and then its
 * own, and checks the count, the camera target and the end of the watch. The second test covers a
 * tree mission that has nothing to plant.
 */
#include "missions/conditions/farm_mission_conditions.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"

namespace Game::Testing {
namespace {

class FarmMissionConditionsTest : public MissionsTest {
protected:
    // Builds the name under which the test services file a watch: a prefix, a space and the enum's
    // number. Taking auto lets resources and animals share it, and a changed format would make the
    // raises below miss their watches.
    static std::string Key(const char* prefix, auto value) {
        return std::string(prefix) + " " + std::to_string(static_cast<int>(value));
    }
};

// Both kinds count what the island game's watch reports, only while they run, and point where
// its queries answer.
TEST_F(FarmMissionConditionsTest, EachReportOfTheWatchAddsOneWhileTheMissionRuns) {
    struct Case {
        const char* name;
        const char* type;
        const char* fields;
        std::string watched;
        // Same sort of watch but for another resource or animal; raising it must leave the count
        // alone.
        std::string other;
    };

    const Case cases[] = {
        {"trees grown", "Game.GrowTreeEmitterMissionCondition",
         R"({"_targetValue": 2, "TrackedEmitterResourceType": "Wood"})",
         Key("grow", ResourceType::Wood), Key("grow", ResourceType::Stone)},
        {"farm iterations", "Game.StartResourceProcessingFarmIterationMissionCondition",
         R"({"_targetValue": 2, "_type": "Sheep"})", Key("farm", AIAnimalType::Sheep),
         Key("farm", AIAnimalType::Rabbit)},
    };
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    Engine::Transform* farm = &Engine::SceneObject::Create("Farm")->Transform();
    // Set for both cases, so the tree case also shows that it does not answer with a farm.
    services->processingFarm = farm;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionCondition& condition =
            StartConditionMission("Farm" + std::to_string(++index), c.type, c.fields);
        EXPECT_EQ(condition.CurrentValue(), 0);
        services->RaiseWatches(c.other);
        services->RaiseWatches(c.watched);
        // Two raises but a count of 1: only the one for the mission's own resource or animal was
        // heard.
        EXPECT_EQ(condition.CurrentValue(), 1);
        services->RaiseWatches(c.watched);
        EXPECT_TRUE(condition.WasPerformed());
        // Without a hero the tree kind keeps the default; the farm kind needs none.
        EXPECT_EQ(condition.GetCameraFocus(fallback), index == 1 ? fallback : farm);
        // Has to come before the check below: the services hold their watches weakly, so these
        // expire only once the mission has let go of its own handle.
        DestroyConditionMission();
        // The watch ended with the mission.
        EXPECT_TRUE(std::ranges::all_of(services->watches,
                                        [](const auto& watch) { return watch.second.expired(); }));
    }
}

TEST_F(FarmMissionConditionsTest, WithNoPlotWaitingForItsSeedATreeMissionIsDoneAtOnce) {
    // Set before the start because the plots are asked about only while the mission starts.
    services->growPlotWaiting = false;
    MissionCondition& condition =
        StartConditionMission("Trees", "Game.GrowTreeEmitterMissionCondition",
                              R"({"_targetValue": 3, "TrackedEmitterResourceType": "Wood"})");
    EXPECT_TRUE(condition.WasPerformed());
    // Nothing was planted, yet the count equals the target of 3, as a forced completion fills it.
    EXPECT_EQ(condition.CurrentValue(), 3);
}

}  // namespace
}  // namespace Game::Testing
