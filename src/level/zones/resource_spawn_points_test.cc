/*
 * Runs the spawn points and their managers in a small scene with queued random values, so that
 * each test knows which point is chosen. The shell tests cover collecting, respawning and
 * switching off. The event tests change the fixture's zone services between frames to start,
 * complete or starve an event. They then check both the pickups and the record that should hold
 * the zone's state.
 */
#include "level/zones/resource_spawn_points.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/zones/zones_test_support.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/console.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResourceSpawnPointsTest : public Testing::ZonesTest {
protected:
    ResourceSpawnPointsTest() {
        // Installed before any point is made, because a shell point copies the chances when it
        // awakes. The single entry makes every shell a ShellConch.
        Testing::InstallSettings(R"({"_zoneSetting": {"_resourceSpawnPointRespawnTime": 600,
            "_shellSpawnChances": [{"_type": "ShellConch", "_chance": 1}]}})");
        AddPickupTemplates({ResourceType::ShellConch, ResourceType::Wood});
    }

    template <class T>
    Engine::Ref<T> Point(Engine::SceneObject& zone, const std::string& id) {
        auto object = Object(id, &zone);
        auto point = object->AddComponent<T>();
        point->SetEntityId(StaticId(*object, id));
        return point;
    }

    // Two event spawn points of tier 1 in a zone and their manager, an event of three Wood
    // units running.
    void EventIsland() {
        // The services are filled before the manager exists, so its first update already finds an
        // event, a condition and resources. A test that wants another start changes them before
        // stepping a frame.
        zoneServices->activeEvent = "spring";
        zoneServices->condition = GameEventSpawnCondition{600, &eventRecord};
        zoneServices->eventResources = {ResourceType::Wood, ResourceType::Wood, ResourceType::Wood};
        eventZone = MakeZone("zone_e");
        for (const char* id : {"e1", "e2"}) {
            eventPoints.push_back(
                Point<GameEventResourceSpawnPoint>(*eventZone->SceneObject(), id));
            // Both points list tier 1, so the manager below has two candidates and the queued
            // integer decides between them.
            eventPoints.back()->SetAvailableResourceTiers({1, 2});
        }
        Object("Manager")->AddComponent<GameEventResourceSpawnPointManager>()->SetResourceTier(1);
    }

    // The distance on the ground (pickups land a little above their point).
    static float GroundDistance(const Engine::Component& a, const Engine::Component& b) {
        Engine::Vector3 d = a.Transform().Position() - b.Transform().Position();
        return Engine::Vector2{d.x, d.z}.Magnitude();
    }

    // The condition points at this member, so what the manager records can be read here directly.
    IslandZoneUpdateContainer eventRecord;
    Engine::Ref<Zone> eventZone;
    std::vector<Engine::Ref<GameEventResourceSpawnPoint>> eventPoints;
};

TEST_F(ResourceSpawnPointsTest, ATakenShellEmptiesItsZoneUntilTheNextRefresh) {
    // Index 1 of the candidates s1 and s2 selects s2.
    random->Ints({1});
    auto zone = MakeZone("zone_s");
    auto first = Point<ResourceSpawnPoint>(*zone->SceneObject(), "s1");
    auto second = Point<ResourceSpawnPoint>(*zone->SceneObject(), "s2");
    int taken = 0;
    second->ShellWasCollected.Add([&](ResourceSpawnPoint&) { ++taken; });
    Object("Manager")->AddComponent<ResourceSpawnPointManager>();
    StepFrame();
    ASSERT_TRUE(second->Pickup());
    EXPECT_FALSE(first->Active());
    EXPECT_EQ(second->Pickup()->Type(), ResourceType::ShellConch);
    EXPECT_EQ(second->Pickup()->Placement(), "shell_spawn");
    EXPECT_EQ(second->Pickup()->BaseAmount(), 1);

    second->Pickup()->Collect(*Collector());
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(second->Active());
    EXPECT_TRUE(
        SaveArea<CavesArea>(save)->ResourceSpawnPointUpdate().HasClearedElement(zone->Id()));

    // Index 0 now selects s1, and 601 is just past the respawn time of 600.
    random->Ints({0});
    Pass(601);
    StepFrame();
    EXPECT_TRUE(first->Active());
    EXPECT_FALSE(second->Active());
}

TEST_F(ResourceSpawnPointsTest, SwitchedOffAShellGoesBackToItsPool) {
    auto zone = MakeZone("zone_s");
    auto point = Point<ResourceSpawnPoint>(*zone->SceneObject(), "s1");
    point->SetActive(true);
    // Kept apart from the point, which drops its own reference when switched off; the pickup
    // itself is inspected afterwards.
    Engine::Ref<Resource> shell = point->Pickup();
    ASSERT_TRUE(shell);
    point->SetActive(true);  // one at a time
    EXPECT_EQ(point->Pickup().Get(), shell.Get());
    point->SetActive(false);
    EXPECT_FALSE(point->Active());
    EXPECT_FALSE(shell->SceneObject()->ActiveSelf());
}

TEST_F(ResourceSpawnPointsTest, EventPickupsComeOnARingAndTheirZoneEmptiesInTheEventsRecord) {
    random->Ints({0}).Floats({0});  // the point, then the ring's first angle
    EventIsland();
    StepFrame();
    const auto& pickups = eventPoints[0]->Pickups();
    ASSERT_EQ(pickups.size(), 3u);
    EXPECT_EQ(eventPoints[0]->ActiveResourceTier(), 1);
    for (const auto& pickup : pickups) {
        EXPECT_EQ(pickup->Placement(), "event_resource_spawn");
        EXPECT_NEAR(GroundDistance(*pickup, *eventPoints[0]), 0.8f, 1e-4f);
    }
    // The record names the chosen point while its pickups are still lying there.
    EXPECT_EQ(eventRecord.GetActiveElement(eventZone->Id()), eventPoints[0]->Id());

    // A copy, because each collection erases an entry from the list that `pickups` refers to.
    std::vector<Engine::Ref<Resource>> taken = pickups;
    for (const auto& pickup : taken) {
        pickup->Collect(*Collector());
    }
    EXPECT_FALSE(eventPoints[0]->Active());
    EXPECT_TRUE(eventRecord.HasClearedElement(eventZone->Id()));
    // The shells' record in the save stays untouched, which shows that event points report only to
    // the event's container.
    EXPECT_FALSE(
        SaveArea<CavesArea>(save)->ResourceSpawnPointUpdate().HasClearedElement(eventZone->Id()));
}

TEST_F(ResourceSpawnPointsTest, WithoutAnEventTheManagerWaitsAndItsCompletionRemovesEveryPickup) {
    EventIsland();
    // Cleared before the first frame, so the manager is locked from its first update.
    zoneServices->activeEvent.clear();
    StepFrames(3);
    // No draw at all shows that the lock stops the manager before it picks a point.
    EXPECT_THAT(random->Draws(), IsEmpty());
    EXPECT_FALSE(eventPoints[0]->Active() || eventPoints[1]->Active());

    random->Ints({1}).Floats({0});
    zoneServices->activeEvent = "spring";
    // The handler updates the elements at once, so the point is active without another frame.
    zoneServices->GameEventStarted.Raise();
    ASSERT_TRUE(eventPoints[1]->Active());
    // Copied because completion empties the point's own list, and the pickups must still be
    // checked after it.
    std::vector<Engine::Ref<Resource>> pickups = eventPoints[1]->Pickups();

    zoneServices->GameEventCompleted.Raise();
    EXPECT_FALSE(eventPoints[1]->Active());
    for (const auto& pickup : pickups) {
        EXPECT_FALSE(pickup->SceneObject()->ActiveSelf());
    }
}

TEST_F(ResourceSpawnPointsTest,
       AnEventWithoutResourcesKeepsTheSlotAndAnEventWithoutConditionIsLocked) {
    random->Ints({0});
    EventIsland();
    // With no resources the chosen point creates nothing, yet the record still names it as the
    // zone's active element.
    zoneServices->eventResources.clear();
    StepFrame();
    EXPECT_FALSE(eventPoints[0]->Active());
    EXPECT_EQ(eventRecord.GetActiveElement(eventZone->Id()), eventPoints[0]->Id());

    zoneServices->eventResources = {ResourceType::Wood};
    // Only an angle is queued and no integer: the recorded point is shown again instead of a new
    // one being drawn.
    random->Floats({0});
    Pass(601);
    StepFrame();  // the saved point again, now with a pickup on the point itself
    ASSERT_EQ(eventPoints[0]->Pickups().size(), 1u);
    EXPECT_NEAR(GroundDistance(*eventPoints[0]->Pickups()[0], *eventPoints[0]), 0, 1e-4f);

    Runtime::ConsoleCapture console;
    // The event id stays "spring" while its condition is gone, so both raises find the manager
    // locked and only the first one warns.
    zoneServices->condition.reset();
    for (int run = 0; run < 2; ++run) {
        zoneServices->GameEventStarted.Raise();
    }
    EXPECT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
}

}  // namespace
}  // namespace Game
