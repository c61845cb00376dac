/*
 * Checks the no-ads settings by filling them from small JSON texts and asking which offer, bundle
 * or product they select. AuthoredNoAds builds a separate settings object for each scenario, so
 * the tests share no state. The first two tests cover the choice of an offer id for a mission, by
 * sales count and by mission alone. The last one follows an offer id to its bundle, product and
 * level rewards, then changes the default offer and looks the product up again.
 */
#include "settings/no_ads_settings.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"

namespace Sunmeadow {
namespace {

// Fields that the JSON leaves out keep their member defaults, which several expectations rely on.
NoAdsSettings AuthoredNoAds(const std::string& json) {
    NoAdsSettings settings;
    Runtime::PopulateFromJsonText(json, settings);
    return settings;
}

TEST(NoAdsSettingsTest, ImpressionSalesServeEachOfferForItsShowTimesInTurn) {
    const NoAdsSettings settings =
        AuthoredNoAds(R"({"_isNoAdsSaleMissionByImpressionsEnabled": true,
        "_noAdsSaleMissionByImpressionsSettings": {"_missionIDs": ["M1"],
            "_idPairItems": [{"_noAdsID": "A", "_showTimes": 2}, {"_noAdsID": "B", "_showTimes": 3}]}})");
    // Show times add up along the list: A covers sales 0 and 1, B covers 2 to 4 (2 + 3 = 5 in
    // total), and from 5 on no offer is left.
    const char* expected[] = {"A", "A", "B", "B", "B", "", ""};
    for (int sales = 0; sales < 7; ++sales) {
        EXPECT_EQ(settings.GetNoAdsBundleByMissionIDAndShowTime("M1", sales), expected[sales])
            << sales;
    }
    EXPECT_EQ(settings.GetNoAdsBundleByMissionIDAndShowTime("M2", 0), "");  // not listed
    EXPECT_EQ(AuthoredNoAds(R"({"_isNoAdsSaleMissionByImpressionsEnabled": true})")
                  .GetNoAdsBundleByMissionIDAndShowTime("M1", 0),
              "");  // no impression settings
}

TEST(NoAdsSettingsTest, LevelSalesTakeTheFirstItemOfTheMissionWhileEnabled) {
    // A fragment without outer braces, so the same level list serves both with the switch set and
    // without it.
    const std::string levels = R"("_noAdsSaleLevels": [{"_missionID": "M1", "_noAdsID": "first"},
        {"_missionID": "M1", "_noAdsID": "second"}, {"_missionID": "M2", "_noAdsID": "  "},
        {"_missionID": "M3"}])";
    const NoAdsSettings on =
        AuthoredNoAds("{\"_isNoAdsSaleMissionByLevelEnabled\": true, " + levels + "}");
    EXPECT_EQ(on.GetNoAdsBundleByMissionID("M1"), "first");
    EXPECT_EQ(on.GetNoAdsBundleByMissionID("M2"), "");       // a blank offer id
    EXPECT_EQ(on.GetNoAdsBundleByMissionID("M3"), "noads");  // the item's default offer
    EXPECT_EQ(on.GetNoAdsBundleByMissionID("M4"), "");
    EXPECT_EQ(AuthoredNoAds("{" + levels + "}").GetNoAdsBundleByMissionID("M1"), "");  // off
}

}  // namespace
}  // namespace Sunmeadow

namespace Sunmeadow {
namespace {

TEST(NoAdsSettingsTest, BundlesAreFoundByOfferAndProductAndRewardTheirLevel) {
    // In the first two reward entries the amount equals the level, so the amount read back tells
    // which entry was picked.
    NoAdsSettings settings = AuthoredNoAds(R"({"_noAdsBundles": [
        {"_offerID": "noads", "_productID": "noads_pack", "_rewards": [
            {"_level": 1, "_reward": [{"_rewardType": "Resource", "_resourceType": "Money", "_amount": 1}]},
            {"_level": 5, "_reward": [{"_rewardType": "Resource", "_resourceType": "Money", "_amount": 5}]},
            {"_level": 10, "_reward": []}]},
        {"_offerID": "", "_productID": "blank_offer"},
        {"_offerID": "sale"}]})");
    // The Part's defaults: on sale, with "noads" the default offer.
    EXPECT_TRUE(settings.IsNoAdsAvailable());
    EXPECT_TRUE(settings.IsNoAdsForceAfterRateApp());
    EXPECT_EQ(settings.NoAdsForceAfterInterstitialNumber(), 2);
    EXPECT_EQ(settings.GetDefaultNoAdsProductID(), "noads_pack");

    const IAPNoAdsBundle* bundle = settings.GetNoAdsBundleByOfferID("noads");
    ASSERT_NE(bundle, nullptr);
    // Level 3 has no entry of its own and falls back to the one for level 1; level 0 lies below
    // the first entry and gets null.
    ASSERT_NE(bundle->GetRewards(3), nullptr);
    EXPECT_EQ(bundle->GetRewards(3)->front().Amount(), 1);
    EXPECT_EQ(bundle->GetRewards(5)->front().Amount(), 5);
    EXPECT_EQ(bundle->GetRewards(0), nullptr);
    EXPECT_EQ(settings.GetNoAdsBundleByOfferID(""), nullptr);
    EXPECT_EQ(settings.GetNoAdsBundleByOfferID("  "), nullptr);
    // A bundle without an offer id is found only by its product; one without product fields
    // sells "noads".
    EXPECT_EQ(settings.GetAnyNoAdsBundleByProductId("blank_offer"), &settings.NoAdsBundles()[1]);
    EXPECT_EQ(settings.GetAnyNoAdsBundleByProductId("noads"), &settings.NoAdsBundles()[2]);
    EXPECT_EQ(settings.GetAnyNoAdsBundleByProductId(""), nullptr);

    // Blanks keep the default; an offer without a bundle sells nothing.
    settings.SetDefaultNoAdsOfferId("   ");
    EXPECT_EQ(settings.DefaultNoAdsOfferId(), "noads");
    settings.SetDefaultNoAdsOfferId("gone");
    EXPECT_EQ(settings.GetDefaultNoAdsProductID(), "");
}

}  // namespace
}  // namespace Sunmeadow
