/*
 * Turns a membership state into its role's localization key, where a number outside the known
 * states, such as 5, gives the member's key instead of failing.
 */
#include "clans/clan_role.h"

namespace Game::Clans {

std::string_view ToLocalizationKey(GroupUserState role) {
    switch (role) {
    case GroupUserState::Superadmin:
        return "clan_role_owner_key";
    case GroupUserState::Admin:
        return "clan_role_admin_key";
    case GroupUserState::JoinRequest:
        return "clan_role_request_key";
    case GroupUserState::Banned:
        return "clan_role_banned_key";
    case GroupUserState::Member:
    default:
        return "clan_role_member_key";
    }
}

}  // namespace Game::Clans
