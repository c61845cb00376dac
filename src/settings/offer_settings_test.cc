/*
 * Checks the offer settings by loading JSON into the section types directly, without going through
 * GameSettings. The tests cover the choice of chest contents, drop chances and static offer
 * switches, the growth of offer amounts by level, and the per-resource lookups and cooldown
 * setters. Many expected values come from member defaults, so changing a default in the header can
 * break a test whose JSON never mentions that field.
 */
#include "settings/offer_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

TEST(OfferSettingsTest, ChestContentsByCollectedChests) {
    struct Case {
        const char* sets;
        int step;
        int expectedCount;
    };

    // The counts 1, 2 and 3 identify the chosen entry, while 50 is the default fallback amount and
    // so cannot be confused with them.
    const Case cases[] = {
        {R"([{"_step": 0, "_set": {"_count": 1}}, {"_step": 5, "_set": {"_count": 2}},
             {"_step": 10, "_set": {"_count": 3}}])",
         7, 2},
        {R"([{"_step": 10, "_set": {"_count": 3}}, {"_step": 5, "_set": {"_count": 2}},
             {"_step": 0, "_set": {"_count": 1}}])",
         7, 1},                                               // the last match in list order
        {R"([{"_step": 5, "_set": {"_count": 2}}])", 4, 50},  // the fallback
        {"[]", 9, 50},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the previous case's list from leaking into the next.
        SettingsRecords::OfferSettings offers;
        Runtime::PopulateFromJsonText(std::string(R"({"_chestResourceSets": )") + c.sets + "}",
                                      offers);
        const SettingsRecords::ChestResourceSet chest = offers.GetChestResourceSet(c.step);
        EXPECT_EQ(chest.Count(), c.expectedCount) << c.sets;
    }
    SettingsRecords::OfferSettings offers;
    const auto fallback = offers.GetChestResourceSet(0);
    EXPECT_EQ(fallback.Type(), ResourceType::Money);
    EXPECT_EQ(fallback.XFactor(), 3);
    // Stored factors 0 and 1 both lie below 2 and read as 1, so multiplying by the factor never
    // wipes out an amount.
    EXPECT_EQ(SettingsRecords::ChestResourceSet::Create(ResourceType::Wood, 1, 0).XFactor(), 1);
    EXPECT_EQ(SettingsRecords::ChestResourceSet::Create(ResourceType::Wood, 1, 1).XFactor(), 1);
}

TEST(OfferSettingsTest, DropChancesAndStaticOffers) {
    SettingsRecords::OfferSettings offers;
    Runtime::PopulateFromJsonText(
        R"({"_offerDropChances": [{"_offerType": "Gold", "_chance": 20}, {"_offerType": "Chest"}],
            "_disableStaticOfferTypes": ["Axe"]})",
        offers);
    EXPECT_EQ(offers.GetOfferDropChance(OfferResourceType::Gold), 20);
    EXPECT_EQ(offers.GetOfferDropChance(OfferResourceType::Chest), 5);  // the default chance
    // No Tool entry is listed, so this is 0 and not the default chance of 5, although Tool is an
    // entry's default type.
    EXPECT_EQ(offers.GetOfferDropChance(OfferResourceType::Tool), 0);
    EXPECT_TRUE(offers.IsStaticOfferDisabled(UpgradeType::Axe));
    EXPECT_FALSE(offers.IsStaticOfferDisabled(UpgradeType::Pickaxe));
    // Loads a second text into the same object. Pickaxe is not in the type list, so the result can
    // only come from the general switch.
    Runtime::PopulateFromJsonText(R"({"_disableStaticOffers": true})", offers);
    EXPECT_TRUE(offers.IsStaticOfferDisabled(UpgradeType::Pickaxe));

    SettingsRecords::OfferTraderVisulSettings visuals;
    Runtime::PopulateFromJsonText(
        R"({"_tradersVisualPresets": [{"_offerid": "a", "_variant": "Pirate"}]})", visuals);
    EXPECT_EQ(visuals.GetVisualPreset("a")->Variant(), "Pirate");
    EXPECT_EQ(visuals.GetVisualPreset("b"), nullptr);
}

TEST(ResourceOfferSettingsTest, AmountsGrowByLevel) {
    const std::vector<int> amounts = {10, 20, 50};

    struct Case {
        int level;
        int expected;
    };

    // Covers a level below the range, each index of the list, and two levels past its end, where
    // 50 is added twice to 80.
    const Case cases[] = {{-1, 0}, {0, 10}, {1, 30}, {2, 80}, {4, 180}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetResourceOfferAmount(amounts, c.level), c.expected) << c.level;
    }
    EXPECT_EQ(GetResourceOfferAmount({}, 3), 0);
}

TEST(ResourceOfferSettingsTest, ConfigsSwitchesAndCooldowns) {
    ResourceOfferSettings settings;
    Runtime::PopulateFromJsonText(
        R"({"_resourceOfferCongifs": [{"_type": "Wood", "_resourceOfferAmount": [5, 7]}],
            "_resourcePackOfferCongifs": [{"_type": "Stone", "_resourceOfferAmount": [3]}],
            "_resourcePackOfferDisalbleTypes": ["Fish"], "_resourcePackOfferDisabled": ["pack_1"]})",
        settings);
    const ResourceOfferConfig* wood = settings.GetResourceOfferConfig(ResourceType::Wood);
    ASSERT_NE(wood, nullptr);
    // Level 1 sums both amounts, 5 + 7 = 12.
    EXPECT_EQ(wood->GetResourceOfferAmount(1), 12);
    EXPECT_EQ(wood->ResourceOfferAvailableAfterAmount(), 10);
    EXPECT_EQ(settings.GetResourceOfferConfig(ResourceType::Stone), nullptr);
    // A single amount of 3 counts once for level 0 and once for each of the two levels beyond the
    // list: 3 + 2 * 3 = 9.
    EXPECT_EQ(settings.GetResourcePackOfferConfig(ResourceType::Stone)->GetResourceOfferAmount(2),
              9);
    EXPECT_TRUE(settings.IsResourcePackOfferDisabled(ResourceType::Fish));
    EXPECT_FALSE(settings.IsResourcePackOfferDisabled(ResourceType::Wood));
    // A string argument selects the overload that checks object ids, and a ResourceType the one
    // that checks types.
    EXPECT_TRUE(settings.IsResourcePackOfferDisabled("pack_1"));
    EXPECT_FALSE(settings.IsResourcePackOfferDisabled("pack_2"));

    // The rejected -1 leaves the default of 30 in place; 0 is the lowest value accepted.
    settings.SetResourceOfferCooldown(-1);
    EXPECT_EQ(settings.ResourceOfferCooldown(), 30);
    settings.SetResourceOfferCooldown(0);
    EXPECT_EQ(settings.ResourceOfferCooldown(), 0);
}

}  // namespace
}  // namespace Game
