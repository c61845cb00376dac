/*
 * Checks the construction lookups, the rule that remote configuration leaves that section alone,
 * and the seller and settlement lookups. Each test fills a fresh GameSettings from JSON text and
 * then reads it back through getters. The JSON names just a few fields, so some expected values
 * are defaults that appear nowhere in the text. In the first test order matters: authored data
 * goes in first, the remote configuration is applied over it, and the checks after that look at
 * the combined result.
 */
#include "settings/world_mechanics_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "settings/settlement_settings.h"
#include "settings/sprite_reference.h"

namespace Game {
namespace {

TEST(WorldMechanicsSettingsTest, ConstructionSetsAreFoundAndNeverRemote) {
    GameSettings settings;
    // IPipe stands in both collections, and only the second one has Blue; the null lookup further
    // down depends on that.
    Runtime::PopulateFromJsonText(R"({"_constructionSettings": {
        "_constructionColorSets": [
            {"_types": ["IPipe", "LPipe"], "_sets": [{"_color": "Red", "_material": "pipe_red",
                                                      "_editorColor": {"r": 255, "g": 0, "b": 0, "a": 128}}]},
            {"_types": ["IPipe"], "_sets": [{"_color": "Blue", "_material": "pipe_blue"}]}],
        "_constructionMeshSets": [{"_type": "ConveyorUp", "_mesh": "conveyor_up"}]}})",
                                  settings.AsRecord());
    // A reference, not a copy, so the checks made after the remote configuration is applied see
    // the current state of the settings.
    const GameSettings::ConstructionSettings& construction = settings.ConstructionSetting();
    const auto* red =
        construction.GetConstructionColorSet(ConstructionType::LPipe, ConstructionColor::Red);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Material().Name(), "pipe_red");
    // 255 and 0 convert to exactly 1 and 0, so equality works; 128 / 255 has no exact float value
    // and is compared with a tolerance.
    EXPECT_EQ(red->EditorColor().r, 1.0f);
    EXPECT_EQ(red->EditorColor().g, 0.0f);
    EXPECT_NEAR(red->EditorColor().a, 0.502f, 0.001f);
    // Only the first collection that lists the type is searched.
    EXPECT_EQ(
        construction.GetConstructionColorSet(ConstructionType::IPipe, ConstructionColor::Blue),
        nullptr);
    EXPECT_EQ(construction.GetConstructionMeshSet(ConstructionType::ConveyorUp)->Mesh().Name(),
              "conveyor_up");
    // The only mesh entry is for ConveyorUp, so any other type gives null.
    EXPECT_EQ(construction.GetConstructionMeshSet(ConstructionType::IPipe), nullptr);

    QuillKitInternal::QuillKitGameConfig config;
    // The empty mesh list would wipe out the ConveyorUp entry if it were applied. The brush size
    // in the same text shows that the configuration as a whole was read.
    config.RemoteConfigJson = R"({"_constructionSettings": {"_constructionMeshSets": []},
        "_liquidSettings": {"_liquidBrushSize": 64}})";
    GameSettingsRemoteConfig::Apply(settings, config);
    EXPECT_NE(construction.GetConstructionMeshSet(ConstructionType::ConveyorUp), nullptr);
    EXPECT_EQ(settings.LiquidSetting().LiquidBrushSize(), 64);
    // The remote text names only the brush size, so its neighbour in the same section keeps its
    // default.
    EXPECT_EQ(settings.LiquidSetting().LiquidCollectSpeed(), 0.5f);
    // Neither JSON text mentions the underwater section, so this and the next check read in-class
    // defaults through the nested records.
    EXPECT_EQ(settings.GetUnderwaterSettings().SharkAttackSettings().AttackPeriod(), 5);
    EXPECT_EQ(settings.GetUnderwaterSettings().BathyscapheSettings().DepthScale(), 2.2f);
}

TEST(WorldMechanicsSettingsTest, SellersAndTheSettlementsLookups) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(R"({
        "_resourceSellers": {"_sellers": [{"_id": "fisher", "_adsrewards": {"_rewards": [{"_amount": 3}]},
            "_bundleType": "GemsPack2",
            "_exchangeRates": [{"_price": {"Type": "Money", "Value": 50}, "_receivedResourceCount": 2}]}]},
        "_settlementSettings": {"_settlementByCollectorTypeSameWorkersMaxCount": [
            {"type": "WoodCollector", "maxCount": 5},
            {"type": "WoodCollector", "maxCount": 6, "onLevels": ["Level"]},
            {"type": "WoodCollector", "maxCount": 7, "onLevels": ["Level", "Hub"]}],
            "_princessInventorySet": [{"_type": "Hair", "_id": "h1"}, {"_type": "Dress", "_id": "d1"},
                                      {"_type": "Hair", "_id": "h2"}]}})",
                                  settings.AsRecord());
    // Seller ids are matched with case: "Fisher" does not find "fisher".
    EXPECT_EQ(settings.ResourceSellers().GetSellerSettings("Fisher"), nullptr);
    const GameSettings::ResourceSeller& fisher =
        *settings.ResourceSellers().GetSellerSettings("fisher");
    EXPECT_EQ(fisher.Adsrewards().Rewards()[0].Amount(), 3);
    EXPECT_EQ(fisher.ExchangeRates()[0].Price().Value(), 50);
    // The JSON gives no cooldown, so this is the default.
    EXPECT_EQ(fisher.CoolDownSeconds(), 7200);
    EXPECT_EQ(fisher.BundleType(), IAPStoreBundleType::GemsPack2);

    // "Level" is named by the entries for 6 and 7 and gets 7, and "Hub" is named only by the entry
    // for 7. "Other" and the empty name match no list and get 5, from the entry without levels.
    for (const auto& [level, count] : {std::pair{"Level", 7}, {"Hub", 7}, {"Other", 5}, {"", 5}}) {
        EXPECT_EQ(settings.GetSettlementSameWorkersMaxCount(AIResourceCollectorType::WoodCollector,
                                                            level),
                  count)
            << level;
    }
    // No entry exists for this collector type, so 3 is the fallback count.
    EXPECT_EQ(
        settings.GetSettlementSameWorkersMaxCount(AIResourceCollectorType::StoneCollector, ""), 3);
    const SettlementSettings& settlement = settings.Settlement();
    // The ids come back in data order, with the Dress entry between them skipped.
    EXPECT_THAT(settlement.GetPrincessInventoryItemsOfType(PrincessInventoryType::Hair),
                ::testing::ElementsAre("h1", "h2"));
    EXPECT_EQ(settlement.GetPrincessInventoryType("d1"), PrincessInventoryType::Dress);
    // Having items of a type does not make one of them the default; with no default authored the
    // result is null.
    EXPECT_EQ(settlement.GetDefaultPrincessInventoryItem(PrincessInventoryType::Hair), nullptr);
    EXPECT_EQ(settings.GetNPCSprite(AINPCType::Princess), nullptr);
}

}  // namespace
}  // namespace Game
