#include "game/bootstrap/island_player_services.h"

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The stick's directions are turned by the camera the game camera's rig drives, so a hero on an
// island without one cannot be steered at all.
class IslandPlayerServicesTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(IslandPlayerServicesTest, TheStickTurnsWithTheGameCamerasView) {
    IslandPlayerServices services;
    EXPECT_EQ(services.GameCameraTransform(), nullptr);
    auto rig = GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene());
    ASSERT_TRUE(rig->Camera());
    EXPECT_EQ(services.GameCameraTransform(), &rig->Camera()->Transform());
}

}  // namespace
}  // namespace Game
