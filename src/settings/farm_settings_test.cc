/*
 * Fills the farm and resource collector sections straight from JSON, without a GameSettings around
 * them, and checks their lookups. The farm test covers indexes outside the price list, unknown ids
 * and defaults; the collector test covers the activation flags and the lookups by type.
 */
#include "settings/farm_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_collector_settings.h"

namespace Game {
namespace {

TEST(FarmSettingsTest, AnimalPricesAndCounts) {
    SettingsRecords::FarmSettings farms;
    // The three farms differ on purpose: one is complete, one uses the alternative price key and
    // omits its maximum, and one has neither prices nor a maximum.
    Runtime::PopulateFromJsonText(R"({"_farmDescriptors": [
        {"_type": "Sheep", "_farmId": "Level_SheepFarm", "_maxCount": 8,
         "_prices": [{"_type": "Money", "_amount": 10}, {"_type": "Money", "_amount": 20},
                     {"_type": "Gold", "_amount": 3}]},
        {"_type": "Sheep", "_farmId": "Hub_SheepFarm", "_pricesNew": [{"_type": "Money", "_amount": 5}]},
        {"_type": "Chicken", "_farmId": "Level_ChickenFarm"}]})",
                                  farms);
    // Indexes are kept to the list: -1 reads the first of three prices and 7 reads the last, the
    // Gold one.
    EXPECT_EQ(farms.GetAnimalPrice("Level_SheepFarm", -1).Amount(), 10);
    EXPECT_EQ(farms.GetAnimalPrice("Level_SheepFarm", 7).Type(), ResourceType::Gold);
    EXPECT_EQ(farms.GetAnimalPrice("Hub_SheepFarm", 1).Amount(), 5);  // the older key
    // Two routes to the zero price: a farm that exists but has no prices, and an id that differs
    // only in case and so matches no farm.
    for (const char* farm : {"Level_ChickenFarm", "level_sheepfarm"}) {
        const ResourcePrice free = farms.GetAnimalPrice(farm, 0);
        EXPECT_EQ(free.Type(), ResourceType::Money) << farm;
        EXPECT_EQ(free.Amount(), 0) << farm;
    }
    EXPECT_EQ(farms.GetMaxAnimalCount("Hub_SheepFarm"), 12);  // the default
    EXPECT_EQ(farms.GetMaxAnimalCount("Unknown"), 0);
    // 8 authored for the first sheep farm plus the default 12 for the second.
    EXPECT_EQ(farms.GetMaxAnimalCountFromAllFarms(AIAnimalType::Sheep), 20);
    EXPECT_EQ(farms.GetMaxAnimalCountFromAllFarms(AIAnimalType::Camel), 0);
}

TEST(ResourceCollectorSettingsTest, WorkRatesAndTheWaterWorkersActivations) {
    SettingsRecords::ResourceCollectorSettings collectors;
    // Read before anything is authored, so this pins the default.
    EXPECT_TRUE(collectors.WaterWorkerPriceActive());  // Both
    EXPECT_TRUE(collectors.WaterWorkerRewardedVideoActive());

    struct Case {
        const char* type;
        bool price;
        bool video;
    };

    // The same object is filled again on each pass, so a case also proves that the new value
    // replaces the one before it. The default has both flags on, so the first case must switch
    // price off.
    for (const Case& c : {Case{"RewardedVideoOnly", false, true}, Case{"PriceOnly", true, false},
                          Case{"Both", true, true}}) {
        Runtime::PopulateFromJsonText(
            std::string(R"({"_waterWorkerPriceType": ")") + c.type + R"("})", collectors);
        EXPECT_EQ(collectors.WaterWorkerPriceActive(), c.price) << c.type;
        EXPECT_EQ(collectors.WaterWorkerRewardedVideoActive(), c.video) << c.type;
    }

    Runtime::PopulateFromJsonText(R"({
        "_aiResourceCollectorSettings": [{"_resourceCollectorType": "StoneCollector", "_resourcesPerMinute": 12}],
        "_quarryResourceSettings": [{"_resorceType": "Stone", "_secondsToFullBag": 30}],
        "_staticResourceCollectors": [{"_holderId": "Level_Quarry", "_container": {"id": "w1", "type": "StoneCollector"}}]})",
                                  collectors);
    EXPECT_EQ(collectors.GetResourceCollectorSettings(AIResourceCollectorType::StoneCollector)
                  ->ResourcesPerMinute(),
              12);
    // A collector type that is not authored gives null, so callers must check before reading its
    // rates.
    EXPECT_EQ(collectors.GetResourceCollectorSettings(AIResourceCollectorType::WoodCollector),
              nullptr);
    EXPECT_EQ(collectors.GetQaurryResourceSettings(ResourceType::Stone)->SecondsToFullBag(), 30);
    EXPECT_EQ(collectors.StaticResourceCollectors()[0].Container().type,
              AIResourceCollectorType::StoneCollector);
}

}  // namespace
}  // namespace Game
