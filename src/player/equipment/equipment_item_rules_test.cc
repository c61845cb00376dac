/*
 * Checks the item rules, the rarity texts and the drop ban against a small authored settings text,
 * a save held in memory and recording services. The fixture installs the settings and starts with
 * no resources set, so a test that needs a covered price calls Pay first. Expected caps, prices
 * and forbidden ids all follow from kRulesSettings, so changing a number there changes the results
 * below.
 */
#include "player/equipment/equipment_item_rules.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/json_codec.h"
#include "player/equipment/equipment_test_support.h"
#include "player/equipment/equipment_texts.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using Testing::EquipmentTest;

// A helmet and a cape; Common items reach level 3, Uncommon ones level 5, and Rare has a cap
// below 1 in the data. A level costs 100 coins, ascending a helmet to Uncommon 50 tickets.
constexpr const char* kRulesSettings = R"({
  "_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [
      {"_id": "leaf_cap", "_type": "Helmet", "_minRarity": "Common"},
      {"_id": "cloak", "_type": "Cape", "_minRarity": "Uncommon"}],
    "_rarityLevelCaps": [{"_type": "Common", "_value": 3}, {"_type": "Uncommon", "_value": 5},
                         {"_type": "Rare", "_value": 0}],
    "_equipmentLevelUpPrices": [{"_maxLevel": 100, "_runes": 0,
                                 "_prices": [{"_type": "Money", "_amount": 100}]}],
    "_equipmentAscensionPrices": [{"_equipmentType": "Helmet", "_prices": [
      {"_rarity": "Uncommon", "_prices": [{"_type": "Ticket", "_amount": 50}]}]}],
    "_forbiddenToSellEquipment": ["cloak"]},
  "_arenaSettings": {"_defaultWeapon": "arena_sword"}
})";

class EquipmentItemRulesTest : public EquipmentTest {
protected:
    // The base class has already put the save and the recording services in place when this body
    // runs.
    EquipmentItemRulesTest() { Testing::InstallSettings(kRulesSettings); }

    void Pay(ResourceType type, int amount) {
        // The amount is filed under the same storage name that the rules pass to CanBeCovered;
        // under another name the price would stay uncovered. A second call for the same type
        // replaces the amount.
        stock.amounts[{std::string(EquipmentItemRules::kPriceStorage), type}] = amount;
    }

    Testing::FakeResourceAmounts stock;
};

// Covers what each way of making an item leaves in it: the one-argument constructor gives a Common
// level 1 item that is not new, the three-argument one marks it new, and CopyOf gives the copy
// another key.
TEST_F(EquipmentItemRulesTest, ConstructorsAndTheStoredLevel) {
    const EquipmentItem plain("leaf_cap");
    EXPECT_EQ(plain.Rarity(), ItemRarity::Common);
    EXPECT_EQ(plain.StoredLevel(), 1);
    EXPECT_FALSE(plain.IsNew());
    EXPECT_NE(plain.Key(), Runtime::Guid::Empty());
    EXPECT_TRUE(EquipmentItemRules::IsBasic(plain));

    const EquipmentItem made("leaf_cap", ItemRarity::Uncommon, 4);
    EXPECT_TRUE(made.IsNew());
    EXPECT_FALSE(EquipmentItemRules::IsBasic(made));
    const EquipmentItem copy = EquipmentItem::CopyOf(made);
    EXPECT_NE(copy.Key(), made.Key());
    EXPECT_TRUE(copy.IsTheSame(made));  // keys are not compared
    EXPECT_EQ(EquipmentItemRules::GetLocalizationKey(made), "leaf_cap_name_key");
    // Stored levels 4 and 1: the other minus this one is 3.
    EXPECT_EQ(EquipmentItemRules::CompareByLevelTo(plain, made), 3);

    // A saved level 0 reads 1; validation stores 1 and gives the empty key a new one.
    EquipmentItem saved;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_id": "leaf_cap", "_rarity": 0, "_level": 0, "_key": "00000000-0000-0000-0000-000000000000"})",
        saved));
    EXPECT_EQ(EquipmentItemRules::Level(saved), 1);
    // Level only limits what it returns; the record still holds 0 until Validate rewrites it.
    EXPECT_EQ(saved.StoredLevel(), 0);
    saved.Validate();
    EXPECT_EQ(saved.StoredLevel(), 1);
    EXPECT_NE(saved.Key(), Runtime::Guid::Empty());
}

// Each case gives the stored level, then the level and the cap expected from it. Common 9 is cut
// to 3, Uncommon 4 lies under its cap of 5, Rare has a cap of 0 that counts as 1, and Epic, which
// the settings do not list, also ends at 1 and lifts -2 to it.
TEST_F(EquipmentItemRulesTest, LevelsStayWithinTheCapOfTheRarityAndACapBelowOneCountsAsOne) {
    struct Case {
        ItemRarity rarity;
        int stored;
        int level;
        int maxLevel;
    };

    for (const Case& c : {Case{ItemRarity::Common, 9, 3, 3}, Case{ItemRarity::Uncommon, 4, 4, 5},
                          Case{ItemRarity::Rare, 7, 1, 1}, Case{ItemRarity::Epic, -2, 1, 1}}) {
        const EquipmentItem item("leaf_cap", c.rarity, c.stored);
        EXPECT_EQ(EquipmentItemRules::Level(item), c.level) << Runtime::EnumName(c.rarity);
        EXPECT_EQ(EquipmentItemRules::MaxLevel(item), c.maxLevel) << Runtime::EnumName(c.rarity);
    }
}

// The same helmet is asked before and after paying, so only the stock can account for the change
// from false to true. The amounts equal the prices exactly, 100 coins and 50 tickets, which shows
// that an exact match covers a price. The refusals after that are made with the stock still full,
// so each one comes from the item and not from missing resources.
TEST_F(EquipmentItemRulesTest, LevelUpAndAscensionAreAvailableWhenThePriceIsCovered) {
    const EquipmentItem helmet("leaf_cap", ItemRarity::Common, 1);
    EXPECT_FALSE(EquipmentItemRules::IsLevelUpAvailable(helmet));
    EXPECT_FALSE(EquipmentItemRules::IsAscensionAvailable(helmet));
    Pay(ResourceType::Money, 100);
    Pay(ResourceType::Ticket, 50);
    EXPECT_TRUE(EquipmentItemRules::IsLevelUpAvailable(helmet));
    EXPECT_TRUE(EquipmentItemRules::IsAscensionAvailable(helmet));

    // At the cap, retired, at the top rarity, or without an ascension price: never.
    EXPECT_FALSE(
        EquipmentItemRules::IsLevelUpAvailable(EquipmentItem("leaf_cap", ItemRarity::Common, 3)));
    EXPECT_FALSE(EquipmentItemRules::IsLevelUpAvailable(EquipmentItem("wooden_helmet")));
    EXPECT_FALSE(EquipmentItemRules::IsAscensionAvailable(EquipmentItem("wooden_helmet")));
    EXPECT_FALSE(EquipmentItemRules::IsAscensionAvailable(
        EquipmentItem("leaf_cap", ItemRarity::Legendary, 1)));
    // The cloak is a Cape, and the ascension prices list only Helmet.
    EXPECT_FALSE(
        EquipmentItemRules::IsAscensionAvailable(EquipmentItem("cloak", ItemRarity::Common, 1)));
}

// One worn helmet goes through the changes in sequence, so each expectation depends on the steps
// before it: level 2 to 3, Uncommon 4, level 5, back to Common 1, then Legendary 2. Inserting or
// reordering a step shifts the later numbers.
TEST_F(EquipmentItemRulesTest, ChangesKeepTheCapReportUpgradesAndRecomputeTheWornItem) {
    auto helmet = Own("leaf_cap", ItemRarity::Common, 2);
    AreaOf<EquipmentArea>(*save).EquipItem(helmet);
    EXPECT_TRUE(EquipmentItemRules::IsEquipped(*helmet));
    // The copy matches in everything but its key, and the slot table holds keys.
    EXPECT_FALSE(EquipmentItemRules::IsEquipped(EquipmentItem::CopyOf(*helmet)));

    EquipmentItemRules::LevelUp(*helmet);
    EquipmentItemRules::LevelUp(*helmet);  // at the cap: the level stays and is still reported
    EXPECT_EQ(helmet->StoredLevel(), 3);
    // The level in each report is the one after the write; the second shows 3 again because the
    // cap held it.
    EXPECT_EQ(services->reports,
              (std::vector<std::string>{"item_upgraded leaf_cap 3", "item_upgraded leaf_cap 3"}));

    EquipmentItemRules::Reforge(*helmet, 4);
    EXPECT_EQ(helmet->Rarity(), ItemRarity::Uncommon);
    EXPECT_EQ(helmet->StoredLevel(), 4);
    EquipmentItemRules::SetLevel(*helmet, 8);
    // 8 is cut to 5, the Uncommon cap, because the reforge above has already raised the rarity.
    EXPECT_EQ(helmet->StoredLevel(), 5);
    EquipmentItemRules::ResetAllUpgrades(*helmet);
    EXPECT_TRUE(EquipmentItemRules::IsBasic(*helmet));

    EquipmentItemRules::ReforgeTo(*helmet, ItemRarity::Legendary, 2, false);
    EquipmentItemRules::Reforge(*helmet, 7);  // the top rarity: nothing changes
    EXPECT_EQ(helmet->Rarity(), ItemRarity::Legendary);
    // Still 2 and not 7: at the top rarity Reforge returns before it writes either field.
    EXPECT_EQ(helmet->StoredLevel(), 2);
    EXPECT_FALSE(helmet->IsNew());
    EquipmentItemRules::InjectNewID(*helmet, "iron_cap");
    EXPECT_EQ(helmet->Id(), "iron_cap");
    // Writing the id alone leaves the rarity as it was.
    EXPECT_EQ(helmet->Rarity(), ItemRarity::Legendary);
}

// The plus tiers have keys of their own here, lower-cased without a separator.
TEST_F(EquipmentItemRulesTest, RarityKeysAndTheItemsThatMayNotDrop) {
    EXPECT_EQ(EquipmentHelper::ToLocalizationKey(ItemRarity::Common), "common_key");
    EXPECT_EQ(EquipmentHelper::ToLocalizationKey(ItemRarity::EpicPlus), "epicplus_key");
    EXPECT_EQ(EquipmentHelper::ToLocalizationKey(ItemRarity::LegendaryPlus), "legendaryplus_key");

    // The settings text accounts for two of these: arena_sword is its default arena weapon and
    // cloak is on its forbidden list. The other two ids appear nowhere in it.
    for (const char* id : {"foresters_hat", "totem", "arena_sword", "cloak"}) {
        EXPECT_TRUE(EquipmentHelper::IsForbiddenToDrop(id)) << id;
    }
    EXPECT_TRUE(
        EquipmentHelper::IsForbiddenToDrop(GameSettings::Get().FirstInventoryItemToSpawn()));
    EXPECT_FALSE(EquipmentHelper::IsForbiddenToDrop("leaf_cap"));
}

// Equips an item, reads the save back as a second object and compares the two. The slot table
// refers to the worn item by key, so a key that changed on reading would break the link between
// slot and inventory.
TEST_F(EquipmentItemRulesTest, InventoryItemsKeepTheirKeysThroughTheSave) {
    auto helmet = Own("leaf_cap", ItemRarity::Uncommon, 4);
    AreaOf<EquipmentArea>(*save).EquipItem(helmet);
    auto read = Testing::Reread(*save);
    // An assertion that ends the test, since the lines below index the first element.
    ASSERT_EQ(AreaOf<EquipmentArea>(*read).GetInventory().size(), 1u);
    EXPECT_EQ(AreaOf<EquipmentArea>(*read).GetInventory()[0]->Key(), helmet->Key());
    EXPECT_TRUE(AreaOf<EquipmentArea>(*read).GetInventory()[0]->IsTheSame(*helmet));
    EXPECT_EQ(AreaOf<EquipmentArea>(*read).GetEquippedItemKey(EquipmentItemType::Helmet),
              helmet->Key());
}

}  // namespace
}  // namespace Game
