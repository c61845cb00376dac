/*
 * Checks the role rules as tables of cases: each loop runs its rows through the functions under
 * test, and SCOPED_TRACE adds the row's name to a failure. The change table also feeds the
 * returned shift into ClanRoleAfter, so the two functions are checked as the pair they form. A
 * separate test drives the clamp with shifts far outside the role range.
 */
#include "clans/screens/clan_role_rules.h"

#include <array>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace Game::Clans {
namespace {

using Role = GroupUserState;

TEST(ClanRoleRulesTest, OnlyTheOwnerOrAPermittedOfficerActsOnAnotherMember) {
    struct Case {
        const char* name;
        bool hasAccount;
        std::optional<Role> myRole;
        bool hasMember;
        bool isMyself;
        bool officerPermission;
        bool expected;
    };

    // The last four rows each break one precondition while the officer permission is set, so that
    // neither the permission nor, where there is one, the owner's role can make up for it.
    const Case cases[] = {
        {"the owner", true, Role::Superadmin, true, false, false, true},
        {"an officer with the permission", true, Role::Admin, true, false, true, true},
        {"an officer without it", true, Role::Admin, true, false, false, false},
        {"a member with it", true, Role::Member, true, false, true, false},
        {"my own row", true, Role::Superadmin, true, true, true, false},
        {"no role of mine", true, std::nullopt, true, false, true, false},
        {"no account", false, Role::Superadmin, true, false, true, false},
        {"no member", true, Role::Superadmin, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanActOnClanMember(c.hasAccount, c.myRole, c.hasMember, c.isMyself,
                                     c.officerPermission),
                  c.expected);
    }
}

TEST(ClanRoleRulesTest, TheTogglesHideTheRolesAboveMineAndMarkTheMembersOwn) {
    struct Case {
        const char* name;
        Role mine;
        Role member;
        std::array<bool, kClanRoleToggles> shown;
        std::optional<int> current;
    };

    // A toggle shows when its index is at least my role's value, so Admin, 1, loses just index 0.
    // JoinRequest lies past the three toggles: current stays empty while all three still show to
    // the owner.
    const Case cases[] = {
        {"the owner on a member", Role::Superadmin, Role::Member, {true, true, true}, 2},
        {"an officer sees no owner toggle", Role::Admin, Role::Member, {false, true, true}, 2},
        {"the owner on an officer", Role::Superadmin, Role::Admin, {true, true, true}, 1},
        {"a request has no toggle of its own",
         Role::Superadmin,
         Role::JoinRequest,
         {true, true, true},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClanRoleTogglesShown toggles = ClanRoleTogglesFor(c.mine, c.member);
        EXPECT_EQ(toggles.shown, c.shown);
        EXPECT_EQ(toggles.current, c.current);
    }
}

TEST(ClanRoleRulesTest, TheFirstToggleOnDecidesTheOperationAndItsShift) {
    struct Case {
        const char* name;
        std::optional<int> toggle;
        Role member;
        ClanRoleOperation operation;
        int shift;
        Role after;
    };

    // The shifts follow from the role values: a member, 2, handed the clan moves by -2 and an
    // officer, 1, by -1, and both land on 0. Toggle 0 on the owner comes out as Keep, since the
    // transfer rule excludes a member already at 0.
    const Case cases[] = {
        {"the current role asks nothing", 2, Role::Member, ClanRoleOperation::Keep, 0,
         Role::Member},
        {"an officer's toggle promotes a member", 1, Role::Member, ClanRoleOperation::Promote, -1,
         Role::Admin},
        {"a member's toggle demotes an officer", 2, Role::Admin, ClanRoleOperation::Demote, 1,
         Role::Member},
        {"the owner's toggle hands over to a member", 0, Role::Member, ClanRoleOperation::Transfer,
         -2, Role::Superadmin},
        {"the owner's toggle hands over to an officer", 0, Role::Admin, ClanRoleOperation::Transfer,
         -1, Role::Superadmin},
        {"the owner's own toggle on the owner", 0, Role::Superadmin, ClanRoleOperation::Keep, 0,
         Role::Superadmin},
        {"no toggle on", std::nullopt, Role::Member, ClanRoleOperation::None, 0, Role::Member},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClanRoleChange change = ClanRoleChangeFor(c.toggle, c.member);
        EXPECT_EQ(change.operation, c.operation);
        EXPECT_EQ(change.shift, c.shift);
        // For None and Keep the shift is 0, so this also checks that the role is left as it was.
        EXPECT_EQ(ClanRoleAfter(c.member, change.shift), c.after);
    }
}

TEST(ClanRoleRulesTest, AShiftPastTheRolesStaysWithinThem) {
    EXPECT_EQ(ClanRoleAfter(Role::Superadmin, -5), Role::Superadmin);
    EXPECT_EQ(ClanRoleAfter(Role::Banned, 7), Role::Banned);
    // The smallest int is the extreme case: the sum has to be clamped before it becomes a role
    // again.
    EXPECT_EQ(ClanRoleAfter(Role::Member, std::numeric_limits<int>::min()), Role::Superadmin);
}

}  // namespace
}  // namespace Game::Clans
