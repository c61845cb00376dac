/*
 * Checks the regatta section's defaults, a remote override, the choice of a clan's server binding
 * and the cache lifetime per kind. The first test changes a default-built section through
 * ApplyRemoteConfig; the other two fill theirs from JSON text through Read and then run a table of
 * cases against it.
 */
#include "settings/regatta_settings.h"

#include <gtest/gtest.h>

#include "liveops/remote_config/remote_config_utils.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

// Settings sections are engine objects, filled where they stand.
void Read(std::string_view json, RegattaSettings& settings) {
    // EXPECT records a failed read but lets the test run on, so later mismatches may have their
    // cause here.
    EXPECT_TRUE(Runtime::PopulateFromJsonText(json, Runtime::RecordRef(settings)));
}

TEST(RegattaSettingsTest, DefaultsAndAnOverrideBlockReplacingMembersByKey) {
    RegattaSettings settings;
    EXPECT_TRUE(settings.IsEnabled());
    EXPECT_EQ(settings.UnlockMissionId(), "PurchaseHeroTavern_Z3");
    EXPECT_TRUE(settings.ABConfigs().empty());
    EXPECT_EQ(settings.LeaderboardCacheLifetime(), 3600);
    EXPECT_EQ(settings.MissionsCacheLifetime(), 1800);
    EXPECT_EQ(settings.MetadataCacheLifetime(), 7200);
    EXPECT_EQ(settings.EtagCacheLifetime(), 300);
    EXPECT_EQ(settings.CacheSaveMinInterval(), 1);
    EXPECT_FLOAT_EQ(settings.MinimalLoadingTime(), 0.5f);
    EXPECT_EQ(settings.InterseasonSyncDelay(), 300);
    EXPECT_EQ(settings.RetryDelay(), 60);
    EXPECT_TRUE(settings.IsFastResourcePurchaseAllowed());
    EXPECT_TRUE(settings.PlaceRewardLetterContent().TitleKey().empty());
    EXPECT_EQ(settings.RaceLeaderboardWidth(), 3900);
    EXPECT_FLOAT_EQ(settings.FinishLineEmptySpace(), 0.2f);

    // RetryDelay must go from 60 to 5, while MissionsCacheLifetime, absent from the block, must
    // keep its 1800.
    Loomwork::RemoteConfigUtils::ApplyRemoteConfig(
        &settings, R"({"_retryDelay": 5, "_abConfigs": [{"_leaderboardName": "lb"}],
                       "_scoreRewardLetterContent": {"_titleKey": "t"}})");
    EXPECT_EQ(settings.RetryDelay(), 5);
    EXPECT_EQ(settings.MissionsCacheLifetime(), 1800);
    // ASSERT stops the test here if the list is empty, since the next line indexes its first
    // entry.
    ASSERT_EQ(settings.ABConfigs().size(), 1u);
    EXPECT_TRUE(settings.ABConfigs()[0].IsDefault());
    EXPECT_EQ(settings.ScoreRewardLetterContent().TitleKey(), "t");
}

TEST(RegattaSettingsTest, ABindingIsTheFirstConfigNamingTheClanElseTheFirstDefault) {
    RegattaSettings mixed;
    // Both B and B2 name "c1", so the earlier one, B, must win. No entry names "c2", so it falls
    // to D, which stands before D2; a player without a clan gets D too.
    Read(R"({"_abConfigs": [
        {"_leaderboardName": "D", "_questsProfileID": "pD", "_storeID": "sD"},
        {"_leaderboardName": "B", "_questsProfileID": "pB", "_storeID": "sB",
         "_clansAllowedToParticipate": ["c1"]},
        {"_leaderboardName": "B2", "_clansAllowedToParticipate": ["c1"]},
        {"_leaderboardName": "D2", "_clansAllowedToParticipate": []}]})",
         mixed);
    RegattaSettings listedOnly;
    Read(R"({"_abConfigs": [{"_leaderboardName": "B", "_clansAllowedToParticipate": ["c1"]}]})",
         listedOnly);
    const RegattaServerBinding d{"D", "pD", "sD"};
    const RegattaServerBinding b{"B", "pB", "sB"};

    const struct {
        const RegattaSettings* settings;
        std::optional<std::string_view> clan;
        bool found;
        RegattaServerBinding binding;
    } cases[] = {
        {&mixed, "c1", true, b},
        {&mixed, "c2", true, d},
        {&mixed, std::nullopt, true, d},
        {&listedOnly, "c2", false, {}},
        {&listedOnly, std::nullopt, false, {}},
        {&listedOnly, "c1", true, {"B", "", ""}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.clan.value_or("no clan"));
        // Filled with junk so that a failed lookup is seen to clear the output: for listedOnly and
        // "c2" the binding must end up empty, not "stale".
        RegattaServerBinding binding{"stale", "stale", "stale"};
        EXPECT_EQ(c.settings->TryGetServerBinding(c.clan, binding), c.found);
        EXPECT_EQ(binding, c.binding);
    }
}

TEST(RegattaSettingsTest, LifetimesByKindAndTheFallbackForAnUnlistedKind) {
    RegattaSettings settings;
    Read(R"({"_leaderboardCacheLifetime": 0, "_missionsCacheLifetime": 11,
             "_metadataCacheLifetime": 22, "_etagCacheLifetime": 33})",
         settings);

    // The kind is an int so that the table can hold 4 and -1, which are cast to the enum below.
    // Their 1800 equals the default missions lifetime, but that field is 11 here, so the fallback
    // must not follow it. Kind 0 shows that a lifetime of 0 is returned as it stands.
    const struct {
        int kind;
        float lifetime;
    } cases[] = {{0, 0}, {1, 11}, {2, 22}, {3, 33}, {4, 1800}, {-1, 1800}};

    for (const auto& c : cases) {
        EXPECT_EQ(settings.GetCacheLifetime(static_cast<RegattaCacheLifetimeKind>(c.kind)),
                  c.lifetime)
            << c.kind;
    }
}

}  // namespace
}  // namespace Game
