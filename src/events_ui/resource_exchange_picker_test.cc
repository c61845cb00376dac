#include "events_ui/resource_exchange_picker.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Game {
namespace {

using enum ResourceType;

// The amounts rounded to the nearest, halves to the even neighbour; the price never below 1.
TEST(ResourceExchangePicker, AmountsAndPricesFollowTheRate) {
    struct Case {
        float rate;
        int owned;
        int offer;
        int amount;
        int price;
    };

    for (const Case& c :
         {Case{0.5f, 0, 50, 1, 2}, Case{0.5f, 5, 50, 2, 4}, Case{0.5f, 7, 50, 4, 8},
          Case{0.1f, 0, 6, 1, 10}, Case{0.5f, 30, 50, 15, 30}, Case{100, 0, 50, 1, 1},
          Case{1e9f, std::numeric_limits<int>::max(), 50, 50, 1}}) {
        const GameEventResourceExchangeSettings rule{EasterEgg, Wood, c.rate};
        const int amount = ResourceExchangePicker::GetPossibleExchangeValue(
            rule, c.owned, ResourceExchangePicker::MinExchangeValue, c.offer);
        EXPECT_EQ(amount, c.amount) << c.rate << " with " << c.owned;
        EXPECT_EQ(ResourceExchangePicker::GetExchangedValue(amount, c.rate), c.price)
            << c.rate << " for " << amount;
    }
    EXPECT_EQ(ResourceExchangePicker::GetExchangedValue(std::numeric_limits<int>::max(), 1e-9f),
              std::numeric_limits<int>::max());
}

// A rate that is not positive and finite offers nothing: no amount beyond the least, no price
// the player could pay.
TEST(ResourceExchangePicker, ARateThatIsNotPositiveAndFiniteIsRefused) {
    for (const float rate : {0.0f, -0.5f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        const GameEventResourceExchangeSettings rule{EasterEgg, Wood, rate};
        EXPECT_FALSE(ResourceExchangePicker::IsUsableRule(rule)) << rate;
        EXPECT_EQ(ResourceExchangePicker::GetPossibleExchangeValue(rule, 500, 1, 50), 1) << rate;
        EXPECT_EQ(ResourceExchangePicker::GetExchangedValue(1, rate),
                  std::numeric_limits<int>::max())
            << rate;
    }
    EXPECT_TRUE(ResourceExchangePicker::IsUsableRule({EasterEgg, Wood, 0.1f}));
}

// Without scene parts the picker still keeps its amount within 1 … the offer, and an offer
// below 1 reads 1.
TEST(ResourceExchangePicker, TheAmountStaysWithinTheOffer) {
    ResourceExchangePicker picker;
    picker.Start({EasterEgg, Wood, 0.5f}, 3, "test");
    picker.IncreaseValue();
    picker.IncreaseValue();
    picker.IncreaseValue();
    EXPECT_EQ(picker.Value(), 3);
    picker.ValueChanged(0);
    picker.DecreaseValue();
    EXPECT_EQ(picker.Value(), 1);
    picker.ValueChanged(std::nanf(""));
    EXPECT_EQ(picker.Value(), 1);

    picker.Start({EasterEgg, Wood, 0.5f}, -7, "test");
    EXPECT_EQ(picker.ExchangeValue(), 1);
    picker.ValueChanged(0.6f);
    picker.IncreaseValue();
    EXPECT_EQ(picker.Value(), 1);
}

}  // namespace
}  // namespace Game
