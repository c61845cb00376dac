#include "offers/themed_store_screens/store_product_rewards_info.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_events_settings.h"
#include "settings/store_descriptor.h"

namespace Game {
namespace store_product_rewards_info_test {

// A sword that adds 2 power when common and 10% when rare, a shield of no boost, a basket.
constexpr const char* kRewardsSettings = R"({
    "_inventorySettings": {"_inventoryItemEconomyDescriptors": [
        {"_id": "sword", "_type": "Weapon", "_minRarity": "Common", "_rarityBoosts": [
            {"_rarity": "Common", "_boost": {"_boostType": "AttackPowerBonus", "_valueToAdd": 2, "_valueToMul": 1}}]},
        {"_id": "rare_sword", "_type": "Weapon", "_minRarity": "Rare", "_rarityBoosts": [
            {"_rarity": "Rare", "_boost": {"_boostType": "AttackPowerBonus", "_valueToAdd": 0, "_valueToMul": 1.1}}]},
        {"_id": "shield", "_type": "Weapon", "_minRarity": "Common"}]},
    "_backpackSettings": {"_backpacks": [{"_id": "basket", "_rarity": "Rare", "_capacityBonus": 10}]}})";

class StoreProductRewardsInfoTest : public Testing::BuildingsTest {
protected:
    StoreProductRewardsInfoTest() { Start(kRewardsSettings); }

    // The details of a fresh panel (no elements to copy) for the product of `json`.
    std::vector<std::string> DetailsOf(const std::string& json) {
        StoreProduct product;
        EXPECT_TRUE(Runtime::PopulateFromJsonText(json, Runtime::RecordRef(product))) << json;
        const auto card = Engine::SceneObject::Create("Card");
        _info = card->AddComponent<StoreProductRewardsInfo>();
        _info->Initialize(product, std::vector<std::shared_ptr<IProduct>>(product.Rewards().size()),
                          GameEventProductColorSchemeData{});
        return _info->Details();
    }

private:
    Engine::Ref<StoreProductRewardsInfo> _info;
};

TEST_F(StoreProductRewardsInfoTest, EachRewardKindGetsItsDetailInRewardOrder) {
    struct Case {
        std::string rewards;
        std::vector<std::string> details;
    };

    for (
        const Case& c : std::vector<Case>{
            {R"([{"_rewardType": "Item", "_id": "sword"}])", {"AttackPowerBonus +2"}},
            {R"([{"_rewardType": "Item", "_id": "rare_sword"}])", {"AttackPowerBonus +10%"}},
            // No boost, an unknown item or backpack, a resource: nothing.
            {R"([{"_rewardType": "Item", "_id": "shield"}, {"_rewardType": "Item", "_id": "axe"},
                  {"_rewardType": "Bag", "_id": "crate"},
                  {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}])",
             {}},
            {R"([{"_rewardType": "Outfit", "_id": "hero_tunic"}, {"_rewardType": "Bag", "_id": "basket"},
                  {"_rewardType": "Item", "_id": "sword"}])",
             {"outfit", "basket +10", "AttackPowerBonus +2"}}}) {
        EXPECT_EQ(DetailsOf(R"({"_id": "p", "_rewards": )" + c.rewards + "}"), c.details)
            << c.rewards;
    }
    // A chest product lists none of its rewards.
    EXPECT_TRUE(DetailsOf(R"({"_id": "p", "_chestId": "fair",
                              "_rewards": [{"_rewardType": "Bag", "_id": "basket"}]})")
                    .empty());
}

}  // namespace store_product_rewards_info_test
}  // namespace Game
