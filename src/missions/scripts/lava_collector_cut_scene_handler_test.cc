/*
 * Plays the lava collector's scene against a stub worker whose load the tests set by hand, in
 * simulated frames of 0.1 s. One test follows a whole scene from the unemployed worker to the
 * record in the save, the other checks how the required mission gates the start.
 */
#include "missions/scripts/lava_collector_cut_scene_handler.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "missions/scripts/house_worker.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

// Fullness follows from the load, so changing `carried` alone fills the bag (10 of 10) or delivers
// it (0).
class FakeHouseWorker final : public HouseWorker {
public:
    bool HasWorker() const override { return employed; }

    Engine::Vector3 Position() const override { return {5, 0, 5}; }

    int CarriedTotal() const override { return carried; }

    bool IsBagFull() const override { return carried >= limit; }

    bool employed = true;
    int carried = 0;
    int limit = 10;
};

class LavaCollectorCutSceneTest : public MissionsTest {
protected:
    // Instantiating enables the handler, which subscribes only to a session that exists by then;
    // without one, a test has to call TryStartCutScene itself.
    Engine::Ref<LavaCollectorFTUECutSceneHandler> Make(const std::string& requiredMission) {
        services->houseWorker = worker;
        const std::string text = R"({"objects": [
            {"id": 1, "name": "Handler", "components": [
                {"id": 2, "type": "Sunmeadow.LavaCollectorFTUECutSceneHandler", "fields": {
                    "_requiredMission": ")"
                                 + requiredMission + R"(", "_emploersHouse": 10}}]},
            {"id": 10, "name": "House", "parent": 1}]})";
        Engine::Prefab::Register(
            "Lava", std::make_shared<const Engine::Prefab>(Engine::SceneFile::Parse("Lava", text)));
        return Engine::Prefab::Load("Lava")
            ->Instantiate()
            ->GetComponent<LavaCollectorFTUECutSceneHandler>();
    }

    std::shared_ptr<FakeHouseWorker> worker = std::make_shared<FakeHouseWorker>();
};

TEST_F(LavaCollectorCutSceneTest,
       OnceTheWorkersBagIsFullTheCameraFollowsItUntilItDeliveredThenNeverAgain) {
    auto camera = NewGameplayCamera();
    StepFrame(0.1f);
    auto hero = NewCameraTarget({0, 0, -10});
    camera->SetTarget(hero.Get());
    StepFrames(10, 0.1f);
    auto session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
    // Running the level starts the wait, but nobody is employed yet; then a load of 9 out of 10 is
    // still not full.
    worker->employed = false;
    auto handler = Make("");
    session->RunLevel();
    StepFrames(3, 0.1f);
    worker->employed = true;
    worker->carried = 9;
    StepFrames(3, 0.1f);
    EXPECT_FALSE(handler->IsCutSceneRunning());  // a bag that never fills keeps it waiting

    worker->carried = 10;
    StepFrames(2, 0.1f);
    ASSERT_TRUE(handler->IsCutSceneRunning());
    StepFrames(10, 0.1f);
    EXPECT_EQ(camera->Target(), static_cast<ICameraTarget*>(handler.Get()));
    EXPECT_EQ(handler->Position(), Engine::Vector3(5, 0, 5));
    // These 3 s are longer than the 2 s hold, so the hold cannot have begun before the delivery.
    StepFrames(30, 0.1f);
    EXPECT_TRUE(handler->IsCutSceneRunning());  // until the bag is delivered

    worker->carried = 0;
    // 19 frames make 1.9 s, just short of the hold's end, so the save must not have its record
    // yet.
    StepFrames(19, 0.1f);  // the 2 s hold
    EXPECT_TRUE(handler->IsCutSceneRunning());
    EXPECT_FALSE(SaveArea<ResourceStorageArea>(save)->IsLavaStorageTutorialCompleted());
    // Another 1.5 s cover the rest of the hold and the flight back to the hero.
    StepFrames(15, 0.1f);
    EXPECT_FALSE(handler->IsCutSceneRunning());
    EXPECT_EQ(camera->Target(), static_cast<ICameraTarget*>(hero.Get()));
    EXPECT_TRUE(SaveArea<ResourceStorageArea>(save)->IsLavaStorageTutorialCompleted());

    // The next start of the island finds the tutorial done.
    Restart();
    // The bag is full from the start, so only the completed tutorial can keep the scene away.
    worker->carried = 10;
    auto again = Make("");
    again->TryStartCutScene();
    StepFrames(5, 0.1f);
    EXPECT_FALSE(again->IsCutSceneRunning());
}

TEST_F(LavaCollectorCutSceneTest, TheRequiredMissionMustBeCompletedFirst) {
    struct Case {
        const char* requiredMission;
        bool completed;
        bool runs;
    };

    // The order matters because a restart keeps the save: Level_Lava has to be tried while still
    // open before the last case completes it. The load stays at 10 throughout, so no case gets as
    // far as completing the tutorial.
    for (const Case c : {Case{"", false, true}, Case{"Level_Lava", false, false},
                         Case{"Level_Lava", true, true}}) {
        SCOPED_TRACE(c.requiredMission + std::string(c.completed ? " completed" : ""));
        Restart();
        if (c.completed) {
            SaveArea<MissionsArea>(save)->SetMissionCompleted(c.requiredMission);
        }
        worker->carried = 10;
        auto handler = Make(c.requiredMission);
        handler->TryStartCutScene();
        // One frame passes between finding the worker and checking its bag, so a single step would
        // not be enough.
        StepFrames(3, 0.1f);
        EXPECT_EQ(handler->IsCutSceneRunning(), c.runs);
    }
}

}  // namespace
}  // namespace Game::Testing
