/*
 * Fills one TradePortSettings from JSON and checks its ladders, lookups, reward draws, delivery
 * times and resource groups. Draws use a scripted random source, whose recorded ranges also show
 * how many candidates were left. Console captures count the warnings of the fallback paths.
 */
#include "settings/trade_port_settings.h"

#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"
#include "settings/random_source_test_support.h"
#include "settings/sprite_reference.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class TradePortSettingsTest : public ::testing::Test {
protected:
    // Writes into the same port at each call, so a test can author in stages; a list given again
    // replaces the former one.
    void Author(const std::string& json) { Runtime::PopulateFromJsonText(json, port); }

    // GoogleTest builds a new fixture for each test, so each starts from the default values.
    SettingsRecords::TradePortSettings port;
};

TEST_F(TradePortSettingsTest, LaddersKeepTheLevelToTheirSteps) {
    Author(R"({"_shipUpgradeSettings": {"_capacityLevels": [{"_value": 10}, {"_value": 20},
                                                           {"_value": 40}]}})");
    const auto& ladders = port.GetShipUpgradeSettings();
    // Level -1 is raised to step 0 and level 7 lowered to step 2, the last of three.
    EXPECT_EQ(ladders.GetCapacityValue(-1), 10);
    EXPECT_EQ(ladders.GetCapacityValue(1), 20);
    EXPECT_EQ(ladders.GetCapacityValue(7), 40);

    // Started just before the read of the empty ladder, so the one entry counted belongs to that
    // read.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(ladders.GetRewardValue(0), 0);  // an empty ladder
    EXPECT_EQ(console.Entries().size(), 1u);
    std::vector<std::string> problems;
    port.CollectDataProblems(problems);
    // The capacity ladder has steps, so the reward ladder is the one problem listed.
    EXPECT_THAT(problems,
                ElementsAre("_tradePortSettings._shipUpgradeSettings._rewardLevels is empty"));
}

TEST_F(TradePortSettingsTest, RewardByOrderValue) {
    Author(R"({"_orderResourceAmounts": [{"_type": "Wood", "_count": 3}],
               "_rewardItems": [{"_resourceType": "Gold"}, {"_resourceType": "Gear"},
                                {"_resourceType": "Diamond"}],
               "_shipSettings": [{"_id": "sloop", "_price": {"_type": "Money", "_count": 9}}],
               "_shipContentSettings": [{"_id": "sloop", "_shipIcon": "Icons/Ships/sloop"}]})");
    EXPECT_EQ(port.GetPortRewardAmount(ResourceType::Wood), 3);
    EXPECT_EQ(port.GetPortRewardAmount(ResourceType::Stone), 1);
    EXPECT_EQ(port.GetShipSettings("sloop")->Price().Count(), 9);
    EXPECT_EQ(port.GetShipSettings("brig"), nullptr);
    EXPECT_EQ(port.GetTradeShipIcon("sloop")->Name(), "Icons/Ships/sloop");
    EXPECT_EQ(port.GetTradeShipIcon("brig"), nullptr);

    // Order value 2 x 3 + 7 x 1 = 13, two draws of 6: Diamond, then Gold.
    Testing::ScriptedRandom random({0.0, 0.0}, {2, 0});
    // All weights are the default 1. Index 2 picks Diamond; Gold and Gear remain, and index 0
    // picks Gold. The result is a map, so the pairs are compared in key order and not in the order
    // drawn.
    EXPECT_THAT(port.GetPortReward({ResourceSet::Create(ResourceType::Wood, 2),
                                    ResourceSet::Create(ResourceType::Stone, 7)},
                                   random),
                ElementsAre(Pair(ResourceType::Gold, 6), Pair(ResourceType::Diamond, 6)));
    // The second range ends at 2 because the first pick was erased from the candidates.
    EXPECT_THAT(random.ranges, ElementsAre(Pair(0, 3), Pair(0, 2)));

    // An order value of 1 still gives 1 of each.
    Testing::ScriptedRandom small({0.0, 0.0}, {0, 0});
    // Index 0 is used twice, yet the rewards differ: once Gold is erased, Gear moves to the front.
    EXPECT_THAT(port.GetPortReward({ResourceSet::Create(ResourceType::Stone, 1)}, small),
                ElementsAre(Pair(ResourceType::Gold, 1), Pair(ResourceType::Gear, 1)));

    // The default count is 2, but a single item allows one draw, so the script needs just one
    // fraction and one index.
    Author(R"({"_rewardItems": [{"_resourceType": "Gear"}]})");
    Testing::ScriptedRandom single({0.0}, {0});
    EXPECT_THAT(port.GetPortReward({ResourceSet::Create(ResourceType::Stone, 1)}, single),
                ElementsAre(Pair(ResourceType::Gear, 1)));

    // The item exists but weighs nothing: the draw loop is entered, warns once and stops before
    // taking a number, which is why the script is empty.
    Author(R"({"_rewardItems": [{"_resourceType": "Gear", "_resourceWeight": 0}]})");
    Runtime::ConsoleCapture console;
    Testing::ScriptedRandom unused({}, {});
    EXPECT_THAT(port.GetPortReward({ResourceSet::Create(ResourceType::Stone, 1)}, unused),
                IsEmpty());
    EXPECT_EQ(console.Entries().size(), 1u);
    // An empty list leaves no draws, so the method returns before its loop and its weight check.
    Author(R"({"_rewardItems": []})");
    EXPECT_THAT(port.GetPortReward({ResourceSet::Create(ResourceType::Stone, 1)}, unused),
                IsEmpty());
}

TEST_F(TradePortSettingsTest, DeliveryTimesGrowPerLevelUpToTheMaximum) {
    // No JSON is loaded, so these are the defaults: 10 minutes plus 1 per level. Level 300 would
    // give 310 and is held at 240.
    EXPECT_EQ(port.GetDeliveryMinutes(0), 10);
    EXPECT_EQ(port.GetDeliveryMinutes(5), 15);
    EXPECT_EQ(port.GetDeliveryMinutes(300), 240);
    EXPECT_EQ(port.FirstPortRewardItem(), ResourceType::Gear);
    EXPECT_EQ(port.PortOrderResourceFallback(), ResourceType::Milk);
}

TEST_F(TradePortSettingsTest, VolumeGroupsFilterByKnownResources) {
    Runtime::PopulateFromJsonText(R"({"_volumeResourceGroups": [{"_volume": 2,
        "_resourceTypes": ["Wood", "Stone", "IronOre"]}]})",
                                  port);
    // A reference into port; authoring the groups again while it is in use could leave it
    // dangling.
    const auto& group = port.TradePortVolumeResourceGroups()[0];
    const std::set<ResourceType> known{ResourceType::IronOre, ResourceType::Wood};
    EXPECT_TRUE(group.HasOneOf(known));
    EXPECT_FALSE(group.HasOneOf(std::set<ResourceType>{ResourceType::Gold}));
    // The result follows the group's own order, and Stone is left out because it is not in the
    // known set.
    EXPECT_THAT(group.GetAllResourcesOf(known),
                ElementsAre(ResourceType::Wood, ResourceType::IronOre));
}

}  // namespace
}  // namespace Game
