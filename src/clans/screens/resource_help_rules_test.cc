/*
 * Checks the plain arithmetic behind helping a clanmate: the slider's range, the gem price of
 * units not owned, the charge once the server has accepted an amount, and the analytics action for
 * an answer. The functions take numbers and return values, so no scene, save or settings are set
 * up. The tests with tables run one case per row and use EXPECT, so a failing row does not hide
 * the ones after it.
 */
#include "clans/screens/resource_help_rules.h"

#include <limits>

#include <gtest/gtest.h>

#include "clans/clans_analytics.h"

namespace Game::Clans {
namespace {

// Rows give min, max, start value and interactable. With 3 owned and 10 missing, buying on lets
// the slider reach 10 while buying off stops it at 3; both start at 3. With one missing the range
// is 0 to 1 and locked at 1, so the help can still be given without a choice.
TEST(ResourceHelpRulesTest, TheSliderOffersWhatIsMissingOrOwned) {
    struct Case {
        const char* name;
        int owned;
        int left;
        bool buying;
        HelpSliderSetup expected;
    };

    const Case cases[] = {
        {"owning 3 of 10 missing, buying on", 3, 10, true, {1, 10, 3, true}},
        {"buying off", 3, 10, false, {1, 3, 3, true}},
        {"exactly one missing", 3, 1, true, {0, 1, 1, false}},
        {"owning none starts at the maximum", 0, 10, true, {1, 10, 10, true}},
        {"nothing left to fund", 3, 0, true, {0, 0, 0, false}},
        {"owning none, buying off", 0, 10, false, {0, 0, 0, false}},
    };
    for (const Case& each : cases) {
        const HelpSliderSetup slider = HelpSlider(each.owned, each.left, each.buying);
        EXPECT_EQ(slider.min, each.expected.min) << each.name;
        EXPECT_EQ(slider.max, each.expected.max) << each.name;
        EXPECT_EQ(slider.value, each.expected.value) << each.name;
        EXPECT_EQ(slider.interactable, each.expected.interactable) << each.name;
    }
}

// The price is the whole part of units times price, plus one. 10 wanted with 3 owned leaves 7 at
// 0.5, so 3.5 gives 4; 3 units at 2.0 make 6 and cost 7. No missing units or a zero price cost
// nothing, and a product too large for int stops at its maximum.
TEST(ResourceHelpRulesTest, GemsPayForTheUnitsNotOwned) {
    EXPECT_EQ(HelpGemsPrice(10, 3, 0.5f), 4);
    EXPECT_EQ(HelpGemsPrice(3, 3, 0.5f), 0);
    EXPECT_EQ(HelpGemsPrice(3, 0, 2.0f), 7);
    EXPECT_EQ(HelpGemsPrice(10, 0, 0), 0);
    EXPECT_EQ(HelpGemsPrice(std::numeric_limits<int>::max(), 0, 1e30f),
              std::numeric_limits<int>::max());
}

TEST(ResourceHelpRulesTest, AnAcceptedHelpTakesFromWhatIsHeldAtTheAnswer) {
    struct Case {
        int accepted;
        int offered;
        int held;
        int resources;
        int gems;
    };

    const Case cases[] = {
        {4, 6, 5, 4, 0},   // owning enough: resources only
        {4, 6, 2, 2, 2},   // two short: their price at 0.5 gems, whole part 1, plus 1
        {9, 6, 10, 6, 0},  // more accepted than offered counts as the offer
        {0, 6, 5, 0, 0},
    };
    for (const Case& each : cases) {
        const HelpCharge charge =
            ChargeForAcceptedHelp(each.accepted, each.offered, each.held, 0.5f);
        EXPECT_EQ(charge.resources, each.resources);
        EXPECT_EQ(charge.gems, each.gems);
    }
}

// Each answer to a request lacking 10 is counted by what was owned and how it was given.
TEST(ResourceHelpRulesTest, AnAnswerIsCountedByWhatWasOwnedAndHowItWasGiven) {
    // Ten units are missing in each row, so 9 owned is low and 10 is enough. Spent gems matter
    // only for a sent help, where they outrank the holding: 40 owned still counts as purchased.
    struct Case {
        bool sent;
        bool gemsSpent;
        int available;
        HelpAttemptAction action;
    };

    const Case cases[] = {
        {false, false, 0, HelpAttemptAction::ZeroResourcesIgnore},
        {false, true, 0, HelpAttemptAction::ZeroResourcesIgnore},
        {false, false, 1, HelpAttemptAction::LowResourcesIgnore},
        {false, false, 9, HelpAttemptAction::LowResourcesIgnore},
        {false, false, 10, HelpAttemptAction::EnoughResourcesIgnore},
        {true, true, 3, HelpAttemptAction::LowResourcesPurchased},
        {true, true, 40, HelpAttemptAction::LowResourcesPurchased},
        {true, false, 9, HelpAttemptAction::LowResourcesSent},
        {true, false, 0, HelpAttemptAction::LowResourcesSent},
        {true, false, 10, HelpAttemptAction::EnoughResourcesSent},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(HelpAttemptActionOf(each.sent, each.gemsSpent, each.available, 10), each.action)
            << each.sent << each.gemsSpent << " owning " << each.available;
    }
}

}  // namespace
}  // namespace Game::Clans
