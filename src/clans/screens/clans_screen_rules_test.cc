/*
 * Checks the clans screen's decision functions with small hand-built inputs, without any screen or
 * clans manager. RulesClan builds clans for the join checks, while two tests build their own clan
 * users from a level or from a role, level and id. The remaining tests pass plain values and
 * compare the returned tabs, keys, levels, filters or queries. Each test makes its own data, so
 * they share no state and can run in any order.
 */
#include "clans/screens/clans_screen_rules.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "clans/user_profile_records.h"
#include "platform/runtime/culture_info.h"

namespace Game::Clans {
namespace {

using ::testing::ElementsAre;

// Id and name are the same for each clan because the join rule reads only the required level and
// the two counts.
std::shared_ptr<Clan> RulesClan(int members, int maxMembers, std::optional<int> requiredLevel) {
    Nakama::GroupModel group;
    group.Id = "c1";
    group.Name = "Reef Watch";
    group.EdgeCount = members;
    group.MaxCount = maxMembers;
    auto clan = std::make_shared<Clan>(group);
    clan->SetRequiredLevel(requiredLevel);
    return clan;
}

TEST(ClansScreenRulesTest, TheTabsFollowMembershipRoleAndTheClansOpenness) {
    constexpr auto Owner = GroupUserState::Superadmin;
    constexpr auto Officer = GroupUserState::Admin;

    struct Case {
        ClansScreenRole player;
        bool clanTab, createTab, requestsTab;
    };

    // Each row gives membership, openness, role, the officer's edit permission and accept
    // permission, then the expected clan, create and requests tabs. The first row is a player
    // without a clan, who sees the create tab alone.
    const Case cases[] = {
        {{false, false, std::nullopt, false, false}, false, true, false},
        // An open clan never shows the join requests, even to its owner.
        {{true, true, Owner, false, false}, true, true, false},
        {{true, false, Owner, false, false}, true, true, true},
        // An officer edits and accepts only where the settings allow it.
        {{true, false, Officer, false, true}, true, false, true},
        {{true, false, Officer, true, false}, true, true, false},
        // An absent role counts as a member.
        {{true, false, std::nullopt, true, true}, true, false, false},
    };
    for (const Case& each : cases) {
        const ClansScreenTabsShown shown = ClansScreenTabsFor(each.player);
        EXPECT_EQ(shown.activeClan, each.clanTab);
        EXPECT_EQ(shown.createOrEditClan, each.createTab);
        EXPECT_EQ(shown.joinRequests, each.requestsTab);
    }
}

TEST(ClansScreenRulesTest, AHiddenTabGivesWayToTheClanAndAForcedSwitchGoesByMembership) {
    // The permissions left out default to false, so this officer sees neither the create tab nor
    // the join requests.
    const ClansScreenTabsShown officer = ClansScreenTabsFor({true, false, GroupUserState::Admin});
    EXPECT_EQ(ClansScreenTabAfterUpdate(ClansScreenTab::CreateOnEditClan, officer, true, false),
              ClansScreenTab::ActiveClan);
    EXPECT_EQ(ClansScreenTabAfterUpdate(ClansScreenTab::JoinRequests, officer, true, false),
              ClansScreenTab::ActiveClan);
    // The search tab is not among those that can be hidden, so the selection stays until the
    // switch is forced.
    EXPECT_EQ(ClansScreenTabAfterUpdate(ClansScreenTab::ClansSearch, officer, true, false),
              ClansScreenTab::ClansSearch);
    EXPECT_EQ(ClansScreenTabAfterUpdate(ClansScreenTab::ClansSearch, officer, true, true),
              ClansScreenTab::ActiveClan);
    const ClansScreenTabsShown none = ClansScreenTabsFor({});
    EXPECT_EQ(ClansScreenTabAfterUpdate(ClansScreenTab::ClansSearch, none, false, true),
              ClansScreenTab::CreateOnEditClan);
}

TEST(ClansScreenRulesTest, AJoinIsRefusedBelowTheRequiredLevelOrIntoAFullClan) {
    // A level equal to the requirement is enough: 10 is not below 10, while 9 on the next line is.
    EXPECT_EQ(ClanJoinRefusalKey(*RulesClan(3, 30, 10), 10), nullptr);
    EXPECT_STREQ(ClanJoinRefusalKey(*RulesClan(3, 30, 10), 9), "level_too_low_key");
    // Full means the count has reached the maximum, 30 of 30; with 29 of 30 there is still a
    // place. STREQ compares the text, since equal literals need not share an address.
    EXPECT_STREQ(ClanJoinRefusalKey(*RulesClan(30, 30, std::nullopt), 1), "clan_full_key");
    EXPECT_EQ(ClanJoinRefusalKey(*RulesClan(29, 30, std::nullopt), 1), nullptr);
}

TEST(ClansScreenRulesTest, TheLeaveMessageGoesByRoleAndRace) {
    EXPECT_STREQ(LeaveClanMessageKey(GroupUserState::Admin, true),
                 "leave_clan_officer_regatta_key");
    EXPECT_STREQ(LeaveClanMessageKey(GroupUserState::Admin, false), "leave_clan_officer_key");
    EXPECT_STREQ(LeaveClanMessageKey(GroupUserState::Member, true), "leave_clan_regatta_desc_key");
    // An absent role takes the same path as a member.
    EXPECT_STREQ(LeaveClanMessageKey(std::nullopt, false), "leave_clan_desc_key");
}

TEST(ClansScreenRulesTest, TheLevelOptionsStopAtTheLimitAndKeepTheClansOwnLevel) {
    const std::vector<int> levels{10, 50, 100, 150};
    // 10 is the only level not above 40; 50 and up drop out.
    EXPECT_THAT(ClanRequiredLevelOptions(levels, 40, false, std::nullopt), ElementsAre(10));
    EXPECT_THAT(ClanRequiredLevelOptions(levels, 40, true, std::nullopt), ElementsAre(-1, 10));
    // 75 is not a configured level, so it is added and sorted into place between 50 and 100.
    EXPECT_THAT(ClanRequiredLevelOptions({10, 50, 100}, 120, false, 75),
                ElementsAre(10, 50, 75, 100));
    // A limit below the lowest configured level leaves no options at all when no minimum is not
    // offered.
    EXPECT_THAT(ClanRequiredLevelOptions(levels, 1, false, std::nullopt), ElementsAre());
}

TEST(ClansScreenRulesTest, AnEditedClanMayAskForTheLowestClanmatesLevelAtMost) {
    const auto member = [](int level) {
        UserMetadata profile;
        profile.SetLevel(level);
        return std::make_shared<ClanUser>(
            GroupUserState::Member,
            std::make_shared<ClanUserData>("u" + std::to_string(level), "", "", "", profile), 0);
    };
    // The lowest level sits in the middle and a null entry follows it, so the result 12 depends on
    // scanning the whole list and skipping the null.
    const std::vector<std::shared_ptr<ClanUser>> clanmates{member(60), member(12), nullptr,
                                                           member(90)};
    EXPECT_EQ(ClanEditLevelLimit(&clanmates, 40), 12);
    // Without clanmates held, the player's own level; an unset profile level counts as 1.
    const std::vector<std::shared_ptr<ClanUser>> none;
    EXPECT_EQ(ClanEditLevelLimit(&none, 40), 40);
    EXPECT_EQ(ClanEditLevelLimit(nullptr, 40), 40);
    // The member is held, so its level of 1 wins over the player's own 40.
    const std::vector<std::shared_ptr<ClanUser>> unset{member(0)};
    EXPECT_EQ(ClanEditLevelLimit(&unset, 40), 1);
}

TEST(ClansScreenRulesTest, TheClanmatesGoByRoleThenHigherLevelsFirst) {
    const auto user = [](GroupUserState state, int level, const char* id) {
        UserMetadata profile;
        profile.SetLevel(level);
        return std::make_shared<ClanUser>(
            state, std::make_shared<ClanUserData>(id, "", "", "", profile), 0);
    };
    // The input is out of order on purpose: the null entry is in the middle, the owner comes late,
    // and m5 and m5b tie on both role and level.
    std::vector<std::shared_ptr<ClanUser>> clanmates{user(GroupUserState::Member, 5, "m5"),
                                                     user(GroupUserState::Admin, 3, "a3"),
                                                     nullptr,
                                                     user(GroupUserState::Member, 9, "m9"),
                                                     user(GroupUserState::Superadmin, 1, "o"),
                                                     user(GroupUserState::Member, 5, "m5b"),
                                                     user(GroupUserState::Admin, 8, "a8")};
    SortClanmates(clanmates);
    std::vector<std::string> ids;
    for (const auto& each : clanmates) {
        // The null entry gets a visible name so that its place at the end can be checked too.
        ids.push_back(each ? each->UserData()->Id : "none");
    }
    // Equal levels of one role keep their order.
    EXPECT_EQ(ids, (std::vector<std::string>{"o", "a8", "a3", "m9", "m5", "m5b", "none"}));
}

TEST(ClansScreenRulesTest, TheLevelOfAnOptionIsClampedToTheList) {
    const std::vector<int> levels{10, 50, 100};
    // With no minimum allowed, index 0 is that option and index 1 falls on the first level, 10;
    // without it, index 0 is already 10.
    EXPECT_EQ(ClanRequiredLevelAt(levels, 0, true), std::nullopt);
    EXPECT_EQ(ClanRequiredLevelAt(levels, 1, true), 10);
    EXPECT_EQ(ClanRequiredLevelAt(levels, 0, false), 10);
    // Index 9 is past the three levels and clamps to the last, 100; -3 clamps to the first, 10.
    EXPECT_EQ(ClanRequiredLevelAt(levels, 9, false), 100);
    EXPECT_EQ(ClanRequiredLevelAt(levels, -3, false), 10);
    EXPECT_EQ(ClanRequiredLevelAt({}, 2, false), std::nullopt);
}

TEST(ClansScreenRulesTest, TheDefaultFiltersClearAndAnyChangeApplies) {
    using Action = ClansSearchFiltersResult::ActionType;
    // Closed clans shown, full and high-level clans hidden, and the default language: these are
    // the defaults, so the result clears and carries no filters.
    EXPECT_EQ(ApplyClansSearchFilters(true, false, false, "en", "en").Action, Action::ClearFilters);
    EXPECT_FALSE(ApplyClansSearchFilters(true, false, false, "en", "en").Filters);
    // A single flag differs from the defaults, which is enough to apply filters, with the language
    // kept.
    const ClansSearchFiltersResult closedOff =
        ApplyClansSearchFilters(false, false, false, "en", "en");
    // The assertions stop the test here if no filters came back, before they are dereferenced
    // below.
    ASSERT_EQ(closedOff.Action, Action::ApplyFilters);
    ASSERT_TRUE(closedOff.Filters);
    EXPECT_FALSE(closedOff.Filters->IsDefault);
    EXPECT_EQ(closedOff.Filters->Language, "en");
    EXPECT_EQ(closedOff.Filters->ShowClosed, false);
    // "ww" asks for every language: no language at all.
    const ClansSearchFiltersResult everywhere =
        ApplyClansSearchFilters(true, false, false, "ww", "en");
    ASSERT_TRUE(everywhere.Filters);
    EXPECT_EQ(everywhere.Filters->Language, std::nullopt);
}

TEST(ClansScreenRulesTest, TheFiltersOfferEveryLanguageThenTheTranslations) {
    using Runtime::CultureInfo;
    // The null culture is skipped without leaving a gap, and the regions are dropped: en-US gives
    // en.
    EXPECT_THAT(ClansSearchLanguages(
                    {CultureInfo::GetCulture("en-US"), nullptr, CultureInfo::GetCulture("ar-SA")}),
                ElementsAre("ww", "en", "ar"));
    EXPECT_THAT(ClansSearchLanguages({}), ElementsAre("ww"));
}

TEST(ClansScreenRulesTest, TheFiltersDialogOpensOnTheDefaultLanguageForDefaultsWithoutOne) {
    const ClansSearchFilters unset = ClansSearchFilters::GetDefault(std::nullopt);
    const ClansSearchFilters opened = ClansSearchFiltersToEdit(unset, "de");
    EXPECT_FALSE(opened.IsDefault);
    EXPECT_EQ(opened.Language, "de");
    // The three options carry over from the stored defaults; only the language and the default
    // mark change.
    EXPECT_EQ(opened.ShowClosed, true);
    EXPECT_EQ(opened.ShowFull, false);
    EXPECT_EQ(opened.ShowHighLevel, false);

    // Defaults in a language and filters the player chose open as they are, "ww" included.
    const ClansSearchFilters kept[] = {ClansSearchFilters::GetDefault("en"),
                                       ClansSearchFilters{false, std::nullopt, false, true, false},
                                       ClansSearchFilters{false, "ar", true, false, true}};
    // The stored language stays although the default passed is de: the first entry keeps en, and
    // the second, chosen without a language, is not given one.
    for (const ClansSearchFilters& stored : kept) {
        const ClansSearchFilters same = ClansSearchFiltersToEdit(stored, "de");
        EXPECT_EQ(same.IsDefault, stored.IsDefault);
        EXPECT_EQ(same.Language, stored.Language);
        EXPECT_EQ(same.ShowClosed, stored.ShowClosed);
        EXPECT_EQ(same.ShowHighLevel, stored.ShowHighLevel);
    }
}

TEST(ClansScreenRulesTest, TheFiltersShapeTheSearch) {
    // The defaults show closed clans, so openness is left open, while full clans are excluded and
    // the player's level 12 is the limit.
    const ClansSearchQuery defaults =
        ClansSearchQueryFor(ClansSearchFilters::GetDefault(std::nullopt), 12);
    EXPECT_EQ(defaults.isOpen, std::nullopt);
    EXPECT_EQ(defaults.isFull, false);
    EXPECT_EQ(defaults.requiredLevel, 12);
    // Every option is turned from its default: hiding closed clans asks for open ones, showing
    // full clans drops that condition, and showing high-level clans replaces 12 with -1.
    ClansSearchFilters all{false, "ar", false, true, true};
    const ClansSearchQuery wide = ClansSearchQueryFor(all, 12);
    EXPECT_EQ(wide.isOpen, true);
    EXPECT_EQ(wide.isFull, std::nullopt);
    EXPECT_EQ(wide.requiredLevel, -1);
    EXPECT_EQ(wide.language, "ar");
}

}  // namespace
}  // namespace Game::Clans
