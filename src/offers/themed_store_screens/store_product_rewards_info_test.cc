/*
 * Checks the reward details panel in two ways. The first fixture loads small settings and runs a
 * panel without templates, so its test compares the plain strings from Details() for many reward
 * lists. The second fixture inherits those settings and builds the panel from a scene with
 * templates, so its test can also examine the copied elements and their labels. Reward products
 * are passed as null pointers throughout, which means that the expected texts rest on the rewards
 * and the settings alone.
 */
#include "offers/themed_store_screens/store_product_rewards_info.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_store_product_detail_infos.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/json_codec.h"
#include "resources/reward_settings.h"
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
    // The settings are loaded in the constructor, so they are in place before a test body or a
    // derived fixture's constructor runs.
    StoreProductRewardsInfoTest() { Start(kRewardsSettings); }

    // The details of a fresh panel (no elements to copy) for the product of `json`.
    std::vector<std::string> DetailsOf(const std::string& json) {
        StoreProduct product;
        // EXPECT is used because ASSERT needs a function that returns void. A parse failure is
        // reported with its JSON and the helper carries on.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(json, Runtime::RecordRef(product))) << json;
        // Each call creates its own card and panel, so details from one case cannot carry over to
        // the next.
        const auto card = Engine::SceneObject::Create("Card");
        _info = card->AddComponent<StoreProductRewardsInfo>();
        // One null product per reward keeps the two lists the same length.
        _info->Initialize(product, std::vector<std::shared_ptr<IProduct>>(product.Rewards().size()),
                          GameEventProductColorSchemeData{});
        return _info->Details();
    }

private:
    Engine::Ref<StoreProductRewardsInfo> _info;
};

TEST_F(StoreProductRewardsInfoTest, EachRewardKindGetsItsDetailInRewardOrder) {
    // A JSON array of rewards and the detail strings expected from it, in order.
    struct Case {
        std::string rewards;
        std::vector<std::string> details;
    };

    // An added value appears as it is, so 2 gives "AttackPowerBonus 2", while a multiplier appears
    // as its gain: 1.1 is 10% above 1 and gives "+10%". The basket's "+10" is its _capacityBonus.
    // The outfit's id is not in the settings and still yields "outfit". The last case mixes three
    // kinds to pin the order.
    for (
        const Case& c : std::vector<Case>{
            {R"([{"_rewardType": "Item", "_id": "sword"}])", {"AttackPowerBonus 2"}},
            {R"([{"_rewardType": "Item", "_id": "rare_sword"}])", {"AttackPowerBonus +10%"}},
            // No boost, an unknown item or backpack, a resource: nothing.
            {R"([{"_rewardType": "Item", "_id": "shield"}, {"_rewardType": "Item", "_id": "axe"},
                  {"_rewardType": "Bag", "_id": "crate"},
                  {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}])",
             {}},
            {R"([{"_rewardType": "Outfit", "_id": "hero_tunic"}, {"_rewardType": "Bag", "_id": "basket"},
                  {"_rewardType": "Item", "_id": "sword"}])",
             {"outfit", "basket +10", "AttackPowerBonus 2"}}}) {
        // Wraps the array into a product without a _chestId, so that it doesn't count as a chest.
        // The array is also printed on failure to tell the cases apart.
        EXPECT_EQ(DetailsOf(R"({"_id": "p", "_rewards": )" + c.rewards + "}"), c.details)
            << c.rewards;
    }
    // A chest product lists none of its rewards.
    EXPECT_TRUE(DetailsOf(R"({"_id": "p", "_chestId": "fair",
                              "_rewards": [{"_rewardType": "Bag", "_id": "basket"}]})")
                    .empty());
}

// The panel as the store's card lays it out: a root, and under an inactive holder the equipment
// element (icon, kind and value), the backpack's (its value) and the building skin's badge.
constexpr const char* kPanelScene = R"({"objects": [
    {"id": 1, "name": "RewardsInfo", "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
        {"id": 3, "type": "Game.StoreProductRewardsInfo", "fields": {"_rewardsRoot": 2,
         "_equipmentInfoTemplate": 12, "_backpackInfoTemplate": 22, "_buildingSkinInfoTemplate": 32}}]},
    {"id": 4, "name": "Templates", "parent": 1, "active": false, "components": []},
    {"id": 10, "name": "EquipmentInfo", "parent": 4, "components": [
        {"id": 11, "type": "Engine.UI.RectTransform"},
        {"id": 12, "type": "Game.GameEventStoreProductEquipmentInfo",
         "fields": {"_boostIcon": 14, "_boostType": 16, "_boostValue": 18}}]},
    {"id": 13, "name": "BoostIcon", "parent": 10, "components": [{"id": 14, "type": "Engine.UI.Image"}]},
    {"id": 15, "name": "BoostType", "parent": 10, "components": [{"id": 16, "type": "Engine.UI.UIText"}]},
    {"id": 17, "name": "BoostValue", "parent": 10, "components": [{"id": 18, "type": "Engine.UI.UIText"}]},
    {"id": 20, "name": "BackpackInfo", "parent": 4, "components": [
        {"id": 21, "type": "Engine.UI.RectTransform"},
        {"id": 22, "type": "Game.GameEventStoreProductBackpackInfo", "fields": {"_value": 24}}]},
    {"id": 23, "name": "Value", "parent": 20, "components": [{"id": 24, "type": "Engine.UI.UIText"}]},
    {"id": 30, "name": "BuildingSkinInfo", "parent": 4, "components": [
        {"id": 31, "type": "Engine.UI.RectTransform"},
        {"id": 32, "type": "Game.GameEventStoreProductBuildingSkinInfo"}]}]})";

// Adds a panel with real templates to the inherited settings. The base constructor runs first, so
// the settings are loaded before the scene is instantiated.
class StoreProductRewardsInfoPanelTest : public StoreProductRewardsInfoTest {
protected:
    StoreProductRewardsInfoPanelTest() {
        // Both registrations come before the scene is instantiated, because the scene names its
        // components by type, such as "Engine.UI.UIText" and "Game.StoreProductRewardsInfo".
        Engine::UI::RegisterComponentTypes();
        RegisterThemedStoreScreensComponentTypes();
        const auto roots = Engine::SceneFile::Parse("RewardsInfo.json", kPanelScene)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // RewardsInfo is the only object in the scene without a parent, so it is the first root.
        // Its fields refer to components by id: 22, for example, is the backpack info component on
        // BackpackInfo.
        panel = roots.front()->GetComponent<StoreProductRewardsInfo>();
    }

    // The texts of the `index`-th element made under the root (the holder is the first child).
    std::string TextOf(int index, const std::string& path) const {
        // Index 0 reads child 1, since child 0 is the Templates holder. The element, the path and
        // its text component must exist, because none of them is tested for null.
        return panel->Transform()
            .GetChild(index + 1)
            .Find(path)
            ->SceneObject()
            ->GetComponent<Engine::UI::UIText>()
            ->Text();
    }

    Engine::Ref<StoreProductRewardsInfo> panel;
};

TEST_F(StoreProductRewardsInfoPanelTest, EachDetailIsACopyOfItsTemplateFilledFromTheReward) {
    StoreProduct product;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_id": "p", "_rewards": [{"_rewardType": "Bag", "_id": "basket"},
            {"_rewardType": "Item", "_id": "rare_sword"},
            {"_rewardType": "BuildingSkin", "_id": "golden_mill"}]})",
        Runtime::RecordRef(product)));
    // The panel should end with three children: the Templates holder, the basket's element and the
    // sword's. The third reward, golden_mill, adds neither an element nor a detail.
    panel->Initialize(product, std::vector<std::shared_ptr<IProduct>>(3),
                      GameEventProductColorSchemeData{});
    // The card's own rewards never add a building skin's badge.
    ASSERT_EQ(panel->Transform().ChildCount(), 3);
    EXPECT_EQ(panel->Details(), (std::vector<std::string>{"basket +10", "AttackPowerBonus +10%"}));
    // The label wraps the number in a colour tag, whereas Details() reports the same bonus as
    // plain "+10".
    EXPECT_EQ(TextOf(0, "Value"), "+<color=#ffffff>10</color>");
    EXPECT_EQ(TextOf(1, "BoostType"), "AttackPowerBonus");
    EXPECT_EQ(TextOf(1, "BoostValue"), "+10%");
    // The template lies under an inactive holder, so this checks that the copy moved out to the
    // root is itself switched on.
    EXPECT_TRUE(panel->Transform().GetChild(1).SceneObject()->ActiveSelf());
    // Child 2 is the second copy, the rare sword's, whose boost icon must keep its proportions.
    EXPECT_TRUE(panel->Transform()
                    .GetChild(2)
                    .Find("BoostIcon")
                    ->SceneObject()
                    ->GetComponent<Engine::UI::Image>()
                    ->PreserveAspect());

    // A building skin's badge comes only from a building skin reward, added to what is there.
    RewardSettings skin;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_rewardType": "BuildingSkin", "_id": "mill"})",
                                              Runtime::RecordRef(skin)));
    // Reward 0 is the basket, a Bag, so the call must change nothing and the count stays at 3.
    panel->InitializeBuildingSkin(product.Rewards()[0]);
    ASSERT_EQ(panel->Transform().ChildCount(), 3);
    // The skin reward adds one element after the existing ones, which makes it child 3 of 4.
    panel->InitializeBuildingSkin(skin);
    ASSERT_EQ(panel->Transform().ChildCount(), 4);
    EXPECT_TRUE(panel->Transform()
                    .GetChild(3)
                    .SceneObject()
                    ->GetComponent<GameEventStoreProductBuildingSkinInfo>());
    // The new detail is appended to the earlier ones and carries the id of the reward passed in,
    // "mill", not the product's golden_mill.
    EXPECT_EQ(panel->Details().back(), "building skin mill");
}

}  // namespace store_product_rewards_info_test
}  // namespace Game
