/*
 * Checks the cut scene frame with a flow of known length. The flow's steps and the run callbacks
 * write to one log, so a single list shows their order, and a real joystick object shows whether
 * the controls are on.
 */
#include "buildings/cut_scene_handler_base.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "buildings/small_world_helpers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/save_test_support.h"
#include "world/joystick.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

// A flow that takes 2 s and notes what the stick was doing when it began.
class TwoSecondScene final : public CutSceneHandlerBase {
public:
    std::vector<std::string> log;

protected:
    Engine::Routine CutSceneFlowRoutine() override {
        // Needs a joystick in the scene, which the fixture creates before any run.
        log.push_back(std::string("flow, stick ")
                      + (Joystick::Instance()->IsActiveAndEnabled() ? "on" : "off"));
        co_yield Engine::WaitForSeconds{2};
        log.push_back("flow done");
    }
};

class CutSceneHandlerBaseTest : public BuildingsTest {
protected:
    CutSceneHandlerBaseTest() {
        // Comes first because Start begins a fresh process; the objects below have to belong to
        // it.
        Start("{}");
        auto stick = Engine::SceneObject::Create("Joystick");
        stick->AddComponent<Engine::UI::RectTransform>();
        joystick = stick->AddComponent<Joystick>();
        scene = Engine::SceneObject::Create("Scene")->AddComponent<TwoSecondScene>();
    }

    // Starts a run whose end is logged.
    void Show(const std::string& name) {
        scene->ShowCutScene([this, name] { scene->log.push_back(name + " finished"); });
    }

    Engine::Ref<Joystick> joystick;
    Engine::Ref<TwoSecondScene> scene;
};

TEST_F(CutSceneHandlerBaseTest, OneRunAtATimeWithTheStickOffWhileItPlays) {
    Show("first");
    Show("second");  // answered at once, the first run goes on
    EXPECT_TRUE(scene->IsCutSceneRunning());
    // Four frames make 1 s, inside the 2 s flow; the five below bring it to 2.25 s, just past its
    // end.
    StepFrames(4, 0.25f);
    EXPECT_TRUE(scene->IsCutSceneRunning());
    StepFrames(5, 0.25f);
    EXPECT_FALSE(scene->IsCutSceneRunning());
    EXPECT_TRUE(joystick->IsActiveAndEnabled());
    // The flow's first line precedes "second finished" because starting the routine runs it up to
    // its first wait, still inside the first ShowCutScene.
    EXPECT_THAT(scene->log,
                ElementsAre("flow, stick off", "second finished", "flow done", "first finished"));
}

TEST_F(CutSceneHandlerBaseTest, WithoutTheSchedulerTheRunWaitsFiveSecondsFirst) {
    InstallSettings(R"({"_gameSessionSettings": {"_gameSessionSheluderEnabled": false}})");
    Show("run");
    // 19 frames make 4.75 s, just short of the 5 s wait; two more reach 5.25 s.
    StepFrames(19, 0.25f);
    EXPECT_TRUE(scene->log.empty());
    EXPECT_TRUE(joystick->IsActiveAndEnabled());
    StepFrames(2, 0.25f);
    EXPECT_THAT(scene->log, ElementsAre("flow, stick off"));
}

// A handler switched off or destroyed mid-run gives the controls back and completes its queued
// action, so the island's queue goes on.
TEST_F(CutSceneHandlerBaseTest, AnInterruptedRunGivesTheControlsBackAndCompletesItsAction) {
    // Switching off goes first, since that scene can be enabled again for the second pass, while a
    // destroyed one can't.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        auto action = std::make_shared<NewCharacterAppearanceAction>(scene);
        // Executed directly rather than queued, so the run starts here and the action completes
        // through the run's callback.
        action->Execute();
        StepFrame(0.25f);
        EXPECT_FALSE(joystick->IsActiveAndEnabled());
        if (destroyed) {
            Engine::Object::Destroy(scene->SceneObject().Get());
            // Lets the destruction take effect without moving time on, so the flow can't have
            // ended by itself.
            StepFrame(0);
        } else {
            scene->SetEnabled(false);
        }
        EXPECT_TRUE(action->IsCompleted());
        EXPECT_FALSE(scene->IsCutSceneRunning());
        EXPECT_TRUE(joystick->IsActiveAndEnabled());
        if (!destroyed) {
            scene->SetEnabled(true);
        }
    }
}

}  // namespace
}  // namespace Game::Testing
