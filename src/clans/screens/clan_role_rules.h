#pragma once

// Who may act on a clanmate, and the role screen's decisions apart from its views: which role
// toggles show and which is on, and what applying the chosen role asks of the server.

#include <array>
#include <optional>

#include "clans/clan_role.h"

namespace Game::Clans {

// False without an account or a role of mine, on my own row and without a member; true for the
// owner; an officer only with the operation's permission.
[[nodiscard]] bool CanActOnClanMember(bool hasAccount, std::optional<GroupUserState> myRole,
                                      bool hasMember, bool isMyself, bool officerPermission);

// The role screen's toggles by role value: owner, officer, member.
inline constexpr int kClanRoleToggles = 3;

struct ClanRoleTogglesShown {
    // Roles above mine are hidden.
    std::array<bool, kClanRoleToggles> shown{};
    // The member's current role, on and without its highlighter; none for a role past the
    // toggles.
    std::optional<int> current;
};

[[nodiscard]] ClanRoleTogglesShown ClanRoleTogglesFor(GroupUserState myRole,
                                                      GroupUserState memberRole);

enum class ClanRoleOperation {
    // The member's current role: done at once, nothing asked.
    Keep,
    Transfer,
    Promote,
    Demote,
    // No toggle is on: nothing is asked and the screen stays usable.
    None,
};

struct ClanRoleChange {
    ClanRoleOperation operation = ClanRoleOperation::None;
    // What a successful operation adds to the member's role value.
    int shift = 0;
};

// The first toggle that is on decides: the owner's hands the clan over (the member ends as
// owner), a lower rank demotes by one, a higher one promotes by one.
[[nodiscard]] ClanRoleChange ClanRoleChangeFor(std::optional<int> firstToggleOn,
                                               GroupUserState memberRole);

// The member's role once a change succeeded, kept within the known roles.
[[nodiscard]] GroupUserState ClanRoleAfter(GroupUserState memberRole, int shift);

}  // namespace Game::Clans
