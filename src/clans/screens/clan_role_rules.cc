/*
 * Answers clan role questions from role values alone, where a smaller number is a higher rank, and
 * expresses a role change as a relative shift that ClanRoleAfter applies to the member's value.
 */
#include "clans/screens/clan_role_rules.h"

#include <algorithm>

namespace Game::Clans {

bool CanActOnClanMember(bool hasAccount, std::optional<GroupUserState> myRole, bool hasMember,
                        bool isMyself, bool officerPermission) {
    if (!hasAccount || !myRole || !hasMember || isMyself) {
        return false;
    }
    return *myRole == GroupUserState::Superadmin
           || (officerPermission && *myRole == GroupUserState::Admin);
}

ClanRoleTogglesShown ClanRoleTogglesFor(GroupUserState myRole, GroupUserState memberRole) {
    ClanRoleTogglesShown toggles;
    const int mine = static_cast<int>(myRole);
    const int member = static_cast<int>(memberRole);
    for (int index = 0; index < kClanRoleToggles; ++index) {
        // An officer, value 1, gets false, true, true.
        toggles.shown[index] = index >= mine;
    }
    if (member >= 0 && member < kClanRoleToggles) {
        toggles.current = member;
    }
    return toggles;
}

ClanRoleChange ClanRoleChangeFor(std::optional<int> firstToggleOn, GroupUserState memberRole) {
    if (!firstToggleOn) {
        return {};
    }
    const int member = static_cast<int>(memberRole);
    // Tested before the promotion below, which would move a member up by just one; -member lands
    // on 0, so value 2 gets a shift of -2.
    if (*firstToggleOn == 0 && member != 0) {
        return {ClanRoleOperation::Transfer, -member};
    }
    if (*firstToggleOn > member) {
        return {ClanRoleOperation::Demote, 1};
    }
    if (*firstToggleOn < member) {
        return {ClanRoleOperation::Promote, -1};
    }
    return {ClanRoleOperation::Keep, 0};
}

GroupUserState ClanRoleAfter(GroupUserState memberRole, int shift) {
    // Clamped while still a number, so the cast back yields a role in the known range: 0 with a
    // shift of -5 stays 0.
    const long role = static_cast<long>(memberRole) + shift;
    return static_cast<GroupUserState>(std::clamp(role,
                                                  static_cast<long>(GroupUserState::Superadmin),
                                                  static_cast<long>(GroupUserState::Banned)));
}

}  // namespace Game::Clans
