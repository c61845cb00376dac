#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "island_screens/resource_exchanger_screen.h"
#include "island_screens/resource_purchase_helper.h"
#include "island_screens/resource_receiver_state_screen.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

// The exchanger's lots by the worked examples: 25 coins at 10 for 3 give two lots; 10 coins one
// lot with the slider at its end; 5 coins cannot pay one lot; 3 for 2 over three lots pays 9 for
// 6 (single precision, cut toward zero); halves round to even.
TEST(ExchangeLotsTest, TheSliderPicksWholeLotsAsTheExamplesSay) {
    struct Case {
        const char* name;
        int owned, send, receive;
        float value;
        ExchangeLots expected;
    };

    const Case cases[] = {
        {"25 at 10:3, slider 0", 25, 10, 3, 0, {0, 10, 3, false}},
        {"25 at 10:3, slider 1", 25, 10, 3, 1, {1, 20, 6, false}},
        {"25 at 10:3, slider 0.5 rounds to even", 25, 10, 3, 0.5f, {0, 10, 3, false}},
        {"10 at 10:3 sits at the end", 10, 10, 3, 0, {1, 10, 3, false}},
        {"5 at 10:3 asks one lot", 5, 10, 3, 0.7f, {0, 10, 3, true}},
        {"9 at 3:2, three lots", 9, 3, 2, 1, {1, 9, 6, false}},
        {"a slider past its end", 9, 3, 2, 7, {1, 9, 6, false}},
        {"no slider value", 9, 3, 2, std::numeric_limits<float>::quiet_NaN(), {0, 3, 2, false}},
        {"a huge holding saturates",
         std::numeric_limits<int>::max(),
         1,
         3,
         1,
         {1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeExchangeLots(c.owned, c.send, c.receive, c.value), c.expected) << c.name;
    }
}

TEST(ResourceReceiverCardViewTest, OnlyAShortHoldingIsColoured) {
    EXPECT_EQ(ResourceReceiverCardView::CountText(5, 20), "<color=#ff6363>5</color>/20");
    EXPECT_EQ(ResourceReceiverCardView::CountText(20, 20), "20/20");
    EXPECT_EQ(ResourceReceiverCardView::CountText(1500, 20), "1.5K/20");
}

// The gem price of buying what a receiver misses, over the built-in unit prices.
class ResourcePurchaseHelperTest : public Testing::BuildingsTest {
protected:
    void StartWith(const std::string& limit) {
        Start(R"({"_resourceHintSettings": {"_isBuyResourcesForGemsEnabled": true,
                    "_requiredMissionToBuyResourcesForGems": "Build",
                    "_gemsPriceLimit": )"
              + limit + R"(, "_requiredIAPsToIgnoreGemsPriceLimit": ["starter"],
                    "_notBoughtForGoldResources": ["Diamond"],
                    "_resourceReceiversGoldPurchaseBlackList": ["Statue"]},
                  "_resourceSettings": {"_resourceSettingDescriptors": [
                    {"_type": "Wood", "_priceInGold": 0.2}, {"_type": "Stone", "_priceInGold": 0.4},
                    {"_type": "Diamond", "_priceInGold": 10}, {"_type": "IronOre", "_priceInGold": 0}]}})");
        Give(ResourceType::Wood, 1);
        Give(ResourceType::Stone, 1);
        Give(ResourceType::Diamond, 1);
        Give(ResourceType::IronOre, 1);
        // After the save, which answers these queries itself until replaced.
        missions.emplace();
        purchases.emplace();
        missions->completed.insert("Build");
    }

    std::optional<Testing::FakeMissionProgress> missions;
    std::optional<Testing::FakePurchaseHistory> purchases;
};

TEST_F(ResourcePurchaseHelperTest, PricesInSinglePrecisionAndRefusesWhatCannotBeBought) {
    StartWith("1000");
    using ResourcePurchaseHelper::GetConvertionPriceInGems;
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Wood, 7, "Bridge"), 2);
    // 0.2f x 10 is exactly 2 in single precision (a double product would give 3).
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Wood, 10, "Bridge"), 2);
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Stone, 3, "Bridge"), 2);
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Gold, 3, "Bridge"), -1);
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Wood, 0, "Bridge"), -1);
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Diamond, 1, "Bridge"), -1);
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Wood, 7, "Statue"), -1);
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::IronOre, 7, "Bridge"), -1);
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Meat, 7, "Bridge"), -1) << "not known";
    // Far past the int range: not offered, never a wrapped price.
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Wood, std::numeric_limits<int>::max(), "B"),
              -1);
    missions->completed.clear();
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Wood, 7, "Bridge"), -1);
}

TEST_F(ResourcePurchaseHelperTest, TheGemsLimitAppliesUntilAListedProductIsBought) {
    StartWith("1");
    using ResourcePurchaseHelper::GetConvertionPriceInGems;
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Stone, 3, "Bridge"), -1);
    purchases->purchased.insert("starter");
    EXPECT_EQ(GetConvertionPriceInGems(ResourceType::Stone, 3, "Bridge"), 2);
}

}  // namespace
}  // namespace Game
