/*
 * Plays a level of two missions to its end and checks that the pier's hint comes only after the
 * second, after the delay and once. The arrow is counted in the scene, and the camera focus is
 * seen as one more action added to the test services.
 */
#include "missions/guidance/pier_distant_island_info.h"

#include <gtest/gtest.h>

#include "missions/actions/focus_camera_info_action.h"
#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/hint_arrow_test_support.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Testing {
namespace {

class PierDistantIslandInfoTest : public MissionsTest {
protected:
    PierDistantIslandInfoTest() {
        // The hint's delay is a tween sequence, so the tweens must be running before frames are
        // stepped.
        Engine::Tweens::Install();
        AddHintArrowFactory();
        InstallMissionSettings(R"("_missions": [{"_levelName": "Level",
                                   "_missions": ["First", "Last"]}])");
        for (const char* id : {"First", "Last"}) {
            RegisterTemplate("Level", id, 1);
        }
    }

    static int ActiveArrows() {
        return static_cast<int>(Engine::FindObjectsByType<HintArrow>().size());
    }
};

// The last mission's completion shows the ship, once and half a second later.
TEST_F(PierDistantIslandInfoTest, TheLastMissionPointsAtTheShipOnce) {
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    auto ship = Engine::SceneObject::Create("Ship");
    ship->Transform().SetPosition({5, 0, 0});
    auto pier = Engine::SceneObject::Create("Pier");
    // Kept inactive until the parts are set, so the component starts with its ship and camera
    // action in place.
    pier->SetActive(false);
    auto info = pier->AddComponent<PierDistantIslandInfo>();
    info->SetParts(
        {.focusCameraInfoAction = pier->AddComponent<FocusCameraInfoAction>(), .ship = ship});
    pier->SetActive(true);
    StepFrame();
    const int actionsBefore = services->addedActions;

    LiveCondition(*manager).Raise(1);
    ClaimReward();
    // Twenty steps of 0.05 make one second, twice the delay, so a hint wrongly scheduled by the
    // first mission would show.
    StepFrames(20, 0.05f);
    EXPECT_FALSE(info->HintWasShown()) << "a mission is left";
    EXPECT_EQ(ActiveArrows(), 0);

    LiveCondition(*manager).Raise(1);
    ClaimReward();
    ASSERT_EQ(manager->IncompleteMissionsCount(), 0);
    // Eight steps reach 0.4 seconds, short of the 0.5 delay; the four after them reach 0.6.
    StepFrames(8, 0.05f);
    EXPECT_EQ(ActiveArrows(), 0) << "not before half a second";
    StepFrames(4, 0.05f);
    ASSERT_EQ(ActiveArrows(), 1);
    // The ship at (5, 0, 0) plus the arrow's offset of (0, 2, 0).
    EXPECT_EQ(Engine::FindObjectsByType<HintArrow>().front()->Transform().Position(),
              Engine::Vector3(5, 2, 0));
    EXPECT_EQ(services->addedActions, actionsBefore + 1) << "the camera's focus on the ship";
    EXPECT_TRUE(info->HintWasShown());

    StepFrames(20, 0.05f);
    EXPECT_EQ(services->addedActions, actionsBefore + 1);
}

}  // namespace
}  // namespace Game::Testing
