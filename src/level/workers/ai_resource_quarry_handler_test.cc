/*
 * Checks how a quarry fills a house worker's bag over time. The fixture sets 60 seconds for a full
 * bag of 8 sand at power 1. Each test links a worker id to the house, then builds the quarry at
 * the origin and a worker far from it, and moves that worker with Enter and sometimes Leave.
 * Results are read from the worker's storage, from IsDigging and from the quarry's saved record.
 * Enter and Leave each use up 0.1 s, so the times tested keep a margin on both sides of a limit.
 */
#include "level/workers/ai_resource_quarry_handler.h"

#include <gtest/gtest.h>

#include "level/workers/workers_test_support.h"
#include "platform/engine/scene_manager.h"
#include "publisher/quill_kit_game_config.h"
#include "save/current_save.h"
#include "save/resource_storage_container.h"
#include "save/timers_and_offers_area.h"
#include "save/trade_port_area.h"
#include "save/world_object_containers.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "world/gameplay_data.h"

namespace Game::Testing {
namespace {

// One name serves the upgrade values, the house's entity id, the link and the worker's Initialize,
// so that all of them speak of the same house.
constexpr const char* kHouse = "QuarryHouse";

class QuarryTest : public WorkersTest {
protected:
    QuarryTest() {
        SetQuarrySettings(R"([{"_resorceType": "Sand", "_secondsToFullBag": 60}])");
        gameplay->GetUpgradeValue(kHouse, UpgradeType::DedicatedWorkerPower).SetValue(1);
        gameplay->GetUpgradeValue(kHouse, UpgradeType::DedicatedWorkerBagCapacity).SetValue(8);
    }

    // `entries` must be a whole JSON array: it is pasted as it stands into the surrounding object.
    static void SetQuarrySettings(const std::string& entries) {
        QuillKitInternal::QuillKitGameConfig config;
        config.RemoteConfigJson =
            R"({"_resourceCollectorSettings": {"_quarryResourceSettings": )" + entries + "}}";
        GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
    }

    // The quarry of the house at the origin: its point and a zone of radius 1.
    Engine::Ref<AiResourceQuarryHandler> NewQuarry() {
        auto object = NewZoneObject("Quarry");
        auto entity = object->AddComponent<EntityId>();
        entity->SetId("Quarry_1");
        auto houseObject = Engine::SceneObject::Create(kHouse);
        auto house = houseObject->AddComponent<EntityId>();
        house->SetId(kHouse);
        auto point = object->AddComponent<AIResourcePoint>();
        point->SetResourceType(ResourceType::Sand);
        point->SetHouse(house);
        auto quarry = object->AddComponent<AiResourceQuarryHandler>();
        quarry->SetParts({.entityId = entity,
                          .point = point,
                          .resourceType = ResourceType::Sand,
                          .upgradeType = UpgradeType::Shovel});
        // Switched on last, when the point, the house and the entity id are in place.
        object->SetActive(true);
        return quarry;
    }

    // A house worker standing away from the quarry; it has the quarry's tool.
    Engine::Ref<AIResourceCollector> NewQuarryWorker(const std::string& id) {
        auto worker = NewInactiveWorker(
            id, {30, 0, 30}, AIResourceCollectorType::SandQuarryCollector, ResourceType::Sand);
        worker->SetAgent({});
        worker->SetUpgradeType(UpgradeType::Shovel);
        worker->Initialize({30, 0, 30}, {}, true, id, kHouse);
        worker->SceneObject()->SetActive(true);
        return worker;
    }

    // The key must equal the id set in NewQuarry. The result is a reference into the save, so a
    // test can also write the record through it.
    QuarrySaveContainer& Record() {
        return SaveArea<TimersAndOffersArea>(save)->GetContainer("Quarry_1");
    }

    // The origin lies inside the quarry's zone; the short run lets the quarry notice the worker
    // and already counts towards the dig time.
    void Enter(AIResourceCollector& worker) {
        worker.Transform().SetPosition({0, 0, 0});
        Run(0.1);
    }

    // The spot is about 42 units from the origin, well outside the zone of radius 1.
    void Leave(AIResourceCollector& worker) {
        worker.Transform().SetPosition({30, 0, 30});
        Run(0.1);
    }

    int Sand(AIResourceCollector& worker) {
        return worker.CollectorResourceStorage()->GetResource(ResourceType::Sand);
    }
};

// After 0.1 + 58 = 58.1 s the bag is still empty, as nothing is paid out in part; after 61.1 s the
// 60 s are over and all 8 arrive together.
TEST_F(QuarryTest, TheLinkedWorkerDigsTheWholeTimeAndGetsAFullBag) {
    LinkHouse(kHouse, "Worker_1", AIResourceCollectorType::SandQuarryCollector);
    auto quarry = NewQuarry();
    auto worker = NewQuarryWorker("Worker_1");
    Enter(*worker);
    EXPECT_TRUE(quarry->IsDigging());
    Run(58);
    EXPECT_EQ(Sand(*worker), 0);
    Run(3);
    EXPECT_EQ(Sand(*worker), 8);
    EXPECT_FALSE(quarry->IsDigging());
}

// The stranger has the same house, type and tool as a linked worker, so the id alone makes the
// difference.
TEST_F(QuarryTest, AWorkerNotLinkedToTheHouseIsIgnored) {
    LinkHouse(kHouse, "Worker_1", AIResourceCollectorType::SandQuarryCollector);
    auto quarry = NewQuarry();
    auto stranger = NewQuarryWorker("Worker_2");
    Enter(*stranger);
    EXPECT_FALSE(quarry->IsDigging());
}

// Time already dug is kept when the interval shrinks: about 10 s pass at power 1, the interval
// drops from 60 to 30, and 21 s more bring the total to about 31 s.
TEST_F(QuarryTest, PowerTwoHalvesTheDigTimeAtOnce) {
    LinkHouse(kHouse, "Worker_1", AIResourceCollectorType::SandQuarryCollector);
    auto quarry = NewQuarry();
    EXPECT_DOUBLE_EQ(quarry->GetQuarryTime(), 60);
    auto worker = NewQuarryWorker("Worker_1");
    Enter(*worker);
    Run(10);
    gameplay->GetUpgradeValue(kHouse, UpgradeType::DedicatedWorkerPower).SetValue(2);
    EXPECT_FLOAT_EQ(Record().timeContainer.Interval(), 30);
    Run(21);
    EXPECT_EQ(Sand(*worker), 8);
}

// The timer runs on without the worker: 0.1 + 10 + 0.1 + 55 = 65.2 s is past 60, so the bag is
// owed in the record. With 4 sand already carried the payout adds 4, not 8.
TEST_F(QuarryTest, ATimerEndedWhileNobodyDugFillsTheNextEntrantsBagAtOnceToppingItUp) {
    LinkHouse(kHouse, "Worker_1", AIResourceCollectorType::SandQuarryCollector);
    auto quarry = NewQuarry();
    auto worker = NewQuarryWorker("Worker_1");
    Enter(*worker);
    Run(10);
    Leave(*worker);
    Run(55);
    EXPECT_TRUE(Record().shouldGiveResources);
    (void)worker->CollectorResourceStorage()->AddResource(ResourceType::Sand, 4);
    Enter(*worker);
    EXPECT_EQ(Sand(*worker), 8) << "topped up to the limit, not a full extra load";
    EXPECT_FALSE(Record().shouldGiveResources);
    EXPECT_FALSE(quarry->IsDigging());
}

// The second worker has dug 55.1 s at the first check. Had the first worker's 40 s been carried
// over, the bag would be full by then; it fills only after 61.1 s of its own.
TEST_F(QuarryTest, ANewWorkerOfTheHouseRestartsTheTimer) {
    LinkHouse(kHouse, "Worker_1", AIResourceCollectorType::SandQuarryCollector);
    auto quarry = NewQuarry();
    auto first = NewQuarryWorker("Worker_1");
    Enter(*first);
    Run(40);
    Leave(*first);
    // The house takes on another worker: the count change brings the record up to date.
    LinkHouse(kHouse, "Worker_2", AIResourceCollectorType::SandQuarryCollector);
    SaveArea<TradePortArea>(save)
        ->GetSettlementWorkerContainer(Engine::SceneManager::GetActiveScene().Name())
        .AddSettlementWorker(AIResourceCollectorType::SandQuarryCollector);
    EXPECT_EQ(Record().currentResourceCollector.value_or(""), "Worker_2");
    auto second = NewQuarryWorker("Worker_2");
    Enter(*second);
    Run(55);
    EXPECT_EQ(Sand(*second), 0) << "40 s of the first worker do not count";
    Run(6);
    EXPECT_EQ(Sand(*second), 8);
}

// The owed flag is set by hand, so entering would pay out at once if the bag had a limit to fill
// up to.
TEST_F(QuarryTest, ABagWithoutALimitGetsNothing) {
    LinkHouse(kHouse, "Worker_1", AIResourceCollectorType::SandQuarryCollector);
    auto quarry = NewQuarry();
    auto worker = NewQuarryWorker("Worker_1");
    // A bag whose limit was never set.
    worker->CollectorResourceStorage()->SetResourceLimit(ResourceStorageContainer::kNoLimit);
    Record().shouldGiveResources = true;
    Enter(*worker);
    EXPECT_EQ(Sand(*worker), 0);
    EXPECT_TRUE(Record().shouldGiveResources) << "the owed bag is kept";
}

}  // namespace
}  // namespace Game::Testing
