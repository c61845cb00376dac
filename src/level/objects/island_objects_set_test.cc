/*
 * Checks the queries for usable resource emitters, the markers for full storages and the moving of
 * island parts. The emitter tests unlock zones through the save record and expect the queries to
 * follow at once. The marker tests change stored amounts or call the controller, then compare its
 * targets with what the test services recorded about the screen and the camera.
 */
#include "level/objects/island_objects_set.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/island_calculator.h"
#include "level/objects/island_objects_test_support.h"
#include "level/objects/location_markers_controller.h"
#include "missions/guidance/hint_arrow.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/island_enemy_set_container.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

// Holds the named emitters as test types, so that results can be compared with them by reference.
class IslandObjectsSetTest : public IslandObjectsTest {
protected:
    // Wood emitters a1 and a2 in the locked zone A, b1 in the open zone B, an invisible w1 and a
    // stone s1 outside any zone; all listed by the island's missions set.
    void SetUp() override {
        a1 = Emitter("a1", ResourceType::Wood);
        a2 = Emitter("a2", ResourceType::Wood);
        b1 = Emitter("b1", ResourceType::Wood);
        auto hidden = Emitter("w1", ResourceType::Wood);
        hidden->visible = false;
        auto stone = Emitter("s1", ResourceType::Stone);
        auto missions = Engine::SceneObject::Create("Missions")->AddComponent<IslandMissionsSet>();
        missions->SetResourceEmitters({a1->SceneObject(), a2->SceneObject(), b1->SceneObject(),
                                       hidden->SceneObject(), stone->SceneObject()});
        // Unlocked before the set is enabled, because enabling is when locked zones are collected.
        // Zone A is not touched and so begins locked.
        SaveArea<CavesArea>(save)->GetIslandEnemySet("zoneB").SetUnlocked(true);

        auto object = Engine::SceneObject::Create("IslandObjects");
        // Kept off until the zone sets are given; enabled without them, it would find no locked
        // zone and listen to none.
        object->SetActive(false);
        set = object->AddComponent<IslandObjectsSet>();
        set->SetZoneObjectsSets({ZoneObjectsSet(NewEntityId("zoneA"), {a1, a2}),
                                 ZoneObjectsSet(NewEntityId("zoneB"), {b1})});
        object->SetActive(true);
    }

    static Engine::Ref<TestEmitter> Emitter(const char* name, ResourceType type) {
        auto emitter = NewEmitter(name, {});
        emitter->resourceType = type;
        return emitter;
    }

    Engine::Ref<TestEmitter> a1;
    Engine::Ref<TestEmitter> a2;
    Engine::Ref<TestEmitter> b1;
    Engine::Ref<IslandObjectsSet> set;
};

// At first b1 alone counts, as a1 and a2 are locked and w1 is invisible. After the unlock it is
// a1, a2 and b1, without a frame in between, since the event itself updates the list.
TEST_F(IslandObjectsSetTest, EmittersOfALockedZoneCountAgainOnceItsEnemySetUnlocks) {
    EXPECT_EQ(set->GetAvailableResourceEmittersCount(ResourceType::Wood), 1);
    EXPECT_EQ(set->GetAvailableResourceEmittersCount(ResourceType::Stone), 1);
    SaveArea<CavesArea>(save)->GetIslandEnemySet("zoneA").SetUnlocked(true);
    EXPECT_EQ(set->GetAvailableResourceEmittersCount(ResourceType::Wood), 3);
}

TEST_F(IslandObjectsSetTest, TheEmitterQueryWritesAtMostTheCallersSpan) {
    SaveArea<CavesArea>(save)->GetIslandEnemySet("zoneA").SetUnlocked(true);
    // This query goes by active state and not by visibility, so a2 drops out while w1 stays in.
    a2->SceneObject()->SetActive(false);
    // a1, b1 and the invisible w1 are active: three matches for a span of two.
    std::array<Engine::Ref<BaseResourceEmitter>, 2> two;
    EXPECT_EQ(set->GetAvailableResourceEmitters(ResourceType::Wood, two), 2);
    // Matches come in the order of the missions set's list, so the short span gets a1 and b1 and
    // w1 finds no room.
    EXPECT_EQ(two[0], a1);
    EXPECT_EQ(two[1], b1);
    std::array<Engine::Ref<BaseResourceEmitter>, 5> five;
    EXPECT_EQ(set->GetAvailableResourceEmitters(ResourceType::Wood, five), 3);
    // Three were written, at 0 to 2; the entry after them keeps its empty reference.
    EXPECT_FALSE(five[3]);
}

TEST_F(IslandObjectsSetTest, WithoutTheMissionsSetBothQueriesAnswerZero) {
    Engine::Object::Destroy(IslandMissionsSet::Instance()->SceneObject().Get());
    // The step lets the destruction take effect, so that the queries no longer find the missions
    // set.
    StepFrame();
    std::array<Engine::Ref<BaseResourceEmitter>, 2> two;
    EXPECT_EQ(set->GetAvailableResourceEmittersCount(ResourceType::Wood), 0);
    EXPECT_EQ(set->GetAvailableResourceEmitters(ResourceType::Wood, two), 0);
}

class LocationMarkersTest : public IslandObjectsTest {
protected:
    // Sets up an arrow factory whose one template is the alert arrow. The template hangs below an
    // inactive holder, so it is not itself a live arrow, and the factory is switched on after it
    // has its template.
    LocationMarkersTest() {
        RegisterMissionComponentTypes();
        auto holder = Engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        auto arrow =
            Engine::SceneObject::Create("Alert", holder->Transform())->AddComponent<HintArrow>();
        arrow->SetType(HintArrowType::Alert);
        auto factory = Engine::SceneObject::Create("HintArrowFactory");
        factory->SetActive(false);
        factory->AddComponent<HintArrowFactory>()->SetTemplates({arrow});
        factory->SetActive(true);
    }

    // A storage "<id>" holding `count` of `limit` Wood, and its marker target.
    LocationMarkerInfo Info(const std::string& id, int count, int limit) {
        auto storage = NewStorage(id);
        storage->SetResourceLimit(limit);
        SaveArea<ResourceStorageArea>(save)->AddResource(id, ResourceType::Wood, count, "test",
                                                         true);
        return LocationMarkerInfo(Engine::SceneObject::Create(id + "Marker"), storage);
    }

    Engine::Ref<LocationMarkersController> NewController(std::vector<LocationMarkerInfo> infos,
                                                         int offset) {
        auto controller =
            Engine::SceneObject::Create("Markers")->AddComponent<LocationMarkersController>();
        controller->SetMarkerInfos(std::move(infos), offset);
        return controller;
    }

    // Counts the arrows in use in the factory, which shows whether marking a target twice made a
    // second one.
    static int Arrows() {
        return static_cast<int>(HintArrowFactory::Instance()->ActiveProducts().size());
    }
};

// With an offset of 2 the chest is nearly full at 48, since 50 - 2 = 48. The start marks just the
// full shed, 10 of 10; a later change of a storage applies the offset.
TEST_F(LocationMarkersTest, AStorageNearlyFullIsMarkedOnTheNextUpdateButNotAtStart) {
    auto chest = Info("Chest", 48, 50);
    auto shed = Info("Shed", 10, 10);
    auto controller = NewController({chest, shed}, 2);
    // A frame before the level starts marks nothing, although the shed is already full.
    StepFrame();
    EXPECT_TRUE(controller->MarkedTargets()->empty());
    StartLevelWithHero(Engine::Vector3{0, 0, 0});
    // At start only the full shed, with a one-second glance of the camera.
    ASSERT_EQ(*controller->MarkedTargets(), (LocationMarkersController::Targets{shed.Target()}));
    ASSERT_EQ(worldServices->queuedFocuses.size(), 1u);
    EXPECT_EQ(worldServices->queuedFocuses[0].target, &shed.Target()->Transform());
    EXPECT_FLOAT_EQ(worldServices->queuedFocuses[0].time, 1);
    EXPECT_EQ(worldServices->markersOpened, 1);

    SaveArea<ResourceStorageArea>(save)->AddResource("Shed", ResourceType::Stone, 0, "test", true);
    // The shed falls to 5 of 10, below 10 - 2 = 8, and loses its mark. The chest has not changed
    // itself but is marked by the same round of updates.
    SaveArea<ResourceStorageArea>(save)->RemoveResource("Shed", ResourceType::Wood, 5, "test");
    EXPECT_EQ(*controller->MarkedTargets(), (LocationMarkersController::Targets{chest.Target()}));
}

TEST_F(LocationMarkersTest, MarkingTwiceAddsNoArrowAndTargetsAddedWhileOpeningAreShown) {
    auto controller = NewController({}, 0);
    auto first = Engine::SceneObject::Create("First");
    auto second = Engine::SceneObject::Create("Second");
    controller->TryShowMarkerFor(first);
    controller->TryShowMarkerFor(first);
    EXPECT_EQ(Arrows(), 1);
    EXPECT_EQ(worldServices->markersOpened, 1);
    // The screen was already asked for, so the second target joins the shared list instead of
    // opening it again.
    controller->TryShowMarkerFor(second);
    EXPECT_EQ(worldServices->markersOpened, 1);
    EXPECT_EQ(*worldServices->markerTargets, (LocationMarkersController::Targets{first, second}));

    bool closed = false;
    // Plays the part of the screen: it reports that it is shown and hands over the function that
    // closes it, which the controller has to call when it is destroyed.
    worldServices->markersShown([&closed] { closed = true; });
    controller->TryShowMarkerFor(first);
    EXPECT_EQ(worldServices->markersOpened, 1);
    controller->TryRemoveMarkerFor(first);
    EXPECT_EQ(*worldServices->markerTargets, (LocationMarkersController::Targets{second}));

    // Destroying it lets go of everything and closes the screen, also with a storage gone.
    Engine::Object::Destroy(controller->SceneObject().Get());
    StepFrame();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(worldServices->markerTargets->empty());
}

// The chest's storage is destroyed before the controller, so the teardown meets one storage that
// is gone and one, the shed, that still exists and has to be let go.
TEST_F(LocationMarkersTest, TheTeardownSkipsStoragesThatAreGoneAndClosesTheScreen) {
    auto chest = Info("Chest", 50, 50);
    auto shed = Info("Shed", 10, 10);
    auto controller = NewController({chest, shed}, 0);
    StartLevelWithHero(Engine::Vector3{0, 0, 0});
    bool closed = false;
    worldServices->markersShown([&closed] { closed = true; });
    Engine::Object::Destroy(chest.Storage()->SceneObject().Get());
    StepFrame();
    Engine::Object::Destroy(controller->SceneObject().Get());
    StepFrame();
    EXPECT_TRUE(closed);
    // Nobody listens any more: a change of the shed marks nothing.
    SaveArea<ResourceStorageArea>(save)->RemoveResource("Shed", ResourceType::Wood, 5, "test");
    EXPECT_TRUE(worldServices->markerTargets->empty());
}

// Each coordinate grows by half: 8 becomes 12, -4 becomes -6, and 0 stays 0.
TEST(IslandCalculatorTest, PartsMoveFromTheSourceGridStepToTheTargetOne) {
    Engine::Testing::SceneTest scene;
    auto calculator = Engine::SceneObject::Create("Island")->AddComponent<IslandCalculator>();
    auto part = Engine::SceneObject::Create("House", calculator->Transform());
    part->AddComponent<IslandPart>();
    part->Transform().SetPosition({8, 0, -4});
    // Collecting comes first, so that the house, a child of the calculator, is known when the
    // parts are moved.
    calculator->CollectIslandParts();
    calculator->MoveIslandParts();
    EXPECT_EQ(part->Transform().Position(), (Engine::Vector3{12, 0, -6}));
}

}  // namespace
}  // namespace Game::Testing
