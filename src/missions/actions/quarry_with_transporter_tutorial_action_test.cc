#include "missions/actions/quarry_with_transporter_tutorial_action.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_session_action_scheduler.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "world/joystick.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

// The quarry's objects with a worker that holds up to 10 stone, a storehouse with room for 4,
// and camera targets for the worker and each element.
class FakeQuarryObjects final : public QuarryTutorialObjects {
public:
    bool Alive() const override { return alive; }

    ICameraTarget* WorkerCameraTarget() override { return worker.Get(); }

    void ResetWorker() override {
        held = 0;
        log.push_back("reset worker");
    }

    void WarpWorkerToQuarry() override { log.push_back("warp"); }

    void TurnWorkerToQuarry() override { log.push_back("turn"); }

    ResourceType WorkerResourceType() const override { return ResourceType::Stone; }

    int WorkerStorageLimit() const override { return 10; }

    int WorkerFreePlace(ResourceType) const override { return 10 - held; }

    void AddToWorker(ResourceType, int amount, const std::string& placement) override {
        held = std::min(10, amount);
        log.push_back("worker +" + std::to_string(amount) + " " + placement);
    }

    int StorehouseFreePlace(ResourceType) const override { return 4; }

    void RemoveFromStorehouse(ResourceType, int amount, const std::string& placement) override {
        log.push_back("storehouse -" + std::to_string(amount) + " " + placement);
    }

    void SetTransporterMovesOffline(bool value) override {
        log.push_back(std::string("offline ") + (value ? "on" : "off"));
    }

    ICameraTarget* ElementCameraTarget(int) override { return element.Get(); }

    bool alive = true;
    int held = 0;
    Engine::Ref<TestCameraTarget> worker = NewCameraTarget({10, 0, 0});
    Engine::Ref<TestCameraTarget> element = NewCameraTarget({20, 0, 0});
    std::vector<std::string> log;
};

class QuarryTutorialTest : public MissionsTest {
protected:
    QuarryTutorialTest() {
        camera = NewGameplayCamera();
        StepFrame(0.1f);
        camera->SetTarget(NewCameraTarget({0, 0, 0}).Get());
        joystick = Engine::SceneObject::Create("Joystick")->AddComponent<Joystick>();
        services->scheduler =
            Engine::SceneObject::Create("Canvas")->AddComponent<GameSessionActionScheduler>();
        services->scheduler->SetLevelLoaded();
        services->scheduler->SetGameStarted();
        services->quarryTutorialObjects = objects;
        tutorial = Engine::SceneObject::Create("Quarry")
                       ->AddComponent<QuarryWithTransporterTutorialAction>();
    }

    bool InputLocked() const { return !joystick->Enabled() && services->uiLockedByTutorial; }

    bool InputFree() const { return joystick->Enabled() && !services->uiLockedByTutorial; }

    // Runs the tutorial up to the worker's unloading.
    void RunToUnloading() {
        tutorial->Execute();
        StepFrames(30, 0.1f);  // 3 s: the worker faced the quarry 2.5 s and was filled
    }

    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Joystick> joystick;
    std::shared_ptr<FakeQuarryObjects> objects = std::make_shared<FakeQuarryObjects>();
    Engine::Ref<QuarryWithTransporterTutorialAction> tutorial;
};

TEST_F(QuarryTutorialTest, InputStaysLockedUntilOneSecondAfterTheFollowedElementArrived) {
    RunToUnloading();
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(camera->Target(), objects->worker.Get());
    const std::string max = std::to_string(std::numeric_limits<int>::max());
    EXPECT_THAT(objects->log, ElementsAre("reset worker", "offline off", "warp", "turn",
                                          "storehouse -10 quarry_tutorial",
                                          "worker +" + max + " quarry_tutorial"));
    EXPECT_TRUE(services->scheduler->HasGameSessionActions());

    // The worker unloads; the transporter takes element 7, which the camera follows.
    objects->held = 0;
    objects->ResourceSpawned.Raise(7);
    StepFrames(20, 0.1f);
    EXPECT_EQ(camera->Target(), objects->element.Get());

    objects->ResourceTransported.Raise(8);  // another element: still waiting
    StepFrames(20, 0.1f);
    EXPECT_TRUE(InputLocked());

    objects->ResourceTransported.Raise(7);
    StepFrames(9, 0.1f);
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(camera->Target(), nullptr);
    StepFrames(2, 0.1f);
    EXPECT_TRUE(InputFree());
    EXPECT_EQ(objects->log.back(), "offline on");
    StepFrame();  // the queue moves on at its next frame
    EXPECT_FALSE(services->scheduler->HasGameSessionActions());
}

// A tutorial whose designer objects the island cannot drive (no island game, or objects that
// are no storehouse, quarry and transporter) ends at once and locks nothing.
TEST_F(QuarryTutorialTest, WithoutTheIslandsObjectsTheTutorialEndsAtOnce) {
    services->quarryTutorialObjects = nullptr;
    auto designed = Engine::SceneObject::Create("Designed")
                        ->AddComponent<QuarryWithTransporterTutorialAction>();
    designed->SetParts(joystick->SceneObject(), joystick->SceneObject(), joystick->SceneObject());
    EXPECT_FALSE(designed->Objects());
    designed->Execute();
    // The queue passes its empty first list, runs the tutorial (which completes at once) and
    // moves on, a frame each; a tutorial that ran would hold it for seconds.
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame(0.1f);
        EXPECT_TRUE(InputFree());
    }
    EXPECT_FALSE(services->scheduler->HasGameSessionActions());
}

TEST_F(QuarryTutorialTest, AnInterruptedTutorialGivesTheControlsBack) {
    enum class Interruption {
        ObjectLost,
        Disabled,
        TimeLimit
    };

    struct Case {
        const char* name;
        Interruption interruption;
        float seconds;
    };

    const Case cases[] = {
        {"an object lost", Interruption::ObjectLost, 0.2f},
        {"the tutorial's object disabled", Interruption::Disabled, 0.1f},
        {"the time limit", Interruption::TimeLimit, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects = std::make_shared<FakeQuarryObjects>();
        services->quarryTutorialObjects = objects;
        tutorial = Engine::SceneObject::Create("Quarry")
                       ->AddComponent<QuarryWithTransporterTutorialAction>();
        RunToUnloading();
        ASSERT_TRUE(InputLocked());
        if (c.interruption == Interruption::ObjectLost) {
            objects->alive = false;
        } else if (c.interruption == Interruption::Disabled) {
            tutorial->SceneObject()->SetActive(false);
        }
        StepFrames(static_cast<int>(c.seconds * 10) + 3, 0.1f);
        EXPECT_TRUE(InputFree());
        EXPECT_FALSE(services->scheduler->HasGameSessionActions());
    }
}

}  // namespace
}  // namespace Game::Testing
