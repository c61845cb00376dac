#include "settings/game_settings_remote_config.h"

#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_sections.h"

namespace Game {
namespace {

using QuillKitInternal::QuillKitGameConfig;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The JSON pointers at which two documents differ.
std::set<std::string> ChangedPaths(const nlohmann::ordered_json& before,
                                   const nlohmann::ordered_json& after) {
    std::set<std::string> paths;
    for (const auto& operation : nlohmann::ordered_json::diff(before, after)) {
        paths.insert(operation["path"].get<std::string>());
    }
    return paths;
}

// Settings whose switches and thresholds differ from the record's fallbacks.
void AuthorSettings(GameSettings& settings) {
    Runtime::PopulateFromJsonText(R"({
        "_isBannerEnabled": 6, "_showInterstitialsAfterLevel": 3,
        "_showInterstitialsAfterLevel2": 4, "_useDeferredInterstitials": true,
        "_startingMoney": 150, "_debugLevels": ["Level", "Hub", "Arena"],
        "_resourceOfferSettings": {"_resourceOfferCooldown": 10, "_resourcePackOfferCooldown": 20},
        "_missionSettings": {"_missionOverrides": [{"_levelName": "Level"}]},
        "_productsSettings": {"_productPriceDescriptorsPages": ["Shared"],
                              "_blueprintPrices": [{"_type": "Gold", "_count": 5}]},
        "_upgradeSettings": {"_delayedUpgradesEnabled": true},
        "_iapSettings": {"_noAdsSettings": {"_defaultNoAdsOfferId": "old"}}})",
                                  settings.AsRecord());
}

class GameSettingsRemoteConfigTest : public ::testing::Test {
protected:
    GameSettingsRemoteConfigTest() { AuthorSettings(settings); }

    const ClansSettings& Clans() const { return settings.ClansSettings(); }

    const ProductsSettings& Products() const { return settings.ProductsSettings(); }

    // The paths that applying `config` changes.
    std::set<std::string> Apply(const QuillKitGameConfig& config) {
        nlohmann::ordered_json before = Runtime::ToJson(settings.AsRecord());
        GameSettingsRemoteConfig::Apply(settings, config);
        return ChangedPaths(before, Runtime::ToJson(settings.AsRecord()));
    }

    GameSettings settings;
};

TEST_F(GameSettingsRemoteConfigTest, ABlockThatEmptiesALadderIsReported) {
    Runtime::PopulateFromJsonText(R"({"_tradePortSettings": {"_shipUpgradeSettings": {
        "_capacityLevels": [{"_value": 10}], "_rewardLevels": [{"_value": 1}]}}})",
                                  settings.AsRecord());
    QuillKitGameConfig config;
    config.RemoteConfigJson =
        R"({"_tradePortSettings": {"_shipUpgradeSettings": {"_capacityLevels": []}}})";
    Runtime::ConsoleCapture console;
    Apply(config);
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Remote configuration: _tradePortSettings."
                                        "_shipUpgradeSettings._capacityLevels is empty"}));
}

TEST_F(GameSettingsRemoteConfigTest, AnUnsetRecordAppliesOnlyTheFallbacksOfTheAlwaysAssignedRows) {
    Runtime::ConsoleCapture console;
    EXPECT_EQ(Apply(QuillKitGameConfig{}),
              (std::set<std::string>{"/_isBannerEnabled", "/_showInterstitialsAfterLevel",
                                     "/_showInterstitialsAfterLevel2", "/_useDeferredInterstitials",
                                     "/_iapSettings/_noAdsSettings/_defaultNoAdsOfferId",
                                     "/_clansSettings/_isEnabled", "/_clansSettings/_isChatEnabled",
                                     "/_upgradeSettings/_delayedUpgradesEnabled"}));
    EXPECT_EQ(settings.BannerEnabledPlatforms(), Loomwork::Platforms::Android);
    EXPECT_EQ(settings.ShowInterstitialsAfterLevel(), 7);
    EXPECT_EQ(settings.ShowInterstitialsAfterLevel2(), 15);
    EXPECT_FALSE(settings.UseDeferredInterstitials());
    EXPECT_EQ(settings.IAPSettings().NoAdsSettings().DefaultNoAdsOfferId(), "noads");
    EXPECT_FALSE(Clans().IsEnabled());
    EXPECT_FALSE(Clans().IsChatEnabled());
    EXPECT_FALSE(settings.GetUpgradeSettings().DelayedUpgradesEnabled());
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(GameSettingsRemoteConfigTest, NumberRowsFollowTheirRules) {
    struct Case {
        int cooldown;
        int expectedCooldown;
        int deferred;
        bool expectedDeferred;
        const char* noAds;
        const char* expectedNoAds;
    };

    for (Case c : {Case{-1, 10, 3, true, "  ", "old"}, Case{0, 0, 0, false, "", "old"},
                   Case{45, 45, -1, false, "noads_2", "noads_2"}}) {
        GameSettings result;
        AuthorSettings(result);
        QuillKitGameConfig config;
        config.ResourceOfferCooldown = c.cooldown;
        config.ResourcePackOfferCooldown = c.cooldown;
        config.UseDeferredInterstitials = c.deferred;
        config.DefaultNoAdsOfferId = c.noAds;
        config.ClansEnabled = 2;
        config.DelayedUpgradesEnabled = 1;
        GameSettingsRemoteConfig::Apply(result, config);
        EXPECT_EQ(result.ResourceOfferSettings().ResourceOfferCooldown(), c.expectedCooldown);
        EXPECT_EQ(result.ResourceOfferSettings().ResourcePackOfferCooldown(),
                  c.cooldown < 0 ? 20 : c.expectedCooldown);
        EXPECT_EQ(result.UseDeferredInterstitials(), c.expectedDeferred);
        EXPECT_EQ(result.IAPSettings().NoAdsSettings().DefaultNoAdsOfferId(), c.expectedNoAds);
        EXPECT_TRUE(result.ClansSettings().IsEnabled());
        EXPECT_FALSE(result.ClansSettings().IsChatEnabled());
        EXPECT_TRUE(result.GetUpgradeSettings().DelayedUpgradesEnabled());
    }
}

TEST_F(GameSettingsRemoteConfigTest, JsonRowsReachTheirTargets) {
    QuillKitGameConfig config;
    config.RemoteConfigJson = R"({"_startingMoney": 300, "_debugLevels": ["Hub"],
        "_upgradeSettings": {"_upgradeEconomyOverrideDescriptors": [{"_type": 4}]},
        "_productsSettings": {"_productPriceDescriptorsPages": ["Remote"]},
        "_buildConfiguration": "Development"})";
    config.IapStoreIdOverrides = R"([{"_suffix": "a"}, {"_suffix": "b"}])";
    config.IapAdditionalOfferOverrides = R"([{"_id": "x"}])";
    config.PriceDescriptorsOverrides = R"([{"_id": "PlayerStorage_1"}])";
    config.MissionTargetOverrides = R"([{"_missionKey": "m", "_target": 3}])";
    config.DelayedUpgradeDescriptorOverrides = R"([{"_id": "d"}])";
    config.BlueprintPrices = R"([{"_type": "Ruby", "_count": 7}])";
    config.EndlessPriceDescriptors = R"([{"_id": "e"}])";
    config.ResourcePackOfferCongifs = R"([{"_type": 1}, {"_type": 2}, {"_type": 3}])";
    config.IapStoreSettings = R"({"_iapAdditionalOfferOverrides": []})";  // runs after row 3
    config.ClanSettings = R"({"_isEnabled": true})";  // wins over ClansEnabled 0
    config.ClansChatEnabled = 1;
    Apply(config);

    EXPECT_EQ(settings.StartingMoney(), 300);
    EXPECT_THAT(settings.DebugLevels(), ElementsAre("Hub"));
    EXPECT_EQ(settings.ShowStoreAfterLevel(), 7);  // not named
    EXPECT_EQ(settings.GetUpgradeSettings().UpgradeEconomyOverrides().size(), 1u);
    EXPECT_EQ(Products().ProductPriceDescriptorsPages()[0].Name(), "Shared");  // never remote
    EXPECT_FALSE(settings.IsDevelopmentBuild());                               // never remote
    EXPECT_EQ(settings.IAPSettings().StoreIdOverrides().size(), 2u);
    EXPECT_TRUE(settings.IAPSettings().GetIAPStoreSettings().AdditionalOfferOverrides().empty());
    EXPECT_EQ(Products().PriceDescriptorsOverrides().size(), 1u);
    EXPECT_EQ(settings.EditMissionTargetOverrides().size(), 1u);
    EXPECT_EQ(settings.EditMissionOverrides().size(), 1u);  // not set: kept
    EXPECT_EQ(settings.GetUpgradeSettings().DelayedUpgradeDescriptorOverrides().size(), 1u);
    ASSERT_EQ(Products().BlueprintPrices().size(), 1u);
    EXPECT_EQ(Products().BlueprintPrices()[0].Type(), ResourceType::Ruby);
    EXPECT_EQ(Products().EndlessPriceDescriptors().size(), 1u);
    EXPECT_EQ(settings.ResourceOfferSettings().ResourcePackOfferCongifs().size(), 3u);
    EXPECT_TRUE(Clans().IsEnabled());
    EXPECT_TRUE(Clans().IsChatEnabled());
}

TEST_F(GameSettingsRemoteConfigTest, EmptyListTextsKeepOrEmptyTheList) {
    QuillKitGameConfig config;
    config.MissionOverrides = "[]";
    Apply(config);
    EXPECT_EQ(settings.EditMissionOverrides().size(), 1u);
    config.MissionOverrides = "[ ]";
    Apply(config);
    EXPECT_TRUE(settings.EditMissionOverrides().empty());
}

TEST_F(GameSettingsRemoteConfigTest, AMalformedBlockIsLoggedSkippedAndTheRestStillApplies) {
    Runtime::ConsoleCapture console;
    QuillKitGameConfig config;
    config.RemoteConfigJson = R"({"_startingMoney": 1, "_xpSettings": null})";
    config.BlueprintPrices = R"([{"_type": "Ruby", "_count": 7}, {"_type": "Rubby"}])";
    config.EndlessPriceDescriptors = R"([{"_id": "e"}])";
    config.IapStoreSettings = R"({"_iapAdditionalOfferOverrides": [1]})";
    Apply(config);

    EXPECT_EQ(settings.StartingMoney(), 150);  // the whole block is refused
    ASSERT_EQ(Products().BlueprintPrices().size(), 1u);
    EXPECT_EQ(Products().BlueprintPrices()[0].Type(), ResourceType::Gold);  // as before the block
    EXPECT_EQ(Products().EndlessPriceDescriptors().size(), 1u);
    EXPECT_EQ(settings.IAPSettings().GetIAPStoreSettings().AdditionalOfferOverrides().size(), 1u);

    ASSERT_EQ(console.Entries().size(), 5u);
    EXPECT_EQ(console.Entries()[0].message, "Failed to apply remote config. See details below.");
    EXPECT_THAT(console.Entries()[1].message,
                HasSubstr("RemoteConfigJson: _xpSettings: a section cannot be null"));
    EXPECT_EQ(console.Entries()[2].message, "Failed to apply remote config. See details below.");
    EXPECT_THAT(console.Entries()[3].message, HasSubstr("BlueprintPrices: [1]._type: \"Rubby\""));
    // The endless descriptor that did apply has no progress: reported as the loader would.
    EXPECT_EQ(console.Entries()[4].message,
              "Remote configuration: _productsSettings._endlessPriceDescriptors: \"e\" has no "
              "_priceProgress");
}

}  // namespace
}  // namespace Game
