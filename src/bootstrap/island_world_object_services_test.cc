#include "bootstrap/island_world_object_services.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/play_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "world/view/camera_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class IslandWorldObjectServicesTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    IslandWorldObjectServicesTest() { _settings.Install(); }

    // A rig following a hero at the origin, settled.
    void AddCamera() {
        camera = Testing::NewGameplayCamera();
        StepFrame(0.1f);
        hero = Testing::NewCameraTarget({0, 0, 0});
        camera->SetTarget(hero.Get());
        StepFrames(10, 0.1f);
    }

    // A focus on the berth as the trade port asks for it, traced.
    void FocusOnBerth() {
        services.FocusCamera(
            berth->Transform(), 0, 3.5f, [this] { trace.push_back("arrived"); },
            [this] { trace.push_back("finished"); });
    }

    void StepUntilFinished() {
        for (int frame = 0; frame < 400 && trace.size() < 2; ++frame) {
            StepFrame(0.05f);
        }
    }

    Testing::TestGameSettings _settings;
    IslandWorldObjectServices services;
    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Testing::TestCameraTarget> hero;
    Engine::Ref<Engine::SceneObject> berth = Engine::SceneObject::Create("Berth");
    std::vector<std::string> trace;
};

// The new berth shows itself when the camera has flown there, and the trade port's info screen
// waits for the camera to be back; without a camera both happen at once, so no berth stays
// hidden.
TEST_F(IslandWorldObjectServicesTest, ABerthFocusRunsOnTheGameCameraAndAtOnceWithoutIt) {
    FocusOnBerth();
    EXPECT_THAT(trace, ElementsAre("arrived", "finished"));

    trace.clear();
    AddCamera();
    berth->Transform().SetPosition({30, 0, 30});
    FocusOnBerth();
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_TRUE(camera->FocusActionActive());
    StepFrames(2, 0.05f);
    EXPECT_THAT(trace, IsEmpty());
    StepUntilFinished();
    EXPECT_THAT(trace, ElementsAre("arrived", "finished"));
    EXPECT_FALSE(camera->FocusActionActive());
}

// A full storage's marker focus takes the camera (queued as an island action, run at once
// without a session); a berth unlocked meanwhile finds the camera busy and shows at once.
TEST_F(IslandWorldObjectServicesTest, AQueuedMarkerFocusTakesTheCameraSoABerthFocusFindsItBusy) {
    AddCamera();
    auto storage = Engine::SceneObject::Create("Storage");
    storage->Transform().SetPosition({-20, 0, 10});
    services.QueueCameraFocus(storage->Transform(), 0, 1);
    EXPECT_TRUE(camera->FocusActionActive());
    FocusOnBerth();
    EXPECT_THAT(trace, ElementsAre("arrived", "finished"));
}

}  // namespace
}  // namespace Game
