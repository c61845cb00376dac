/*
 * Checks the clan, member and profile records against data built in memory, without a server. Two
 * builders supply a fixed group and a fixed member, and the tests vary the few fields they are
 * about, so expected texts such as "Pirates" or "sailor" come from those builders. The tests cover
 * the cached JSON form, equality, change events, fallbacks for unreadable text and the merge of
 * the older avatar record into a profile. The last one checks the localization keys against the
 * string table in the source tree.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/clan_role.h"
#include "clans/clan_user.h"
#include "clans/user_profile_records.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "testing/source_tree.h"

namespace Game::Clans {
namespace {

// The filter becomes the clan's required level: 7 here reads as RequiredLevel 7, and leaving it
// out gives a clan with no required level.
Nakama::GroupModel Group(std::string id, int edgeCount, int maxCount,
                         std::optional<int> filter = std::nullopt) {
    Nakama::GroupModel group;
    group.Id = std::move(id);
    group.Name = "Pirates";
    group.Description = "Arr";
    group.LangTag = "en";
    group.Open = true;
    group.EdgeCount = edgeCount;
    group.MaxCount = maxCount;
    group.CreateTime = "2026-01-01T00:00:00Z";
    group.UpdateTime = "2026-01-02T00:00:00Z";
    group.CreatorId = "u1";
    group.AvatarUrl = "1 2 3 4 5 6";
    group.Filters.Filter1 = filter;
    return group;
}

// Avatar URL and metadata go in as raw text, so the member parses them itself when a test asks for
// its profile. "sailor" is what a blank display name must fall back to.
std::shared_ptr<ClanUser> Member(std::string displayName, std::string avatarUrl,
                                 std::string metadata) {
    auto data = std::make_shared<ClanUserData>();
    data->Id = "u7";
    data->Username = "sailor";
    data->DisplayName = std::move(displayName);
    data->AvatarUrl = std::move(avatarUrl);
    data->Metadata = std::move(metadata);
    return std::make_shared<ClanUser>(GroupUserState::Member, data, 0);
}

// The cached form holds more than the reader takes back. A clan of 12 out of 30 is written whole
// but restored as 12 out of 12, without language or leaderboards, so a clan read from the cache
// counts as full.
TEST(ClanRecordsTest, ClanCachedFormReadsBackFull) {
    Nakama::GroupModel group = Group("g1", 12, 30, 7);
    // "regatta" gets one place, while the bare index creates "empty" with none. The clan must keep
    // the first and drop the second.
    group.Leaderboards.emplace();
    (*group.Leaderboards)["regatta"].Places = {{1, 3}};
    (*group.Leaderboards)["empty"];
    Clan written(group);
    ASSERT_NE(written.Leaderboards(), nullptr);
    EXPECT_FALSE(written.Leaderboards()->contains("empty"));
    ASSERT_EQ(written.RequiredLevel(), 7);

    const nlohmann::ordered_json json = Runtime::ToJson(written);
    for (const char* key :
         {"RequiredLevel", "Id", "Name", "Description", "LangTag", "Open", "EdgeCount", "MaxCount",
          "CreateTime", "CreatorId", "UpdateTime", "Leaderboards", "AvatarUrl"})
        EXPECT_TRUE(json.contains(key)) << key;
    // The real limit is still in the written form; it is the reading side that replaces it.
    EXPECT_EQ(json["MaxCount"], 30);
    EXPECT_EQ(json["Leaderboards"]["regatta"]["Places"][0]["Count"], 3);

    // Keys in another order read the same.
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    // An ordered_json keeps insertion order, so filling it from the last key really changes which
    // of EdgeCount and MaxCount is read first. A plain json object would sort its keys and make
    // both forms alike.
    nlohmann::ordered_json backwards;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        backwards[*key] = json[*key];

    for (const auto& form : {json, backwards}) {
        Clan read;
        Runtime::PopulateFromJson(form, read);
        EXPECT_EQ(read.Id(), "g1");
        EXPECT_EQ(read.Name(), "Pirates");
        EXPECT_EQ(read.Description(), "Arr");
        EXPECT_TRUE(read.Open());
        EXPECT_EQ(read.EdgeCount(), 12);
        // The limit takes the member count, 12 and not 30, in both key orders, so the reader must
        // not depend on EdgeCount arriving before MaxCount.
        EXPECT_EQ(read.MaxCount(), 12);
        EXPECT_TRUE(read.IsFull());
        EXPECT_FALSE(read.LangTag());
        EXPECT_EQ(read.Leaderboards(), nullptr);
        EXPECT_EQ(read.CreatorId(), "u1");
        EXPECT_EQ(read.UpdateTime(), "2026-01-02T00:00:00Z");
        EXPECT_EQ(read.AvatarUrl(), "1 2 3 4 5 6");
        EXPECT_EQ(read.RequiredLevel(), 7);
    }
}

// Setting a level raises the event even when the value stays the same, unlike a member's SetState.
// Two sets and one explicit invoke give three entries of 4.
TEST(ClanRecordsTest, RequiredLevelAndEquality) {
    Clan clan(Group("g1", 5, 30, 4));
    std::vector<std::optional<int>> raised;
    auto subscription = clan.RequiredLevelChanged.Subscribe(
        [&](std::optional<int> level) { raised.push_back(level); });
    EXPECT_EQ(clan.RequiredLevel(), 4);
    clan.SetRequiredLevel(4);
    clan.SetRequiredLevel(4);
    clan.InvokeFiltersChanged();
    EXPECT_EQ(raised, (std::vector<std::optional<int>>{4, 4, 4}));
    EXPECT_FALSE(Clan(Group("g2", 1, 30)).RequiredLevel());

    Clan copy(clan);
    EXPECT_EQ(copy.RequiredLevel(), 4);
    // Listeners do not travel with a copy: changing the copy's level leaves the count of raised
    // events at 3.
    copy.SetRequiredLevel(2);
    EXPECT_EQ(raised.size(), 3u);

    // The two clans share the id but differ in member count (5 and 29) and in required level (4
    // and none), and must still compare equal.
    Clan other(Group("g1", 29, 30));
    EXPECT_TRUE(clan == other);
    EXPECT_TRUE(SameClan(nullptr, nullptr));
    EXPECT_FALSE(SameClan(&clan, nullptr));
    EXPECT_TRUE(SameClan(&clan, &other));
    EXPECT_EQ(GetMembersString(&clan), "5 / 30");
    EXPECT_EQ(GetMembersString(nullptr), "");
    EXPECT_STREQ(GetStatusKey(&clan), "clan_opened_key");
    EXPECT_STREQ(GetStatusKey(nullptr), "clan_closed_key");
}

TEST(ClanRecordsTest, FlagStringsSplitAtSingleSpaces) {
    struct Case {
        std::optional<std::string> text;
        std::vector<std::string> pieces;
        bool empty;
    };

    // Two spaces in a row produce an empty piece between them. Null text gives no pieces and empty
    // text gives one empty piece, yet both count as an empty flag.
    const Case cases[] = {
        {"1 2 3 4 5", {"1", "2", "3", "4", "5"}, false},
        {"1  2", {"1", "", "2"}, false},
        {std::nullopt, {}, true},
        {"", {""}, true},
    };
    for (const Case& c : cases) {
        UserFlagData flag;
        flag.FlagDataString = c.text;
        EXPECT_EQ(flag.Flag(), c.pieces) << c.text.value_or("null");
        EXPECT_EQ(flag.IsEmpty(), c.empty);
    }
    ClanOverrides noAvatar;
    noAvatar.AvatarUrl = "";
    Clan noFlag(Group("g", 1, 2), noAvatar);
    // An empty avatar URL gives a null list rather than a list holding one empty piece, so callers
    // test the pointer.
    EXPECT_EQ(noFlag.AvatarData(), nullptr);
    EXPECT_EQ(UserFlagData::FromJson(R"({"fl":"1 2 3 4 5 6"})").Flag().size(), 6u);
}

TEST(ClanRecordsTest, ProfileParsingFallsBackToDefaults) {
    Runtime::ConsoleCapture console;
    for (const char* text : {"", "not json"}) {
        const UserMetadata profile = UserMetadata::FromJson(text);
        EXPECT_EQ(profile.Level(), 1) << text;
        EXPECT_EQ(profile.HealthValue(), 100);
        EXPECT_EQ(profile.AttackValue(), 100);
        EXPECT_TRUE(profile.Equipment && profile.Equipment->empty());
        EXPECT_EQ(profile.Backpack, "");
    }
    // Two texts were parsed but one entry is expected: the empty text falls back silently, and
    // only "not json" is reported.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Log);
    EXPECT_EQ(console.Entries()[0].message.rfind("Failed to deserialize UserMetadata: ", 0), 0u);
    EXPECT_NE(console.Entries()[0].message.find(" // Inner: "), std::string::npos);

    // An empty object parses without error and still reads level 1 and health 100, so the defaults
    // do not depend on a failed parse.
    const UserMetadata empty = UserMetadata::FromJson("{}");
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Level(), 1);
    EXPECT_EQ(empty.HealthValue(), 100);

    console.Clear();
    EXPECT_TRUE(UserFlagData::FromJson("{broken").IsEmpty());
    // "[1]" is valid JSON but not an object, and it must take the same fallback as broken text.
    EXPECT_EQ(LegacyUserAvatarData::FromJson("[1]").AttackValue(), 100);
    EXPECT_TRUE(ClanMetadata::FromJson("nope").IsEmpty());
    const auto messages = console.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].rfind("Failed to deserialize UserFlagData ({broken): ", 0), 0u);
    EXPECT_EQ(messages[1].rfind("Failed to deserialize LegacyUserAvatarData ([1]): ", 0), 0u);
    EXPECT_EQ(messages[2].rfind("Failed to deserialize ClanMetadata: ", 0), 0u);
    // Severity differs by record: an unreadable flag is logged as an error, unreadable clan
    // metadata as a plain log entry.
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[2].type, Runtime::LogType::Log);
}

TEST(ClanRecordsTest, LegacyAvatarFillsOldProfilesOnly) {
    const std::string legacy =
        R"({"fl":"1 2 3 4 5","eq":[{"id":"sword","lv":3,"rr":2}],"wd":["hat"],"bk":"bag","hp":50,"at":0})";

    struct Case {
        const char* name;
        std::string metadata;
        std::string avatarUrl;
        bool takesLegacy;
    };

    // A stored attack of 0 reads as 100, so the first two cases both look for the older record.
    // Attack 5 stops before that, and the last URL has no "eq", so its profile stays as published.
    const Case cases[] = {
        {"attack 0", R"({"lvl":4,"atv":0,"mdl":["1 2 3"]})", legacy, true},
        {"attack 100", R"({"lvl":4,"atv":100})", legacy, true},
        {"attack 5", R"({"lvl":4,"atv":5})", legacy, false},
        {"no eq in url", R"({"lvl":4})", R"({"fl":"1 2 3 4 5 6"})", false},
    };
    for (const Case& c : cases) {
        const auto member = Member("", c.avatarUrl, c.metadata);
        const UserMetadata profile = member->MetadataObject();
        EXPECT_EQ(profile.Level(), 4) << c.name;
        EXPECT_EQ(profile.Backpack == std::optional<std::string>("bag"), c.takesLegacy) << c.name;
        if (c.takesLegacy) {
            ASSERT_TRUE(profile.Equipment && profile.Equipment->size() == 1u);
            EXPECT_EQ((*profile.Equipment)[0], (EquippedItemData{"sword", 3, ItemRarity::Rare}));
            EXPECT_EQ(profile.Wardrobe, (std::vector<std::string>{"hat"}));
            // Health 50 comes from the older record, while its attack of 0 reads as the default
            // 100. The level stays 4, from the profile.
            EXPECT_EQ(profile.HealthValue(), 50);
            EXPECT_EQ(profile.AttackValue(), 100);
        }
    }
    EXPECT_TRUE(Member("", "", "")->MetadataObject().IsEmpty());
}

// Stats compare by the value they read as, so a stored 0 equals a stored 100 for both health and
// attack.
TEST(ClanRecordsTest, ProfileEquality) {
    UserMetadata a = UserMetadata::FromJson(R"({"lvl":3,"atv":0,"hpv":100})");
    UserMetadata b = UserMetadata::FromJson(R"({"lvl":3,"atv":100,"hpv":0})");
    EXPECT_TRUE(a == b);
    // A present but empty wardrobe differs from an absent one until both sides have it.
    b.Wardrobe.emplace();
    EXPECT_FALSE(a == b);
    a.Wardrobe.emplace();
    EXPECT_TRUE(a == b);
    a.IsPremium = true;
    EXPECT_FALSE(a == b);
    // The premium mark counts for equality but not for emptiness, so a profile holding nothing
    // else is still empty.
    EXPECT_TRUE(UserMetadata::FromJson(R"({"prm":true})").IsEmpty());
    EXPECT_TRUE(UserMetadata::FromJson(a.ToString()) == a);
}

TEST(ClanRecordsTest, RolesAndNames) {
    // Number 5 is outside the known states and must read as a member.
    const std::pair<int, const char*> roles[] = {
        {0, "clan_role_owner_key"},   {1, "clan_role_admin_key"},  {2, "clan_role_member_key"},
        {3, "clan_role_request_key"}, {4, "clan_role_banned_key"}, {5, "clan_role_member_key"},
    };
    for (const auto& [number, key] : roles)
        EXPECT_EQ(ToLocalizationKey(static_cast<GroupUserState>(number)), key);

    EXPECT_EQ(Member("  ", "", "")->Name(), "sailor");
    EXPECT_EQ(Member("Captain", "", "")->Name(), "Captain");
    EXPECT_EQ(ClanUser(GroupUserState::Admin, nullptr, 0).Name(), ClanUser::kMissedUserKey);

    ClanUser member(GroupUserState::Member, nullptr, 0);
    int raised = 0;
    auto subscription = member.OnStateChanged.Subscribe([&](GroupUserState) { ++raised; });
    // Setting the state it already has is silent, so only the move to Admin is counted.
    member.SetState(GroupUserState::Member);
    member.SetState(GroupUserState::Admin);
    EXPECT_EQ(raised, 1);

    ClanUser read;
    Runtime::PopulateFromJsonText(
        R"({"State":1,"UserData":{"Id":"u","Username":"n"},"RegattaScore":9})", read);
    EXPECT_EQ(read.State(), GroupUserState::Admin);
    EXPECT_EQ(read.Name(), "n");
    EXPECT_EQ(read.RegattaScore, 9);
}

TEST(ClanRecordsTest, EveryKeyTheClansNameHasItsShippedText) {
    Engine::ScopedTestFolders folders;
    // The data path has to point at the source tree's assets before the table is loaded.
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    const std::optional<std::string> table = Engine::Resources::LoadText("Localization/Strings");
    ASSERT_TRUE(table);
    std::vector<std::string> keys = {ClanUser::kMissedUserKey, GetStatusKey(nullptr)};
    Clan open(Group("g", 1, 2));
    keys.push_back(GetStatusKey(&open));
    // The message dialog's labels.
    for (const char* label :
         {"ok_key", "cancel_key", "yes_key", "no_key", "accept_key", "decline_key"})
        keys.emplace_back(label);
    // The loop stops at 4 because higher numbers repeat the member's key.
    for (int role = 0; role <= 4; ++role)
        keys.emplace_back(ToLocalizationKey(static_cast<GroupUserState>(role)));
    // The newline before and the comma after pin the match to a whole key at the start of a row,
    // so "no_key" cannot be found inside a longer key.
    for (const std::string& key : keys)
        EXPECT_NE(table->find("\n" + key + ","), std::string::npos) << key;
}

}  // namespace
}  // namespace Game::Clans
