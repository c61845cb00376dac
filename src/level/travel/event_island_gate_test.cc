/*
 * Drives the portal with a fake events controller, recorded travel services and a test save, and
 * checks both what is shown and what is saved. Tests set up the save and the running event, build
 * a portal while its object is inactive, then activate it so that OnEnable sees the finished
 * setup. Trips are made by moving the hero to 0, where the trigger zone lies, except in the
 * ended-event test, which calls EnterToGate itself. The trace lists the service calls in order.
 */
#include "level/travel/event_island_gate.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "level/travel/teleport.h"
#include "level/travel/teleport_manager.h"
#include "level/travel/travel_test_support.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds the parts of the portal built last: each Portal() call replaces mesh and animator, so
// Shown is meaningful for the newest gate.
class EventIslandGateTest : public Testing::TravelTest {
protected:
    EventIslandGateTest() {
        Start();
        AddHintArrowFactory();
        events = std::make_shared<Testing::FakeEventsController>();
        // Given to the manager before a portal is enabled, since OnEnable is where the gate reads
        // its controller.
        manager->SetGameEventsController(events);
    }

    // An inactive portal of the event "Halloween" at the origin, with its mesh and animator.
    Engine::Ref<EventIslandGate> Portal() {
        auto object = Engine::SceneObject::Create("Portal");
        // Inactive while it is being set up, so OnEnable does not run before the event id and
        // trigger are in place.
        object->SetActive(false);
        auto gate = object->AddComponent<EventIslandGate>();
        gate->SetEventId("Halloween");
        gate->SetTravelType(TravelType::EventGate);
        auto trigger = TriggerZone(0);
        // Linked both ways: the trigger sends the hero to the gate, and the gate shows, hides and
        // releases the trigger.
        trigger->SetGate(gate);
        gate->SetTrigger(trigger);
        mesh = Engine::SceneObject::Create("Mesh");
        gate->SetGateMesh(mesh);
        animator = Engine::SceneObject::Create("Animator")->AddComponent<Engine::Animator>();
        gate->SetGateAnimator(animator);
        return gate;
    }

    bool Shown(const EventIslandGate& gate) const {
        return gate.Trigger()->SceneObject()->ActiveSelf() && mesh->ActiveSelf();
    }

    std::shared_ptr<Testing::FakeEventsController> events;
    Engine::Ref<Engine::SceneObject> mesh;
    Engine::Ref<Engine::Animator> animator;
};

TEST_F(EventIslandGateTest, TheFirstEventIntroducesThePortalOnceAndSavesItsTutorial) {
    events->StartEvent("Halloween");
    auto gate = Portal();
    gate->SceneObject()->SetActive(true);

    EXPECT_FALSE(Shown(*gate));  // hidden until the camera has arrived
    EXPECT_THAT(*trace, ElementsAre("focus Portal 0.000000 2.000000"));
    // Plays the camera's arrival; focusFinished below plays the end, and the tutorial is saved
    // then.
    travel->focusFocused();
    EXPECT_TRUE(Shown(*gate));
    EXPECT_THAT(animator->FiredTriggers(), ElementsAre(Engine::Animator::StringToHash("Show")));
    ASSERT_TRUE(gate->GetHintArrow());
    EXPECT_EQ(gate->GetHintArrow()->Type(), HintArrowType::Purple);
    EXPECT_FALSE(SaveArea<TimersAndOffersArea>(save)->IsEventPortalTutorialCompleted("Halloween"));
    travel->focusFinished();
    EXPECT_TRUE(SaveArea<TimersAndOffersArea>(save)->IsEventPortalTutorialCompleted("Halloween"));

    // Once per level, however often the event starts.
    events->CompleteEvent();
    EXPECT_FALSE(Shown(*gate));
    events->StartEvent("Halloween");
    // The saved tutorial now takes the branch that shows the portal at once, and the flag set by
    // the introduction suppresses a second focus.
    EXPECT_TRUE(Shown(*gate));
    EXPECT_EQ(trace->size(), 1U);
}

TEST_F(EventIslandGateTest, LaterLevelsShowThePortalAtOnceAndPointAtItUntilTheIslandIsVisited) {
    SaveArea<TimersAndOffersArea>(save)->SetEventPortalTutorialCompleted("Halloween");
    events->StartEvent("Halloween");
    auto gate = Portal();
    gate->SceneObject()->SetActive(true);
    EXPECT_TRUE(Shown(*gate));
    // The island is still unvisited, so a focus is queued for the arrow although the tutorial is
    // saved.
    EXPECT_THAT(*trace, ElementsAre("focus Portal 0.000000 2.000000"));
    travel->focusFocused();
    EXPECT_TRUE(gate->GetHintArrow());
    EXPECT_TRUE(animator->FiredTriggers().empty());

    Engine::Object::Destroy(gate->SceneObject().Get());
    StepFrame(0.02f);
    trace->clear();
    // A new gate starts with a clear _showActionStarted, so the visited island is what keeps the
    // trace empty.
    SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("EventIsland", true);
    auto next = Portal();
    next->SceneObject()->SetActive(true);
    EXPECT_TRUE(Shown(*next));
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_FALSE(next->GetHintArrow());
}

TEST_F(EventIslandGateTest, AnotherEventHidesThePortalAndAJustEndedEventTakesNobody) {
    events->StartEvent("Easter");
    auto gate = Portal();
    gate->SceneObject()->SetActive(true);
    // Easter is running, but its id is not this gate's, so IsValidEvent fails.
    EXPECT_FALSE(Shown(*gate));
    EXPECT_THAT(*trace, IsEmpty());

    events->StartEvent("Halloween");
    events->active = false;  // ended, its completion not heard yet
    auto hero = Hero();
    gate->EnterToGate(*hero, {}, nullptr);
    // EnterToGate returned before tracking, so no event_portal entry follows the focus.
    EXPECT_EQ(trace->size(), 1U);  // the introduction only
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Level");
}

TEST_F(EventIslandGateTest, ThePortalTakesTheHeroToTheEventIsland) {
    SaveArea<TimersAndOffersArea>(save)->SetEventPortalTutorialCompleted("Halloween");
    // With the island visited no focus is queued, which leaves the trace to the trip itself.
    SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("EventIsland", true);
    events->StartEvent("Halloween");
    auto gate = Portal();
    gate->SceneObject()->SetActive(true);
    int announced = 0;
    SaveArea<TimersAndOffersArea>(save)->TraveledToTheIsland.Add(
        [&announced](const std::string&) { ++announced; });
    auto hero = Hero();

    MoveTo(*hero, 0);

    // The download entry precedes the portal's own, so that step happens before EnterToGate tracks
    // the use.
    EXPECT_THAT(*trace,
                ElementsAre("download EventIsland", "event_portal Level EventIsland Halloween",
                            "island event island_exit", "restart style 0"));
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "EventIsland");
    std::string point;
    ASSERT_TRUE(SaveArea<LocationArea>(save)->TryGetPlayerSpawnpoint("EventIsland", point));
    // The default of TargetLevelPoint, as the portal sets no override.
    EXPECT_EQ(point, "EventGateToLevel");
    EXPECT_TRUE(SaveArea<IslandsArea>(save)->WasIslandOpenedOnMap("EventIsland"));
    EXPECT_EQ(announced, 2);  // the trigger's and the portal's
}

TEST_F(EventIslandGateTest, AnInLevelDestinationIsUsableAgainTwoSecondsLater) {
    SaveArea<TimersAndOffersArea>(save)->SetEventPortalTutorialCompleted("Halloween");
    SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("EventIsland", true);
    events->StartEvent("Halloween");
    auto point = Engine::SceneObject::Create("Point");
    point->Transform().SetPosition({20, 0, 0});
    point->AddComponent<EventLevelGatePoint>()->SetEventId("Halloween");
    auto gate = Portal();
    gate->SetShouldAutoFindEventPointOnLevel(true);
    gate->SceneObject()->SetActive(true);
    StepFrame(0.02f);  // the gate's start finds the point
    ASSERT_EQ(gate->EventPointOnLevel(), point);
    auto hero = Hero();

    MoveTo(*hero, 0);
    EXPECT_EQ(hero->Transform().Position(), Engine::Vector3(20, 0, 0));
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Level");
    EXPECT_TRUE(gate->Trigger()->WasEntered());
    // 19 frames of 0.1 s make 1.9 s, just short of the 2 s wait; the next 0.2 s bring it to 2.1 s.
    for (int frame = 0; frame < 19; ++frame) {
        StepFrame(0.1f);
    }
    EXPECT_TRUE(gate->Trigger()->WasEntered());
    StepFrame(0.2f);
    EXPECT_FALSE(gate->Trigger()->WasEntered());

    // The hero comes back from x = 20, and with the entered flag cleared the zone sends them off
    // again.
    MoveTo(*hero, 0);
    EXPECT_EQ(hero->Transform().Position(), Engine::Vector3(20, 0, 0));
}

TEST_F(EventIslandGateTest, ATeleportDestinationPutsTheHeroOnThatPad) {
    SaveArea<TimersAndOffersArea>(save)->SetEventPortalTutorialCompleted("Halloween");
    SaveArea<LocationArea>(save)->SetIslandWasVisitedValue("EventIsland", true);
    events->StartEvent("Halloween");
    auto padObject = Engine::SceneObject::Create("Pad");
    padObject->Transform().SetPosition({30, 0, 0});
    auto pad = padObject->AddComponent<Teleport>();
    pad->SetId("EventPad");
    Engine::SceneObject::Create("TeleportManager")->AddComponent<TeleportManager>();
    auto gate = Portal();
    // No in-level point is set, so the teleport id decides the destination.
    gate->SetTargetTeleportId("EventPad");
    gate->SceneObject()->SetActive(true);
    auto hero = Hero();

    MoveTo(*hero, 0);

    EXPECT_EQ(hero->Transform().Position(), Engine::Vector3(30, 0, 0));
    EXPECT_FALSE(pad->IsReady());
    // The pad is on the same level, so the saved location does not change.
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Level");
}

}  // namespace
}  // namespace Game
