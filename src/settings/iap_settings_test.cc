/*
 * Checks the settings through JSON and the public lookups. The fixture tests fill a fresh
 * IAPSettings and query it; the last test applies a remote configuration to a whole GameSettings
 * and checks what gets through. Console captures are set up before the calls whose messages they
 * check.
 */
#include "settings/iap_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"

namespace Game {
namespace {

// GoogleTest builds a new fixture for each test, so iap starts from its initialisers every time.
class IAPSettingsTest : public ::testing::Test {
protected:
    // Keys absent from the text leave their members alone, which lets a test author some fields
    // and still check the defaults of others.
    void Author(const std::string& json) { Runtime::PopulateFromJsonText(json, iap); }

    IAPSettings iap;
};

TEST_F(IAPSettingsTest, LimitedBundlesShowInTurnAndInfiniteOnesRepeatTheLast) {
    Author(R"({"_iapStoreLimitedBundleConfigs": [
        {"_type": "WinterPack", "_bundleTimes": [{"_delay": 1}, {"_delay": 2}]},
        {"_type": "GemsPack", "_isInfiniteBundle": true,
         "_bundleTimes": [{"_delay": 5}, {"_delay": 6}]},
        {"_type": "FoodPack", "_isInfiniteBundle": true}]})");

    struct Case {
        IAPStoreBundleType type;
        int shown;
        // No authored delay is 0, so 0 can stand for a null result, and the distinct delays
        // identify the showing returned.
        float expectedDelay;  // 0: none
    };

    // WinterPack has two showings, so a count of 2 runs past the end. GemsPack repeats its last
    // one, delay 6, at a count of 7. SwampPack has no config.
    const Case cases[] = {
        {IAPStoreBundleType::WinterPack, 0, 1}, {IAPStoreBundleType::WinterPack, 1, 2},
        {IAPStoreBundleType::WinterPack, 2, 0}, {IAPStoreBundleType::GemsPack, 1, 6},
        {IAPStoreBundleType::GemsPack, 7, 6},   {IAPStoreBundleType::SwampPack, 0, 0},
    };
    for (const Case& c : cases) {
        const IAPStoreLimitedBundleTime* time = iap.GetIAPStoreLimitedBundleTime(c.type, c.shown);
        EXPECT_EQ(time == nullptr ? 0 : time->Delay(), c.expectedDelay)
            << Runtime::EnumName(c.type) << " " << c.shown;
    }

    // An infinite bundle without showings has none, with a warning, and is a data problem.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(iap.GetIAPStoreLimitedBundleTime(IAPStoreBundleType::FoodPack, 0), nullptr);
    // Counted before CollectDataProblems runs, so the single entry comes from the lookup.
    EXPECT_EQ(console.Entries().size(), 1u);
    std::vector<std::string> problems;
    iap.CollectDataProblems(problems);
    EXPECT_THAT(problems, ::testing::ElementsAre(
                              "IAPSettings: the infinite bundle FoodPack has no _bundleTimes"));
}

TEST_F(IAPSettingsTest, OfferIconsMatchTheExactResources) {
    // Leaving out the item reward gives Wood and Wood; the differing last numbers, 1 and 2, play
    // no part in the match.
    const std::vector<StoreScreenRewardSettings> woodWood = {
        {RewardType::Resource, ResourceType::Wood, "", 1},
        {RewardType::Item, ResourceType::Stone, "sword", 1},  // not a resource reward
        {RewardType::Resource, ResourceType::Wood, "", 2}};
    EXPECT_EQ(iap.GetIcon("offer", woodWood), "offer");  // no sets

    Author(R"({"_alternativeIconSet": [
        {"offerId": "offer", "resourceTypes": ["Wood", "Stone"], "iconId": "mixed"},
        {"offerId": "other", "resourceTypes": ["Wood", "Wood"], "iconId": "other_wood"},
        {"offerId": "offer", "resourceTypes": ["Wood", "Wood"], "iconId": "wood"}]})");
    // The first set has the right size, but its Stone is not among the resource rewards; the
    // second belongs to another offer; the third fits.
    EXPECT_EQ(iap.GetIcon("offer", woodWood), "wood");
    // One resource cannot fit the offer's two-resource sets, so the offer id comes back.
    EXPECT_EQ(iap.GetIcon("offer", {{RewardType::Resource, ResourceType::Stone, "", 1}}), "offer");
}

TEST_F(IAPSettingsTest, LookupsAndDefaults) {
    Author(R"({"_iapResourceOfferCooldown": [{"_type": "MinerPack", "_time": 90}],
               "_removeAdsProductIds": ["noads"], "_blockedResourceBundleIds": ["TreesPack"],
               "_iapStoreIdOverrides": [{"_baseIdSuffix": "a", "_overrideIdSuffix": "b"}],
               "_resourceSpecialOfferVisualConfigs": [{"_productId": "xmas", "_color": "Xmas24"}],
               "_iapOfferConfigs": [{"_missionID": "m", "_iapProductId": "p"}],
               "_bundleOfferConfigs": [{"_missionID": "m"}]})");
    EXPECT_EQ(iap.GetIAPResourceOfferCooldown(IAPStoreBundleType::MinerPack), 90);
    EXPECT_EQ(iap.GetIAPResourceOfferCooldown(IAPStoreBundleType::FoodPack), 0);
    EXPECT_TRUE(iap.IsProductRemoveAds("noads"));
    EXPECT_FALSE(iap.IsProductExtendsBagCapacity("noads"));
    EXPECT_TRUE(iap.IsResourcebundleBlocked(IAPStoreBundleType::TreesPack));
    EXPECT_EQ(*iap.GetStoreIdOverrideSuffix("a"), "b");
    EXPECT_EQ(iap.GetStoreIdOverrideSuffix("b"), nullptr);

    // Starts as a colour that neither check expects, so each result must have been written by the
    // call. The failed lookup also overwrites the Xmas24 left by the first.
    ResourceSpecialOfferColor color = ResourceSpecialOfferColor::Jade;
    EXPECT_TRUE(iap.TryGetResourceSpecialOfferColor("xmas", color));  // the older key
    EXPECT_EQ(color, ResourceSpecialOfferColor::Xmas24);
    EXPECT_FALSE(iap.TryGetResourceSpecialOfferColor("none", color));
    EXPECT_EQ(color, ResourceSpecialOfferColor::Blue);

    const IapOfferConfig* offer = iap.GetIapOfferConfigForMission("m");
    // Asserts instead of expecting, because the next lines dereference the pointer.
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->OfferId(), "p");
    EXPECT_EQ(offer->ProductId(), "p");
    EXPECT_TRUE(offer->ShowOffer());
    EXPECT_EQ(iap.GetBundleOfferConfigForMission("m")->BundleType(), IAPStoreBundleType::None);
    EXPECT_EQ(iap.GetIapOfferConfigForMission("n"), nullptr);
    EXPECT_EQ(iap.DefaultOffer(), "winteroffer");
    EXPECT_EQ(iap.TraderYOffset(), 3);
}

TEST(IAPSettingsRemoteTest, RemoteBlocksReachTheStoreAndItsProblemsAreReported) {
    GameSettings settings;
    QuillKitInternal::QuillKitGameConfig config;
    config.RemoteConfigJson = R"({"_iapSettings": {"_traderYOffset": 5,
        "_iAPResourceVisualConfigs": [{"_resourceType": "Wood"}],
        "_iapStoreLimitedBundleConfigs": [{"_type": "GemsPack", "_isInfiniteBundle": true}]}})";
    // The overrides arrive as a JSON array in a field of their own, outside the _iapSettings
    // block.
    config.IapStoreIdOverrides = R"([{"_baseIdSuffix": "a", "_overrideIdSuffix": "b"}])";
    Runtime::ConsoleCapture console;
    GameSettingsRemoteConfig::Apply(settings, config);
    const IAPSettings& iap = settings.IAPSettings();
    EXPECT_EQ(iap.TraderYOffset(), 5);
    // The trader offset from the same block was applied, so this null shows that the icon list was
    // skipped and not the whole block.
    EXPECT_EQ(iap.GetStoreResourceVisualConfig(ResourceType::Wood), nullptr);  // never remote
    EXPECT_EQ(*iap.GetStoreIdOverrideSuffix("a"), "b");
    // Contains tolerates other messages; the expected one is the problem line with a prefix naming
    // its source.
    EXPECT_THAT(
        console.Messages(),
        ::testing::Contains(
            "Remote configuration: IAPSettings: the infinite bundle GemsPack has no _bundleTimes"));
}

}  // namespace
}  // namespace Game
