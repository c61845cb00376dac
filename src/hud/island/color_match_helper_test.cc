/*
 * Checks the mapping from store colours to offer colours with one table, row by row.
 */
#include "hud/island/color_match_helper.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(ColorMatchHelperTest, EachBundleColourHasItsOfferFamilyAndTheRestAreGreen) {
    using enum IAPStoreColorType;
    using Offer = ResourceSpecialOfferColor;

    // The rows from BundleGreen down have no case of their own and take the default. The last one
    // casts the bare number 99, to show that a value without a case also gives Green.
    const struct {
        IAPStoreColorType store;
        Offer offer;
    } table[] = {
        {BundleMagenta, Offer::Violet},
        {BundleYellow, Offer::Orange},
        {BundleBlue, Offer::Blue},
        {BundleMaroon, Offer::Maroon},
        {BundlePurple, Offer::Purple},
        {BundleJade, Offer::Jade},
        {BundleMing, Offer::Ming},
        {BundleLightPurple, Offer::LightPurple},
        {BundleDarkBlue, Offer::DarkBlue},
        {BundleGreen, Offer::Green},
        {MineMinigameBrown, Offer::Green},
        {FastTravelLightBlue, Offer::Green},
        {SkipTimeBlue, Offer::Green},
        {SkipTimePurple, Offer::Green},
        {static_cast<IAPStoreColorType>(99), Offer::Green},
    };

    for (const auto& [store, offer] : table) {
        // EXPECT_EQ goes on after a mismatch, so one run lists each wrong row, told apart by the
        // number of its store colour.
        EXPECT_EQ(ColorMatchHelper::ResourceSpecialOfferColorByStoreColor(store), offer)
            << static_cast<int>(store);
    }
}

}  // namespace
}  // namespace Game
