/*
 * Checks the inventory section of the game settings, from boost values, caps and prices to
 * catalogue lookups, shop offers and the two reporting tools. The plain tests fill a standalone
 * section from JSON and query it directly. Lookups that also need the hero's weapon data or the
 * live settings use fixtures, which register a whole GameSettings as the settings asset before
 * Section() reads it back through GameSettings::Get(). Random draws and the saved offers are
 * scripted, and console output is captured from the moment the capture object is created, so the
 * order of statements inside a test matters.
 */
#include "settings/inventory_settings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Inventory = GameSettings::InventorySettings;

// Looks at type and amount alone. Used inside ElementsAre, which also fixes the number and the
// order of the prices.
MATCHER_P2(IsPrice, type, amount, "") {
    return arg.Type() == type && arg.Amount() == amount;
}

// Starts from a default-built section, so fields the JSON leaves out keep their defaults and a
// test needs to author just the lists it is about.
Inventory AuthoredInventory(const char* json) {
    Inventory inventory;
    Runtime::PopulateFromJsonText(json, inventory);
    return inventory;
}

TEST(InventorySettingsTest, BoostValuesGrowWithRarityAndLevel) {
    const Inventory inventory = AuthoredInventory(R"({"_itemsRarityMultipliers": [1, 1.5, 2],
                                            "_itemsRarityLevelMultipliers": [0.1, 0.2, 0.5]})");

    struct Case {
        ItemRarity rarity;
        int level;
        bool legacy;
        float value;
    };

    // Current items fit base * rarity multiplier * (1 + level multiplier * (level - 1)): Rare at
    // level 3 gives 10 * 2 * (1 + 0.5 * 2) = 40. Mythic lies past the three authored entries and
    // takes the last of both lists: 10 * 2 * (1 + 0.5 * 4) = 60. Legacy items use neither list and
    // gain 2% per level: Legendary at level 5 gives 10 * 4 * 1.1 = 44, and Mythic, with no rarity
    // gain, gives 11.
    const Case cases[] = {
        {ItemRarity::Rare, 3, false, 40},     {ItemRarity::Mythic, 5, false, 60},
        {ItemRarity::Common, 1, false, 10},   {ItemRarity::Uncommon, 2, false, 18},
        {ItemRarity::Legendary, 5, true, 44}, {ItemRarity::Mythic, 5, true, 11},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(inventory.RecalculateValue(10, c.rarity, c.level, c.legacy), c.value)
            << Runtime::EnumName(c.rarity) << " " << c.level << " " << c.legacy;
    }
    // Created after the loop, so the count below covers just the section without multipliers,
    // which returns the base value unchanged.
    Runtime::ConsoleCapture console;
    EXPECT_FLOAT_EQ(Inventory().RecalculateValue(10, ItemRarity::Rare, 3, false), 10);
    EXPECT_EQ(console.Entries().size(), 2u);  // both lists empty
    // With no drop rates authored there is no entry to clamp to, and the rate is 0.
    EXPECT_EQ(Inventory().GetItemTierDropRate(1), 0);
}

TEST(InventorySettingsTest, CapsMultipliersDropRatesAndTheHubStore) {
    const Inventory inventory = AuthoredInventory(R"({
        "_rarityLevelCaps": [{"_type": "Rare", "_value": 30}, {"_type": "Epic", "_value": 1},
                             {"_type": "Common", "_value": 0}],
        "_itemsPriceMultiplier": [1, 2], "_itemsTierDropRates": [0.5, 0.3, 0.1],
        "_arenaHubStoreData": [{"_period": "Unlimited"}, {"_period": "Week"}, {}]})");
    // A cap is never below 1: the authored 0 of Common is raised to 1, and Mythic, which has no
    // row, also gets 1.
    EXPECT_EQ(inventory.GetItemLevelCap(ItemRarity::Rare), 30);
    EXPECT_EQ(inventory.GetItemLevelCap(ItemRarity::Epic), 1);
    EXPECT_EQ(inventory.GetItemLevelCap(ItemRarity::Common), 1);
    EXPECT_EQ(inventory.GetItemLevelCap(ItemRarity::Mythic), 1);
    // The item's own level of 45 is cut to the Rare cap of 30.
    EXPECT_EQ(inventory.GetItemLevel(EquipmentItem("x", ItemRarity::Rare, 45)), 30);
    EXPECT_EQ(inventory.GetItemPriceMultiplier(ItemRarity::Uncommon), 2);
    // Price multipliers are not clamped to the last entry as the boost multipliers are: a rarity
    // outside the list, above or below, leaves the price as it is.
    EXPECT_EQ(inventory.GetItemPriceMultiplier(ItemRarity::Rare), 1);
    EXPECT_EQ(inventory.GetItemPriceMultiplier(static_cast<ItemRarity>(-1)), 1);
    // Tiers outside the list take the nearest end, so -3 reads the first rate and 9 the last.
    EXPECT_EQ(inventory.GetItemTierDropRate(-3), 0.5f);
    EXPECT_EQ(inventory.GetItemTierDropRate(9), 0.1f);
    EXPECT_EQ(inventory.ArenaHubStoreProductSlots(), 3);
    // Sell times are in seconds: Unlimited is 360 days of 86400, Week is 7 days, and a row without
    // a period counts as one day.
    EXPECT_EQ(inventory.ArenaHubStoreData()[0].GetSellTime(), 31104000);
    EXPECT_EQ(inventory.ArenaHubStoreData()[1].GetSellTime(), 604800);
    EXPECT_EQ(inventory.ArenaHubStoreData()[2].GetSellTime(), 86400);
}

TEST(InventorySettingsTest, LevelUpDestructionAndShatterPrices) {
    // The level bands are deliberately out of order and two share the maximum 30, so the results
    // show which band is chosen, not just that one is found.
    const Inventory inventory = AuthoredInventory(R"({
        "_weaponLevelUpPrices": [{"_maxLevel": 10, "_runes": 1}, {"_maxLevel": 30, "_runes": 3},
                                 {"_maxLevel": 20, "_runes": 2, "_prices": [{"_type": "Gold", "_amount": 5}]},
                                 {"_maxLevel": 30, "_runes": 4}],
        "_weaponDestructionAddons": [{"_type": "Wood", "_amount": 2}],
        "_coolWeaponDestructionAddons": [{"_type": "Diamond", "_amount": 1}],
        "_legacyItemsShatterResources": [{"_rarity": "Rare", "_prices": [{"_type": "Stone", "_amount": 3}]},
                                         {"_rarity": "Epic", "_prices": [{"_type": "Gold", "_amount": 9}]}]})");
    // The first band in authored order that reaches the level is taken. Level 15 meets the 30 band
    // before the 20 band, so the result holds the runes alone and not the Gold of the 20 band.
    EXPECT_EQ((*inventory.GetWeaponLevelUpPrice(WeaponType::Sword, 15)).size(),
              1u);  // no band order
    EXPECT_THAT(*inventory.GetWeaponLevelUpPrice(WeaponType::Sword, 5),
                ElementsAre(IsPrice(ResourceType::RuneWeaponSword, 1)));
    // The rune type comes from the weapon type, and several weapons can share one: Hammer is paid
    // in axe runes here, as Katana gives sword runes below.
    EXPECT_THAT(*inventory.GetWeaponLevelUpPrice(WeaponType::Hammer, 25),
                ElementsAre(IsPrice(ResourceType::RuneWeaponAxe, 3)));
    // Level 45 is above every band, so the highest maximum is used. Both 30 bands qualify and the
    // amount 3, not 4, shows that a tie keeps the earlier one.
    EXPECT_THAT(*inventory.GetWeaponLevelUpPrice(WeaponType::Default, 45),
                ElementsAre(IsPrice(ResourceType::None, 3)));  // the earlier of the highest
    // No equipment level-up bands are authored, which gives an empty result and not an empty price
    // list.
    EXPECT_FALSE(inventory.GetEquipmentLevelUpPrice(EquipmentItemType::Helmet, 1));

    // The Wood add-on is authored, but _useAdditionalResources is not set, so nothing is left to
    // hand out.
    EXPECT_FALSE(inventory.GetWeaponDestructionResult(WeaponType::Default, false));
    // The 10 runes are the default amount, since the JSON does not author one. The Diamond add-on
    // stays out for the same reason as the Wood above.
    EXPECT_THAT(*inventory.GetWeaponDestructionResult(WeaponType::Bow, true),
                ElementsAre(IsPrice(ResourceType::RuneWeaponArrow, 10)));
    EXPECT_FALSE(inventory.GetEquipmentDestructionResult(EquipmentItemType::Weapon));
    // The same Diamond add-on with the switch on: it now follows the runes, and the order is part
    // of the expectation.
    const Inventory withAddOns = AuthoredInventory(R"({"_useAdditionalResources": true,
        "_coolWeaponDestructionAddons": [{"_type": "Diamond", "_amount": 1}],
        "_equipmentDestructionRunes": 4})");
    EXPECT_THAT(
        *withAddOns.GetWeaponDestructionResult(WeaponType::Katana, true),
        ElementsAre(IsPrice(ResourceType::RuneWeaponSword, 10), IsPrice(ResourceType::Diamond, 1)));
    EXPECT_THAT(*withAddOns.GetEquipmentDestructionResult(EquipmentItemType::Cape),
                ElementsAre(IsPrice(ResourceType::RuneCape, 4)));

    EXPECT_THAT(*inventory.GetLegacyItemShatterResult(ItemRarity::Epic),
                ElementsAre(IsPrice(ResourceType::Gold, 9)));
    // A rarity without a row falls back to the first row, here Rare with its 3 Stone. Only an
    // empty table gives null, as checked next.
    EXPECT_THAT(*inventory.GetLegacyItemShatterResult(ItemRarity::Mythic),
                ElementsAre(IsPrice(ResourceType::Stone, 3)));
    EXPECT_EQ(Inventory().GetLegacyItemShatterResult(ItemRarity::Epic), nullptr);
    // Lists the resources of the authored _prices, so the runes that the bands also cost do not
    // appear.
    EXPECT_THAT(inventory.GetLevelUpResources(), ElementsAre(ResourceType::Gold));
    EXPECT_THAT(inventory.GetLegacyItemShatterResources(),
                ElementsAre(ResourceType::Stone, ResourceType::Gold));
}

TEST(InventorySettingsTest, TheCatalogueMapsAreBuiltOnce) {
    // The id cap is authored twice with different types, to show that the type map and the
    // descriptor lookup resolve a duplicate in opposite ways.
    Inventory inventory = AuthoredInventory(R"({"_inventoryItemEconomyDescriptors": [
        {"_id": "wooden_sword_new", "_type": "Weapon"}, {"_id": "cap", "_type": "Helmet"},
        {"_id": "cap", "_type": "Armor", "_tier": 2}]})");
    EXPECT_EQ(inventory.GetInventoryItemType("cap"), EquipmentItemType::Armor);  // later wins
    EXPECT_EQ(inventory.GetEquipmentItemEconomyDescriptor("cap")->Type(),
              EquipmentItemType::Helmet);  // first wins
    const std::vector<std::string>& helmets =
        inventory.GetInventoryItemsOfType(EquipmentItemType::Helmet);
    // Comparing addresses proves that the second call hands out the same stored list and not a
    // fresh copy.
    EXPECT_EQ(&helmets, &inventory.GetInventoryItemsOfType(EquipmentItemType::Helmet));
    EXPECT_TRUE(inventory.IsEquipmentExist("wooden_sword_new"));

    // Empties the authored list after the maps were built by the calls above; without those calls
    // the next check would have nothing to keep.
    Runtime::PopulateFromJsonText(R"({"_inventoryItemEconomyDescriptors": []})", inventory);
    EXPECT_TRUE(inventory.IsEquipmentExist("wooden_sword_new"));  // kept for the run
    // The descriptor lookup follows the current list, unlike the maps, so the cap is gone here
    // while the sword still counts as existing.
    EXPECT_EQ(inventory.GetEquipmentItemEconomyDescriptor("cap"), nullptr);

    Runtime::ConsoleCapture console;
    // An empty id is answered with None silently, whereas an unknown id or a type without items
    // also logs a message. The exact message list below therefore holds two entries for three
    // calls.
    EXPECT_EQ(inventory.GetInventoryItemType(""), EquipmentItemType::None);
    EXPECT_EQ(inventory.GetInventoryItemType("hat"), EquipmentItemType::None);
    EXPECT_TRUE(inventory.GetInventoryItemsOfType(EquipmentItemType::Cape).empty());
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Inventory item with id hat was not found.",
                                        "Inventory items with type Cape was not found."}));
}

// Settings registered as the loaded asset, for the lookups that read the live settings.
class LoadedInventoryTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Must run before Section(). The registered loader holds the shared pointer, which keeps the
    // settings alive after Load returns, and it hands out that same object on every call.
    void Load(const char* json) {
        auto settings = std::make_shared<GameSettings>();
        Runtime::PopulateFromJsonText(json, settings->AsRecord());
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [settings] { return settings; });
    }

    static const Inventory& Section() { return GameSettings::Get().InventorySettingsData(); }
};

TEST_F(LoadedInventoryTest, AscensionPricesFollowTheWeaponsAbility) {
    // The four items cover the path from weapon id to ability to damage type: fire_sword completes
    // it, plain_sword names an ability without a descriptor, ghost_sword has no weapon descriptor,
    // and cap is not a weapon.
    Load(R"({"_inventorySettings": {
        "_inventoryItemEconomyDescriptors": [{"_id": "fire_sword", "_type": "Weapon"},
            {"_id": "plain_sword", "_type": "Weapon"}, {"_id": "ghost_sword", "_type": "Weapon"},
            {"_id": "cap", "_type": "Helmet"}],
        "_weaponAscensionPrices": [
            {"_damageType": "Default", "_prices": [{"_rarity": "Rare", "_prices": [{"_type": "Gold", "_amount": 1}]}]},
            {"_damageType": "Fire", "_prices": [{"_rarity": "Rare", "_prices": [{"_type": "Gold", "_amount": 2}]}]}],
        "_equipmentAscensionPrices": [
            {"_equipmentType": "Helmet", "_prices": [{"_rarity": "Uncommon", "_prices": [{"_type": "Gold", "_amount": 3}]}]}]},
        "_playerCharacterSettings": {
            "_weaponDescriptors": [{"_id": "fire_sword", "_abilityAttackType": "FireRing"},
                                   {"_id": "plain_sword", "_abilityAttackType": "AcidRing"}],
            "_abilityAttackDescriptors": [{"_type": "FireRing", "_debuf": {"_damageType": "Fire"}}]}})");
    // Maps a missing price to -1, which no authored amount uses, so a wrong row and a missing one
    // fail differently.
    const auto amount = [](const std::vector<ResourcePrice>* prices) {
        return prices == nullptr ? -1 : prices->front().Amount();
    };
    // FireRing leads to damage type Fire and its 2 Gold. AcidRing leads nowhere, so plain_sword
    // pays the Default row's 1 Gold.
    EXPECT_EQ(amount(Section().GetAscensionPrice("fire_sword", ItemRarity::Rare)), 2);
    EXPECT_EQ(amount(Section().GetAscensionPrice("plain_sword", ItemRarity::Rare)), 1);
    // A weapon in the catalogue but without hero settings has no price at all; it does not fall
    // back to the Default row. The same holds for a rarity the chosen row does not list.
    EXPECT_EQ(amount(Section().GetAscensionPrice("ghost_sword", ItemRarity::Rare)), -1);
    EXPECT_EQ(amount(Section().GetAscensionPrice("fire_sword", ItemRarity::Epic)), -1);
    // The overload taking an id is given the target rarity, while the one taking an item works it
    // out as the rarity after the item's own.
    EXPECT_EQ(amount(Section().GetAscensionPrice(EquipmentItem("cap"))), 3);  // Common + 1

    const Inventory& inventory = Section();
    EXPECT_EQ(inventory.GetEquipmentItemEconomyDescriptor("cap")->DropChance(), 0);
}

TEST_F(LoadedInventoryTest, BoostsOfAnItemUseItsLevelAndRarity) {
    Load(
        R"({"_inventorySettings": {"_itemsRarityMultipliers": [1, 2], "_itemsRarityLevelMultipliers": [0, 0.5],
                                    "_rarityLevelCaps": [{"_type": "Uncommon", "_value": 3}]}})");
    const auto boost = GameSettings::Boost::Create(StatType::WoodBonus, 2, 1);
    // The cap of 3 applies before the formula: 2 * 2 * (1 + 0.5 * 2) = 8.
    EXPECT_FLOAT_EQ(boost.GetValue(EquipmentItem("axe", ItemRarity::Uncommon, 9)), 8);  // level 3
    // Retired items are recognized by id and use the legacy factors, 1.2 for Uncommon and 1.02 for
    // level 1, not the authored multiplier of 2.
    EXPECT_FLOAT_EQ(boost.GetBonusValue(EquipmentItem("battle_ax", ItemRarity::Uncommon, 1)),
                    2 * 1.2f * 1.02f);  // a retired item
    // 2 * 2 * (1 + 0.5 * 1) = 6. Without a rarity and level, the text shows the authored value as
    // it is.
    EXPECT_EQ(boost.ToString(ItemRarity::Uncommon, 2, false), "6");
    EXPECT_EQ(boost.ToString(), "2");
    // A multiplier other than 1 is shown as a percentage in place of the added value: 1.5 becomes
    // +50%.
    EXPECT_EQ(GameSettings::Boost::Create(StatType::WoodBonus, 2, 1.5f).ToString(), "+50%");
}

TEST_F(LoadedInventoryTest, ShopOffersWalkTheTiers) {
    // Tier 1 is empty, tier 2 holds two helmets and tier 3 one, so that skipping a tier, choosing
    // within one and running past the last are all reached.
    Load(R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
        {"_id": "h1", "_type": "Helmet", "_tier": 2}, {"_id": "h2", "_type": "Helmet", "_tier": 2},
        {"_id": "h3", "_type": "Helmet", "_tier": 3}, {"_id": "a1", "_type": "Armor", "_tier": 4}]}})");
    Testing::FakeEquipmentShopOffers save;
    auto random = Engine::Testing::ScriptedRandom::Install();
    const Inventory& inventory = Section();
    constexpr auto kHelmet = EquipmentItemType::Helmet;

    // The scripted number is the index into the candidates: 1 picks h2 from h1 and h2.
    random->Ints({1});
    EXPECT_EQ(inventory.GenerateItemOffer(kHelmet, false), "h2");  // lowest tier first
    // With the flag false the offer stays in the tier of the last one and leaves that item out, so
    // index 0 of the remaining candidates is h1.
    random->Ints({0});
    EXPECT_EQ(inventory.GenerateItemOffer(kHelmet, false), "h1");  // the other of tier 2
    // With the flag true the offer moves on to the next tier, where h3 is the one helmet.
    random->Ints({0});
    EXPECT_EQ(inventory.GenerateItemOffer(kHelmet, true), "h3");
    random->Ints({2});
    EXPECT_EQ(inventory.GenerateItemOffer(kHelmet, true), "h3");  // past tier 3: random mode
    // This generator records random mode by saving a marker in place of the last item's id.
    EXPECT_EQ(save.last[kHelmet], "random");
    random->Ints({0});
    EXPECT_EQ(inventory.GenerateItemOffer(EquipmentItemType::Armor, true), "a1");   // none yet
    // No draw is scripted for this call or the two after it: a lone candidate is returned
    // directly, and the last two have nothing to offer.
    EXPECT_EQ(inventory.GenerateItemOffer(EquipmentItemType::Armor, false), "a1");  // alone
    EXPECT_EQ(inventory.GenerateItemOffer(EquipmentItemType::Armor, true), std::nullopt);
    EXPECT_EQ(inventory.GenerateItemOffer(EquipmentItemType::Cape, false), std::nullopt);

    // Forgets the offers made above, so the second generator starts its walk from the first tier.
    save.last.clear();
    random->Ints({0});
    EXPECT_EQ(inventory.GenerateOfferItem(kHelmet, true), "h1");  // tier 1 is empty: tier 2
    random->Ints({0});
    EXPECT_EQ(inventory.GenerateOfferItem(kHelmet, true), "h3");
    random->Ints({1});
    EXPECT_EQ(inventory.GenerateOfferItem(kHelmet, true), "h2");  // beyond 4: random from now on
    // Unlike GenerateItemOffer, this one keeps random mode in a flag of its own, and it has to be
    // cleared here before the tier rules can be checked again.
    EXPECT_TRUE(save.random[kHelmet]);
    save.random[kHelmet] = false;
    random->Ints({0});
    EXPECT_EQ(inventory.GenerateOfferItem(kHelmet, false), "h1");  // the other of tier 2
    // Puts the walk in tier 3 by hand. Its single helmet is repeated without a draw, as no other
    // candidate exists.
    save.last[kHelmet] = "h3";
    EXPECT_EQ(inventory.GenerateOfferItem(kHelmet, false), "h3");  // alone in tier 3
    // Every scripted number must have been used, which catches a call that skips its draw.
    EXPECT_EQ(random->Remaining(), 0u);
}

// The loaded settings and the localization service, for the tools that print item names.
class InventoryToolsTest : public Loomwork::Localization::Testing::LocalizationTest {
protected:
    // Item names are looked up as the id followed by _name_key. The provider is filled and placed
    // in the config before RunHost, whose callback registers the service with it.
    InventoryToolsTest() {
        auto settings = std::make_shared<GameSettings>();
        Runtime::PopulateFromJsonText(
            R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
            {"_id": "wooden_sword_new", "_type": "Weapon", "_minRarity": "Rare", "_rarityBoosts": [
                {"_rarity": "Rare", "_boost": {"_boostType": "AttackPowerBonus", "_valueToAdd": 1.5}}]},
            {"_id": "rusty_sword", "_type": "Weapon"}, {"_id": "cap", "_type": "Helmet"}]},
            "_playerCharacterSettings": {"_weaponDescriptors": [
                {"_id": "wooden_sword_new", "_weaponType": "Sword"}]}})",
            settings->AsRecord());
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [settings] { return settings; });
        auto provider = std::make_shared<Loomwork::Localization::InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", {{"wooden_sword_new_name_key", "Wooden sword"},
                                                {"rusty_sword_name_key", "Rusty sword"},
                                                {"cap_name_key", "Cap"}});
        auto config = std::make_shared<Loomwork::Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        RunHost([config](Halden::IAppHostBuilder& builder) {
            Loomwork::Localization::LocalizationServiceModuleExtensions::AddLocalizationService(
                builder, config);
        });
    }

    static const Inventory& Section() { return GameSettings::Get().InventorySettingsData(); }

    static const PlayerCharacterSettings& Hero() {
        return GameSettings::Get().GetPlayerCharacterSettings();
    }
};

TEST_F(InventoryToolsTest, TheToolsReportTheCatalogue) {
    Runtime::ConsoleCapture console;
    // Only rusty_sword is reported: wooden_sword_new has a weapon descriptor, and cap is no
    // weapon. The finding and the closing line arrive as one message.
    Section().ValidateWeaponSettings(Hero());
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{
                  "Error: weapon rusty_sword has no settings.\nWeapon validation completed."}));

    const std::filesystem::path directory = ::testing::TempDir();
    // Writes inventory.txt into the given directory, with items in catalogue order. The attack
    // lines come from the hero's weapon descriptor, so rusty_sword, which has none, and the helmet
    // end after Stats. Values not authored, such as the multiplier 1 and the radius 1.5, are
    // printed as their defaults.
    Section().LogInventoryStats(directory, Hero());
    std::ifstream file(directory / "inventory.txt");
    std::stringstream report;
    report << file.rdbuf();
    EXPECT_EQ(report.str(), "Id: wooden_sword_new\nType Weapon:\nName: Wooden sword\n"
                            "Legacy: False\nMin Rarity: Rare\nStats:\n - Rare\n"
                            "  - Stat: AttackPowerBonus\n  - ValueToAdd: 1.5\n  - ValueToMul: 1\n"
                            " - Attack Radius:1.5\n - Start AttackTime:0.3\n - Attack Period:1\n"
                            " - Bullet Type:Default\n - Ability Attack Type:None\n"
                            " - Weapon Type:Sword\n\n"
                            "Id: rusty_sword\nType Weapon:\nName: Rusty sword\nLegacy: False\n"
                            "Min Rarity: Common\nStats:\n\n"
                            "Id: cap\nType Helmet:\nName: Cap\nLegacy: False\n"
                            "Min Rarity: Common\nStats:\n\n");
}

}  // namespace
}  // namespace Game
