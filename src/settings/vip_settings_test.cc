/*
 * Checks the VIP values and VIP chest records that GameSettings exposes, in three states: freshly
 * constructed, populated from JSON text, and overlaid with a remote config block. Each test builds
 * its own GameSettings, so neither depends on the other having run.
 */
#include "settings/vip_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "settings/vip_chest_settings.h"

namespace Game {
namespace {

TEST(VipSettingsTest, DefaultsAndLookups) {
    GameSettings settings;
    EXPECT_EQ(settings.FirstMissionForShowVipOffer(), nullptr);
    EXPECT_EQ(settings.VipDailyTickets(), 30);
    EXPECT_EQ(settings.AdditionalBackpackSize(), 1000);
    EXPECT_EQ(settings.CharacterPetVipBehavior(), CharacterPetVipBehavior::NotFree);
    EXPECT_EQ(settings.CharacterPetVipAutoEquip(), CharacterPetType::Pig);
    EXPECT_EQ(settings.VipStoreScreenType(), VipStoreScreenType::Green);

    // Populates the object whose defaults were just checked, so the expectations below show values
    // replaced in place.
    Runtime::PopulateFromJsonText(R"({
        "_vipSettings": {"_missionsForShowVipOffer": ["CompleteCave_1", "EscapePrincess"],
                         "_characterPetVipAutoEquip": "Vday26Pet", "_vipStoreScreenType": 1},
        "_vipChestSettings": {"_vipChestDescriptors": [{"_isActive": true}, {"_id": "first_vip_chest"}]}})",
                                  settings.AsRecord());
    EXPECT_EQ(*settings.FirstMissionForShowVipOffer(), "CompleteCave_1");
    EXPECT_TRUE(settings.IsMissionForShowVipOffer("EscapePrincess"));
    EXPECT_FALSE(settings.IsMissionForShowVipOffer("escapeprincess"));
    EXPECT_EQ(settings.CharacterPetVipAutoEquip(), CharacterPetType::Vday26Pet);
    // The JSON gives this enum as the number 1, while the pet above is given by its member name;
    // both forms have to be readable.
    EXPECT_EQ(settings.VipStoreScreenType(), VipStoreScreenType::Purple);

    // The first descriptor in the JSON has no "_id", so finding it as "vip_chest" relies on the
    // record's default id.
    const GameSettings::VipChestDescriptor* chest = settings.GetVipChestDescriptor("vip_chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsActive());
    EXPECT_EQ(chest->UpdateHour(), 18);
    EXPECT_EQ(chest->PeriodDays(), 1);
    // Compares addresses: the lookup must return the element inside the settings' own list, not a
    // copy.
    EXPECT_EQ(settings.GetVipChestDescriptor("first_vip_chest"),
              &settings.VipChestDescriptors()[1]);
    EXPECT_EQ(settings.GetVipChestDescriptor("mine_mini_game"), nullptr);
}

TEST(VipSettingsTest, ARemoteBlockChangesOnlyTheMembersItNames) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(
        R"({"_vipSettings": {"_vipDailyTickets": 5, "_defaultVipIaps": ["vip_week"]}})",
        settings.AsRecord());
    QuillKitInternal::QuillKitGameConfig config;
    // The remote text is the body of the section alone, without the "_vipSettings" key around it.
    config.VipSettings = R"({"_vipDailyTickets": 40})";
    GameSettingsRemoteConfig::Apply(settings, config);
    EXPECT_EQ(settings.VipDailyTickets(), 40);
    // The remote block does not name this list, so the value populated earlier must survive the
    // merge.
    EXPECT_EQ(settings.DefaultVipIaps(), std::vector<std::string>{"vip_week"});
    EXPECT_TRUE(settings.IsVipAvailable());
}

}  // namespace
}  // namespace Game
