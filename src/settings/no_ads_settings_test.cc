#include "settings/no_ads_settings.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"

namespace Sunmeadow {
namespace {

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
