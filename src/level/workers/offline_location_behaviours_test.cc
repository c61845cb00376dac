/*
 * Checks that seconds spent away from a level turn into the right amounts of resources. The
 * fixture installs fixed rates, builds a scene root and fills the save; offline behaviours hang
 * below that root, Credit hands them the seconds, and the tests read the amounts back from the
 * save's storages. The helpers share the save, the gameplay values, the device clock and the root,
 * so a scenario has to be set up after the root is created and before Credit runs. One test walks
 * a table of scenarios with a restart before each, and the others check the timer remainder and
 * the cost of a very long absence.
 */
#include "level/workers/offline_location_behaviours.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/storage_update_types.h"
#include "level/workers/ai_resource_quarry_handler.h"
#include "level/workers/workers_test_support.h"
#include "production/resource_mine.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "save/trade_port_area.h"
#include "save/world_object_containers.h"
#include "world/gameplay_data.h"

namespace Game::Testing {
namespace {

// Wood workers bring 150 a minute, stone workers 50, water carriers 6; a well gives 60; a crop
// bed costs 10 water; a quarry fills a bag of sand in 60 s.
constexpr const char* kSettings = R"({
  "_resourceCollectorSettings": {
    "_aiResourceCollectorSettings": [
      {"_resourceCollectorType": "WoodCollector", "_resourcesPerMinute": 150},
      {"_resourceCollectorType": "StoneCollector", "_resourcesPerMinute": 50},
      {"_resourceCollectorType": "WaterCollector", "_resourcesPerMinute": 6}],
    "_quarryResourceSettings": [{"_resorceType": "Sand", "_secondsToFullBag": 60}],
    "_waterWorkerEnabled": true},
  "_resourceFactoryAndMineSettings": {"_resourceMineSettings": [
    {"_resourceType": "Water", "_resourcesPerMinute": 60, "_fromCount": 1}]},
  "_productsSettings": {"_priceDescriptorsOverrides": [
    {"_id": "GrowEmitter", "_price": [{"_type": "Water", "_count": 10}]}]}
})";

// The same upgrade type is used to set the limit in IslandStorage and to initialize the
// behaviours, so both sides refer to one upgrade value.
constexpr UpgradeType kStorageUpgrade = UpgradeType::PlayerStorageCapacity;

// One expected stock after the credit. A worker's bag is a storage kept under the worker's id, so
// "Wood_1" is checked in the same way as "IslandStorage".
struct Amount {
    std::string storage;
    ResourceType type;
    int count;
};

class OfflineProductionTest : public WorkersTest {
public:
    OfflineProductionTest() { InstallSettings(); }

    void InstallSettings() {
        // The qualifier is required: inside the class the plain name finds this member, which
        // takes no arguments, and not the namespace function that accepts the settings text.
        Testing::InstallSettings(kSettings);
        // A new root on each call leaves the behaviours, wells and beds of an earlier scenario
        // under the old one, where Credit does not look.
        root = Engine::SceneObject::Create("Level");
    }

    // Links a house to a worker of `type` whose bag holds `bag` at most.
    void House(const std::string& house, const std::string& worker, AIResourceCollectorType type,
               int bag = 100) {
        SaveArea<TradePortArea>(save)->GetSettlementWorkerContainer("Level").SetHouseLink(
            house, {worker, type});
        // The capacity is keyed by the house, while the bag's contents are stored under the
        // worker's id. A test that changes the bag size must therefore name the house.
        gameplay->GetUpgradeValue(house, UpgradeType::DedicatedWorkerBagCapacity).SetValue(bag);
    }

    // The island's common storage with `limit` and `wood` already in it.
    void IslandStorage(int limit, int wood = 0) {
        // The limit is written twice, as the upgrade value in the gameplay data and as the
        // storage's own limit in the save. Both have to carry the same number, or the scenario
        // would describe two different storages.
        gameplay
            ->GetSrorageUpgradeValue(kStorageUpgrade,
                                     StorageUpdateTypes::TryGetStatByUpgradeType(kStorageUpgrade))
            .SetValue(limit);
        SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("IslandStorage", limit);
        (void)SaveArea<ResourceStorageArea>(save)->AddResource("IslandStorage", ResourceType::Wood,
                                                               wood, "test");
    }

    template <class T>
    Engine::Ref<T> Behaviour() {
        // The behaviour sits on the root itself, and Credit finds it there. Initialize has to come
        // before Credit, because it supplies the level and storage names.
        auto behaviour = root->AddComponent<T>();
        behaviour->Initialize("Level", "IslandStorage", kStorageUpgrade);
        return behaviour;
    }

    // An inactive water carrier below the level whose paid activity ends `left` seconds from the
    // device clock's now (negative: ended that long ago).
    void WaterWorker(const std::string& id, double left) {
        auto worker =
            NewInactiveWorker(id, {}, AIResourceCollectorType::WaterCollector, ResourceType::Water);
        // Being below the root is what makes the worker part of the level under test.
        worker->Transform().SetParent(&root->Transform());
        const double ago = left < 0 ? -left : 0;
        // The activity is bought in the past and the clock is then put back. For -700 the clock
        // goes back 701 s, one second is bought, and the clock returns, so the activity ended 700
        // s ago and lies wholly before an absence of 600 s.
        clock->deviceNow = clock->deviceNow.AddSeconds(-ago - 1);
        SaveArea<TradePortArea>(save)->AddWaterWorkerActivityTime(
            id, static_cast<float>(left < 0 ? 1 : left));
        clock->deviceNow = clock->deviceNow.AddSeconds(ago + 1);
    }

    void Well() {
        auto object = Engine::SceneObject::Create("Well", root->Transform());
        // The well is inactive before its mine component is added and stays so; the water
        // scenarios still expect it to supply the carrier.
        object->SetActive(false);
        object->AddComponent<ResourceMine>()->SetResourceType(ResourceType::Water);
    }

    // An empty crop bed for sale.
    void Bed(const std::string& id) {
        auto storage = NewStorage(id, &root->Transform());
        // The object is switched off while the receiver is added, so that the receiver has its
        // product and its storage by the time the object becomes active again.
        storage->SceneObject()->SetActive(false);
        auto receiver = storage->SceneObject()->AddComponent<LimitedResourceReceiver>();
        receiver->SetProductId("GrowEmitter");
        receiver->SetResourceStorage(storage);
        storage->SceneObject()->SetActive(true);
    }

    // The quarry of house "QuarryHouse", dug by `worker`, feeding "QuarryStorage" (holding
    // `inQuarry` of `quarryLimit`) and then "SandStorage" (limit 20).
    void Quarry(const std::string& worker, int quarryLimit, int inQuarry) {
        // The house link names "Sand_1" with a bag of 8. Passing another id as `worker` leaves the
        // quarry pointing at a collector that no house has, which is how the lost link is staged.
        House("QuarryHouse", "Sand_1", AIResourceCollectorType::SandQuarryCollector, 8);
        auto object = NewZoneObject("Quarry");
        object->Transform().SetParent(&root->Transform());
        auto entity = object->AddComponent<EntityId>();
        entity->SetId("Quarry_1");
        auto quarry = object->AddComponent<AiResourceQuarryHandler>();
        quarry->SetParts({.entityId = entity, .resourceType = ResourceType::Sand});
        object->SetActive(true);
        // The quarry remembers its digger by id in its timer container, separately from the house
        // link, so the two can disagree.
        SaveArea<TimersAndOffersArea>(save)->GetContainer("Quarry_1").currentResourceCollector =
            worker;
        SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("QuarryStorage", quarryLimit);
        (void)SaveArea<ResourceStorageArea>(save)->AddResource("QuarryStorage", ResourceType::Sand,
                                                               inQuarry, "test");
        SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("SandStorage", 20);
        auto behaviour = root->AddComponent<QuarryOfflineLocationBehaviour>();
        behaviour->SetParts({.quarryStorageName = NewEntity("QuarryStorage"),
                             .targetStorage = NewEntity("SandStorage")});
        behaviour->Initialize("Level", "IslandStorage", kStorageUpgrade);
    }

    static Engine::Ref<EntityId> NewEntity(const std::string& id) {
        auto entity = Engine::SceneObject::Create(id)->AddComponent<EntityId>();
        entity->SetId(id);
        return entity;
    }

    // What the level does on its return: every offline worker below it gets the seconds.
    void Credit(double seconds) {
        // Each behaviour receives the full absence, not a share of it. The argument `true` extends
        // the search to inactive objects.
        for (const auto& behaviour :
             root->GetComponentsInChildren<OfflineLocationBehaviour>(true)) {
            behaviour->DoResourceCollectorWork(seconds);
        }
    }

    void Restart() {
        // The base restart comes first, since the settings and the root must belong to the fresh
        // state that the next scenario uses.
        WorkersTest::Restart();
        InstallSettings();
    }

    GameSaveData& Save() { return *save; }

    Engine::Ref<Engine::SceneObject> root;
};

TEST_F(OfflineProductionTest, EachPathCreditsItsClosedFormOfTheTimeAway) {
    struct Case {
        const char* name;
        std::function<void(OfflineProductionTest&)> setUp;
        double away;
        std::vector<Amount> expected;
    };

    using T = OfflineProductionTest;
    // In 60 s the workers gather 150 wood and 50 stone, 200 in total for 100 free places. Each
    // kind is scaled by 100/200, so 75 and 25 reach the storage, and the other 75 and 25 fit the
    // bags of 100.
    auto settlement = [](T& t) {
        t.IslandStorage(100);
        t.House("House_1", "Wood_1", AIResourceCollectorType::WoodCollector);
        t.House("House_2", "Stone_1", AIResourceCollectorType::StoneCollector);
        t.Behaviour<DefaultOfflineLocationBehaviour>();
    };
    const Case cases[] = {
        {"no time away credits nothing",
         settlement,
         0,
         {{"IslandStorage", ResourceType::Wood, 0}, {"Wood_1", ResourceType::Wood, 0}}},
        {"150 and 50 into a free place of 100: half to the storage, half to the bags",
         settlement,
         60,
         {{"IslandStorage", ResourceType::Wood, 75},
          {"IslandStorage", ResourceType::Stone, 25},
          {"Wood_1", ResourceType::Wood, 75},
          {"Stone_1", ResourceType::Stone, 25}}},
        {"a full storage credits nothing, bags included",
         [](T& t) {
             t.IslandStorage(100, 100);
             t.House("House_1", "Wood_1", AIResourceCollectorType::WoodCollector);
             t.Behaviour<DefaultOfflineLocationBehaviour>();
         },
         60,
         {{"IslandStorage", ResourceType::Wood, 100}, {"Wood_1", ResourceType::Wood, 0}}},
        {"two workers of one kind each bring their own amount",
         [](T& t) {
             // Room for 1000 is more than the 2 x 150 gathered, so nothing is left for the bags.
             // The total of 300 shows that workers of one kind are added up and do not replace
             // each other.
             t.IslandStorage(1000);
             t.House("House_1", "Wood_1", AIResourceCollectorType::WoodCollector);
             t.House("House_2", "Wood_2", AIResourceCollectorType::WoodCollector);
             t.Behaviour<DefaultOfflineLocationBehaviour>();
         },
         60,
         {{"IslandStorage", ResourceType::Wood, 300},
          {"Wood_1", ResourceType::Wood, 0},
          {"Wood_2", ResourceType::Wood, 0}}},
        {"a water worker whose activity ended before the absence carries nothing",
         [](T& t) {
             t.Well();
             t.WaterWorker("Water_1", -700);
             t.Behaviour<DefaultOfflineLocationBehaviour>();
         },
         600,
         {{"Water_1", ResourceType::Water, 0}}},
        {"a running activity counts only its overlap with the absence",
         [](T& t) {
             t.Well();
             // The end of the activity still lies ahead, so the whole absence counts: 600 s at 6 a
             // minute is 60 water.
             t.WaterWorker("Water_1", 100);
             t.Behaviour<DefaultOfflineLocationBehaviour>();
         },
         600,
         {{"Water_1", ResourceType::Water, 60}}},
        {"25 water buys two beds of 10 and leaves 5 in the bag",
         [](T& t) {
             t.Well();
             // 250 s at 6 a minute is 25 water. Two beds cost 20, the remaining 5 cannot pay for a
             // third, and "Bed_3" therefore stays empty.
             t.WaterWorker("Water_1", 1000);
             t.Bed("Bed_1");
             t.Bed("Bed_2");
             t.Bed("Bed_3");
             t.Behaviour<DefaultOfflineLocationBehaviour>();
         },
         250,
         {{"Water_1", ResourceType::Water, 5},
          {"Bed_1", ResourceType::Water, 10},
          {"Bed_2", ResourceType::Water, 10},
          {"Bed_3", ResourceType::Water, 0}}},
        {"a quarry whose worker link is gone credits nothing",
         [](T& t) { t.Quarry("Gone", 100, 0); },
         600,
         {{"QuarryStorage", ResourceType::Sand, 0}, {"SandStorage", ResourceType::Sand, 0}}},
        {"a full quarry storage passes to the target and then at most one bag",
         [](T& t) { t.Quarry("Sand_1", 10, 10); },
         630,
         {{"QuarryStorage", ResourceType::Sand, 10},
          {"SandStorage", ResourceType::Sand, 20},
          {"Sand_1", ResourceType::Sand, 8}}},
        {"movers carry a bag per whole trip, as far as stock and room go",
         [](T& t) {
             // A trip takes 120 s, so 600 s hold five trips of 8 wood. That moves 40 of the 100 in
             // the warehouse, well under the port's limit of 1000.
             t.House("House_1", "Mover_1", AIResourceCollectorType::WoodCollector, 8);
             (void)AreaOf<ResourceStorageArea>(t.Save()).AddResource(
                 "Warehouse", ResourceType::Wood, 100, "test");
             AreaOf<ResourceStorageArea>(t.Save()).SetResourcesLimit("Port", 1000);
             auto mover = t.root->AddComponent<MoveResourcesOfflineLocationBehaviour>();
             mover->SetRecords({{AIResourceCollectorType::WoodCollector, NewEntity("Warehouse"),
                                 NewEntity("Port"), 120}});
             mover->Initialize("Level", "IslandStorage", kStorageUpgrade);
         },
         600,
         {{"Warehouse", ResourceType::Wood, 60}, {"Port", ResourceType::Wood, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scenarios share one fixture object, so without this restart the stocks of one case
        // would leak into the next.
        Restart();
        c.setUp(*this);
        Credit(c.away);
        for (const Amount& amount : c.expected) {
            EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(amount.storage, amount.type),
                      amount.count)
                << amount.storage << " " << Runtime::EnumName(amount.type);
        }
    }
}

TEST_F(OfflineProductionTest, AnOfflineQuarryCreditLeavesOnlyTheRemainderOnTheQuarrysTimer) {
    // 630 s hold ten full bags of 60 s, and ten bags of 8 make 80 sand. The last 30 s do not fill
    // a bag and must stay on the timer, or they would be lost or credited again.
    Quarry("Sand_1", 1000, 0);
    Credit(630);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("QuarryStorage", ResourceType::Sand),
              80);
    EXPECT_NEAR(SaveArea<TimersAndOffersArea>(save)->GetContainer("Quarry_1").timeContainer.Timer(),
                30, 1e-6);
}

TEST_F(OfflineProductionTest, AnHourAndAYearAwayCostTheSameWork) {
    struct Run {
        double away;
        int island;
        int bag;
        int events;
    };

    std::vector<Run> runs;
    // The second absence is 365 days in seconds. Already after an hour 9000 wood and 3000 stone
    // compete for 1000 places and bags of 50, so both runs end at the same limits.
    for (double away : {3600.0, 31'536'000.0}) {
        Restart();
        IslandStorage(1000);
        House("House_1", "Wood_1", AIResourceCollectorType::WoodCollector, 50);
        House("House_2", "Stone_1", AIResourceCollectorType::StoneCollector, 50);
        Behaviour<DefaultOfflineLocationBehaviour>();
        int events = 0;
        // Listeners are added after the setup, so that only changes made by the credit are
        // counted.
        for (const char* storage : {"IslandStorage", "Wood_1", "Stone_1"}) {
            SaveArea<ResourceStorageArea>(save)->GetStorage(storage).ResourceUpdated.Add(
                [&events](ResourceType, int, int, const std::string&) { ++events; });
        }
        Credit(away);
        runs.push_back(
            {away, SaveArea<ResourceStorageArea>(save)->GetResourcesTotal("IslandStorage"),
             SaveArea<ResourceStorageArea>(save)->GetResource("Wood_1", ResourceType::Wood),
             events});
    }
    // Both absences fill the storage and the bags; the year does not cost more credits.
    for (const Run& run : runs) {
        SCOPED_TRACE(run.away);
        // The shares are whole numbers, so rounding may leave a place or two empty; more than the
        // limit is never accepted.
        EXPECT_GE(run.island, 998);
        EXPECT_LE(run.island, 1000);
        EXPECT_EQ(run.bag, 50);
    }
    // Equal counts of storage updates show that the work does not grow with the number of elapsed
    // intervals.
    EXPECT_EQ(runs[0].events, runs[1].events);
}

}  // namespace
}  // namespace Game::Testing
