#include "bootstrap/island_travel_services.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "world/view/camera_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class IslandTravelServicesTest : public Testing::MissionsTest {
protected:
    // The home story of one mission whose condition is `conditionType` with `fields`, loaded.
    Engine::Ref<MissionsManager> StartStory(const std::string& conditionType,
                                            const std::string& fields = "{}") {
        InstallMissionSettings(R"("_missions": [{"_levelName": "Level", "_missions": ["Go"]}])");
        RegisterConditionTemplate("Level", "Go", conditionType, fields);
        AddIsland("Level", {"Go"});
        auto manager = AddManager();
        manager->LoadMissionsForCurrentLevel(false);
        EXPECT_NE(manager->CurrentMission(), nullptr);
        return manager;
    }

    IslandTravelServices travel;
};

// The ship takes the hero home when the story's mission is a trip off the island.
TEST_F(IslandTravelServicesTest, TheStoryAsksToLeaveWithATripMissionOnly) {
    EXPECT_FALSE(travel.CurrentMissionLeavesIsland());  // no story
    auto manager = StartStory("Game.LeaveIslandMissionCondition", R"({"_targetValue": 1})");
    EXPECT_TRUE(travel.CurrentMissionLeavesIsland());
    Engine::Object::Destroy(manager->SceneObject().Get());
    StepFrame();

    Restart();
    manager = StartStory("Game.Testing.TestMissionCondition", R"({"_targetValue": 3})");
    EXPECT_FALSE(travel.CurrentMissionLeavesIsland());
}

// A gate's focus (the event portal's first show) runs on the game camera: `focused` once the
// camera is there, `finished` once it is back; without a camera both at once, so no gate waits.
TEST_F(IslandTravelServicesTest, FocusesRunOnTheGameCameraAndAtOnceWithoutIt) {
    auto portal = Engine::SceneObject::Create("Portal");
    std::vector<std::string> trace;
    travel.QueueFocusCamera(
        portal->Transform(), 0, 2, [&] { trace.push_back("focused"); },
        [&] { trace.push_back("finished"); });
    EXPECT_THAT(trace, ElementsAre("focused", "finished"));

    trace.clear();
    auto camera = Testing::NewGameplayCamera();
    auto hero = Testing::NewCameraTarget({0, 0, 0});
    camera->SetTarget(hero.Get());
    travel.QueueFocusCamera(
        portal->Transform(), 0, 2, [&] { trace.push_back("focused"); },
        [&] { trace.push_back("finished"); });
    EXPECT_THAT(trace, IsEmpty());
    for (int frame = 0; frame < 400 && trace.size() < 2; ++frame) {
        StepFrame(0.05f);
    }
    EXPECT_THAT(trace, ElementsAre("focused", "finished"));
}

// The ship's missing map gets the not-enough hint: the resources-hint screen for one map, with
// the ship as its source.
TEST_F(IslandTravelServicesTest, AMissingMapOpensTheResourcesHintWithTheShipAsSource) {
    travel.ShowNotEnough(ResourceType::Map, 1, "Ship_gate");
    ASSERT_TRUE(services->hintRequest.has_value());
    EXPECT_EQ(services->hintRequest->Resource, ResourceType::Map);
    EXPECT_EQ(services->hintRequest->RequiredCount, 1);
    EXPECT_EQ(services->hintRequest->ProductId, "Ship_gate");
    ASSERT_TRUE(services->closeHintScreen);
    services->closeHintScreen(ResourcesHintScreenHintType::None);
}

}  // namespace
}  // namespace Game
