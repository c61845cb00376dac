/*
 * Checks how an order slot turns a cost in gold into an amount of a resource, how generated orders
 * choose their resources, and how an open order holds its price between calls. The tests share a
 * fixture that registers one settings object with the resource prices, lists the known resources
 * and installs a scripted random source. Where numbers are drawn, they are queued before the call
 * that consumes them, so a change in the number or order of draws shifts the later picks and the
 * expected lines.
 */
#include "settings/unlimited_unlocable_settings.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

// Ten tier-1 resources priced 10 in gold, and three with other gold prices.
constexpr const char* kResources = R"({"_resourceSettings": {"_resourceSettingDescriptors": [
    {"_type": "Wood", "_tier": 1, "_priceInGold": 10}, {"_type": "Stone", "_tier": 1, "_priceInGold": 10},
    {"_type": "IronOre", "_tier": 1, "_priceInGold": 10}, {"_type": "Vegetable", "_tier": 1, "_priceInGold": 10},
    {"_type": "Fruit", "_tier": 1, "_priceInGold": 10}, {"_type": "Fish", "_tier": 1, "_priceInGold": 10},
    {"_type": "Gold", "_tier": 1, "_priceInGold": 10}, {"_type": "Shell", "_tier": 1, "_priceInGold": 10},
    {"_type": "ShellStar", "_tier": 1, "_priceInGold": 10}, {"_type": "Fish2", "_tier": 1, "_priceInGold": 10},
    {"_type": "Diamond", "_tier": 3, "_priceInGold": 30}, {"_type": "ShellConch", "_tier": 3, "_priceInGold": 40},
    {"_type": "ShellCoral", "_tier": 3, "_priceInGold": 300}, {"_type": "Money", "_tier": 0, "_priceInGold": 0}]}})";

// The reset is a base class, so it is constructed before the members and destroyed after them; the
// registration, the fakes and the scripted random source all fall inside its lifetime.
class UnlimitedReceiversTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    UnlimitedReceiversTest() {
        // The lambda keeps its own shared pointer to the same object, so prices loaded into
        // `settings` afterwards are visible through the registered asset.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [settings = settings] { return settings; });
        Runtime::PopulateFromJsonText(kResources, settings->AsRecord());
        // The order matters, because generated orders pick from the end of this list. ShellConch
        // and ShellCoral are left out, yet ShellCoral can still appear in an order as a valuable
        // resource.
        known.known = {ResourceType::Wood,      ResourceType::Stone,  ResourceType::IronOre,
                       ResourceType::Vegetable, ResourceType::Fruit,  ResourceType::Fish,
                       ResourceType::Gold,      ResourceType::Shell,  ResourceType::ShellStar,
                       ResourceType::Fish2,     ResourceType::Diamond};
    }

    static OrderSlot Slot(const char* json) {
        OrderSlot slot;
        Runtime::PopulateFromJsonText(json, slot);
        return slot;
    }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    Testing::FakeKnownResources known;
    std::shared_ptr<Engine::Testing::ScriptedRandom> random =
        Engine::Testing::ScriptedRandom::Install();
};

TEST_F(UnlimitedReceiversTest, AmountsAreTheCostInUnitsRoundedToEvenAndAtLeastOne) {
    const OrderSlot slot = Slot(R"({"_cost": 100})");

    struct Case {
        ResourceType resource;
        int amount;
    };

    Runtime::ConsoleCapture console;
    // With a cost of 100: Diamond 100 / 30 = 3.33 gives 3, ShellConch 100 / 40 = 2.5 goes to the
    // even 2, and ShellCoral 100 / 300 = 0.33 would round to 0 but is raised to 1.
    for (const Case& c : {Case{ResourceType::Diamond, 3}, Case{ResourceType::ShellConch, 2},
                          Case{ResourceType::ShellCoral, 1}, Case{ResourceType::Money, 0},
                          Case{ResourceType::Fish3, 0}}) {
        EXPECT_EQ(slot.GetAmount(c.resource), c.amount) << static_cast<int>(c.resource);
    }
    // A price in gold of 0 and a resource without descriptor give 0, with a warning each.
    EXPECT_EQ(console.Entries().size(), 2u);
}

TEST_F(UnlimitedReceiversTest, GeneratedOrdersPickFromTheLastKnownAndNeverTwice) {
    UnlimitedOrdersGenratorSettings generator;
    Runtime::PopulateFromJsonText(R"({"_knownCount": 3,
        "_whitelistResources": [{"_resource": "Wood"}, {"_resource": "Stone"}, {"_resource": "IronOre"},
            {"_resource": "Vegetable"}, {"_resource": "Fruit"}, {"_resource": "Fish"}, {"_resource": "Gold"},
            {"_resource": "Shell"}, {"_resource": "ShellStar"}, {"_resource": "Fish2", "_isValuable": true}],
        "_orders": [{"_slots": [{"_tier": 1, "_cost": 50}, {"_tier": 1, "_cost": 20}, {"_tier": 1, "_cost": 10},
            {"_tier": 9, "_cost": 10},
            {"_valuableResources": [{"_resource": "Diamond", "_weight": 1, "_minMaxValue": {"x": 5, "y": 8}}]},
            {"_cost": 90, "_valuableResources": [{"_resource": "ShellCoral", "_weight": 1, "_minMaxValue": {"x": 5, "y": 0}}]}]}]})",
                                  generator);
    // Tier 1 has ten known resources; each slot picks among the last three not yet picked; the
    // tier-9 slot has none of its tier and falls back to all known ones (the whitelist drops
    // Diamond). The valuable slots draw their only candidate: 5..8, then the cost's 90 / 300.
    random->Ints({2, 0, 1, 2, 7});
    // The first draw, 2, takes Fish2 from Shell, ShellStar, Fish2. The window then slides back
    // over the picked entry to Gold, Shell, ShellStar, where 0 takes Gold; 1 takes Shell from
    // Fish, Shell, ShellStar; and 2 takes ShellStar from Fruit, Fish, ShellStar. The amounts are
    // 50, 20, 10 and 10 divided by the price of 10.
    const std::vector<ResourceSet> price = *generator.GetPrice(0);
    std::vector<std::pair<ResourceType, int>> lines;
    for (const ResourceSet& line : price) {
        lines.emplace_back(line.Type(), line.Count());
    }
    EXPECT_EQ(lines, (std::vector<std::pair<ResourceType, int>>{{ResourceType::Fish2, 5},
                                                                {ResourceType::Gold, 2},
                                                                {ResourceType::Shell, 1},
                                                                {ResourceType::ShellStar, 1},
                                                                {ResourceType::Diamond, 7},
                                                                {ResourceType::ShellCoral, 1}}));
    using Draw = Engine::Testing::ScriptedRandom::Draw;
    // The upper bound of a draw is exclusive: 0 to 3 covers the three candidates, and 5 to 9
    // covers the amounts 5 to 8.
    EXPECT_EQ(random->Draws()[0], (Draw{true, 0, 3}));
    // Index 4 directly follows the four slot picks, so choosing Diamond as the only candidate
    // records no draw before its amount.
    EXPECT_EQ(random->Draws()[4], (Draw{true, 5, 9}));
    Runtime::ConsoleCapture console;
    EXPECT_EQ(generator.GetPrice(1), std::nullopt);  // no loop orders
}

TEST_F(UnlimitedReceiversTest, AnOpenOrderStaysThePriceUntilTheSaveDropsIt) {
    Testing::FakeUnlimitedReceiverOrders orders;
    UnlimitedUnlocableSettings receivers;
    Runtime::PopulateFromJsonText(R"({"_unlimitedStagePriceDescriptors": [
        {"_id": "well", "_useKnownResourcesPriceGenerator": true,
         "_ordersGeneratorSettings": {"_knownCount": 10, "_whitelistResources": [{"_resource": "Wood"}],
                                      "_orders": [{"_slots": [{"_tier": 1, "_cost": 30}]}]}},
        {"_id": "loop", "_loopPrices": [{"_weight": 1, "_price": {"_price": [{"_type": "Fish", "_count": 6}]}}]},
        {"_id": "altar", "_prices": [{"_price": [{"_type": "Stone", "_count": 4}]}],
         "_progressionRewards": [{}, {}, {}, {}, {}],
         "_loopRewards": [{"Pets": ["a"]}, {"Pets": ["b"]}, {"Pets": ["c"]}]}]})",
                                  receivers);
    int created = 0;
    // One integer is queued for the two calls below, since the second is expected to reuse the
    // order made by the first. Wood is the only whitelisted resource, and 30 / 10 makes its count
    // 3.
    random->Ints({0});
    const auto first =
        receivers.GetUnlimitedStageProductPrice("well", 0, [&created] { ++created; });
    // The stage differs from the first call on purpose: an open order is looked up by receiver id,
    // and neither a new stage nor a new callback replaces it.
    const auto second =
        receivers.GetUnlimitedStageProductPrice("well", 5, [&created] { ++created; });
    ASSERT_TRUE(first && second);
    EXPECT_EQ(created, 1);
    EXPECT_EQ((*second)[0].Type(), ResourceType::Wood);
    EXPECT_EQ((*second)[0].Count(), 3);
    EXPECT_EQ(orders.orders.count("well"), 1u);

    // A drawn loop price is kept as the open order too.
    random->Floats({0.5f}).Ints({0});
    // This receiver has no fixed prices, so stage 3 already falls to the loop prices. The callback
    // runs once more because a new order is stored.
    ASSERT_TRUE(receivers.GetUnlimitedStageProductPrice("loop", 3, [&created] { ++created; }));
    EXPECT_EQ(created, 2);
    // Overwriting the stored order with 9, where the settings say 6, shows that the next call
    // reads the stored order and does not draw again.
    orders.orders["loop"] = {ResourceSet::Create(ResourceType::Fish, 9)};
    EXPECT_EQ((*receivers.GetUnlimitedStageProductPrice("loop", 4))[0].Count(), 9);

    // A negative stage gets the first price. Stage 1 lies past the single fixed price, and without
    // loop prices there is nothing to return.
    EXPECT_EQ((*receivers.GetUnlimitedStageProductPrice("altar", -1))[0].Count(), 4);
    EXPECT_EQ(receivers.GetUnlimitedStageProductPrice("altar", 1), std::nullopt);
    EXPECT_EQ(receivers.GetUnlimitedStageProductPrice("none", 0), std::nullopt);
    const auto& altar = *receivers.GetUnlitedStageProductPriceDescriptor("altar");
    // The second argument selects the loop reward and is clamped to the list: 12 gives the last of
    // three, where wrapping around would give "a", and -3 gives the first.
    EXPECT_EQ(altar.GetRewardPerStage(7, 12)->Pets()[0], "c");
    EXPECT_EQ(altar.GetRewardPerStage(7, -3)->Pets()[0], "a");
    // With five progression rewards, stages 0 to 4 use them and the loop starts at stage 5.
    EXPECT_TRUE(altar.UseLoop(5));
    EXPECT_FALSE(altar.UseLoop(4));
    // The JSON sets neither a refresh interval nor any level restriction for this receiver, so the
    // last two checks cover the defaults.
    EXPECT_EQ(altar.RefreshInterval(), 86400);
    EXPECT_TRUE(altar.IsAvailableForLevel("Level"));
}

}  // namespace
}  // namespace Game
