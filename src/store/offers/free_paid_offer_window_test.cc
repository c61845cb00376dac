#include "store/offers/free_paid_offer_window.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game {
namespace {

using ::testing::ElementsAre;
using Outcome = FreePaidOfferWindow::ClaimOutcome;

std::vector<int> LootIds(const FreePaidOfferWindow& window) {
    std::vector<int> ids;
    for (const FreePaidWindowCard& card : window.Cards()) {
        ids.push_back(card.LootIdx);
    }
    return ids;
}

TEST(FreePaidOfferWindowTest, ClaimsSlideTheWindowUntilTheLastCardIsInIt) {
    // Ten cards, three at a time, two colour presets.
    FreePaidOfferWindow window(10, 3, 2, 0, 0);
    EXPECT_EQ(window.Cards(), (std::vector<FreePaidWindowCard>{{0, 0}, {1, 1}, {2, 0}}));

    // The claim of the first card records the window's next first card.
    EXPECT_EQ(window.SessionDataFor(0), FPSessionData(0, 1, 1));
    EXPECT_EQ(window.Claim(0), Outcome::Shifted);
    EXPECT_EQ(window.Cards(), (std::vector<FreePaidWindowCard>{{1, 1}, {2, 0}, {3, 1}}));

    for (int card = 1; card < 7; ++card) {
        EXPECT_EQ(window.Claim(card), Outcome::Shifted) << card;
    }
    EXPECT_THAT(LootIds(window), ElementsAre(7, 8, 9));

    // Card 7 of 10: the last card is already shown, so the window stays where it is.
    EXPECT_FALSE(window.WillMove(7));
    EXPECT_EQ(window.SessionDataFor(7), FPSessionData(7, window.Cards()[0].ColorIdx, 7));
    EXPECT_EQ(window.Claim(7), Outcome::Unlocked);
    EXPECT_EQ(window.Claim(8), Outcome::Unlocked);
    EXPECT_THAT(LootIds(window), ElementsAre(7, 8, 9));
    EXPECT_EQ(window.Claim(9), Outcome::Completed);
    EXPECT_EQ(window.SessionDataFor(9), FPSessionData(9, window.Cards()[0].ColorIdx, 7));
}

TEST(FreePaidOfferWindowTest, AWindowOpensWhereTheSessionLeftItAndNeverPastTheLadder) {
    struct Case {
        int cards, visible, presets, first, color;
        std::vector<FreePaidWindowCard> expected;
    };

    const Case cases[] = {
        {5, 3, 3, 2, 1, {{2, 1}, {3, 2}, {4, 0}}},
        {5, 3, 0, 0, 4, {{0, 0}, {1, 0}, {2, 0}}},  // no presets: every card takes colour 0
        {4, 3, 2, 3, 0, {{3, 0}}},                  // a start near the end shows what is left
        {4, 3, 2, 9, -5, {}},                       // a start past the end shows nothing
    };
    for (const Case& c : cases) {
        const FreePaidOfferWindow window(c.cards, c.visible, c.presets, c.first, c.color);
        EXPECT_EQ(window.Cards(), c.expected) << c.cards << " " << c.first;
    }
}

TEST(FreePaidOfferWindowTest, CardsFillTheContainerInASerpentineCentredOnItsColumns) {
    // Two columns of 100 + 10, three rows of 50 + 10.
    EXPECT_THAT(FreePaidOfferWindow::Layout(230, 190, 100, 50, 10, 10, 4),
                ElementsAre(FreePaidCardPosition{-55, 120}, FreePaidCardPosition{55, 120},
                            FreePaidCardPosition{55, 60}, FreePaidCardPosition{-55, 60}));
    // A container one card wide stacks the cards in one column from the top row down.
    EXPECT_THAT(FreePaidOfferWindow::Layout(100, 190, 100, 50, 10, 10, 3),
                ElementsAre(FreePaidCardPosition{0, 120}, FreePaidCardPosition{0, 60},
                            FreePaidCardPosition{0, 0}));
    // Hostile sizes place every card at the centre column rather than fail.
    EXPECT_EQ(FreePaidOfferWindow::Layout(1e30f, 0, 0, 0, 0, 0, 2).size(), 2u);
}

TEST(FreePaidOfferWindowTest, RewardContentScalesWithTheCardWidthWithinBounds) {
    EXPECT_FLOAT_EQ(FreePaidOfferWindow::RewardContentScale(500, 1), 0.65f);
    EXPECT_FLOAT_EQ(FreePaidOfferWindow::RewardContentScale(1200, 1), 1.0f);
    EXPECT_FLOAT_EQ(FreePaidOfferWindow::RewardContentScale(860 * 0.8f, 2), 1.6f);
}

}  // namespace
}  // namespace Game
