/*
 * Checks the settings asset from the outside: its values before any JSON is applied, the accessors
 * that compute an answer from several members, how a null section is reported, and whether a
 * cloned price is independent. Most tests build their own GameSettings, lay a small JSON object
 * over it through AsRecord() and then read the public accessors. No state is shared between tests,
 * so their order does not matter. Expected numbers are the code defaults, so changing a default
 * means changing the first test too.
 */
#include "settings/game_settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_sections.h"
#include "settings/product_price.h"

namespace Game {
namespace {

using Loomwork::OperatingMode;
using Loomwork::Platforms;

// Malformed JSON throws out of parse, so a typo in a test's literal shows up as an exception
// rather than as a wrong value.
void Author(GameSettings& settings, const char* json) {
    Runtime::PopulateFromJson(nlohmann::json::parse(json), settings.AsRecord(),
                              Runtime::kStoredInAsset);
}

TEST(GameSettingsTest, ProjectMembersHaveTheirCodeDefaults) {
    GameSettings settings;
    EXPECT_TRUE(settings.DebugLevels().empty());
    EXPECT_FALSE(settings.GameAnalyticsLog());
    EXPECT_EQ(settings.StartingMoney(), 100);
    EXPECT_EQ(settings.ShowRateAppAfterLevel(), 7);
    EXPECT_FALSE(settings.UseDeferredInterstitials());
    EXPECT_EQ(settings.ShowInterstitialsAfterLevel(), 7);
    EXPECT_EQ(settings.ShowInterstitialsAfterLevel2(), 15);
    EXPECT_EQ(settings.ShowStoreAfterLevel(), 7);
    EXPECT_EQ(settings.BannerEnabledPlatforms(), Platforms::Android);
    // Follows from the Android default checked just above: the flag is computed from the platform
    // mask, not stored.
    EXPECT_TRUE(settings.IsBannerEnabled());
    EXPECT_TRUE(settings.IsSupportServiceEnabled());
    EXPECT_TRUE(settings.IsGameVersionServiceEnabled());
    EXPECT_EQ(settings.TargetFrameRateMode(), Loomwork::TargetFrameRateMode::ClosedTo90Hz);
    EXPECT_TRUE(settings.FogOfWar());
    EXPECT_EQ(settings.GetFogOfWarPlayerRadius(false), 6.0f);
    EXPECT_EQ(settings.GetFogOfWarPlayerRadius(true), 6.0f);
    EXPECT_TRUE(settings.ShowGameUpdateInfoScreen());
    EXPECT_EQ(settings.ShowGameUpdateInfoScreenAfterMission(), "EscapePrincess");
    EXPECT_NO_THROW(settings.Validate());
}

TEST(GameSettingsTest, ComputedAccessors) {
    GameSettings settings;
    Author(settings, R"({"_fogOfWarPlayerRadius": 4.5, "_fogOfWarArenaPlayerRadius": 9,
                         "_isBannerEnabled": 4, "_isGameVersionServiceEnabled": 2})");
    // The two radii are authored with different numbers because both default to 6, which would
    // hide a mix-up of the arena and normal members.
    EXPECT_EQ(settings.GetFogOfWarPlayerRadius(true), 9.0f);
    EXPECT_EQ(settings.GetFogOfWarPlayerRadius(false), 4.5f);
    EXPECT_FALSE(settings.IsBannerEnabled());              // iOS only
    EXPECT_FALSE(settings.IsGameVersionServiceEnabled());  // editor only
    settings.SetBannerEnabledPlatforms(Platforms::Player);
    EXPECT_TRUE(settings.IsBannerEnabled());

    // The first argument decides the deferred mode and the second is the level: 0 leaves the mode
    // off, 1 turns it on.
    settings.SetShowInterstitialsAfterLevel2(0, 20);
    EXPECT_EQ(settings.ShowInterstitialsAfterLevel2(), 20);
    EXPECT_FALSE(settings.UseDeferredInterstitials());
    settings.SetShowInterstitialsAfterLevel2(1, 21);
    EXPECT_TRUE(settings.UseDeferredInterstitials());

    // The second flag counts only when the first is set, so both calls with a false first flag
    // give 0.
    EXPECT_EQ(GameSettings::DungeonTypeIdx(false, false), 0);
    EXPECT_EQ(GameSettings::DungeonTypeIdx(false, true), 0);
    EXPECT_EQ(GameSettings::DungeonTypeIdx(true, false), 1);
    EXPECT_EQ(GameSettings::DungeonTypeIdx(true, true), 2);
}

TEST(GameSettingsTest, ANullSectionFailsClearlyWhereItIsRead) {
    GameSettings settings;
    Runtime::PopulateFromJson(nlohmann::json::parse(R"({"_nakamaSettings": null})"),
                              settings.AsRecord());
    // Loading accepted the null, so the error appears at the read; Validate reports the same null
    // with a different exception type.
    EXPECT_THROW(settings.NakamaSettings(), Runtime::InvalidOperationException);
    EXPECT_THROW(settings.Validate(), Runtime::InvalidDataException);
    EXPECT_NO_THROW(settings.CloudSaveSettings());

    // For this section the null is refused during loading itself, unlike the one above.
    GameSettings other;
    EXPECT_THROW(Runtime::PopulateFromJson(nlohmann::json::parse(R"({"_shopSettings": null})"),
                                           other.AsRecord()),
                 Runtime::InvalidDataException);
}

TEST(ProductPriceTest, AClonedPriceIsIndependent) {
    GameSettings::ProductPrice price;
    price.Price() = {ResourceSet::Create(ResourceType::Wood, 3),
                     ResourceSet::Create(ResourceType::Stone, 4)};
    GameSettings::ProductPrice clone = price.Clone();
    ASSERT_EQ(clone.Price().size(), 2u);
    EXPECT_EQ(clone.Price()[1].Type(), ResourceType::Stone);
    // Overwrites a whole element of the clone. Had the two prices shared their list, the original
    // would now start with Gold 9 instead of Wood 3.
    clone.Price()[0] = ResourceSet::Create(ResourceType::Gold, 9);
    EXPECT_EQ(price.Price()[0].Type(), ResourceType::Wood);
    EXPECT_EQ(price.Price()[0].Count(), 3);
}

}  // namespace
}  // namespace Game
