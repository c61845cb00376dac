/*
 * Checks the quarry tutorial's view against real storage, quarry and worker components, with a
 * conveyor whose events the test raises by hand. The fixture builds the four parts and passes them
 * straight to the constructor, so the worker needs no house. The tests then cover the view's
 * actions on the parts, the forwarding of events and the clean-up of camera targets, the loss of
 * each part in turn, and the making of a view through the mission services.
 */
#include "bootstrap/island_quarry_tutorial_objects.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/island_mission_services.h"
#include "buildings/resource_exchanger_trigger.h"
#include "level/workers/ai_resource_quarry_handler.h"
#include "level/workers/construction_transport_base.h"
#include "level/workers/workers_test_support.h"
#include "world/camera_target.h"

namespace Game::Testing {

// A conveyor whose elements the test sends; each element shows on a child "Element <id>".
class TestConveyor final : public ConstructionTransportBase {
public:
    ResourceType TransportResourceType() const override { return ResourceType::Sand; }

    bool IsConstructed() const override { return true; }

    bool ShouldMoveOffline() const override { return movesOffline; }

    void SetShouldMoveOffline(bool value) override { movesOffline = value; }

    // Loads nothing, so the elements heard are just those the test raises.
    void ForceLoadResources(double) override {}

    double DistanceOffset() const override { return 0; }

    Engine::Transform* ElementView(int element) override {
        // Element 7 is looked up as a child named "Element 7"; an id without such a child gives
        // null.
        return Transform().Find("Element " + std::to_string(element));
    }

    bool movesOffline = true;
};

RUNTIME_TYPE_NAME(TestConveyor, "Game.Testing.TestConveyor")

namespace {

using ::testing::ElementsAre;

// A sand quarry at (5, 0, 5), its storehouse full at 10, a sand worker of 5 at (30, 0, 30) and a
// conveyor with one element view at (8, 0, 0).
class IslandQuarryTutorialObjectsTest : public WorkersTest {
protected:
    IslandQuarryTutorialObjectsTest() {
        storehouse = NewStorage("Storehouse");
        storehouse->SetResourceLimit(10);
        // Filled to its limit of 10, so the free place starts at 0 and room has to be made first.
        static_cast<void>(storehouse->AddResource(ResourceType::Sand, 10));

        auto quarryObject = NewZoneObject("Quarry");
        quarryObject->Transform().SetPosition({5, 0, 5});
        auto entity = quarryObject->AddComponent<EntityId>();
        entity->SetId("Quarry_1");
        quarry = quarryObject->AddComponent<AiResourceQuarryHandler>();
        quarry->SetParts({.entityId = entity, .resourceType = ResourceType::Sand});
        // Made active after the id and the parts are set, so the quarry has both when it starts.
        quarryObject->SetActive(true);

        worker = NewInactiveWorker("W1", {30, 0, 30}, AIResourceCollectorType::SandQuarryCollector,
                                   ResourceType::Sand);
        worker->SceneObject()->SetActive(true);
        Run(0.1);

        conveyor = Engine::SceneObject::Create("Conveyor")->AddComponent<TestConveyor>();
        // The name must match the one ElementView builds from the id.
        Engine::SceneObject::Create("Element 7", conveyor->Transform())
            ->Transform()
            .SetPosition({8, 0, 0});

        objects =
            std::make_shared<IslandQuarryTutorialObjects>(storehouse, quarry, conveyor, worker);
    }

    // The view goes before the fixture's other references, because its destructor unsubscribes
    // from the conveyor and destroys targets on the parts' objects.
    ~IslandQuarryTutorialObjectsTest() override { objects.reset(); }

    Engine::Ref<ResourceStorage> storehouse;
    Engine::Ref<AiResourceQuarryHandler> quarry;
    Engine::Ref<AIResourceCollector> worker;
    Engine::Ref<TestConveyor> conveyor;
    std::shared_ptr<IslandQuarryTutorialObjects> objects;
};

TEST_F(IslandQuarryTutorialObjectsTest, TheTutorialsStepsMoveTheRealWorkerStorehouseAndConveyor) {
    ASSERT_TRUE(objects->Alive());
    EXPECT_EQ(objects->WorkerResourceType(), ResourceType::Sand);
    EXPECT_EQ(objects->WorkerStorageLimit(), 5);
    // Two units go in first, so the 0 after the reset shows that the bag was really cleared.
    static_cast<void>(worker->CollectorResourceStorage()->AddResource(ResourceType::Sand, 2));
    objects->ResetWorker();
    EXPECT_EQ(worker->CollectorResourceStorage()->GetResource(ResourceType::Sand), 0);

    objects->WarpWorkerToQuarry();
    // The worker starts at (30, 0, 30), about 35 units away, so a distance within 0.01 can only
    // come from the warp.
    EXPECT_NEAR((worker->Transform().Position() - Engine::Vector3(5, 0, 5)).Magnitude(), 0, 0.01);

    // The storehouse makes room for a full bag; the bag takes what fits of "as much as can be".
    EXPECT_EQ(objects->StorehouseFreePlace(ResourceType::Sand), 0);
    // Taking 5 from 10 leaves 5 in the storehouse. The worker's bag, emptied by the reset, then
    // takes 5 of the huge amount offered and has no place left.
    objects->RemoveFromStorehouse(ResourceType::Sand, 5, "quarry_tutorial");
    EXPECT_EQ(storehouse->GetResource(ResourceType::Sand), 5);
    objects->AddToWorker(ResourceType::Sand, std::numeric_limits<int>::max(), "quarry_tutorial");
    EXPECT_EQ(worker->CollectorResourceStorage()->GetResource(ResourceType::Sand), 5);
    EXPECT_EQ(objects->WorkerFreePlace(ResourceType::Sand), 0);

    // The flag starts as true, so reading false shows that the call reached the conveyor.
    objects->SetTransporterMovesOffline(false);
    EXPECT_FALSE(conveyor->movesOffline);
}

TEST_F(IslandQuarryTutorialObjectsTest,
       TheConveyorsElementsAreHeardAndFollowedAndTheTargetsGoAfter) {
    std::vector<std::string> heard;
    objects->ResourceSpawned.Add(
        [&](int element) { heard.push_back("spawned " + std::to_string(element)); });
    objects->ResourceTransported.Add(
        [&](int element) { heard.push_back("transported " + std::to_string(element)); });
    // Raised on the conveyor but heard through the view's own events, which proves the forwarding
    // set up in the constructor.
    conveyor->ResourceSpawned.Raise(7);
    conveyor->ResourceTransported.Raise(7);
    EXPECT_THAT(heard, ElementsAre("spawned 7", "transported 7"));

    ICameraTarget* element = objects->ElementCameraTarget(7);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Position(), Engine::Vector3(8, 0, 0));
    // No child is named "Element 8", so no target is made.
    EXPECT_EQ(objects->ElementCameraTarget(8), nullptr);
    ICameraTarget* follower = objects->WorkerCameraTarget();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Position(), worker->Transform().Position());

    // This is the only owner, so the view's destructor runs here; the element and follower
    // pointers must not be used afterwards.
    objects.reset();
    // A short run lets the destruction of the targets take effect before they are looked for.
    Run(0.1);
    // A count of 0 shows that the view left no handler behind on the conveyor.
    EXPECT_EQ(conveyor->ResourceSpawned.Count(), 0u);
    EXPECT_FALSE(worker->SceneObject()->GetComponent<CameraTarget>());
    EXPECT_FALSE(
        conveyor->Transform().Find("Element 7")->SceneObject()->GetComponent<CameraTarget>());
}

TEST_F(IslandQuarryTutorialObjectsTest, AnyObjectDisabledOrGoneEndsTheTutorialsHold) {
    // The order matters: the first three losses can be undone at the end of each round, while
    // destroying the worker cannot, so it comes last.
    const std::vector<std::function<void()>> losses = {
        [&] { conveyor->SetEnabled(false); },
        [&] { quarry->SceneObject()->SetActive(false); },
        [&] { storehouse->SetEnabled(false); },
        [&] { Engine::Object::Destroy(worker->SceneObject().Get()); },
    };
    for (std::size_t i = 0; i < losses.size(); ++i) {
        // Adds the index of the loss to a failure's message, since the losses have no names.
        SCOPED_TRACE(i);
        // Also proves that the previous round's restoring worked, so each loss is tested on its
        // own.
        ASSERT_TRUE(objects->Alive());
        losses[i]();
        Run(0.1);
        EXPECT_FALSE(objects->Alive());
        // All three are switched back on whichever was lost, which spares each loss an undo step
        // of its own.
        conveyor->SetEnabled(true);
        quarry->SceneObject()->SetActive(true);
        storehouse->SetEnabled(true);
    }
}

// The island's missions' services make the view the tutorial asks them for.
TEST_F(IslandQuarryTutorialObjectsTest, OnlyAStorehouseQuarryAndConveyorMakeAView) {
    IslandMissionServices services;
    // The quarry's object stands in the storehouse's place and carries no storage, so no view is
    // made.
    EXPECT_FALSE(services.MakeQuarryTutorialObjects(quarry->SceneObject(), quarry->SceneObject(),
                                                    conveyor->SceneObject()));
    // Here the first two objects are right and the conveyor's is empty, which is refused as well.
    EXPECT_FALSE(
        services.MakeQuarryTutorialObjects(storehouse->SceneObject(), quarry->SceneObject(), {}));
    // Without a house employing a worker, the view has no worker and is not alive.
    const auto view = services.MakeQuarryTutorialObjects(
        storehouse->SceneObject(), quarry->SceneObject(), conveyor->SceneObject());
    // A view is still made without a worker, so a caller has to ask Alive() and not just check for
    // null.
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Alive());
}

}  // namespace
}  // namespace Game::Testing
