/*
 * Checks what the SDK's game settings record holds before anything is received and how JSON
 * changes it. The first test reads the record through QuillKit::gameConfig() without a start. The
 * second fills a local record from text, then sends a remote configuration through the started SDK
 * and resets the process.
 */
#include "publisher/quill_kit_game_config.h"

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

TEST(QuillKitGameConfigTest, UnsetMembersHoldTheirFallbacks) {
    const Engine::ScopedTestFolders folders;
    const QuillKitGameConfig& config = QuillKit::gameConfig();
    EXPECT_EQ(config.DefaultNoAdsOfferId, "noads");
    EXPECT_EQ(config.ShowInterstitialsAfterLevel, 7);
    EXPECT_EQ(config.ShowInterstitialsAfterLevel2, 15);
    EXPECT_EQ(config.ResourceOfferCooldown, -1);
    EXPECT_EQ(config.ResourcePackOfferCooldown, -1);
    EXPECT_EQ(config.BannerEnabledPlatforms, 2);
    EXPECT_EQ(config.UseDeferredInterstitials, 0);
    EXPECT_EQ(config.ClansEnabled, 0);
    EXPECT_FALSE(config.RemoteConfigJson);
}

TEST(QuillKitGameConfigTest, TheGameSettingsSectionFillsTheNamedMembers) {
    const Engine::ScopedTestFolders folders;
    QuillKitGameConfig config;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"RemoteConfigJson": "{\"_startingMoney\": 5}", "ClansEnabled": 1,
            "ResourcePackOfferCongifs": "[]", "DefaultNoAdsOfferId": null})",
        config));
    // The member is itself JSON but stays plain text: one level of escaping is removed and the
    // inner object is not read.
    EXPECT_EQ(config.RemoteConfigJson, R"({"_startingMoney": 5})");
    EXPECT_EQ(config.ResourcePackOfferCongifs, "[]");
    EXPECT_EQ(config.ClansEnabled, 1);
    // A JSON null empties the member, while a member the text leaves out, such as
    // ShowInterstitialsAfterLevel, keeps its fallback.
    EXPECT_FALSE(config.DefaultNoAdsOfferId);
    EXPECT_EQ(config.ShowInterstitialsAfterLevel, 7);

    Testing::StartQuillKit();
    Testing::ReceiveRemoteConfig(R"({"game_settings": {"ClansEnabled": 1}})");
    EXPECT_EQ(QuillKit::gameConfig().ClansEnabled, 1);
    EXPECT_EQ(QuillKit::gameConfig().DefaultNoAdsOfferId, "noads");
    // The received settings are process state, so the reset brings ClansEnabled back from 1 to its
    // fallback 0.
    Runtime::ResetProcessState();
    EXPECT_EQ(QuillKit::gameConfig().ClansEnabled, 0);
}

}  // namespace
}  // namespace QuillKitInternal
