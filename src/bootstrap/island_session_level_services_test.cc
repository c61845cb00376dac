/*
 * Tests the camera side of the level services against a real GameplayCamera and a missions set
 * filled with fake receivers. One test goes through the states in order: no camera, a camera
 * without a set, a set without a ship, and at last a set with one. Each step builds on the objects
 * made before it, so the order of the steps matters.
 */
#include "bootstrap/island_session_level_services.h"

#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

class IslandSessionLevelServicesTest : public Testing::MissionsTest {
protected:
    IslandSessionLevelServicesTest() { Engine::Tweens::Install(); }

    IslandSessionLevelServices session;
};

// Under a fullscreen pop-up the gameplay camera renders nothing; a completed mystery map flies it
// to the island's ship, when the missions set has one.
TEST_F(IslandSessionLevelServicesTest, TheGameplayCameraPausesUnderPopupsAndFliesToTheShip) {
    // Neither a camera nor a missions set exists yet, so these two calls only have to return
    // without harm.
    session.SetGameplayCameraRendering(false);
    session.FocusCameraOnShip();

    const auto camera = Testing::NewGameplayCamera();
    camera->SetTarget(Testing::NewCameraTarget({0, 0, 0}).Get());
    session.SetGameplayCameraRendering(false);
    EXPECT_FALSE(camera->Camera()->Enabled());
    session.SetGameplayCameraRendering(true);
    EXPECT_TRUE(camera->Camera()->Enabled());

    auto set = Engine::SceneObject::Create("MissionsSet")->AddComponent<IslandMissionsSet>();
    const auto bridge =
        Engine::SceneObject::Create("Bridge")->AddComponent<Testing::FakeIslandReceiver>();
    bridge->productId = "Level_Bridge_1";
    set->SetReceivers({bridge});
    session.FocusCameraOnShip();
    // The bridge's id does not hold the ship's mask, so no flight may start.
    EXPECT_FALSE(camera->FocusActionActive());

    const Engine::Vector3 dock{30, 0, 10};
    const auto ship =
        Engine::SceneObject::Create("Ship")->AddComponent<Testing::FakeIslandReceiver>();
    ship->productId = "Level_Ship_1";
    ship->Transform().SetPosition(dock);
    // The bridge stays first in the list, so the ship has to be found by its mask and not by its
    // place.
    set->SetReceivers({bridge, ship});
    session.FocusCameraOnShip();
    EXPECT_TRUE(camera->FocusActionActive());
    // Past the delay and the one-second flight, holding over the ship.
    StepFrames(14, 0.1f);
    // Fourteen steps of 0.1 s make 1.4 s, just past the 0.3 s delay plus the flight of 1 s. The
    // camera is compared with the position it calculates for the dock, since it views its target
    // from an offset.
    EXPECT_LT(
        Engine::Vector3::Distance(camera->Transform().Position(), camera->CalculatePosition(dock)),
        0.01f);
}

}  // namespace
}  // namespace Game
