#pragma once

// A member's role in a clan is the game server's membership state of the user in the clan's
// group; no value (an empty optional) means no clan, or a role not loaded yet.

#include <string_view>

#include "platform/gameserver/api_group.h"

namespace Game::Clans {

using GroupUserState = ::Nakama::GroupUserState;

// The localization key of a role; a number the server may add later reads as a member.
[[nodiscard]] std::string_view ToLocalizationKey(GroupUserState role);

}  // namespace Game::Clans
