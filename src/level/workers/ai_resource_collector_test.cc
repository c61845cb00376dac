/*
 * Puts workers into a small scene, runs simulated time and judges them by what they leave behind:
 * pieces in bags and storages, hits on emitters, and the approach direction a source last handed
 * out, which doubles as a visit counter. Scene, save and gameplay values come from the WorkersTest
 * base. A worker reads its settings when it is enabled, so tests that need special ones prepare an
 * inactive worker or a template and let it become active last.
 */
#include "level/workers/ai_resource_collector.h"

#include <cmath>

#include <gtest/gtest.h>

#include "level/workers/ai_collector_targets.h"
#include "level/workers/water_for_ai_resource_collectors.h"
#include "level/workers/workers_test_support.h"
#include "platform/engine/mathf.h"
#include "platform/engine/physics/sphere_collider.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/entity_id.h"
#include "world/gameplay_data.h"

namespace Game::Testing {
namespace {

class WorkerTest : public WorkersTest {};

// The taken source is 6 units from the worker and the free one 12, so a choice by distance alone
// would go to the wrong tree and show up as hits on the near emitter.
TEST_F(WorkerTest, HarvestsTheNearestFreeSourceUntilTheBagIsFullThenDelivers) {
    auto island = NewAIStorage("IslandStorage", {0, 0, -10});
    // The near source is taken: another collector stands first in its zone.
    auto taken = NewSource("Near", {6, 0, 0});
    auto other = NewCollector("Worker", "OtherBag");
    other->Transform().SetPosition({6, 0, 0});
    other->SceneObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // A kinematic body takes part in trigger contacts, yet neither gravity nor a push can move it
    // out of the zone.
    other->SceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    // It only occupies the place. Since it does not collect, the near emitter's empty hit list at
    // the end speaks for the worker under test.
    other->SetReadyToCollect(false);
    auto free = NewSource("Far", {-12, 0, 0});
    // The near zone has to notice its occupant before the worker makes its first choice, so a few
    // frames pass before the worker exists.
    Run(0.1);
    auto worker = NewWorker("Worker_1", {0, 0, 0});
    ResourceStorage& bag = *worker->CollectorResourceStorage();

    Run(40);

    EXPECT_TRUE(taken->SceneObject()->GetComponent<GivingEmitter>()->hits->empty());
    EXPECT_FALSE(free->SceneObject()->GetComponent<GivingEmitter>()->hits->empty());
    EXPECT_EQ(bag.GetResourceLimit(), 5);
    // Full bags of 5 went to the island storage, one trip after another.
    EXPECT_GE(island->GetResourceStorage()->GetResource(ResourceType::Wood), 10);
    EXPECT_TRUE(worker->IsWorking());
}

TEST_F(WorkerTest, StoragesHandOutTheirStandingPointsInTurn) {
    // Each point has its own x, so x alone tells which one was handed out. The fourth arrival is
    // one more than there are points and has to wrap round to the first.
    auto storage = NewAIStorage("IslandStorage", {0, 0, 0}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    std::vector<float> xs;
    for (int arrival = 0; arrival < 4; ++arrival) {
        xs.push_back(storage->GetTargetPoint({}).x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 1}));
}

TEST_F(WorkerTest, SuccessiveVisitsApproachFromDirectionsTurnedBy36To45Degrees) {
    // With the source at the origin, the point handed out and the offset from the source are the
    // same vector, which lets the loop compare them directly.
    auto source = NewSource("Tree", {0, 0, 0});
    Engine::Vector3 previous = source->PreviousDirection();
    for (int visit = 0; visit < 20; ++visit) {
        const Engine::Vector3 point = source->GetTargetPoint({});
        const Engine::Vector3 direction = source->PreviousDirection();
        // The angle is taken against the visit just before, not the first one, so the turns may
        // add up past a full circle without upsetting the bounds. The 0.01 degrees allow for float
        // rounding.
        const float angle = Engine::Vector3::Angle(previous, direction);
        EXPECT_GE(angle, 36 - 0.01f) << visit;
        EXPECT_LE(angle, 45 + 0.01f) << visit;
        EXPECT_NEAR(direction.Magnitude(), 1.5f, 1e-4f);
        EXPECT_NEAR(Engine::Vector3::Distance(point, direction), 0, 1e-4f);
        previous = direction;
    }
}

// The worker waits well away from both sources, so readiness is answered for somebody who has yet
// to walk there. Stone is refused because the source gives wood; the second source is refused
// because its mask does not name the worker's collector id, "Worker".
TEST_F(WorkerTest, ASourceIsReadyOnlyForAnAdmittedWorkerWhileNobodyElseStandsFirst) {
    auto source = NewSource("Tree", {0, 0, 0});
    auto worker = NewWorker("Worker_1", {20, 0, 20});
    auto* emitter = source->SceneObject()->GetComponent<GivingEmitter>().Get();
    EXPECT_TRUE(source->IsReady(ResourceType::Wood, *worker));
    EXPECT_FALSE(source->IsReady(ResourceType::Stone, *worker));
    emitter->SetAllowCollectorMask("Player");
    auto refusing = NewSource("Refusing", {30, 0, 30});
    refusing->SceneObject()->GetComponent<GivingEmitter>()->SetAllowCollectorMask("Player");
    EXPECT_FALSE(refusing->IsReady(ResourceType::Wood, *worker));
}

TEST_F(WorkerTest, AMissedWalkCostsASecondBeforeTheNextChoice) {
    // Far above the ground: no point of the mesh within reach, so every walk misses.
    auto source = NewSource("Cloud", {0, 40, 0});
    auto worker = NewWorker("Worker_1", {0, 0, 0});
    int visits = 0;
    // Asking the source for a target point turns its direction by at least 36 degrees, so a
    // changed direction means another visit even though the worker never arrives.
    Engine::Vector3 seen = source->PreviousDirection();
    for (int frame = 0; frame < 100; ++frame) {
        // Steps of 0.05 s are far shorter than the one-second wait, so two visits cannot hide
        // within one step.
        Run(0.05);
        if (!(source->PreviousDirection() == seen)) {
            seen = source->PreviousDirection();
            ++visits;
        }
    }
    // Five seconds: a visit at once and then one a second.
    EXPECT_GE(visits, 4);
    // Visits near 0, 1, 2, 3 and 4 s make five. One more or one less is accepted for a visit that
    // falls close to either end of the window.
    EXPECT_LE(visits, 6);
}

TEST_F(WorkerTest, AWorkerStandingStillForTenSecondsIsRestarted) {
    // A source that never fills the bag keeps the worker standing at it.
    auto source = NewSource("Tree", {5, 0, 0});
    source->SceneObject()->GetComponent<GivingEmitter>()->resourceType = ResourceType::Stone;
    source->SceneObject()->GetComponent<GivingEmitter>()->SetAllowCollectorMask("Worker");
    // Sources are chosen by the worker's resource, so it is given stone to harvest.
    auto worker = NewInactiveWorker("Worker_1", {0, 0, 0});
    worker->SetResourceType(ResourceType::Stone);
    // The collector takes wood only, so stone from this source cannot enter the bag and the visit
    // has no natural end.
    worker->SceneObject()->GetComponent<ResourceCollector>()->SetResourceMask({ResourceType::Wood});
    // The behaviour starts when the worker is enabled, so its resource and mask must be in place
    // by now.
    worker->SceneObject()->SetActive(true);
    Run(5);
    const Engine::Vector3 firstApproach = source->PreviousDirection();
    Run(9);
    // This check falls 14 s after the start and the next at 26 s. Part of the first stretch goes
    // into the walk, so ten seconds of standing are not over here but are well over by the second
    // check.
    EXPECT_TRUE(source->PreviousDirection() == firstApproach) << "still at its first visit";
    Run(12);
    EXPECT_FALSE(source->PreviousDirection() == firstApproach) << "restarted and came again";
}

// One row: the pieces put into the bag while the capacity is 5, the capacity set afterwards, and
// the pieces expected then.
struct CapacityCase {
    const char* name;
    int woodHeld;
    int stoneHeld;
    float capacity;
    int woodAfter;
    int stoneAfter;
};

// The limit is held against the worker's own resource, not the bag's total. With 4 wood and 2
// stone, a capacity of 5 trims nothing although 6 pieces are held; a capacity of 3 cuts the wood
// to 3 and leaves both stones, so 5 pieces remain.
TEST_F(WorkerTest, ACapacityChangeTrimsOnlyTheWorkersOwnResourceAboveTheLimit) {
    const CapacityCase cases[] = {
        {"raised keeps the bag", 4, 2, 10, 4, 2},
        {"same value changes nothing", 4, 2, 5, 4, 2},
        {"lowered trims the own type only", 4, 2, 3, 3, 2},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag is saved under the worker's id, so a name of its own keeps each case from
        // finding the pieces of the one before.
        auto worker = NewWorker(std::string("Worker_") + c.name, {40, 0, 40});
        ResourceStorage& bag = *worker->CollectorResourceStorage();
        (void)bag.AddResource(ResourceType::Wood, c.woodHeld, {}, true);
        (void)bag.AddResource(ResourceType::Stone, c.stoneHeld, {}, true);
        gameplay->WorkerBagCapacity().SetValue(c.capacity);
        EXPECT_EQ(bag.GetResourceLimit(), static_cast<int>(c.capacity));
        EXPECT_EQ(bag.GetResource(ResourceType::Wood), c.woodAfter);
        EXPECT_EQ(bag.GetResource(ResourceType::Stone), c.stoneAfter);
        // Enabling again delivers the same value: the bag stays as it is.
        worker->SceneObject()->SetActive(false);
        worker->SceneObject()->SetActive(true);
        EXPECT_EQ(bag.GetResource(ResourceType::Stone), c.stoneAfter);
        // The capacity goes back to 5 only after this worker is destroyed, and a frame of zero
        // length runs before the next case, so each row starts from the same value.
        Engine::Object::Destroy(worker->SceneObject().Get());
        gameplay->WorkerBagCapacity().SetValue(5);
        StepFrame(0);
    }
}

// A house's worker made from a template with a dynamic id learns its house before its bag's
// capacity applies: the bag the time away filled to the house's capacity keeps every piece, and
// a new worker takes the next free id.
TEST_F(WorkerTest, AHousesWorkerKeepsTheBagItsHouseAllows) {
    RegisterProductionComponentTypes();  // the template's parts, which the factory copies
    Engine::SceneObject::Create("Ids")->AddComponent<DynamicEntityIdsController>();
    auto templates = Engine::SceneObject::Create("Templates");
    // Under an inactive parent the template does not start working itself; it only serves to be
    // copied.
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("HouseWorker", templates->Transform());
    auto entity = object->AddComponent<DynamicEntityId>();
    entity->EntityId::SetId("HouseWorker");  // the authored base id the copies number
    auto bag = object->AddComponent<ResourceStorage>();
    // Bag and worker share one id component, which ties the saved bag to the worker's own id.
    bag->SetEntityId(entity);
    auto collector = object->AddComponent<ResourceCollector>();
    collector->SetResourceStorage(bag);
    auto worker = object->AddComponent<AIResourceCollector>();
    worker->SetEntityId(entity);
    worker->SetCollector(collector);
    worker->SetType(AIResourceCollectorType::WoodCollector);
    worker->SetResourceType(ResourceType::Wood);
    Engine::SceneObject::Create("Workers")
        ->AddComponent<AIResourceCollectorFactory>()
        ->SetTemplates({worker});
    // The two capacities lie on either side of the 8 pieces saved below: the general 5 would cut
    // the wood to 5, while the house's 10 keeps all 8.
    gameplay->WorkerBagCapacity().SetValue(5);
    gameplay->GetUpgradeValue("House_1", UpgradeType::DedicatedWorkerBagCapacity).SetValue(10);
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("HouseWorker_0", ResourceType::Wood, 8,
                                                           {}, true);

    auto housed = AIResourceCollector::Create(AIResourceCollectorType::WoodCollector, {}, {},
                                              nullptr, "HouseWorker_0", "House_1");
    ASSERT_TRUE(housed);
    EXPECT_EQ(housed->EntityIdText(), "HouseWorker_0");
    EXPECT_EQ(housed->CollectorResourceStorage()->GetResourceLimit(), 10);
    // The save is read as well as the limit, because a trim to 5 during the first enable would
    // stay there even if the limit rose to 10 afterwards.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("HouseWorker_0", ResourceType::Wood),
              8);

    // Number 0 is held by the housed worker, so a copy made without an id becomes number 1.
    auto hired = AIResourceCollector::Create(AIResourceCollectorType::WoodCollector, {}, {},
                                             nullptr, "", "House_2");
    ASSERT_TRUE(hired);
    EXPECT_EQ(hired->EntityIdText(), "HouseWorker_1");
}

TEST_F(WorkerTest, AWorkerSwimsWhileInWater) {
    auto water = NewZoneObject("Water");
    water->AddComponent<WaterForAIResourceCollectors>();
    water->SetActive(true);
    auto worker = NewInactiveWorker("Worker_1", {20, 0, 20});
    auto swim = Engine::SceneObject::Create("Swim", worker->Transform());
    // The effect starts hidden, so finding it active later shows that entering the water switched
    // it on.
    swim->SetActive(false);
    worker->SetSwimVfx(swim);
    worker->SetAgent({});
    worker->SceneObject()->SetActive(true);
    worker->Transform().SetPosition({0, 0, 0});
    // Water is noticed through zone contacts, which need frames to pass after a move; checking
    // straight after SetPosition would see the old state.
    Run(0.1);
    EXPECT_TRUE(worker->FisherState());
    EXPECT_TRUE(swim->ActiveSelf());
    worker->Transform().SetPosition({20, 0, 20});
    Run(0.1);
    EXPECT_FALSE(worker->FisherState());
    EXPECT_FALSE(swim->ActiveSelf());
}

// Samples an ordinary, a dynamic and a quarry kind. The water kind must give None and not fall
// back to wood, the default of a worker's resource field.
TEST_F(WorkerTest, KindsMapToTheirResources) {
    EXPECT_EQ(
        AIResourceCollector::GetResourceTypeForCollector(AIResourceCollectorType::WoodCollector),
        ResourceType::Wood);
    EXPECT_EQ(AIResourceCollector::GetResourceTypeForCollector(
                  AIResourceCollectorType::DynamicIronOreCollector),
              ResourceType::IronOre);
    EXPECT_EQ(AIResourceCollector::GetResourceTypeForCollector(
                  AIResourceCollectorType::SandQuarryCollector),
              ResourceType::Sand);
    EXPECT_EQ(
        AIResourceCollector::GetResourceTypeForCollector(AIResourceCollectorType::WaterCollector),
        ResourceType::None);
}

}  // namespace
}  // namespace Game::Testing
