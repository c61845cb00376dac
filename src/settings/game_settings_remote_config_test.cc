/*
 * Applies remote configuration records to settings and checks both what changed and what was
 * logged. The fixture authors values that differ from the record's fallbacks, compares JSON
 * snapshots taken around the call, and lets each test read the typed getters or the captured
 * console as well. The last test loads the built-in data from the source tree instead and also
 * runs the later start-up steps, so an edit to that data can change what it expects.
 */
#include "settings/game_settings_remote_config.h"

#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_sections.h"
#include "settings/save_queries_test_support.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

using QuillKitInternal::QuillKitGameConfig;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The JSON pointers at which two documents differ.
std::set<std::string> ChangedPaths(const nlohmann::ordered_json& before,
                                   const nlohmann::ordered_json& after) {
    // A set, because the diff may name a path more than once: each element appended to a list is
    // reported under the same "/-" path. Three appended elements therefore count as one changed
    // path.
    std::set<std::string> paths;
    // Each operation is an add, a remove or a replace, and only its path is kept. A value assigned
    // again unchanged yields no operation, so it cannot be seen here.
    for (const auto& operation : nlohmann::ordered_json::diff(before, after)) {
        paths.insert(operation["path"].get<std::string>());
    }
    return paths;
}

// Settings whose switches and thresholds differ from the record's fallbacks.
void AuthorSettings(GameSettings& settings) {
    // The two cooldowns differ from each other, 10 and 20, so that a mix-up between them would
    // show. The one mission override and the one blueprint price let tests tell a kept list from
    // an emptied or replaced one.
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

// The framework builds a new fixture for each test, so settings changed by one test do not reach
// the next.
class GameSettingsRemoteConfigTest : public ::testing::Test {
protected:
    GameSettingsRemoteConfigTest() { AuthorSettings(settings); }

    const ClansSettings& Clans() const { return settings.ClansSettings(); }

    const ProductsSettings& Products() const { return settings.ProductsSettings(); }

    // The paths that applying `config` changes.
    std::set<std::string> Apply(const QuillKitGameConfig& config) {
        // The snapshot has to be taken before the call, since Apply edits the settings in place.
        nlohmann::ordered_json before = Runtime::ToJson(settings.AsRecord());
        GameSettingsRemoteConfig::Apply(settings, config);
        return ChangedPaths(before, Runtime::ToJson(settings.AsRecord()));
    }

    GameSettings settings;
};

// An emptied ladder is still applied but leaves a message, which names the full path to the list.
// The reward ladder is not named by the block, keeps its one level and is not reported.
TEST_F(GameSettingsRemoteConfigTest, ABlockThatEmptiesALadderIsReported) {
    Runtime::PopulateFromJsonText(R"({"_tradePortSettings": {"_shipUpgradeSettings": {
        "_capacityLevels": [{"_value": 10}], "_rewardLevels": [{"_value": 1}]}}})",
                                  settings.AsRecord());
    QuillKitGameConfig config;
    // Inside an object an empty list does empty its target, unlike a block whose whole text is
    // "[]".
    config.RemoteConfigJson =
        R"({"_tradePortSettings": {"_shipUpgradeSettings": {"_capacityLevels": []}}})";
    // Created before Apply so that it is listening when the message is written.
    Runtime::ConsoleCapture console;
    Apply(config);
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Remote configuration: _tradePortSettings."
                                        "_shipUpgradeSettings._capacityLevels is empty"}));
}

TEST_F(GameSettingsRemoteConfigTest, AnUnsetRecordAppliesOnlyTheFallbacksOfTheAlwaysAssignedRows) {
    Runtime::ConsoleCapture console;
    // The exact set matters as much as the values below: a row missing from it left its target
    // alone. The two offer cooldowns are absent, so their fallbacks keep the authored 10 and 20.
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
    // The record carries an id of its own when nothing was sent, and as it is not blank it
    // replaces "old".
    EXPECT_EQ(settings.IAPSettings().NoAdsSettings().DefaultNoAdsOfferId(), "noads");
    EXPECT_FALSE(Clans().IsEnabled());
    EXPECT_FALSE(Clans().IsChatEnabled());
    EXPECT_FALSE(settings.GetUpgradeSettings().DelayedUpgradesEnabled());
    // Blocks that were not sent are no failure: their empty text is skipped without a log entry.
    EXPECT_TRUE(console.Entries().empty());
}

// Each case runs one number through the cooldown rule, one through the deferred switch and one
// text through the blank check. The expected values are the authored ones wherever the rule says
// to keep.
TEST_F(GameSettingsRemoteConfigTest, NumberRowsFollowTheirRules) {
    struct Case {
        int cooldown;
        int expectedCooldown;
        int deferred;
        bool expectedDeferred;
        const char* noAds;
        const char* expectedNoAds;
    };

    // The first case keeps 10 for -1, defers for 3 and ignores a text of spaces. The second stores
    // 0, which must not be mistaken for unset. The third stores 45, treats -1 as off and takes the
    // new id.
    for (Case c : {Case{-1, 10, 3, true, "  ", "old"}, Case{0, 0, 0, false, "", "old"},
                   Case{45, 45, -1, false, "noads_2", "noads_2"}}) {
        // Fresh settings for each case, because a kept value is only recognizable against the
        // authored one; reused settings would carry over the previous case's cooldown.
        GameSettings result;
        AuthorSettings(result);
        QuillKitGameConfig config;
        config.ResourceOfferCooldown = c.cooldown;
        config.ResourcePackOfferCooldown = c.cooldown;
        config.UseDeferredInterstitials = c.deferred;
        // The text is set in all three cases, even when empty, so it is the blank check and not
        // the unset check that keeps "old".
        config.DefaultNoAdsOfferId = c.noAds;
        // Above 1 on purpose: the switch compares with 0 and does not look for exactly 1.
        config.ClansEnabled = 2;
        config.DelayedUpgradesEnabled = 1;
        GameSettingsRemoteConfig::Apply(result, config);
        EXPECT_EQ(result.ResourceOfferSettings().ResourceOfferCooldown(), c.expectedCooldown);
        // The pack cooldown gets the same number as the other one but falls back to its own
        // authored 20 for -1.
        EXPECT_EQ(result.ResourceOfferSettings().ResourcePackOfferCooldown(),
                  c.cooldown < 0 ? 20 : c.expectedCooldown);
        EXPECT_EQ(result.UseDeferredInterstitials(), c.expectedDeferred);
        EXPECT_EQ(result.IAPSettings().NoAdsSettings().DefaultNoAdsOfferId(), c.expectedNoAds);
        EXPECT_TRUE(result.ClansSettings().IsEnabled());
        // The chat switch was left unset and has its own row, so enabling the clans does not
        // enable it.
        EXPECT_FALSE(result.ClansSettings().IsChatEnabled());
        EXPECT_TRUE(result.GetUpgradeSettings().DelayedUpgradesEnabled());
    }
}

// Gives the text rows different list sizes and ids, then checks that each lands in its own target.
// It also pins the order where two rows write the same member.
TEST_F(GameSettingsRemoteConfigTest, JsonRowsReachTheirTargets) {
    QuillKitGameConfig config;
    // Mixes keys that remote configuration may write with two that it may not. The money still
    // becomes 300, so a key that may not be written does not cause the whole block to be refused.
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
    // Three elements where the other lists have one or two, so a list that landed in the wrong
    // target would show by its size.
    config.ResourcePackOfferCongifs = R"([{"_type": 1}, {"_type": 2}, {"_type": 3}])";
    config.IapStoreSettings = R"({"_iapAdditionalOfferOverrides": []})";  // runs after row 3
    config.ClanSettings = R"({"_isEnabled": true})";  // wins over ClansEnabled 0
    config.ClansChatEnabled = 1;
    Apply(config);

    EXPECT_EQ(settings.StartingMoney(), 300);
    EXPECT_THAT(settings.DebugLevels(), ElementsAre("Hub"));
    EXPECT_EQ(settings.ShowStoreAfterLevel(), 7);  // not named
    // The element came in through RemoteConfigJson. The separate row for this list is unset and so
    // does not clear it.
    EXPECT_EQ(settings.GetUpgradeSettings().UpgradeEconomyOverrides().size(), 1u);
    EXPECT_EQ(Products().ProductPriceDescriptorsPages()[0].Name(), "Shared");  // never remote
    EXPECT_FALSE(settings.IsDevelopmentBuild());                               // never remote
    EXPECT_EQ(settings.IAPSettings().StoreIdOverrides().size(), 2u);
    // The store row first put "x" in the list, and the later IapStoreSettings block then emptied
    // it.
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

// Only the exact text "[]" counts as nothing to apply. With a space inside it is parsed as a real
// empty list and clears the target.
TEST_F(GameSettingsRemoteConfigTest, EmptyListTextsKeepOrEmptyTheList) {
    QuillKitGameConfig config;
    config.MissionOverrides = "[]";
    Apply(config);
    EXPECT_EQ(settings.EditMissionOverrides().size(), 1u);
    // The same settings are used again, so this step starts from the one override that the first
    // call kept.
    config.MissionOverrides = "[ ]";
    Apply(config);
    EXPECT_TRUE(settings.EditMissionOverrides().empty());
}

// Each block succeeds or fails as a unit: a bad value anywhere in it leaves its target as it was,
// and the blocks after it still run.
TEST_F(GameSettingsRemoteConfigTest, AMalformedBlockIsLoggedSkippedAndTheRestStillApplies) {
    Runtime::ConsoleCapture console;
    QuillKitGameConfig config;
    // The valid money comes before the bad section, so a merge that wrote as it read would leave 1
    // behind.
    config.RemoteConfigJson = R"({"_startingMoney": 1, "_xpSettings": null})";
    // The first price is valid and the second has an unknown type, so the list must not end up
    // half replaced.
    config.BlueprintPrices = R"([{"_type": "Ruby", "_count": 7}, {"_type": "Rubby"}])";
    config.EndlessPriceDescriptors = R"([{"_id": "e"}])";
    // A bare number is no usable offer, yet this list keeps its elements as they were sent, so the
    // block applies without a log entry.
    config.IapStoreSettings = R"({"_iapAdditionalOfferOverrides": [1]})";
    Apply(config);

    EXPECT_EQ(settings.StartingMoney(), 150);  // the whole block is refused
    ASSERT_EQ(Products().BlueprintPrices().size(), 1u);
    EXPECT_EQ(Products().BlueprintPrices()[0].Type(), ResourceType::Gold);  // as before the block
    EXPECT_EQ(Products().EndlessPriceDescriptors().size(), 1u);
    EXPECT_EQ(settings.IAPSettings().GetIAPStoreSettings().AdditionalOfferOverrides().size(), 1u);

    // Two refused blocks write two entries each, a general line and the details, and the check
    // after the merge adds one: 2 + 2 + 1 = 5.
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

// The record's rows from MineMiniGameSettings to IapStoreSettings over the whole built-in data,
// then what start-up runs after an update (the sections' own overrides, the farm-pass cache
// reset) and the missions' second stage: exactly the members the blocks name change.
TEST(RemoteConfigOverTheBuiltInDataTest, RowsTwentyToThirtyFiveChangeOnlyWhatTheyName) {
    // In place before loading, so the farm passes are first built against seasons that the test
    // controls.
    Testing::FakeFarmPassSeasons seasons;
    std::shared_ptr<GameSettings> settings =
        GameSettingsLoader::Load(SourceTree::Assets() / "settings");
    ASSERT_NE(settings, nullptr);
    // The effective farm passes were built before the update, while no season had started.
    EXPECT_EQ(settings->FarmPasses()[0].Version(), 2);
    // Set after the passes were built with version 2, so the change stays unseen until the cache
    // is reset below.
    seasons.started["farm_pass_1"] = 1;
    const std::vector<std::string> missionsBefore = settings->EnumerateLevelNames();

    QuillKitGameConfig config;
    // The rows that are always assigned keep the built-in values.
    config.ClansEnabled = 1;
    config.ClansChatEnabled = 1;
    // The reward repeats the built-in type Money, which is why only its weight and counts appear
    // among the changed paths.
    config.MineMiniGameSettings = R"({"_pickaxeToolCountLimit": 150,
        "_mineMiniGameVipDailyRewards": [{"_type": "Money", "_weight": 1, "_countMin": 5, "_countMax": 9}]})";
    config.AfkPatrolSettings = R"({"_patrolMinTimeInMinutes": 5})";
    config.VipSettings = R"({"_vipDailyTickets": 40})";
    config.PlayerCharacterDescriptor = R"({"_playerSpeed": 6.5})";
    config.PetSettings = R"({"_petOfferTime": 30})";
    // Pairs a key that may be written with one that may not: the limit of 40 is applied, while the
    // cooldown is refused and reported.
    config.ClanSettings = R"({"_maxPeopleInClan": 40, "_resourceRequestCooldown": 1})";
    config.ZoneSettings = R"({"_holeRespawnTime": 90})";
    config.BlueprintPrices = R"([{"_type": "Diamond", "_count": 7}])";
    config.EndlessPriceDescriptors =
        R"([{"_id": "Endless_Remote", "_priceProgress": [{"_progress": [{"_type": "Wood", "_count": 3}]}]}])";
    // An object without keys is valid and changes nothing, so no path for this section is
    // expected.
    config.OfferWallsSettings = "{}";
    config.DismantlableResourceSettings = R"({"_enabled": true, "_dropResourceEveryPart": 3})";
    config.PlayerAnimalFormSettings = R"({"_offerTime": 45})";
    config.OfferSettings = R"({"_offerTime": 90, "_disableStaticOfferTypes": ["Axe"]})";
    config.OfferVisualSettings =
        R"({"_tradersVisualPresets": [{"_offerid": "remote_trader", "_variant": "pirate"}]})";
    config.ResourcePackOfferCongifs = R"([{"_type": 1}])";
    config.IapStoreSettings = R"({"_iapAdditionalOfferOverrides": [{"_id": "remote_offer"}]})";

    // Taken after loading, so only the effect of the steps below is measured and not the loader's
    // own work.
    const nlohmann::ordered_json before = Runtime::ToJson(settings->AsRecord());
    // Started after loading as well, which keeps any messages from the loader out of the check
    // below.
    Runtime::ConsoleCapture console;
    GameSettingsRemoteConfig::Apply(*settings, config);
    // These steps run before the second snapshot, so a member that one of them changed by itself
    // would appear as an unexpected path.
    GameSettingsRemoteConfig::ApplySectionOverrides(*settings);
    settings->ResetFarmPassCache();
    settings->ApplyMissionOverrides();
    const std::set<std::string> changed =
        ChangedPaths(before, Runtime::ToJson(settings->AsRecord()));

    // A list that was empty gains elements ("-"); a replaced list differs element by element.
    EXPECT_EQ(changed,
              (std::set<std::string>{
                  "/_mineMiniGameSettings/_pickaxeToolCountLimit",
                  "/_mineMiniGameSettings/_mineMiniGameVipDailyRewards/0/_countMin",
                  "/_mineMiniGameSettings/_mineMiniGameVipDailyRewards/0/_weight",
                  "/_mineMiniGameSettings/_mineMiniGameVipDailyRewards/0/_countMax",
                  "/_mineMiniGameSettings/_mineMiniGameVipDailyRewards/1",
                  "/_afkPatrolSettings/_patrolMinTimeInMinutes",
                  "/_vipSettings/_vipDailyTickets",
                  "/_playerCharacterSettings/_playerCharacterDescriptor/_playerSpeed",
                  "/_petSettings/_petOfferTime",
                  "/_clansSettings/_maxPeopleInClan",
                  "/_zoneSetting/_holeRespawnTime",
                  "/_productsSettings/_blueprintPrices/0/_count",
                  "/_productsSettings/_blueprintPrices/0/_type",
                  "/_productsSettings/_blueprintPrices/1",
                  "/_productsSettings/_blueprintPrices/2",
                  "/_productsSettings/_endlessPriceDescriptors/-",
                  "/_dismantlableResourceSettings/_enabled",
                  "/_dismantlableResourceSettings/_dropResourceEveryPart",
                  "/_playerAnimalFormSettings/_offerTime",
                  "/_offerSettings/_offerTime",
                  "/_offerSettings/_disableStaticOfferTypes/-",
                  "/_offerVisualSettings/_tradersVisualPresets/0/_offerid",
                  "/_offerVisualSettings/_tradersVisualPresets/0/_variant",
                  // The built-in wood pack's amounts give way to the row's bare one.
                  "/_resourceOfferSettings/_resourcePackOfferCongifs/0/_resourceOfferAmount/0",
                  "/_resourceOfferSettings/_resourcePackOfferCongifs/0/_resourceOfferAmount/1",
                  "/_iapSettings/_iAPStoreSettings/_iapAdditionalOfferOverrides/-",
              }));
    // Only the clans' key that remote configuration may not write is reported.
    EXPECT_THAT(console.Messages(), ElementsAre(HasSubstr("_resourceRequestCooldown")));

    EXPECT_EQ(settings->GetMineMiniGameSettings().GetPickaxeToolCountLimit(false), 150);
    // The built-in mines stay: the island's and the quarry's and the frost mine's events'.
    EXPECT_EQ(settings->GetMineMiniGameSettings().MineMiniGameSettingsCollection().size(), 3u);
    EXPECT_EQ(settings->Pets().PetOfferTime(false), 30);
    // The sent value was 1, so the built-in number shows that the refused key was not written.
    EXPECT_EQ(settings->ClansSettings().ResourceRequestCooldown(), 72000);
    EXPECT_TRUE(settings->GetDismantlableResourceSettings().Enabled());
    // The animal form block sends a key of the same name with 45, so 90 here shows that the two
    // sections are kept apart.
    EXPECT_EQ(settings->OfferTime(), 90);
    EXPECT_TRUE(settings->IsStaticOfferDisabled(UpgradeType::Axe));
    EXPECT_EQ(settings->GetTraderVisualPreset("remote_trader")->Variant(), "pirate");
    // The reset lets the season that started under version 1 keep its definition.
    EXPECT_EQ(settings->FarmPasses()[0].Version(), 1);
    EXPECT_EQ(settings->FarmPasses()[0].PointsForReward(), 80);
    // No mission row was set, so the missions' second stage must leave the list of levels and its
    // order alone.
    EXPECT_EQ(settings->EnumerateLevelNames(), missionsBefore);
}

}  // namespace
}  // namespace Game
