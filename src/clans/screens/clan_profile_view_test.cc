/*
 * Checks how a player's profile is merged with the defaults, using the built-in settings that the
 * fixture registers. Profiles are written as JSON, wrapped into user data by UserOf and passed to
 * ClanProfileViewOf, mostly without a member. The last test adds a member whose metadata differs
 * from the user data, to show which one wins.
 */
#include "clans/screens/clan_profile_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clans/clan_user.h"
#include "platform/engine/scene_test_support.h"
#include "settings/game_settings_loader.h"

namespace Game::Clans {
namespace {

using ::testing::ElementsAre;
using Slots = std::vector<std::pair<EquipmentItemType, std::string>>;

// The built-in settings: the initial weapon "wooden_sword_new", the hero's default hair and
// tunic, the default backpack "pouch".
class ClanProfileViewTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // GoogleTest constructs a new fixture for each test, so the settings asset is registered
    // before every test body runs.
    ClanProfileViewTest() { GameSettingsLoader::RegisterBuiltInAsset(); }

    // The username and display name differ only in case, so a test expecting "Marlow" tells which
    // of them the view took.
    static ClanUserData UserOf(const std::string& metadata, const std::string& avatar = "") {
        ClanUserData user;
        user.Id = "u1";
        user.Username = "marlow";
        user.DisplayName = "Marlow";
        user.AvatarUrl = avatar;
        user.Metadata = metadata;
        return user;
    }

    // Doesn't decode: it hands back the first entry unchanged, which shows that the profile's
    // entries reach the decoder, and returns just two ids, which leaves the padding to the view.
    static std::vector<std::string> TwoMedals(const std::vector<std::string>& entries) {
        return {entries.empty() ? "" : entries.front(), "fisher"};
    }
};

// Vector equality compares position by position, so this also fixes the order of the slots, not
// just their items.
const Slots kDefaultSlots = {{EquipmentItemType::Weapon, "wooden_sword_new"},
                             {EquipmentItemType::Shield, ""},
                             {EquipmentItemType::Armor, ""},
                             {EquipmentItemType::Helmet, ""},
                             {EquipmentItemType::Cape, ""},
                             {EquipmentItemType::Artifact, ""}};

TEST_F(ClanProfileViewTest, TheDefaultsAreTheInitialWeaponTheHerosOutfitAndTheDefaultBackpack) {
    const ClanProfileView view = DefaultClanProfileView();
    EXPECT_EQ(view.Equipment, kDefaultSlots);
    EXPECT_THAT(view.Outfit, ElementsAre("hero_hair_brown", "hero_tunic_plain"));
    EXPECT_EQ(view.Backpack, "pouch");
    EXPECT_EQ(view.Medals, std::vector<std::string>(9));
    // An optional holding 0 would still count as true here, so this checks that no stat is set at
    // all.
    EXPECT_FALSE(view.Health || view.Attack || view.Helped);
    EXPECT_EQ(ClanProfileEquipmentText(view),
              "Weapon wooden_sword_new, Shield -, Armor -, Helmet -, Cape -, Artifact -");
}

TEST_F(ClanProfileViewTest, EachPartOfAProfileFallsBackOnItsDefault) {
    struct Case {
        const char* name;
        std::string metadata;
        Slots equipment;
        std::optional<int> health;
        std::vector<std::string> outfit;
        std::string backpack;
    };

    // The result of the third case: "coral_trident" is skipped as unknown, "steel_sword_new" comes
    // before "wooden_sword_new" and takes the weapon slot, and "bark_vest" fills the armor slot.
    const Slots known = {{EquipmentItemType::Weapon, "steel_sword_new"},
                         {EquipmentItemType::Shield, ""},
                         {EquipmentItemType::Armor, "bark_vest"},
                         {EquipmentItemType::Helmet, ""},
                         {EquipmentItemType::Cape, ""},
                         {EquipmentItemType::Artifact, ""}};
    const std::vector<std::string> plain = {"hero_hair_brown", "hero_tunic_plain"};
    // Each case mixes parts that are present with parts that aren't. In the second, the empty
    // "eqp" discards "hpv" 300 while "bkp" still applies; in the last, one listed outfit item
    // replaces both default ones instead of joining them.
    const Case cases[] = {
        {"no profile", "", kDefaultSlots, std::nullopt, plain, "pouch"},
        {"an empty equipment list keeps the authored stats",
         R"({"lvl": 4, "eqp": [], "hpv": 300, "bkp": "sack"})", kDefaultSlots, std::nullopt, plain,
         "sack"},
        {"unknown items are empty slots, the first known of a slot wins",
         R"({"lvl": 4, "eqp": [{"id": "coral_trident"}, {"id": "steel_sword_new"},
                                {"id": "wooden_sword_new"}, {"id": "bark_vest"}], "hpv": 300})",
         known, 300, plain, "pouch"},
        {"an unknown backpack is the default, an outfit is worn as listed",
         R"({"lvl": 4, "bkp": "cloud_bag", "wdb": ["hero_tunic_gold"]})",
         kDefaultSlots,
         std::nullopt,
         {"hero_tunic_gold"},
         "pouch"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure message, since all cases share the same
        // expectations.
        SCOPED_TRACE(c.name);
        // Without a member the metadata is parsed from the user data, and the empty decoder means
        // medals are left alone.
        const ClanProfileView view = ClanProfileViewOf(UserOf(c.metadata), nullptr, false, "", {});
        EXPECT_EQ(view.Equipment, c.equipment);
        EXPECT_EQ(view.Health, c.health);
        EXPECT_EQ(view.Outfit, c.outfit);
        EXPECT_EQ(view.Backpack, c.backpack);
    }
}

TEST_F(ClanProfileViewTest, AProfileShowsItsNameLevelFlagStatsAndMedals) {
    // The single "eqp" entry is needed for the stats below: without it, health, attack and help
    // count would stay unset.
    const ClanUserData user =
        UserOf(R"({"lvl": 12, "hlp": 4, "hpv": 240, "atv": 180, "eqp": [{"id": "leaf_cap"}],
                   "mdl": ["island_builder 0 0"]})",
               R"({"fl": "2 1 3 0 4 1"})");
    // "Me" is passed here too, so the expected "Marlow" shows that it is ignored on another
    // player's profile.
    const ClanProfileView other = ClanProfileViewOf(user, nullptr, false, "Me", TwoMedals);
    EXPECT_EQ(other.Name, "Marlow");
    EXPECT_FALSE(other.NameEditable);
    EXPECT_EQ(other.Level, 12);
    EXPECT_EQ(other.Flag, "2 1 3 0 4 1");
    EXPECT_EQ(other.Health, 240);
    EXPECT_EQ(other.Attack, 180);
    EXPECT_EQ(other.Helped, 4);
    // Two ids from the decoder plus seven empty slots make the nine.
    EXPECT_THAT(other.Medals,
                ElementsAre("island_builder 0 0", "fisher", "", "", "", "", "", "", ""));
    // My own profile: my name, editable.
    const ClanProfileView mine = ClanProfileViewOf(user, nullptr, true, "Me", TwoMedals);
    EXPECT_EQ(mine.Name, "Me");
    EXPECT_TRUE(mine.NameEditable);
}

TEST_F(ClanProfileViewTest, AListsMemberGivesItsProfile) {
    auto data = std::make_shared<ClanUserData>(UserOf(R"({"lvl": 30})"));
    const ClanUser member(GroupUserState::Member, data, 0);
    // The two levels differ so that the result names its source: 30 can only come from the member,
    // 2 only from the user data passed in.
    const ClanUserData stale = UserOf(R"({"lvl": 2})");
    EXPECT_EQ(ClanProfileViewOf(stale, &member, false, "", {}).Level, 30);
}

}  // namespace
}  // namespace Game::Clans
