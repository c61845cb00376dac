/*
 * Checks orders, rewards, worker names, water-worker activity and the saved form of the trade port
 * through a GameSaveData. The fixture installs small settings, recording services with a movable
 * clock and a scripted random source, so expected amounts can be worked out by hand. Tests that
 * need other settings or a clean save replace those parts themselves.
 */
#include "save/trade_port_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// "Type count" per set, in order.
std::vector<std::string> Describe(const std::vector<ResourceSet>& order) {
    std::vector<std::string> sets;
    for (const ResourceSet& set : order) {
        sets.push_back(Runtime::EnumName(set.Type()) + " " + std::to_string(set.Count()));
    }
    return sets;
}

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

// A port of two order slots over the groups [Wood (volume 1), Stone or IronOre (volume 3)], the
// fallback Milk, ships of capacity 100 (level 0) or 0 (level 1) with 3 or 0 reward units, and
// the reward items Gold and Scroll.
class TradePortAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    TradePortAreaTest() {
        // The reward value 3.9 makes truncation visible, since rounding would give 4. The first
        // reward item, Gear, is not among the weighted items, so the two reward paths cannot be
        // confused.
        Testing::InstallSettings(R"({"_tradePortSettings": {
            "_shipUpgradeSettings": {"_capacityLevels": [{"_value": 100}, {"_value": 0}],
                                     "_rewardLevels": [{"_value": 3.9}, {"_value": 0}]},
            "_volumeResourceGroups": [{"_volume": 1, "_resourceTypes": ["Wood"]},
                                      {"_volume": 3, "_resourceTypes": ["Stone", "IronOre"]}],
            "_rewardItems": [{"_resourceType": "Gold", "_resourceWeight": 1},
                             {"_resourceType": "Scroll", "_resourceWeight": 2}],
            "_firstRewardItem": "Gear", "_orderResourceFallback": "Milk",
            "_tradePortOrderResourceCount": 2}})");
        GameSaveServices::SetCurrent(_services);
        // Level index 1 selects the second value of both ladders, giving this ship a capacity and
        // a reward size of 0.
        _save.GetTradePortShipContainer("empty").Capacity().SetLevelIndex(1);
    }

    // Takes the services back out so that they do not stay current after the fixture is gone.
    ~TradePortAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Engine::Testing::ScriptedRandom> _random =
        Engine::Testing::ScriptedRandom::Install();
    GameSaveData _save;
};

TEST_F(TradePortAreaTest, OrdersShareTheCapacityByTheVolumesOfTheGroupsTheyCameFrom) {
    struct Case {
        const char* name;
        std::vector<ResourceType> known;
        const char* ship;
        std::vector<int> draws;
        std::vector<std::string> order;
    };
    using enum ResourceType;
    // The draws are indexes into the candidates left for a slot, listed from the highest slot
    // down. A slot without candidates draws nothing, which is why some cases have one draw for two
    // slots.
    const Case cases[] = {
        // Slot 1 finds no known group and takes the fallback; slot 0 finds only Milk again.
        {"nothing known", {}, "ship", {0}, {"Milk 100"}},
        // Slot 1 draws IronOre from [Stone, IronOre], slot 0 Wood: 3/4 and 1/4 of the capacity.
        {"both groups", {Wood, Stone, IronOre}, "ship", {1, 0}, {"IronOre 75", "Wood 25"}},
        // Slot 1 falls back to group 0 and takes Wood; slot 0 has nothing left and stays empty.
        {"one type", {Wood}, "ship", {0}, {"Wood 100"}},
        {"capacity 0", {Wood, Stone}, "empty", {0, 0}, {"Stone 1", "Wood 1"}},
    };
    for (const Case& c : cases) {
        // A fresh save per case keeps the resources of one case from being known in the next.
        GameSaveData save;
        for (ResourceType type : c.known) {
            save.AddResourceForPlayer(type, 1, "test");
        }
        // The fixture set this level on its own save, not on this one.
        save.GetTradePortShipContainer("empty").Capacity().SetLevelIndex(1);
        for (int draw : c.draws) {
            _random->Ints({draw});
        }
        EXPECT_EQ(Describe(save.GetNextPortOrder(c.ship)), c.order) << c.name;
    }
}

TEST_F(TradePortAreaTest, TheFirstRewardIsTheFirstItemAndLaterOnesAreDrawnByWeight) {
    EXPECT_EQ(_save.GetOrderCapacity("ship"), 100);
    EXPECT_EQ(_save.GetOrderRewardSize("ship"), 3);  // truncated
    // The whole size goes to the one item, and this call sets the flag that sends the next calls
    // to the weighted draws.
    EXPECT_THAT(_save.GetPortReward("ship"), ElementsAre(Pair(ResourceType::Gear, 3)));

    // The split between the two items is left open; only the allowed types and the total of 3
    // units are fixed.
    int units = 0;
    for (const auto& [type, count] : _save.GetPortReward("ship")) {
        EXPECT_TRUE(type == ResourceType::Gold || type == ResourceType::Scroll);
        units += count;
    }
    EXPECT_EQ(units, 3);
    // The first reward is already spent, so this takes the weighted path, where a size of 0 makes
    // no draw.
    EXPECT_THAT(_save.GetPortReward("empty"), IsEmpty());  // a reward size of 0
}

TEST_F(TradePortAreaTest, WithoutRewardItemsALaterRewardIsEmptyWithAWarning) {
    Runtime::ResetProcessState();
    Testing::InstallSettings(R"({"_tradePortSettings": {
        "_shipUpgradeSettings": {"_capacityLevels": [{"_value": 10}],
                                 "_rewardLevels": [{"_value": 2}]}}})");
    // Spends the first reward, which does not look at the item list. The console capture starts
    // after it, so the single entry comes from the second call.
    _save.GetPortReward("ship");
    Runtime::ConsoleCapture console;
    EXPECT_THAT(_save.GetPortReward("ship"), IsEmpty());
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_THAT(console.Entries()[0].message, HasSubstr("no reward items"));
}

TEST_F(TradePortAreaTest, WorkerNamesComeFromTheirTextsInUpperCaseAndAreKept) {
    EXPECT_EQ(_save.GetWorkerName("House_A"), "house_a_worker_name_key");  // no text: not kept
    _services->localizationReady = true;
    _services->localizedTexts["house_a_worker_name_key"] = "Bob";
    EXPECT_EQ(_save.GetWorkerName("House_A"), "BOB");
    // The name was stored on the previous call, so a changed text no longer matters.
    _services->localizedTexts["house_a_worker_name_key"] = "Tom";
    EXPECT_EQ(_save.GetWorkerName("House_A"), "BOB");
    _save.SetWorkerName("House_A", "Ann");
    EXPECT_EQ(_save.GetWorkerName("House_A"), "Ann");

    // A text that merely repeats its key is treated like a missing one, hence the lower-case
    // result.
    _services->localizedTexts["house_b_worker_name_key"] = "house_b_worker_name_key";
    EXPECT_EQ(_save.GetWorkerName("House_B"), "house_b_worker_name_key");
    // Comparing addresses shows that the second call returns the same record and does not create
    // another.
    EXPECT_EQ(&_save.GetSettlementWorkerContainer("Level"),
              &_save.GetSettlementWorkerContainer("Level"));
}

TEST_F(TradePortAreaTest, WaterWorkersExtendTheActivityStillAhead) {
    EXPECT_EQ(_save.GetWorkerActivityTime("w"), 0);
    // A worker without an entry counts from the earliest date-time, so even a million seconds
    // cannot bring the sum above 0.
    EXPECT_EQ(_save.GetWorkerOfflineTime("w", 1e6f), 0);  // never worked
    _save.AddWaterWorkerActivityTime("w", 60);
    EXPECT_DOUBLE_EQ(_save.GetWorkerActivityTime("w"), 60);
    // Leaves 50 of the 60 seconds running, so the next 60 make 110.
    _services->deviceNow = _services->deviceNow.AddSeconds(10);
    std::vector<std::string> added;
    _save.WaterWorkerTimeAdded.Add([&](const std::string& id) {
        // Reading the time inside the handler proves that it was stored before the event was
        // raised.
        added.push_back(id + " " + std::to_string(_save.GetLastAddedWorkerActivityTime(id)));
    });
    _save.AddWaterWorkerActivityTime("w", 60);
    EXPECT_DOUBLE_EQ(_save.GetWorkerActivityTime("w"), 110);
    EXPECT_THAT(added, ElementsAre("w 110.000000"));

    // 110 seconds were ahead and 200 passed, so the difference is -90: adding 30 stays below 0,
    // adding 100 leaves 10.
    _services->deviceNow = _services->deviceNow.AddSeconds(200);  // ended 90 s ago
    EXPECT_DOUBLE_EQ(_save.GetWorkerOfflineTime("w", 30), 0);
    EXPECT_DOUBLE_EQ(_save.GetWorkerOfflineTime("w", 100), 10);
}

TEST_F(TradePortAreaTest, TheAreaReadsBackKeyForKey) {
    // The flags are all true against defaults of false, and the maps are filled, so a field lost
    // on the way would show.
    Testing::ExpectRoundTrip(R"({
        "_shipContainers": {"ship_1": {
            "t": {"$date": {"$numberLong": "1767225600000"}}, "i": 60.0, "m": 2.0,
            "_currentOrderSet": [{"_type": 1, "_count": 30}], "_currentreward": {"Gold": 2},
            "_capacity": {"_levelIndex": 2}, "_delivery": {"_levelIndex": 1}}},
        "_portProduction": {"_levelIndex": 3},
        "_tradePortInfoWasShown": true, "_firstPortRewardReceived": true,
        "_isDedicatedUpgradeTutorialShowed": true, "_resourceCollectorNames": {"h1": "BOB"},
        "_isWorkerSetupTutorialShowed": true, "_isWorkerUpgradeTutorialShowed": true,
        "_levelSettlementWorkers": {"Level": {"_workers": {"WoodCollector": 2},
            "_houseLinks": {"h1": {"id": "worker_1", "type": 1}}}},
        "_libraryTutorialWasShown": true, "_museumTutorialWasShown": true,
        "_activeWaterWorkers": {"w": {"$date": {"$numberLong": "1767225660000"}}},
        "_waterWorkerLastAddedTime": {"w": 60.0}
    })");
}

}  // namespace
}  // namespace Game
