/*
 * Checks chest rolls against scripted random draws, so that each expected amount can be worked out
 * by hand. The fixture authors one slot chest, one tier chest and their tiers as JSON, and the
 * tests reach them through the settings. Two scripts feed a roll: the fixture's engine script
 * gives amounts and spreads, a local random source gives the weighted picks. Both are used up in
 * call order, so rolls that draw more often or in another order can break the expectations.
 */
#include "settings/reward_chests_settings.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/random_source_test_support.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class RewardChestsSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    RewardChestsSettingsTest() {
        // The lambda captures the fixture and reads `settings` at each call, so it may only be
        // called while the fixture is alive.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [this] { return settings; });
        // Gold and IronOre stay unknown, which the wooden chest's second slot and the gold tier
        // depend on.
        known.known = {ResourceType::Wood, ResourceType::Stone};
        // Omitted members keep their defaults, a weight of 1 and a rounding multiple of 50, so
        // only the Wood element rounds. The tier chest names one tier without an entry and reaches
        // the same sword through a tier, a nested tier and the bonus.
        Author(R"({
            "_chests": [{"_id": "wooden", "_slots": [
                {"_elements": [{"_resource": "Wood", "_amount": {"Min": 10, "Max": 140}}]},
                {"_elements": [{"_resource": "Gold", "_amount": {"Min": 1, "Max": 1}, "_round": 0},
                               {"_resource": "IronOre", "_amount": {"Min": 3, "Max": 3},
                                "_round": 0, "_weight": 2}]},
                {"_elements": [{"_resource": "Gold", "_amount": {"Min": 1, "Max": 1}, "_round": 0},
                               {"_resource": "Stone", "_amount": {"Min": 7, "Max": 7},
                                "_round": 0}]}]}],
            "_tiers": [
                {"_tierId": "wood", "_slots": [{"_resource": {"_type": "Wood", "_count": 10}}]},
                {"_tierId": "wood_or_stone",
                 "_slots": [{"_resource": {"_type": "Wood", "_count": 20}},
                            {"_resource": {"_type": "Stone", "_count": 5}}]},
                {"_tierId": "sword",
                 "_eqipmentSlots": [{"_equipmentId": "steel_sword_new", "_rarity": "Rare",
                                     "_level": 2}]},
                {"_tierId": "more", "_tierSlots": [{"_tierId": "sword"}]},
                {"_tierId": "gold", "_slots": [{"_resource": {"_type": "Gold", "_count": 4}},
                                               {"_resource": {"_type": "Stone", "_count": 6}}]}],
            "_tierDropChests": [{"_id": "tiers", "_tierChancedSlots": [
                {"_tierSlots": [{"_tierId": "wood"}]},
                {"_tierSlots": [{"_tierId": "wood_or_stone"}]},
                {"_tierSlots": [{"_tierId": "sword"}]},
                {"_tierSlots": [{"_tierId": "more"}]},
                {"_tierSlots": [{"_tierId": "missing"}]},
                {"_tierSlots": [{"_tierId": "gold", "_weight": 0}]}],
                "_bonusRewards": {
                    "_resources": [{"_type": "Wood", "_count": 1}],
                    "_eqipmentSlots": [{"_equipmentId": "steel_sword_new", "_rarity": "Rare",
                                        "_level": 2}],
                    "_medals": [{"_id": "raider", "_level": 1}, {"_id": "raider", "_level": 1},
                                {"_id": "raider", "_level": 2}]}}]})");
    }

    // `chests` must be a whole JSON object. Populating may rebuild the vectors, so take pointers
    // to chests or tiers after the call.
    void Author(const std::string& chests) {
        Runtime::PopulateFromJsonText(R"({"_rewardChestsSettings": )" + chests + "}",
                                      settings->AsRecord());
    }

    const RewardChestsSettings& Chests() const { return settings->RewardChests(); }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::shared_ptr<Engine::Testing::ScriptedRandom> engine =
        Engine::Testing::ScriptedRandom::Install();
    Testing::FakeKnownResources known;
};

TEST_F(RewardChestsSettingsTest, SlotAmountsRoundToTheirMultipleHalvesToEven) {
    const RewardChest::SlotElement& element = Chests().GetChest("wooden")->Slots()[0].Elements()[0];
    // Rounding comes after the draw, so 140 gives 150, above the authored Max. 75 / 50 = 1.5 goes
    // to 2 and gives 100; 125 / 50 = 2.5 also goes to 2 and gives 100.
    for (const auto& [draw, amount] :
         {std::pair{10, 0}, {30, 50}, {75, 100}, {125, 100}, {126, 150}, {140, 150}}) {
        engine->Ints({draw});
        EXPECT_THAT(element.Roll(), Pair(ResourceType::Wood, amount)) << draw;
    }
}

TEST_F(RewardChestsSettingsTest, SlotsPickAmongKnownResourcesOrAllWhenNoneIsKnown) {
    // The first slot rolls 0 and is left out; the second knows neither resource, so it picks
    // among both (IronOre's weight); the third only among the known Stone.
    engine->Ints({20, 3, 7});
    Testing::ScriptedRandom random({0.0, 0.9, 0.0}, {0, 0, 0});
    EXPECT_THAT(Chests().GetChest("wooden")->GetContent(random),
                ElementsAre(Pair(ResourceType::IronOre, 3), Pair(ResourceType::Stone, 7)));
    // A slot with one candidate left, like the first and the third, still asks the source for a
    // pick.
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {0, 1}}));
}

TEST_F(RewardChestsSettingsTest, TheSpreadNeverGivesTheCountOrItsBounds) {
    Author(R"({"_tiers": [{"_tierId": "spread", "_slots": [
        {"_volantility": 10, "_resource": {"_type": "Wood", "_count": 100}},
        {"_volantility": 10, "_resource": {"_type": "Wood", "_count": 10}}]}]})");
    const auto& slots = Chests().GetRewardTier("spread")->GetAllResourcesDrop();
    // The spread is 10 x 100 / 100 = 10, so the offset runs from 1 to 9: side 0.2 with step 9
    // gives 100 - 9 = 91, and 0.5 already adds, giving 101.
    for (const auto& [side, step, amount] :
         {std::tuple{0.2f, 9, 91}, {0.49f, 1, 99}, {0.5f, 1, 101}, {1.0f, 9, 109}}) {
        engine->Floats({side}).Ints({step});
        EXPECT_EQ(slots[0].GetResosurce(false).second, amount) << side << " " << step;
        EXPECT_EQ(engine->Draws().back(), (Engine::Testing::ScriptedRandom::Draw{true, 1, 10}));
    }
    // Here the spread is 10 x 10 / 100 = 1, below the 2 that an offset needs, so the count stays
    // 10. The side is drawn all the same, which leaves the script empty.
    engine->Floats({0.9f});
    EXPECT_EQ(slots[1].GetResosurce(false).second, 10);
    EXPECT_EQ(engine->Remaining(), 0u);
}

TEST_F(RewardChestsSettingsTest, ATierChestRollsItsTiersThenAddsItsBonus) {
    // Five chanced slots with weight draw; the zero-weight one draws nothing, and every tier
    // pool here holds one entry, taken without a draw.
    Testing::ScriptedRandom random({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    // Wood is 10 from the first tier plus 1 from the bonus, which is added even for a resource
    // already dropped. The missing tier still costs its weight draw, then gives nothing.
    ChestRewardData content = Chests().GetTierChest("tiers")->GetRewardContent(false, random);
    EXPECT_EQ(random.Remaining(), 0u);
    // The second tier no longer drops Wood once the first did.
    EXPECT_THAT(content.ResourcesRewards(),
                ElementsAre(Pair(ResourceType::Wood, 11), Pair(ResourceType::Stone, 5)));
    ASSERT_EQ(content.EquipmentRewards().size(), 1u);  // rolled, nested and bonus: the same item
    EXPECT_TRUE(content.EquipmentRewards()[0].IsNew());
    EXPECT_THAT(content.MedalRewards(),
                ElementsAre(MedalReward("raider", 1), MedalReward("raider", 2)));
    EXPECT_EQ(content.Count(), 5u);

    // Unknown resources stay out of a tier's pool unless the caller ignores what is known.
    const RewardTier* gold = Chests().GetRewardTier("gold");
    // The source is used up by now, so these calls also rely on pools of one or none taking no
    // draw.
    const TierDrop stone = gold->GetDrop({}, false, random);
    ASSERT_TRUE(std::holds_alternative<const ResourcesRewardSlot*>(stone));
    EXPECT_EQ(std::get<const ResourcesRewardSlot*>(stone)->Resource(), ResourceType::Stone);
    const RewardTier* wood = Chests().GetRewardTier("wood");
    // The list is matched by resource, so a slot giving Wood keeps the tier's only entry out and
    // leaves the pool empty.
    const std::vector<const ResourcesRewardSlot*> ignored{&wood->GetAllResourcesDrop()[0]};
    EXPECT_TRUE(std::holds_alternative<std::monostate>(wood->GetDrop(ignored, false, random)));
}

TEST_F(RewardChestsSettingsTest, TheRewardsBundleTakesResourcesItemsAtTheirLevelAndMedals) {
    Runtime::PopulateFromJsonText(
        R"({"_inventorySettings": {"_rarityLevelCaps": [{"_type": "Rare", "_value": 3}]}})",
        settings->AsRecord());
    ChestRewardData content;
    content.AddResource(ResourceType::Stone, 2);
    content.AddResource(ResourceType::Stone, 3);
    content.AddEquipment(EquipmentItem("steel_sword_new", ItemRarity::Rare, 9));
    content.AddEquipment(EquipmentItem("steel_sword_new", ItemRarity::Rare, 9));
    content.AddMedal(MedalReward("raider", 1));
    Rewards::Builder builder = Rewards::Construct();
    content.WriteToRewards(builder);
    Rewards rewards = builder.Create();
    EXPECT_THAT(rewards.Resources(), ElementsAre(ResourceIntPair(ResourceType::Stone, 5)));
    ASSERT_EQ(rewards.Equipments().size(), 1u);
    // The item was made at level 9, but the Rare cap authored above holds the reward to 3.
    EXPECT_EQ(rewards.Equipments()[0].Level(), 3);
    EXPECT_FALSE(rewards.Equipments()[0].IsReRollable());
    EXPECT_THAT(rewards.Medals(), ElementsAre(MedalReward("raider", 1)));
    EXPECT_EQ(rewards.Count(), 3u);
    // Create leaves the builder empty, so a second call gives no rewards.
    EXPECT_EQ(builder.Create().Count(), 0u);
}

TEST_F(RewardChestsSettingsTest, TheRangeOfAResourceIsOneRollOfEachOfItsSlots) {
    const RewardTierChest& chest = *Chests().GetTierChest("tiers");
    // The wood tier gives 10 and wood_or_stone 20, both without a spread. The bonus Wood of 1 is
    // not part of the range.
    auto [woodMin, woodMax] = chest.GetMinMaxRewards(ResourceType::Wood);
    EXPECT_EQ(woodMin, 10);
    EXPECT_EQ(woodMax, 20);
    // No slot gives Money, so the minimum comes back above the maximum; a caller has to check for
    // that before using the range.
    auto [noneMin, noneMax] = chest.GetMinMaxRewards(ResourceType::Money);
    EXPECT_EQ(noneMin, std::numeric_limits<int>::max());
    EXPECT_EQ(noneMax, std::numeric_limits<int>::min());
}

TEST_F(RewardChestsSettingsTest, LookupsByIdAndIcons) {
    EXPECT_TRUE(Chests().IsChestExist("wooden"));
    EXPECT_FALSE(Chests().IsChestExist("Wooden"));
    EXPECT_EQ(Chests().GetTierChest("wooden"), nullptr);
    EXPECT_EQ(Chests().GetRewardTier("missing"), nullptr);
    EXPECT_FALSE(Chests().GetChestIcon("wooden").has_value());
    Author(R"({"_iconsAtlas": "Chests"})");
    EXPECT_EQ(Chests().GetChestIcon("wooden")->Name(), "Chests/wooden");

    // A chest whose chanced slots weigh nothing gives only its bonus.
    Author(R"({"_tierDropChests": [{"_id": "bonus", "_tierChancedSlots": [
        {"_tierSlots": [{"_tierId": "wood", "_weight": 0}]}],
        "_bonusRewards": {"_resources": [{"_type": "Stone", "_count": 4}]}}]})");
    // With an empty script, the zero-weight slot has to be passed over without a draw.
    Testing::ScriptedRandom random({}, {});
    EXPECT_THAT(Chests().GetTierChest("bonus")->GetRewardContent(true, random).ResourcesRewards(),
                ElementsAre(Pair(ResourceType::Stone, 4)));
}

}  // namespace
}  // namespace Game
