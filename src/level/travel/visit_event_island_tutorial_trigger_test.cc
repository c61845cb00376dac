/*
 * Plays the event island tutorial in manual time against a fake events controller and a real game
 * session, and checks the shared flag, the published point and the arrows after chosen numbers of
 * frames. The fixture puts the way to the island at x = 20 with a hint offset of 2 upwards. The
 * frame steps are picked around the trigger's 0.1 second queue delay and its one second camera
 * look, so changing those constants means revisiting the steps.
 */
#include "level/travel/visit_event_island_tutorial_trigger.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "level/travel/travel_test_support.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The island's queue runs the trigger's action as soon as it is added.
class VisitEventIslandTutorialTriggerTest : public Testing::TravelTest {
protected:
    // Start comes first because it creates the manager that receives the fake controller. Triggers
    // look the controller up as they are enabled, so it has to be set before Trigger is called.
    VisitEventIslandTutorialTriggerTest() {
        Start();
        AddHintArrowFactory();
        events = std::make_shared<Testing::FakeEventsController>();
        manager->SetGameEventsController(events);
        camera = Testing::NewGameplayCamera();
        StepFrame(0.1f);
        hero = Testing::NewCameraTarget({0, 0, 0});
        camera->SetTarget(hero.Get());
        session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
        target = Engine::SceneObject::Create("WayToTheEventIsland");
        target->Transform().SetPosition({20, 0, 0});
    }

    ~VisitEventIslandTutorialTriggerTest() override {
        // The flag and the point are static and would otherwise carry over into the next test.
        VisitEventIslandTutorialTrigger::ResetStatics();
    }

    Engine::Ref<VisitEventIslandTutorialTrigger> Trigger() {
        auto object = Engine::SceneObject::Create("VisitTrigger");
        // Kept inactive while the component is added, so OnEnable runs after SetTarget has
        // supplied the target and offset.
        object->SetActive(false);
        auto trigger = object->AddComponent<VisitEventIslandTutorialTrigger>();
        trigger->SetTarget(target, {0, 2, 0});
        object->SetActive(true);
        return trigger;
    }

    static int Arrows(HintArrowType type) {
        int count = 0;
        for (const auto& arrow : HintArrowFactory::Instance()->ActiveProducts()) {
            // Handles of destroyed arrows test false and add nothing; an arrow that meets the
            // whole condition adds one.
            count += arrow && arrow->Type() == type && arrow->SceneObject()->ActiveInHierarchy();
        }
        return count;
    }

    std::shared_ptr<Testing::FakeEventsController> events;
    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Testing::TestCameraTarget> hero;
    Engine::Ref<GameSession> session;
    Engine::Ref<Engine::SceneObject> target;
};

TEST_F(VisitEventIslandTutorialTriggerTest, WithoutAnEventTheQueuedTutorialEndsAtOnce) {
    const auto trigger = Trigger();
    // One frame is enough for Update to start the routine, which raises the flag before its delay.
    StepFrame(0.05f);
    EXPECT_TRUE(VisitEventIslandTutorialTrigger::IsTutorialActive()) << "queued";
    // Another 0.15 seconds outlast the 0.1 second delay. The action then runs, finds no active
    // event and resets the shared state without showing an arrow.
    StepFrames(3, 0.05f);
    EXPECT_FALSE(VisitEventIslandTutorialTrigger::IsTutorialActive());
    EXPECT_EQ(VisitEventIslandTutorialTrigger::TutorialTargetPosition(), (Engine::Vector3{}));
    EXPECT_FALSE(session->HasGameSessionActions());
    EXPECT_EQ(Arrows(HintArrowType::Purple), 0);
}

TEST_F(VisitEventIslandTutorialTriggerTest, AnUnvisitedEventIslandGetsTheArrowAndASecondsLook) {
    struct Case {
        const char* what;
        bool visited;
        bool shipTutorial;
        bool shown;
    };

    // The shown case last: its arrow is endless.
    const Case cases[] = {
        {"a visited island", true, true, false},
        {"an event that skips its ship tutorial", false, false, false},
        {"an unvisited island", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentSaveArea<LocationArea>()->SetIslandWasVisitedValue("EventIsland", c.visited);
        events->shipTutorial = c.shipTutorial;
        // Raised before the trigger exists, so the trigger does not hear this start; the tutorial
        // is queued by its OnEnable.
        events->StartEvent("fair");
        const auto trigger = Trigger();
        // A default arrow on the same spot gives way to the tutorial's.
        const auto nearArrow = HintArrow::CreateUnique(target->Transform(), {0, 3, 0});
        // 0.2 seconds pass the queue delay but end inside the one second look, so a shown tutorial
        // is still active. The default arrow stands at (20, 3, 0) and the tutorial's point is (20,
        // 2, 0): a squared distance of 1, under the limit of 10, so it is removed.
        StepFrames(4, 0.05f);
        EXPECT_EQ(Arrows(HintArrowType::Purple), c.shown ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(nearArrow), !c.shown);
        EXPECT_EQ(VisitEventIslandTutorialTrigger::IsTutorialActive(), c.shown);
        if (c.shown) {
            // A mission's own focus on that spot stands aside while the camera looks there.
            EXPECT_EQ(VisitEventIslandTutorialTrigger::TutorialTargetPosition(),
                      (Engine::Vector3{20, 2, 0}));
            // Six seconds, far beyond the one second look, so the camera has reported back and the
            // flag is down.
            StepFrames(60, 0.1f);
            EXPECT_FALSE(VisitEventIslandTutorialTrigger::IsTutorialActive());
            // The event's later starts queue nothing more.
            events->StartEvent("fair");
            // The tutorial dropped its subscription when it ran, so this frame queues nothing. The
            // purple arrow stays after the tutorial has ended, hence the count of one below.
            StepFrame(0.05f);
            EXPECT_FALSE(VisitEventIslandTutorialTrigger::IsTutorialActive());
            EXPECT_EQ(Arrows(HintArrowType::Purple), 1);
        }
        // Still there in the cases that show no tutorial; removed so it cannot stand in as the
        // first default arrow of the next case.
        if (nearArrow) {
            nearArrow->Destroy();
        }
        Engine::Object::Destroy(trigger->SceneObject().Get());
        events->CompleteEvent();
        // Gives the destroyed trigger and arrow a frame to go before the next case creates its
        // own.
        StepFrame(0.05f);
    }
}

}  // namespace
}  // namespace Game
