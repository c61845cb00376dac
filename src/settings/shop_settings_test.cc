/*
 * Fills a ShopSettings from JSON text and checks its lookups: the order of store and general
 * rates, the multiplier, defaults of omitted fields, and what is logged for missing prices. Each
 * test starts from a fresh fixture, while repeated Author calls within one test build on the same
 * shop. Console output is captured by an object that has to exist before the call it observes.
 */
#include "settings/shop_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShopSettingsTest : public ::testing::Test {
protected:
    void Author(const std::string& json) { Runtime::PopulateFromJsonText(json, shop); }

    ShopSettings shop;
};

TEST_F(ShopSettingsTest, StoreRatesFallBackToGeneralOnesAndMultiplyCopies) {
    // Stone has both kinds of rate with different prices, 6 and 7, so the result shows which list
    // was used. Gold gives no count or price and is there for the type order below.
    Author(R"({"_resourceExchanges": [{"_type": "Wood", "_count": 10, "_price": 4},
                                      {"_type": "Stone", "_count": 5, "_price": 6}],
               "_storeResourceExchanges": [{"_type": "Stone", "_count": 2, "_price": 7},
                                           {"_type": "Gold"}]})");
    ASSERT_NE(shop.GetResourceExchangeRate(ResourceType::Wood), nullptr);
    EXPECT_EQ(shop.GetResourceExchangeRate(ResourceType::Gold), nullptr);

    EXPECT_EQ(shop.GetStoreResourceExchangeRate(ResourceType::Stone)->Price(), 7);
    EXPECT_EQ(shop.GetStoreResourceExchangeRate(ResourceType::Wood)->Price(), 4);  // general
    EXPECT_EQ(shop.GetStoreResourceExchangeRate(ResourceType::Fish), std::nullopt);

    // Names only the multiplier; the rates authored above must still be in place for the checks
    // that follow.
    Author(R"({"_storeResourceExchangeMultiplier": 3})");
    const auto tripled = shop.GetStoreResourceExchangeRate(ResourceType::Stone);
    EXPECT_EQ(tripled->Count(), 2);
    EXPECT_EQ(tripled->Price(), 21);
    EXPECT_EQ(shop.GetResourceExchangeRate(ResourceType::Stone)->Price(), 6);  // unchanged

    // Store rates first, then the further general ones, each type once.
    EXPECT_THAT(shop.GetStoreResourceExchangeRateTypes(),
                ElementsAre(ResourceType::Stone, ResourceType::Gold, ResourceType::Wood));
}

TEST_F(ShopSettingsTest, ListsAndTheirDefaults) {
    // The gem and shell entries omit their kinds, so those come from the constructors. Mission m1
    // has a list, m2 a null one, and m3, asked for below, has no entry.
    Author(R"({"_gemShopPrices": [{"_type": "Wood", "_count": 3}],
               "_gemsExchanges": [{"_price": 2}], "_shellsExchanges": [{}],
               "_missionResourceRequirements": [
                   {"_missionId": "m1", "_requirements": [{"_type": "Stone", "_count": 4}]},
                   {"_missionId": "m2", "_requirements": null}]})");
    EXPECT_EQ(shop.GetGemShopPrice(ResourceType::Wood), 3);
    EXPECT_EQ(shop.GetGemsExchangeRate()[0].TypeFrom(), ResourceType::Sapphire);
    EXPECT_EQ(shop.GetGemsExchangeRate()[0].TypeTo(), ResourceType::Ruby);
    EXPECT_EQ(shop.GetShellsExchangeRates()[0].TypeFrom(), ResourceType::Shell);
    EXPECT_EQ(shop.GetShellsExchangeRates()[0].TypeTo(), ResourceType::Gold);
    EXPECT_EQ(shop.GetMissionResourceRequirements("m1").size(), 1u);
    EXPECT_THAT(shop.GetMissionResourceRequirements("m2"), IsEmpty());
    EXPECT_THAT(shop.GetMissionResourceRequirements("m3"), IsEmpty());
    EXPECT_EQ(shop.GemShopPriceResource(), ResourceType::Ticket);
    EXPECT_EQ(shop.GemPrice(), 50);

    Runtime::ConsoleCapture console;
    EXPECT_EQ(shop.GetGemShopPrice(ResourceType::Stone), 0);  // no entry
    // One warning for the one failed lookup; the Wood lookup above found its price.
    EXPECT_EQ(console.Entries().size(), 1u);
}

TEST_F(ShopSettingsTest, LogsTheTypesWithoutAPrice) {
    Author(R"({"_resourceExchanges": [{"_type": "Wood"}]})");
    Runtime::ConsoleCapture console;
    shop.LogResourcesWithoutPrice();
    const auto messages = console.Messages();
    // Contains compares whole messages here, so the logged text has to be exactly the type's name.
    EXPECT_THAT(messages, ::testing::Contains("Stone"));
    EXPECT_THAT(messages, ::testing::Not(::testing::Contains("Wood")));
    EXPECT_THAT(messages, ::testing::Not(::testing::Contains("None")));
}

}  // namespace
}  // namespace Game
