/*
 * Drives both focus actions with a live camera and scheduler, stepping frames of 0.1, and reads
 * the outcome from a log that the actions' callbacks append to. One test covers what the queue
 * accepts and the order in which it runs; the other covers an action that completes or starts
 * without waiting in the queue.
 */
#include "world/view/focus_camera_actions.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_session_action_scheduler.h"
#include "game/play/play_test_support.h"
#include "platform/engine/scene_test_support.h"
#include "world/view/camera_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class FocusCameraActionsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    FocusCameraActionsTest() {
        _settings.Install();
        camera = Testing::NewGameplayCamera();
        StepFrame(0.1f);
        target = Testing::NewCameraTarget({0, 0, 0});
        camera->SetTarget(target.Get());
        StepFrames(10, 0.1f);
        scheduler =
            Engine::SceneObject::Create("Canvas")->AddComponent<GameSessionActionScheduler>();
        scheduler->SetLevelLoaded();
        scheduler->SetGameStarted();
    }

    template <class Action>
    std::shared_ptr<Action> NewAction(const std::string& name,
                                      Engine::Ref<Engine::SceneObject> point) {
        // Delay 0 and focus time 1 keep a focus short enough for the frame counts used below. The
        // lambdas hold a plain `this`, so the fixture has to outlive the actions; the name is
        // copied into them.
        return std::make_shared<Action>(
            std::move(point), 0, 1, [this, name] { log.push_back(name + " focused"); },
            [this, name] { log.push_back(name + " finished"); });
    }

    Engine::Ref<Engine::SceneObject> Point() { return Engine::SceneObject::Create("Point"); }

    Game::Testing::TestGameSettings _settings;
    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Testing::TestCameraTarget> target;
    Engine::Ref<GameSessionActionScheduler> scheduler;
    std::vector<std::string> log;
};

TEST_F(FocusCameraActionsTest, AnExclusiveFocusIsDroppedWhileAFocusWaitsButNotTheReverse) {
    // A running screen action keeps the focus actions waiting in the queue.
    const auto plain = NewAction<FocusCameraAction>("plain", Point());
    const auto exclusive = NewAction<ExclusiveFocusCameraAction>("exclusive", Point());
    const auto second = NewAction<FocusCameraAction>("second", Point());
    EXPECT_EQ(plain->Type(), GameSessionActionType::FocusCameraAction);
    EXPECT_EQ(exclusive->Type(), GameSessionActionType::FocusCameraAction);
    scheduler->AddAction(plain);
    EXPECT_FALSE(scheduler->CanAddAction(*exclusive));
    // Added in spite of the refusal: the drop must leave no trace, so `exclusive` is missing from
    // the log and stays uncompleted.
    scheduler->AddAction(exclusive);
    scheduler->AddAction(second);

    // Each runs once the camera is back from the one before.
    StepFrames(80, 0.1f);
    EXPECT_THAT(
        log, ElementsAre("plain focused", "plain finished", "second focused", "second finished"));
    EXPECT_TRUE(plain->IsCompleted());
    EXPECT_FALSE(exclusive->IsCompleted());

    log.clear();
    // The reverse order: with the earlier actions done, the exclusive one is accepted, and the
    // plain one may follow because it allows several of its kind.
    const auto waiting = NewAction<ExclusiveFocusCameraAction>("exclusive", Point());
    scheduler->AddAction(waiting);
    scheduler->AddAction(NewAction<FocusCameraAction>("plain", Point()));
    StepFrames(80, 0.1f);
    EXPECT_THAT(log, ElementsAre("exclusive focused", "exclusive finished", "plain focused",
                                 "plain finished"));
}

TEST_F(FocusCameraActionsTest, ADestroyedTargetOrASwitchedOffQueueRunsTheActionAtOnce) {
    auto gone = Point();
    const auto action = NewAction<FocusCameraAction>("gone", gone);
    Engine::Object::Destroy(gone.Get());
    StepFrame(0.1f);
    // Run by hand, without the scheduler or another frame, so the two log entries show that
    // Execute itself took both steps.
    action->Execute();
    EXPECT_THAT(log, ElementsAre("gone focused", "gone finished"));
    EXPECT_TRUE(action->IsCompleted());
    EXPECT_FALSE(camera->FocusActionActive());

    log.clear();
    _settings.Author(R"({"_gameSessionSettings": {"_gameSessionSheluderEnabled": false}})");
    const auto direct = NewAction<ExclusiveFocusCameraAction>("direct", Point());
    scheduler->AddAction(direct);
    EXPECT_TRUE(camera->FocusActionActive());  // executed as it was added
    // The focus began inside AddAction but still takes camera time; forty frames, 4 in all,
    // outlast its focus time of 1.
    StepFrames(40, 0.1f);
    EXPECT_THAT(log, ElementsAre("direct focused", "direct finished"));
    EXPECT_TRUE(direct->IsCompleted());
}

}  // namespace
}  // namespace Game
